// The native build's directory browser: there is no shell chooser, so the stand-in answers
// what was scripted, and nothing unless a test scripts it.
#include <memory>

#include "installer/system/posix/scripted_directory_browser.h"

namespace installer {

std::unique_ptr<DirectoryBrowser> MakePlatformDirectoryBrowser() {
  return std::make_unique<ScriptedDirectoryBrowser>();
}

}  // namespace installer
