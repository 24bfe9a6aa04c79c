// Menus given what they should not be given, each with a defined result, no pop-up left behind
// and nothing touched after it is freed: no rows and 500, a row of 10,000 characters, the menu
// destroyed or popped up again while it shows, a pop-up opened over another, and the toolkit
// stopped with one open.
#include <string>

#include "kesto/core/popup.h"
#include "tests/controls/menu/menu_fixture.h"

namespace kesto::tests {
namespace {

using MenuBadInputTest = MenuTest;

TEST_F(MenuBadInputTest, NoRowsNoPopupAndTooManyOrTooWideAreCutToTheWorkArea) {
  const HGUI empty = MakeMenu({});
  EXPECT_EQ(_PopupMenu(empty, owner_, 100, 100), 0);
  EXPECT_EQ(_IsMenu(empty), 1) << "a menu that did not pop up stays the caller's";
  EXPECT_EQ(OpenPopupWindow(), 0u);
  _DestroyMenu(empty);

  const KRECT area = platform::windowing().workArea();
  const HGUI tall = MakeMenu({});
  for (int i = 0; i < 500; ++i) _AddMenuItem(tall, 0, K(u"运单"), i, 0);
  ASSERT_EQ(_PopupMenu(tall, owner_, 100, 100), 1);
  KRECT r = ScreenRect(Popup());
  EXPECT_EQ(r.top, area.top);
  EXPECT_EQ(r.bottom, area.bottom);
  Paint();
  MoveTo(Popup(), 20, r.bottom - r.top - 10);
  EXPECT_EQ(Hovered(), (r.bottom - r.top - 12) / kRowHeight);
  PressKey(Popup(), kVkEscape);

  const HGUI wide = MakeMenu({{std::u16string(10000, u'长'), 1}});
  ASSERT_EQ(_PopupMenu(wide, owner_, 100, 100), 1);
  r = ScreenRect(Popup());
  EXPECT_EQ(r.left, area.left);
  EXPECT_EQ(r.right, area.right);
  Paint();
  ClickRow(0);
  EXPECT_EQ(Commands(owner_), std::vector<int>{1});
}

TEST_F(MenuBadInputTest, TheMenuDestroyedOrPoppedUpAgainWhileItShows) {
  const HGUI menu = ThreeRows();
  ASSERT_EQ(_PopupMenu(menu, owner_, 100, 100), 1);
  const HGUI popup = Popup();
  EXPECT_EQ(_DestroyMenu(menu), 1);
  EXPECT_EQ(_IsWindow(popup), 0) << "the pop-up goes with the menu it shows";
  EXPECT_EQ(_IsMenu(menu), 0);

  const HGUI again = ThreeRows();
  ASSERT_EQ(_PopupMenu(again, owner_, 100, 100), 1);
  const HGUI first = Popup();
  EXPECT_EQ(_PopupMenu(again, owner_, 300, 300), 0) << "its pop-up closed and destroyed it";
  EXPECT_EQ(_IsWindow(first), 0);
  EXPECT_EQ(_IsMenu(again), 0);
  EXPECT_EQ(OpenPopupWindow(), 0u);

  // The menu destroyed by the owner's command, while the row that sent it is being handled.
  const HGUI third = ThreeRows();
  On(owner_, WM_COMMAND, [third] { return _DestroyMenu(third); });
  ASSERT_EQ(_PopupMenu(third, owner_, 100, 100), 1);
  ClickRow(0);
  EXPECT_EQ(_IsMenu(third), 0);
  EXPECT_EQ(OpenPopupWindow(), 0u);
}

TEST_F(MenuBadInputTest, APopupOverAnotherAndOwnersThatNameNothing) {
  const HGUI first = ThreeRows(), second = ThreeRows();
  ASSERT_EQ(_PopupMenu(first, owner_, 100, 100), 1);
  const HGUI firstPopup = Popup();
  ASSERT_EQ(_PopupSysMenu(owner_, 300, 300), 1);
  EXPECT_EQ(_IsWindow(firstPopup), 0) << "opening one closed the other";
  EXPECT_EQ(_IsMenu(first), 0);
  ASSERT_EQ(_PopupMenu(second, owner_, 100, 100), 1);
  EXPECT_EQ(PopupRec()->menu, second);

  const HGUI stale = Element(owner_, 0, 0, 10, 10);
  _DestroyHGUI(stale);
  const HGUI unused = ThreeRows();
  EXPECT_EQ(_PopupMenu(unused, stale, 100, 100), 0) << "a destroyed owner";
  EXPECT_EQ(_IsMenu(unused), 1);
  EXPECT_EQ(_PopupMenu(unused, 0, 100, 100), 1) << "a menu for nobody";
  ClickRow(0);
  EXPECT_EQ(_IsMenu(unused), 0);
}

TEST_F(MenuBadInputTest, TheToolkitStopsWithAMenuOpen) {
  const HGUI element = Element(owner_, 0, 0, 100, 100);
  ASSERT_EQ(_PopupMenu(ThreeRows(), element, 100, 100), 1);
  HoverRow(1);
  StopWithEverythingOpen();
}

}  // namespace
}  // namespace kesto::tests
