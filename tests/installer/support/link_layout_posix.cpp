// Link layouts of a POSIX host (see link_layout.h).
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/installer/support/link_layout.h"

namespace installer::tests {

std::optional<std::filesystem::path> MakeLinkLayout(const std::filesystem::path& scratch) {
  std::filesystem::create_directories(scratch / "inst" / "sub");
  std::filesystem::create_directories(scratch / "outside");
  std::ofstream(scratch / "outside" / "sentinel.txt", std::ios::binary) << "sentinel";
  if (::symlink("../outside", (scratch / "inst" / "link").c_str()) != 0 ||
      ::symlink("../outside/sentinel.txt", (scratch / "inst" / "evil.txt").c_str()) != 0 ||
      ::symlink("../../outside", (scratch / "inst" / "sub" / "link").c_str()) != 0 ||
      ::symlink("../../outside/sentinel.txt", (scratch / "inst" / "sub" / "evil.txt").c_str()) !=
          0 ||
      ::symlink("../outside/made.txt", (scratch / "inst" / "gone.txt").c_str()) != 0 ||
      ::symlink("../../outside/made.txt", (scratch / "inst" / "sub" / "gone.txt").c_str()) != 0 ||
      ::symlink("inst", (scratch / "chosen").c_str()) != 0) {
    return std::nullopt;
  }
  return scratch;
}

// lstat examines the link itself, where stat would follow it and describe the target. A missing
// name gives false.
bool ShowsAsLink(const std::filesystem::path& link) {
  struct stat st;
  return ::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace installer::tests
