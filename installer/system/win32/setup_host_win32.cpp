// setup.exe's host services on Windows (see setup_host.h).
#include <windows.h>

#include <memory>
#include <new>
#include <string>

#include "installer/system/setup_host.h"

namespace installer {
namespace {

const wchar_t* W(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
std::u16string U(const wchar_t* s, std::size_t n) {
  return std::u16string(reinterpret_cast<const char16_t*>(s), n);
}

// The toolkit's window class: the wizard's dialog and its boxes are of it.
constexpr wchar_t kToolkitClass[] = L"_gf_";
// How long a second setup waits for the first one's wizard to show (a loaded machine takes a
// few seconds to start a program); past that the first is taken for one that shows none.
constexpr DWORD kWaitForWindowMs = 10000;

class Win32SetupHost final : public SetupHost {
 public:
  bool claimSingleInstance(const std::u16string& name) override {
    // The session's own namespace: another user's setup on the same machine is not counted.
    const std::u16string local = u"Local\\" + name;
    HANDLE mutex = CreateMutexW(nullptr, FALSE, W(local));
    if (!mutex) return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
      CloseHandle(mutex);
      return false;
    }
    claim_ = mutex;  // held until the process ends
    return true;
  }

  bool bringToFront(const std::u16string& title) override {
    // A setup started a moment before this one holds the claim before its wizard shows.
    HWND window = FindWindowW(kToolkitClass, W(title));
    for (DWORD waited = 0; !window && waited < kWaitForWindowMs; waited += 100) {
      Sleep(100);
      window = FindWindowW(kToolkitClass, W(title));
    }
    if (!window) return false;
    // A box open over the wizard (an owned popup) is what takes the input.
    HWND front = GetLastActivePopup(window);
    if (!front) front = window;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(front);
    return true;
  }

  std::u16string programPath() override {
    // A longer path is not one whose folder takes a log beside it: the log goes to %TEMP%.
    wchar_t buffer[1024];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, 1024);
    return n == 0 || n >= 1024 ? u"" : U(buffer, n);
  }

  std::u16string temporaryFolder() override {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
    return n == 0 || n > MAX_PATH ? u"" : U(buffer, n);
  }

  bool writeConsole(const std::u16string& text) override {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!out || out == INVALID_HANDLE_VALUE) {
      // A GUI program started from a console gets no handles of it: it attaches to it.
      if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
      out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, 0, nullptr);
      if (out == INVALID_HANDLE_VALUE) return false;
    }
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(out, &mode)) {
      return WriteConsoleW(out, W(text), static_cast<DWORD>(text.size()), &written, nullptr) !=
             FALSE;
    }
    // A file or a pipe takes UTF-8.
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, W(text), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return text.empty();
    std::unique_ptr<char[]> utf8(new (std::nothrow) char[size]);
    if (!utf8 || WideCharToMultiByte(CP_UTF8, 0, W(text), length, utf8.get(), size, nullptr,
                                     nullptr) != size) {
      return false;
    }
    return WriteFile(out, utf8.get(), static_cast<DWORD>(size), &written, nullptr) != FALSE;
  }

  void discardQueuedInput() override {
    // Under Wine this also has the X11 driver read the events that came meanwhile, so that
    // they are in the queue to be dropped.
    GetQueueStatus(QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    while (PeekMessageW(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    }
  }

 private:
  HANDLE claim_ = nullptr;
};

}  // namespace

std::unique_ptr<SetupHost> MakeSetupHost() { return std::make_unique<Win32SetupHost>(); }

}  // namespace installer
