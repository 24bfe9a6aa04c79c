/*
 * Requests each prefix of the path from the shortest on, so a parent comes before its child:
 * "D:\a\\b" gives "D:", "D:\a", "D:\a\b". Text after a zero is dropped.
 */
#include "installer/directory_chain.h"

namespace installer {

int CreateDirectoryChain(InstallerSystem& system, const std::u16string& path) {
  const std::u16string copy = path.substr(0, path.find(u'\0'));
  std::u16string built;
  std::size_t start = 0;
  while (start < copy.size()) {
    std::size_t end = copy.find(u'\\', start);
    if (end == std::u16string::npos) end = copy.size();
    if (end > start) {
      if (!built.empty()) built += u'\\';
      built.append(copy, start, end - start);
      system.MakeDirectoryW(built);
    }
    start = end + 1;
  }
  return 0;
}

}  // namespace installer
