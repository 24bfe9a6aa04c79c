// Code-page conversion and console checks of a POSIX host, through glibc's iconv.
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <utility>

#include "installer/system/host_text.h"

namespace installer {
namespace {

std::string IconvName(unsigned codePage) {
  if (codePage == 65001) return "UTF-8";
  return "CP" + std::to_string(codePage);
}

// The conversion descriptors this thread has opened, kept: opening one reads glibc's tables
// again, and names are converted one at a time, thousands in an install.
class Descriptors {
 public:
  ~Descriptors() {
    for (auto& [names, cd] : open_) {
      if (cd != kNone) iconv_close(cd);
    }
  }
  // The descriptor from `from` to `to`, in its initial state; kNone when iconv has no such
  // conversion.
  iconv_t get(const std::string& from, const std::string& to) {
    auto [it, added] = open_.try_emplace({from, to}, kNone);
    if (added) it->second = iconv_open(to.c_str(), from.c_str());
    if (it->second != kNone) iconv(it->second, nullptr, nullptr, nullptr, nullptr);
    return it->second;
  }

  static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);

 private:
  std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

bool Convert(std::string_view in, const std::string& from, const std::string& to,
             std::string* out) {
  thread_local Descriptors descriptors;
  iconv_t cd = descriptors.get(from, to);
  if (cd == Descriptors::kNone) return false;
  out->clear();
  char buffer[1024];
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  bool ok = true;
  while (ok && inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out->append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (r == static_cast<std::size_t>(-1)) {
      ok = errno == E2BIG;  // EILSEQ, EINVAL: not representable or cut short
    } else if (r > 0) {
      ok = false;  // an irreversible (substituted) conversion
    }
  }
  if (ok) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    ok = iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
    out->append(buffer, static_cast<std::size_t>(outPtr - buffer));
  }
  return ok;
}

}  // namespace

bool Utf8ToCodePage(std::string_view utf8, unsigned codePage, std::string* out) {
  return Convert(utf8, "UTF-8", IconvName(codePage), out);
}

bool CodePageToUtf8(std::string_view text, unsigned codePage, std::string* out) {
  return Convert(text, IconvName(codePage), "UTF-8", out);
}

unsigned HostAnsiCodePage() { return 936; }

bool StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace installer
