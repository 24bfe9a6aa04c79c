// The pop-up menu through real input: where it opens, the row under the mouse, the command of a
// clicked row, every way it closes without one, and the system menu, also from the window's
// system-menu request.
#include <functional>
#include <string>
#include <vector>

#include "kesto/core/popup.h"
#include "tests/controls/menu/menu_fixture.h"

namespace kesto::tests {
namespace {

using MenuPopupTest = MenuTest;

// Follows one menu through its life: it opens at a screen point, takes a hover and a click, sends
// its command and is destroyed together with its pop-up. The menu's record has to be read before
// the click.
TEST_F(MenuPopupTest, OpensAtThePointAndSendsTheClickedRowsIdToItsOwner) {
  const HGUI menu = ThreeRows();
  const KPOINT at = Screen(owner_, 50, 60);
  ASSERT_EQ(_PopupMenu(menu, owner_, at.x, at.y), 1);
  const HGUI popup = Popup();
  ASSERT_NE(popup, 0u);
  EXPECT_EQ(_GetResType(popup), RES_POPUPMENU);
  EXPECT_EQ(_IsWindow(popup), 1);
  EXPECT_EQ(_GetParent(popup), _GetHWND(owner_));
  const KRECT r = ScreenRect(popup);
  EXPECT_EQ(r.left, at.x);
  EXPECT_EQ(r.top, at.y);
  EXPECT_EQ(r.right - r.left, LookupMenu(menu)->width);
  // Three rows of 24 and a 2-pixel frame above and below: 76. Row() in the fixture counts on the
  // same 2 pixels when it aims at the middle of a row.
  EXPECT_EQ(r.bottom - r.top, 3 * kRowHeight + 4);
  EXPECT_EQ(Hovered(), -1) << "nothing is highlighted before the mouse moves";

  HoverRow(1);
  EXPECT_EQ(Hovered(), 1);
  ClickRow(1);
  EXPECT_EQ(Commands(owner_), std::vector<int>{12});
  EXPECT_EQ(Log().Events(WM_COMMAND, owner_)[0].lParam, 0);
  EXPECT_EQ(_IsWindow(popup), 0);
  EXPECT_EQ(_IsMenu(menu), 0) << "the menu went with its pop-up";
  EXPECT_EQ(driver().activeWindow(), owner_);
}

TEST_F(MenuPopupTest, TheRowUnderTheMouse) {
  const HGUI menu = MakeMenu({{u"一", 1}, {u"", 0}, {u"三", 3}});
  const KPOINT at = Screen(owner_, 20, 20);
  ASSERT_EQ(_PopupMenu(menu, owner_, at.x, at.y), 1);
  const HGUI popup = Popup();
  // Rows start at y = 2 and the pop-up is 76 high, so y = 1 and y = 75 lie in the frame and count
  // as the nearest row. Between them, 25 is the last line of row 0, 26 the first of the separator
  // and 50 the first of row 2.
  const struct Case {
    int y, row;
  } cases[] = {
      {1, 0},  // above the first row's top of 2
      {2 + kRowHeight - 1, 0},
      {2 + kRowHeight, -1},  // the separator is never highlighted
      {2 + 2 * kRowHeight, 2},
      {3 * kRowHeight + 3, 2},  // the frame below the last row
  };
  for (const Case& c : cases) {
    // x = 30 is still inside: one full-width character makes the menu 16 + 16 = 32 pixels wide.
    MoveTo(popup, 30, c.y);
    EXPECT_EQ(Hovered(), c.row) << c.y;
  }
  MoveTo(owner_, 300, 250);  // leaving it
  EXPECT_EQ(Hovered(), -1);
  EXPECT_EQ(Popup(), popup) << "moving away does not close it";
}

TEST_F(MenuPopupTest, ClosesWithoutACommandOnKeysClicksElsewhereAndOnSeparators) {
  const struct Way {
    const char* what;
    std::function<void(HGUI popup)> close;
  } ways[] = {
      {"Esc", [](HGUI popup) { PressKey(popup, kVkEscape); }},
      {"Alt", [](HGUI popup) { PressKey(popup, kVkAlt); }},
      {"F10", [](HGUI popup) { PressKey(popup, kVkF10); }},
      {"a click on the separator", [this](HGUI) { ClickRow(1); }},
      {"a click on the owner", [this](HGUI) { Click(owner_, 300, 250); }},
      {"a click before the mouse moved",
       [](HGUI popup) {
         // The menu opened under the cursor: the press comes without a move first.
         Press(popup, 0, 0);
         Release(popup, 0, 0);
       }},
  };
  // Closing destroys the menu even when no command is sent, so each way needs a new one.
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    const HGUI menu = MakeMenu({{u"一", 1}, {u"", 0}, {u"三", 3}});
    MoveTo(owner_, 60, 60);
    // The menu opens exactly under the resting cursor, as the last way needs: its press at (0, 0)
    // comes with no move before it, so no row is highlighted yet and no command may follow.
    const KPOINT at = Screen(owner_, 60, 60);
    ASSERT_EQ(_PopupMenu(menu, owner_, at.x, at.y), 1);
    const HGUI popup = Popup();
    ASSERT_NE(popup, 0u);
    ClearLog();
    way.close(popup);
    EXPECT_EQ(_IsWindow(popup), 0);
    EXPECT_EQ(_IsMenu(menu), 0);
    EXPECT_TRUE(Commands(owner_).empty());
  }
}

TEST_F(MenuPopupTest, NearTheScreensEdgesItOpensAboveAndToTheLeft) {
  const KRECT area = platform::windowing().workArea();
  const HGUI menu = ThreeRows();
  const int width = LookupMenu(menu)->width;
  // The menu measures 96 x 76, more than the 10 and 30 pixels left here, so on each axis the point
  // becomes the far edge instead of the near one.
  ASSERT_EQ(_PopupMenu(menu, owner_, area.right - 10, area.bottom - 30), 1);
  const KRECT r = ScreenRect(Popup());
  EXPECT_EQ(r.bottom, area.bottom - 30) << "30 pixels above the bottom: upward";
  EXPECT_EQ(r.right, area.right - 10);
  EXPECT_EQ(r.right - r.left, width);
}

TEST_F(MenuPopupTest, TheSystemMenuItsSizeAndItsCloseRow) {
  ASSERT_EQ(_PopupSysMenu(owner_, 300, 200), 1);
  const HGUI popup = Popup();
  ASSERT_NE(popup, 0u);
  // The close row's measure: 16, two full cells of 16, twelve half cells of 8 and 25 for the
  // picture column make 169.
  EXPECT_EQ(_GetWidth(popup), 169);
  EXPECT_EQ(_GetHeight(popup), 76);
  const MenuRecord* m = LookupMenu(PopupRec()->menu);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(MenuItemAt(m, 0)->id, -1);
  EXPECT_EQ(MenuItemAt(m, 1)->id, -2);
  EXPECT_EQ(MenuItemAt(m, 2)->id, -3);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(MenuItemAt(m, 2)->text->chars)),
            u"关闭(C)   ALT+F4");
  // Taken before the click, because PopupRec() is null once the pop-up is gone.
  const HGUI shown = PopupRec()->menu;
  ClickRow(2);
  EXPECT_EQ(Commands(owner_), std::vector<int>{-3});
  EXPECT_EQ(_IsMenu(shown), 0);
  EXPECT_EQ(_IsWindow(owner_), 0) << "a window closes on the close row, without WM_CLOSE";
  EXPECT_FALSE(Log().Saw(owner_, WM_CLOSE));
}

TEST_F(MenuPopupTest, TheSystemMenuRequestOpensItAtTheCursorUnlessTheWindowSaysNo) {
  // The request carries no position, so the cursor has to be placed first.
  MoveTo(owner_, 120, 10);
  const KPOINT cursor = Screen(owner_, 120, 10);
  platform::windowing().sendMessage(_GetHWND(owner_), platform::kWmSysMenuRequest, 0, 0);
  ASSERT_NE(Popup(), 0u);
  EXPECT_EQ(ScreenRect(Popup()).left, cursor.x);
  EXPECT_EQ(ScreenRect(Popup()).top, cursor.y);
  ClickRow(0);
  EXPECT_EQ(Commands(owner_), std::vector<int>{-1}) << "minimize reaches the callback only";
  EXPECT_EQ(_IsWindow(owner_), 1);

  // A callback that answers 1 here refuses the menu. Popup() looks only at the active window, so
  // OpenPopupWindow() is asked as well.
  On(owner_, WM_INITMENUPOPUP, [] { return 1; });
  platform::windowing().sendMessage(_GetHWND(owner_), platform::kWmSysMenuRequest, 0, 0);
  EXPECT_EQ(Popup(), 0u);
  EXPECT_EQ(OpenPopupWindow(), 0u);
}

}  // namespace
}  // namespace kesto::tests
