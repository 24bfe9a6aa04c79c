// The directory browser of the wizard's "..." button: the shell's folder chooser on Windows
// (directory_browser_win32.cpp), natively a stand-in that answers what a test scripts
// (scripted_directory_browser.h, directory_browser_posix.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace installer {

class DirectoryBrowser {
 public:
  virtual ~DirectoryBrowser() = default;
  // Lets the user choose a folder in a chooser owned by the platform window `owner`, with
  // `title` above the folders, opened at `start` when that names an existing folder (a
  // trailing separator is allowed). True with the folder's path in `*path` (as the platform
  // gives it, without a trailing separator) when one was chosen; false, `*path` untouched, when
  // the user cancelled or the choice has no file-system path.
  virtual bool browse(std::uint32_t owner, const std::u16string& title, const std::u16string& start,
                      std::u16string* path) = 0;
};

// The browser of this build: the shell's chooser on Windows, a stand-in natively that cancels
// every time (tests give the wizard a ScriptedDirectoryBrowser instead).
std::unique_ptr<DirectoryBrowser> MakePlatformDirectoryBrowser();

}  // namespace installer
