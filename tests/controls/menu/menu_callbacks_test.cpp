// Menus opened where applications open them: from an element's right click at the cursor, from a
// command of another menu, inside a dialog's loop for the dialog, and for a window whose message
// box is open; the owner destroyed by the command; a dialog's system menu asking through
// WM_CLOSE.
#include <vector>

#include "kesto/core/popup.h"
#include "tests/controls/menu/menu_fixture.h"

namespace kesto::tests {
namespace {

using MenuCallbacksTest = MenuTest;

constexpr int kReturn = 0x0D;

TEST_F(MenuCallbacksTest, AnElementsRightClickPopsAMenuUpAtTheCursorForItself) {
  const HGUI list = Element(owner_, 20, 20, 300, 200);
  On(list, WM_APP_RCLICK, [list] {
    const KPOINT cursor = platform::windowing().cursorPos();
    return _PopupMenu(ThreeRows(), list, cursor.x, cursor.y) ? 1 : 0;
  });
  Click(owner_, 100, 80, kRightButton);
  ASSERT_NE(Popup(), 0u);
  const KPOINT cursor = Screen(owner_, 100, 80);
  EXPECT_EQ(ScreenRect(Popup()).left, cursor.x);
  EXPECT_EQ(ScreenRect(Popup()).top, cursor.y);
  ClickRow(2);
  EXPECT_EQ(Commands(list), std::vector<int>{13});
  EXPECT_TRUE(Commands(owner_).empty());
  EXPECT_EQ(OpenPopupWindow(), 0u);
}

TEST_F(MenuCallbacksTest, AMenusCommandMayOpenTheNextMenuOrDestroyTheOwner) {
  HGUI second = 0;
  bool destroy = false;
  On(owner_, WM_COMMAND, [&second, &destroy, this] {
    if (destroy) return _DestroyHGUI(owner_);
    second = MakeMenu({{u"再一次", 21}});
    return _PopupMenu(second, owner_, 600, 500);
  });
  const HGUI first = ThreeRows();
  ASSERT_EQ(_PopupMenu(first, owner_, 200, 200), 1);
  ClickRow(0);
  EXPECT_EQ(_IsMenu(first), 0);
  ASSERT_NE(Popup(), 0u) << "the second menu stays open";
  EXPECT_EQ(PopupRec()->menu, second);
  EXPECT_EQ(ScreenRect(Popup()).left, 600);

  // The owner goes in the command of the second: so does the pop-up, and nothing is touched.
  destroy = true;
  const HGUI popup = Popup();
  ClickRow(0);
  EXPECT_EQ(_IsWindow(owner_), 0);
  EXPECT_EQ(_IsWindow(popup), 0);
  EXPECT_EQ(_IsMenu(second), 0);
  EXPECT_EQ(OpenPopupWindow(), 0u);
}

TEST_F(MenuCallbacksTest, InsideADialogsLoopForTheDialog) {
  HGUI dialog = 0;
  const HGUI menu = ThreeRows();
  driver().at(driver().now() + 50, [&] {
    dialog = driver().activeWindow();
    ASSERT_EQ(_IsDialog(dialog), 1);
    On(dialog, WM_COMMAND, [&dialog] { return _EndDialog(dialog, 42); });
    const KPOINT at = Screen(dialog, 40, 40);
    EXPECT_EQ(_PopupMenu(menu, dialog, at.x, at.y), 1);
  });
  driver().at(driver().now() + 100, [&] { QueueClickRow(1); });
  const int result = _DialogBox(300, 200, owner_, STYLE_CENTER | STYLE_SHOW, Callback(), 0);
  EXPECT_EQ(result, 42);
  EXPECT_EQ(Commands(dialog), std::vector<int>{12});
  EXPECT_EQ(_IsMenu(menu), 0);
  EXPECT_EQ(OpenPopupWindow(), 0u);
}

TEST_F(MenuCallbacksTest, ADialogsSystemMenuCloseRowAsksThroughWmClose) {
  HGUI dialog = 0;
  driver().at(driver().now() + 50, [&] {
    dialog = driver().activeWindow();
    EXPECT_EQ(_PopupSysMenu(dialog, 400, 300), 1);
  });
  driver().at(driver().now() + 100, [&] { QueueClickRow(2); });
  EXPECT_EQ(_DialogBox(300, 200, owner_, STYLE_CENTER | STYLE_SHOW, Callback(), 0), 0);
  EXPECT_EQ(Commands(dialog), std::vector<int>{-3});
  EXPECT_TRUE(Log().Saw(dialog, WM_CLOSE)) << "the dialog's callback is asked first";
  EXPECT_EQ(_IsDialog(dialog), 0);
}

TEST_F(MenuCallbacksTest, ForAWindowWhoseMessageBoxIsOpen) {
  // The box disables its owner; a menu for the owner still opens, and its command is not
  // delivered to the disabled window.
  const HGUI menu = ThreeRows();
  HGUI box = 0, popup = 0;
  driver().at(driver().now() + 60, [&] {
    box = driver().activeWindow();
    EXPECT_EQ(_PopupMenu(menu, owner_, 700, 400), 1);
    popup = Popup();
  });
  driver().at(driver().now() + 120, [&] { QueueClickRow(0); });
  driver().at(driver().now() + 180, [&] {
    EXPECT_EQ(_IsWindow(popup), 0);
    EXPECT_EQ(driver().activeWindow(), box) << "the box is in front again";
    driver().keyDown(_GetHWND(box), kReturn);
    driver().keyUp(_GetHWND(box), kReturn);
  });
  EXPECT_EQ(_MessageBox(owner_, KTEXT("打开菜单"), KTEXT("Kesto"), MB_OK), IDOK);
  EXPECT_NE(popup, 0u);
  EXPECT_NE(box, owner_);
  EXPECT_TRUE(Commands(owner_).empty());
  EXPECT_EQ(_IsMenu(menu), 0);
}

}  // namespace
}  // namespace kesto::tests
