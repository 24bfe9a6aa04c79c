// Menus as objects: what _Menu accepts, the width each row measures, the rows' pictures held and
// let go, destruction by every route, and the answers without a started toolkit or a menu.
#include <string>

#include "tests/controls/menu/menu_fixture.h"

namespace kesto::tests {
namespace {

using MenuModelTest = MenuTest;

TEST_F(MenuModelTest, TheFaceHasAtMost18CharactersAndARowSomeHeight) {
  const HGUI menu = _Menu(24, 0, K(u"ABCDEFGHIJKLMNOPQR"), 12, 0xFF000000u);
  ASSERT_NE(menu, 0u);
  EXPECT_EQ(_IsMenu(menu), 1);
  EXPECT_EQ(_GetResType(menu), RES_MENU);
  // Reading back stops at the terminating zero, so the record must hold 18 characters and that
  // zero.
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(LookupMenu(menu)->face)),
            u"ABCDEFGHIJKLMNOPQR");
  EXPECT_EQ(_Menu(24, 0, K(u"ABCDEFGHIJKLMNOPQRS"), 12, 0xFF000000u), 0u) << "19 characters";
  EXPECT_EQ(_Menu(24, 0, nullptr, 12, 0xFF000000u), 0u);
  EXPECT_EQ(_Menu(0, 0, Song(), 12, 0xFF000000u), 0u) << "rows without height";
  EXPECT_EQ(_Menu(-24, 0, Song(), 12, 0xFF000000u), 0u);
}

// A row measures a margin of size + 4, a cell for each character and, with MENU_IMAGES, 25 pixels
// for the picture column even when the row has no picture. A half cell is size / 2 + 2: "Open" at
// size 16 gives 20 + 4 x 10 + 25 = 85.
TEST_F(MenuModelTest, EachRowMeasuresItsWidthAndTheMenuNeverNarrows) {
  const struct Case {
    const char16_t* text;
    int flags, size, width;
  } cases[] = {
      {u"Open", 0, 12, 16 + 4 * 8},                                       // half cells of 6 + 2
      {u"查看详情", 0, 12, 16 + 4 * 16},                                  // full cells of 4 + 12
      {u"关闭(C)   ALT+F4", MENU_IMAGES, 12, 16 + 2 * 16 + 12 * 8 + 25},  // the system menu's
      {u"Open", MENU_IMAGES | MENU_IMAGE_BAND, 16, 20 + 4 * (8 + 2) + 25},
      {u"", 0, 12, 16},
  };
  for (const Case& c : cases) {
    const HGUI menu = _Menu(24, c.flags, Song(), c.size, 0xFF000000u);
    ASSERT_EQ(_AddMenuItem(menu, 0, K(c.text), 1, 0), 1);
    EXPECT_EQ(LookupMenu(menu)->width, c.width) << std::u16string(c.text).size();
    _DestroyMenu(menu);
  }
  // The first row needs 96 and "Go" only 16 + 2 x 8 = 32; adding the narrower row must leave the
  // 96.
  const HGUI menu = MakeMenu({{u"复制运单号", 1}, {u"Go", 2}});
  EXPECT_EQ(LookupMenu(menu)->width, 16 + 5 * 16);
  EXPECT_EQ(LookupMenu(menu)->items->count, 2u);
}

TEST_F(MenuModelTest, RowsKeepTheirTextIdAndWordAndHoldTheirPicture) {
  const HGUI menu = _Menu(24, MENU_IMAGES, Song(), 12, 0xFF000000u);
  const HGUI image = _CreateImage(16, 16);
  ASSERT_EQ(_AddMenuItem(menu, image, K(u"打开"), 7, 1234), 1);
  // A handle that names no image does not refuse the row: it is added with picture 0.
  ASSERT_EQ(_AddMenuItem(menu, 4999, K(u"无图"), 8, 0), 1) << "a picture that is no image";
  const MenuItem* first = MenuItemAt(LookupMenu(menu), 0);
  EXPECT_EQ(first->id, 7);
  EXPECT_EQ(first->itemData, 1234);
  EXPECT_EQ(first->image, image);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(first->text->chars)), u"打开");
  EXPECT_EQ(MenuItemAt(LookupMenu(menu), 1)->image, 0u);
  EXPECT_EQ(MenuItemAt(LookupMenu(menu), 2), nullptr);
  EXPECT_EQ(MenuItemAt(LookupMenu(menu), -1), nullptr);

  // Each row holds the picture: it goes with the last menu that shows it.
  const HGUI other = _Menu(24, MENU_IMAGES, Song(), 12, 0xFF000000u);
  // The test never destroys the image itself. Two rows in two menus now hold it, so the first
  // _DestroyMenu must leave it alive and the second must free it; the handle is dead after that.
  ASSERT_EQ(_AddMenuItem(other, image, K(u"再"), 9, 0), 1);
  EXPECT_EQ(_DestroyMenu(menu), 1);
  EXPECT_EQ(_IsMenu(menu), 0);
  EXPECT_EQ(_IsImage(image), 1) << "the other menu's row holds it";
  EXPECT_EQ(_DestroyMenu(other), 1);
  EXPECT_EQ(_IsImage(image), 0);
}

TEST_F(MenuModelTest, BadHandlesNullTextsAndAStoppedToolkitChangeNothing) {
  const HGUI menu = ThreeRows();
  EXPECT_EQ(_AddMenuItem(menu, 0, nullptr, 1, 0), 0);
  // A live handle of the wrong type is refused just like 0. The _IsWindow check below shows that
  // _DestroyMenu did not take the window instead.
  EXPECT_EQ(_AddMenuItem(owner_, 0, K(u"x"), 1, 0), 0);
  EXPECT_EQ(_AddMenuItem(0, 0, K(u"x"), 1, 0), 0);
  EXPECT_EQ(LookupMenu(menu)->items->count, 3u);
  EXPECT_EQ(_DestroyMenu(owner_), 0);
  EXPECT_EQ(_DestroyMenu(0), 0);
  EXPECT_EQ(_PopupMenu(owner_, owner_, 10, 10), 0);
  EXPECT_EQ(_IsWindow(owner_), 1);

  const std::u16string huge(10000, u'长');
  EXPECT_EQ(_AddMenuItem(menu, 0, K(huge), 9, 0), 1);
  // The model keeps the full measure, 160016 pixels; a menu is cut to the work area only when it
  // pops up.
  EXPECT_EQ(LookupMenu(menu)->width, 16 + 10000 * 16);
  EXPECT_EQ(_DestroyHGUI(menu), 1) << "through the generic destroy";
  EXPECT_EQ(_IsMenu(menu), 0);

  const HGUI kept = ThreeRows();
  ASSERT_EQ(_UnKesto(), 1);  // the shutdown walk takes the menu with it
  EXPECT_EQ(_Menu(24, 0, Song(), 12, 0), 0u);
  EXPECT_EQ(_AddMenuItem(kept, 0, K(u"x"), 1, 0), 0);
  EXPECT_EQ(_DestroyMenu(kept), 0);
  // Owner 0 is accepted while the toolkit runs, so the missing owner is not what makes this fail.
  EXPECT_EQ(_PopupMenu(kept, 0, 10, 10), 0);
  EXPECT_EQ(_PopupSysMenu(0, 10, 10), 0);
  // Leaves the toolkit started again, as the test found it.
  ASSERT_EQ(_Kesto(nullptr), 1);
}

}  // namespace
}  // namespace kesto::tests
