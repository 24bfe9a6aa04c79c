// The shell's folder chooser: SHBrowseForFolderW for file-system folders only, opened at the
// start folder when it exists (BFFM_SETSELECTIONW once the chooser is up), its item turned into
// a path by SHGetPathFromIDListW.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <memory>

#include "installer/system/directory_browser.h"

namespace installer {
namespace {

// The chooser's callback: once it is up, the start folder (lParam of the description) is chosen.
int CALLBACK OnChooserEvent(HWND chooser, UINT event, LPARAM, LPARAM start) {
  if (event == BFFM_INITIALIZED && start) SendMessageW(chooser, BFFM_SETSELECTIONW, TRUE, start);
  return 0;
}

bool IsFolder(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.c_str()));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

class ShellDirectoryBrowser final : public DirectoryBrowser {
 public:
  bool browse(std::uint32_t owner, const std::u16string& title, const std::u16string& start,
              std::u16string* path) override {
    // The chooser's tree is made of shell objects, which want COM on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    wchar_t buffer[MAX_PATH] = {};
    BROWSEINFOW info = {};
    info.hwndOwner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner));
    info.pidlRoot = nullptr;
    info.pszDisplayName = buffer;
    info.lpszTitle = reinterpret_cast<const wchar_t*>(title.c_str());
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;
    // The chooser takes a folder without its trailing separator (a drive's root keeps it).
    std::u16string folder = start;
    while (folder.size() > 3 && (folder.back() == u'\\' || folder.back() == u'/')) {
      folder.pop_back();
    }
    if (!folder.empty() && IsFolder(folder)) {
      info.lpfn = &OnChooserEvent;
      info.lParam = reinterpret_cast<LPARAM>(folder.c_str());
    }
    bool chosen = false;
    if (PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info)) {
      // The display-name buffer is reused for the path; a choice without one is no choice.
      buffer[0] = L'\0';
      if (SHGetPathFromIDListW(item, buffer) && buffer[0] != L'\0') {
        buffer[MAX_PATH - 1] = L'\0';
        *path = reinterpret_cast<const char16_t*>(buffer);
        chosen = true;
      }
      CoTaskMemFree(item);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return chosen;
  }
};

}  // namespace

std::unique_ptr<DirectoryBrowser> MakePlatformDirectoryBrowser() {
  return std::make_unique<ShellDirectoryBrowser>();
}

}  // namespace installer
