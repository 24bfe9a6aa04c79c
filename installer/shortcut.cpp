#include "installer/shortcut.h"

#include <memory>

namespace installer {

std::int32_t CreateShortcut(InstallerSystem& system, const std::u16string& target,
                            const std::u16string& linkFile) {
  system.ComInitialize();
  std::unique_ptr<ShellLink> link = system.CreateShellLink();
  if (!link) {
    system.ComUninitialize();
    return 0;
  }
  // The setters' results are not looked at.
  link->SetPath(target);
  link->SetArguments(nullptr);
  link->SetDescription(kProductName);
  // An empty string, not null, means "no working directory": some link objects dereference null.
  link->SetWorkingDirectory(u"");

  std::unique_ptr<ShellLinkFile> file = link->QueryPersistFile();
  if (!file) {
    link.reset();
    system.ComUninitialize();
    return 0;
  }
  std::int32_t result = file->Save(linkFile, true);
  file.reset();
  link.reset();
  system.ComUninitialize();
  return result;
}

}  // namespace installer
