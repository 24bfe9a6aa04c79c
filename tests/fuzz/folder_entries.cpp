#include "tests/fuzz/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>

namespace installer::tests {
namespace {

// getdents64 into a buffer on the stack, read again from the start while a pass removed
// something.
void RemoveEntries(int dir) {
  alignas(8) char buffer[4096];
  for (bool removed = true; removed;) {
    removed = false;
    ::lseek(dir, 0, SEEK_SET);
    for (long n; (n = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer)) > 0;) {
      for (long at = 0; at < n;) {
        const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
        at += e->d_reclen;
        const char* name = e->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        // Files, links and FIFOs go at once; what stays is a folder (no link: unlinkat takes
        // a link itself), given the rights to empty it.
        if (::unlinkat(dir, name, 0) != 0) {
          ::fchmodat(dir, name, 0700, 0);
          const int sub = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
          if (sub >= 0) {
            RemoveEntries(sub);
            ::close(sub);
          }
          if (::unlinkat(dir, name, AT_REMOVEDIR) != 0) continue;
        }
        removed = true;
      }
    }
  }
}

}  // namespace

void RemoveEntriesOf(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return;
  RemoveEntries(dir);
  ::close(dir);
}

}  // namespace installer::tests
