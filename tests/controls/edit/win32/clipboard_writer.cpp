// Another program for the Edit's clipboard tests: puts its first argument on the Windows
// clipboard as CF_UNICODETEXT, the way any application does, and exits. Exit code 0 on success.
#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <cwchar>

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 2) return 2;
  const wchar_t* text = argv[1];
  const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
  HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  int status = 1;
  if (owner && OpenClipboard(owner)) {
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (void* p = memory ? GlobalLock(memory) : nullptr) {
      std::memcpy(p, text, bytes);
      GlobalUnlock(memory);
      if (SetClipboardData(CF_UNICODETEXT, memory)) {
        status = 0;
      } else {
        GlobalFree(memory);
      }
    }
    CloseClipboard();
  }
  if (owner) DestroyWindow(owner);
  LocalFree(argv);
  return status;
}
