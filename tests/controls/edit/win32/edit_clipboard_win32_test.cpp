// The Edit and the real Windows clipboard: a text another program put there is pasted, a text
// the Edit copied is what other programs read, a window of the application that renders its
// clipboard data late may destroy the Edit while the paste reads it, and the cursor over the
// Edit is the I-beam.
#include <windows.h>

#include <cstring>
#include <string>

#include "tests/controls/edit/edit_fixture.h"

namespace kesto::tests {
namespace {

class EditWin32ClipboardTest : public EditTest {
 protected:
  // Runs clipboard_writer.exe (beside this test) with the text and waits for it to end.
  static void AnotherProgramCopies(const std::wstring& text) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring exe(path);
    exe = exe.substr(0, exe.find_last_of(L'\\') + 1) + L"clipboard_writer.exe";
    std::wstring command = L"\"" + exe + L"\" \"" + text + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, 30000);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(code, 0u);
  }
  // What a program reads from the clipboard with the Win32 calls.
  static std::wstring ReadClipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"<cannot open>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* p = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = p;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return text;
  }
};

TEST_F(EditWin32ClipboardTest, TextFromAnotherProgramIsPastedAndCopiesReachOtherPrograms) {
  const HGUI edit = MakeEdit(0, 300);
  AnotherProgramCopies(L"D:\\Program Files\\Talvo\u7269\u6d41\U0001F600");
  Ctrl('V');
  EXPECT_EQ(Shown(edit), u"D:\\Program Files\\Talvo\u7269\u6d41\U0001F600");

  DragSelect(edit, 2 + Width(edit, u"D:\\Program Files\\"), {299});
  Ctrl('C');
  EXPECT_EQ(ReadClipboard(), L"Talvo\u7269\u6d41\U0001F600");
}

// A window of the application owns the clipboard with its text rendered only when asked
// (WM_RENDERFORMAT, sent to it while the paste reads the clipboard); its callback destroys the
// Edit before it renders.
HGUI victim = 0;
int KESTO_API LateRenderer(HGUI, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_RENDERFORMAT || wParam != CF_UNICODETEXT) return 0;
  _DestroyHGUI(victim);
  const wchar_t text[] = L"late";
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
  std::memcpy(GlobalLock(memory), text, sizeof text);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  return 1;
}

TEST_F(EditWin32ClipboardTest, AnEditDestroyedWhileItsWindowRendersTheClipboardIsNotTouched) {
  const HGUI edit = MakeEdit(0, 300);
  SetText(edit, u"abc");
  victim = edit;
  _RegisterCallback(window_, &LateRenderer);
  const HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(Hwnd(window_)));
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, nullptr);  // rendered when someone asks
  CloseClipboard();
  Ctrl('V');
  Paint();
  EXPECT_EQ(LookupEdit(edit), nullptr);
  EXPECT_EQ(ReadClipboard(), L"late");
}

TEST_F(EditWin32ClipboardTest, TheCursorOverTheEditIsTheIBeam) {
  const HGUI edit = MakeEdit(0, 300);
  const KPOINT p = At(edit, 20, 10);
  MoveTo(window_, p.x, p.y);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM));
}

}  // namespace
}  // namespace kesto::tests
