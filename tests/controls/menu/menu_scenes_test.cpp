// The menus' looks, built by their scene header, against the reference picture
// tests/draw/scenes/menu.png (common/scene_test.h): the window with its menu popped up over it
// where it lies on the screen, the mouse on its second row, and beside them the system menu with
// its close row under the mouse. With KESTO_PICTURES set also its picture for docs/pictures/
// (menu_<backend>.png).
#include "tests/controls/common/scene_test.h"
#include "tests/controls/menu/menu_scene.h"
#include "tests/support/input_helpers.h"

namespace kesto::tests {
namespace {

using MenuScenesTest = SceneTest;

constexpr int kGap = 12;

TEST_F(MenuScenesTest, AMenuWithPicturesASeparatorAndAHoveredRowAndTheSystemMenu) {
  _SetThemeColor(0xFFC5E1B1);
  const HGUI w = menu_scene::Build(100, 100);
  ASSERT_NE(w, 0u);
  Paint();
  ASSERT_EQ(menu_scene::Open(w), 1);
  const HGUI menu = driver().activeWindow();
  ASSERT_EQ(_GetResType(menu), RES_POPUPMENU);
  MoveTo(menu, 50, 2 + menu_scene::kHoveredRow * menu_scene::kRowHeight + 12);
  Paint();
  const Picture withMenu = WithPopup(w, menu);

  ASSERT_EQ(_PopupSysMenu(w, 600, 200), 1);
  const HGUI system = driver().activeWindow();
  ASSERT_EQ(_GetResType(system), RES_POPUPMENU);
  MoveTo(system, 60, 2 + 2 * 24 + 12);  // over 关闭(C)   ALT+F4
  Paint();
  Picture systemMenu;
  ASSERT_TRUE(driver().capture(_GetHWND(system), systemMenu));

  Picture sheet(withMenu.width + kGap + systemMenu.width, withMenu.height, 0xFFFFFFFFu);
  sheet.put(withMenu, 0, 0);
  sheet.put(systemMenu, withMenu.width + kGap, 0);
  ExpectPicture(sheet, "draw/scenes/menu");
  SavePicture(sheet, "menu");
}

}  // namespace
}  // namespace kesto::tests
