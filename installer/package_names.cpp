#include "installer/package_names.h"

namespace installer {
namespace {

// Windows drops trailing dots and spaces of a path component, so "..", "...", ". ." and ".. "
// all climb. A component of dots and spaces only, with two dots or more, is refused.
bool Climbs(std::string_view part) {
  int dots = 0;
  for (char c : part) {
    if (c == '.') {
      ++dots;
    } else if (c != ' ') {
      return false;
    }
  }
  return dots >= 2;
}

}  // namespace

bool IsSafePackageName(std::string_view name) {
  if (name.empty()) return false;
  if (name[0] == '\\' || name[0] == '/') return false;
  if (name.size() >= 2 && name[1] == ':') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    if (Climbs(name.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace installer
