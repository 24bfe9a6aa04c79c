// The FreeBox's painted states, built by its scene header, against the reference pictures
// tests/draw/scenes/free_box_rows.png, free_box_columns.png and free_box_drag.png
// (common/scene_test.h); with KESTO_PICTURES set also their pictures for docs/pictures/
// (free_box_<name>_<backend>.png).
#include "tests/controls/common/scene_test.h"
#include "tests/controls/free_box/free_box_scene.h"
#include "tests/support/input_helpers.h"

namespace kesto::tests {
namespace {

using FreeBoxScenesTest = SceneTest;

TEST_F(FreeBoxScenesTest, DepotsByRowsWithOneHovered) {
  Check(free_box_scene::BuildRows(100, 100), "free_box_rows");
}

TEST_F(FreeBoxScenesTest, ParcelsDownTheColumnsWithTheScrollBar) {
  Check(free_box_scene::BuildColumns(100, 100), "free_box_columns");
}

TEST_F(FreeBoxScenesTest, ADepotTakenByTheMouseWhileTheOthersMakeRoom) {
  const HGUI w = free_box_scene::BuildRows(100, 100);
  ASSERT_NE(w, 0u);
  Paint();
  // 北京仓 (item 0, slot at 10, 10 of the box at 10, 10) dragged onto 广州仓 (item 2): the two
  // between slide back while it hangs under the cursor, half way along.
  const KPOINT from{20 + 32, 20 + 30}, to{20 + 148 + 32 + 6, 20 + 30 + 8};
  MoveTo(w, from.x, from.y);
  Press(w, from.x, from.y);
  MoveTo(w, from.x + 1, from.y);
  driver().advance(20);
  driver().mouseMove(Hwnd(w), to.x, to.y);
  driver().runUntilIdle();
  driver().advance(20 * 4);
  Check(w, "free_box_drag");
  Release(w, to.x, to.y);
  driver().advance(20 * 12);
}

}  // namespace
}  // namespace kesto::tests
