// SystemPathOf natively: "/a/b" becomes "Z:\a\b", the way Wine names the Unix root.
#include <algorithm>

#include "installer/system/host_text.h"
#include "installer/system/system_path.h"

namespace installer {

std::u16string SystemPathOf(const std::filesystem::path& hostPath) {
  std::string abs = std::filesystem::absolute(hostPath).lexically_normal().string();
  while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
  std::string rest = abs.substr(1);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return Utf8ToUtf16("Z:\\" + rest);
}

}  // namespace installer
