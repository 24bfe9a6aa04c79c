// SystemPathOf on Windows: the absolute path itself, in UTF-16.
#include "installer/system/system_path.h"

namespace installer {

std::u16string SystemPathOf(const std::filesystem::path& hostPath) {
  std::wstring abs = std::filesystem::absolute(hostPath).wstring();
  return std::u16string(reinterpret_cast<const char16_t*>(abs.c_str()), abs.size());
}

}  // namespace installer
