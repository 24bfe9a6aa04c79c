// The tray icon in the real shell (Wine's notification area under Xvfb, which shows no icons
// but keeps them): asked through Shell_NotifyIconW itself, the shell has the toolkit's icon
// exactly while its pallet lives, under the pallet's handle as id and the window's handle, and
// none is left once the toolkit has stopped.
#include <windows.h>
#include <shellapi.h>

#include <vector>

#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

// Whether the shell has an icon of that window and id: a change of nothing but its tooltip is
// accepted for an icon it has and refused for one it has not.
bool ShellHas(KHWND window, UINT id) {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
  data.uID = id;
  data.uFlags = NIF_TIP;
  lstrcpynW(data.szTip, L"Kesto", 64);
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

class TrayShellTest : public UiTest {};

TEST_F(TrayShellTest, TheShellHoldsTheIconExactlyWhileItsPalletLives) {
  const HGUI w = Window(200, 100);
  const HGUI image = _CreateImage(16, 16);
  KRECT r{2, 2, 14, 14};
  _FillRect(image, &r, 0xFF2E86C1);
  const HGUI removed = _Pallet(w, 0x0401, image, KTEXT("Talvo 物流"), 1);
  const HGUI destroyed = _Pallet(w, 0x0401, 0, KTEXT("two"), 2);
  ASSERT_NE(removed, 0u);
  ASSERT_NE(destroyed, 0u);
  EXPECT_TRUE(ShellHas(Hwnd(w), removed));
  EXPECT_TRUE(ShellHas(Hwnd(w), destroyed));
  EXPECT_FALSE(ShellHas(Hwnd(w), 4999));
  EXPECT_EQ(_RemovePallet(w, 1), 1);
  EXPECT_FALSE(ShellHas(Hwnd(w), removed));
  EXPECT_EQ(_DestroyHGUI(destroyed), 1);
  EXPECT_FALSE(ShellHas(Hwnd(w), destroyed));

  const HGUI withWindow = _Pallet(w, 0x0401, 0, KTEXT("three"), 3);
  const KHWND hwnd = Hwnd(w);
  _DestroyHGUI(w);
  EXPECT_FALSE(ShellHas(hwnd, withWindow));
}

TEST_F(TrayShellTest, NoIconIsLeftOnceTheToolkitHasStopped) {
  std::vector<std::pair<KHWND, HGUI>> icons;
  for (int i = 0; i < 3; ++i) {
    const HGUI w = Window(100, 100);
    icons.emplace_back(Hwnd(w), _Pallet(w, 0x0401, 0, KTEXT("left"), i));
    icons.emplace_back(Hwnd(w), _Pallet(w, 0x0401, _CreateImage(8, 8), nullptr, i + 10));
  }
  // A control: the icon of a window of Windows' own, which outlives the toolkit, stays in the
  // shell, so the checks below see what the toolkit did. (A toolkit window would go at
  // _UnKesto, and the shell drops the icons of a window that is gone in its own time.)
  const HWND plain = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(plain, nullptr);
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = plain;
  data.uID = 77;
  ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
  const auto plainHwnd = static_cast<KHWND>(reinterpret_cast<std::uintptr_t>(plain));
  for (const auto& [hwnd, id] : icons) EXPECT_TRUE(ShellHas(hwnd, id));

  ASSERT_EQ(_UnKesto(), 1);
  EXPECT_TRUE(ShellHas(plainHwnd, 77));
  for (const auto& [hwnd, id] : icons) EXPECT_FALSE(ShellHas(hwnd, id)) << id;
  Shell_NotifyIconW(NIM_DELETE, &data);
  DestroyWindow(plain);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

}  // namespace
}  // namespace kesto::tests
