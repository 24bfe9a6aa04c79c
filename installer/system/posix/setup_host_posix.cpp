// setup's host services natively (see setup_host.h): the claim is a lock on a file in the
// temporary folder, paths are in the stand-in's form (Z: is the root), and the console is
// standard output. Nothing of another process's windows can be reached.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "installer/system/host_text.h"
#include "installer/system/setup_host.h"

namespace installer {
namespace {

// A host path in the stand-in's form: "Z:" for the root, "\" between the parts.
std::u16string WindowsForm(std::string hostPath) {
  std::replace(hostPath.begin(), hostPath.end(), '/', '\\');
  return Utf8ToUtf16("Z:" + hostPath);
}

std::string TemporaryHostFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string folder = tmp && *tmp ? tmp : "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

class PosixSetupHost final : public SetupHost {
 public:
  ~PosixSetupHost() override {
    if (claim_ >= 0) ::close(claim_);
  }

  bool claimSingleInstance(const std::u16string& name) override {
    const std::string path = TemporaryHostFolder() + "/" + Utf16ToUtf8(name) + "-" +
                             std::to_string(::getuid()) + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return false;
    }
    claim_ = fd;
    return true;
  }

  bool bringToFront(const std::u16string&) override { return false; }

  std::u16string programPath() override {
    std::vector<char> buffer(4096);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return n <= 0 ? u"" : WindowsForm(std::string(buffer.data(), static_cast<std::size_t>(n)));
  }

  std::u16string temporaryFolder() override {
    return WindowsForm(TemporaryHostFolder() + "/");
  }

  bool writeConsole(const std::u16string& text) override {
    const std::string utf8 = Utf16ToUtf8(text);
    std::size_t done = 0;
    while (done < utf8.size()) {
      const ssize_t n = ::write(1, utf8.data() + done, utf8.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

  void discardQueuedInput() override {}  // the headless display's input is the test's

 private:
  int claim_ = -1;
};

}  // namespace

std::unique_ptr<SetupHost> MakeSetupHost() { return std::make_unique<PosixSetupHost>(); }

}  // namespace installer
