// The combo box's looks, built by its scene header, against the reference picture
// tests/draw/scenes/combo.png (common/scene_test.h): the window with the drop-down open over it
// where it lies on the screen, the mouse over its second entry. With KESTO_PICTURES set also its
// picture for docs/pictures/ (combo_<backend>.png).
#include "tests/controls/combo/combo_scene.h"
#include "tests/controls/common/scene_test.h"
#include "tests/support/input_helpers.h"

namespace kesto::tests {
namespace {

using ComboScenesTest = SceneTest;

TEST_F(ComboScenesTest, AnOpenDropDownWithPicturesTheAddRowAndAHoveredEntry) {
  _SetThemeColor(0xFFC5E1B1);
  const HGUI w = combo_scene::Build(100, 100);
  ASSERT_NE(w, 0u);
  Paint();
  combo_scene::Open(w);
  const HGUI drop = driver().activeWindow();
  ASSERT_EQ(_GetResType(drop), RES_COMBOLIST);
  MoveTo(drop, 60, 2 + 25 + 12);  // over 运输中
  Paint();
  Paint();
  const Picture sheet = WithPopup(w, drop);
  ExpectPicture(sheet, "draw/scenes/combo");
  SavePicture(sheet, "combo");
}

}  // namespace
}  // namespace kesto::tests
