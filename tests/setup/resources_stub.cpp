// A small Windows program that carries setup.exe's resources (resources/setup/setup.rc) and, when
// run, reads them back with the system's own calls, one line each:
//   icon 16 256        LoadImageW found both ends of icon group 102
//   images 16 ... 256  each image of the group, PNG or DIB, made into an icon of its own size
//   png BYTES          FindResourceW found "PNG" 103 with that size
//   ProductName TEXT   the version strings, through GetFileVersionInfoW and VerQueryValueW
//   comctl32 6         Common Controls 6 is what the manifest's activation context loads
// The output is UTF-8; the exit code is 0.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void PrintUtf8(const char* label, const wchar_t* text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(bytes > 0 ? bytes - 1 : 0, '\0');
  if (bytes > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), bytes, nullptr, nullptr);
  std::printf("%s %s\n", label, out.c_str());
}

void Icons(HINSTANCE self) {
  std::printf("icon");
  for (int size : {16, 256}) {
    HANDLE icon = LoadImageW(self, MAKEINTRESOURCEW(102), IMAGE_ICON, size, size, 0);
    ICONINFO info{};
    BITMAP bitmap{};
    if (icon && GetIconInfo(static_cast<HICON>(icon), &info)) {
      GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
      if (info.hbmColor) DeleteObject(info.hbmColor);
      if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    std::printf(" %ld", bitmap.bmWidth);
    if (icon) DestroyIcon(static_cast<HICON>(icon));
  }
  std::printf("\n");
}

// Each image of the group by itself (LoadImageW would scale another one when an image could not
// be read), in the group's order.
void IconImages(HINSTANCE self) {
  std::printf("images");
  HRSRC group = FindResourceW(self, MAKEINTRESOURCEW(102), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  auto* directory = group ? static_cast<BYTE*>(LockResource(LoadResource(self, group))) : nullptr;
  for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) {
    const int id = directory ? LookupIconIdFromDirectoryEx(directory, TRUE, size, size, 0) : 0;
    HRSRC image = id ? FindResourceW(self, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)) : nullptr;
    HICON icon = image ? CreateIconFromResourceEx(
                             static_cast<BYTE*>(LockResource(LoadResource(self, image))),
                             SizeofResource(self, image), TRUE, 0x00030000, size, size, 0)
                       : nullptr;
    ICONINFO info{};
    BITMAP bitmap{};
    if (icon && GetIconInfo(icon, &info)) {
      GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
      if (info.hbmColor) DeleteObject(info.hbmColor);
      if (info.hbmMask) DeleteObject(info.hbmMask);
    }
    std::printf(" %ld", bitmap.bmWidth);
    if (icon) DestroyIcon(icon);
  }
  std::printf("\n");
}

void Picture(HINSTANCE self) {
  HRSRC found = FindResourceW(self, MAKEINTRESOURCEW(103), L"PNG");
  std::printf("png %lu\n", found ? SizeofResource(self, found) : 0UL);
}

void VersionStrings() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  std::vector<char> block(size);
  if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data())) {
    std::printf("version none\n");
    return;
  }
  for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"ProductName",
                              L"ProductVersion", L"OriginalFilename"}) {
    std::wstring query = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    std::string label(name, name + wcslen(name));
    if (VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value) {
      PrintUtf8(label.c_str(), value);
    } else {
      std::printf("%s missing\n", label.c_str());
    }
  }
}

// The Common Controls library that LoadLibraryW gives: with the manifest's dependency it is the
// side-by-side version 6 (...\WinSxS\x86_microsoft.windows.common-controls_..._6.0...\comctl32.dll),
// without it the system folder's version 5.
void CommonControls() {
  HMODULE comctl = LoadLibraryW(L"comctl32.dll");
  wchar_t path[MAX_PATH] = L"";
  if (comctl) GetModuleFileNameW(comctl, path, MAX_PATH);
  CharLowerW(path);
  const bool sideBySide = wcsstr(path, L"\\winsxs\\") && wcsstr(path, L"common-controls_6595b64144ccf1df_6.");
  std::printf("comctl32 %s\n", sideBySide ? "6" : "5");
}

}  // namespace

int WINAPI wWinMain(HINSTANCE self, HINSTANCE, PWSTR, int) {
  Icons(self);
  IconImages(self);
  Picture(self);
  VersionStrings();
  CommonControls();
  std::fflush(stdout);
  return 0;
}
