// The List's painted states, built by its scene header, against the reference picture
// tests/draw/scenes/lists.png (common/scene_test.h); with KESTO_PICTURES set also its picture for
// docs/pictures/ (list_<backend>.png).
#include "tests/controls/common/scene_test.h"
#include "tests/controls/list/list_scene.h"

namespace kesto::tests {
namespace {

using ListScenesTest = SceneTest;

TEST_F(ListScenesTest, SortedSelectedHoveredScrolledAndPagedLists) {
  _SetThemeColor(0xFF5B9BD5);
  Check(list_scene::Build(100, 100), "lists", "list");
}

}  // namespace
}  // namespace kesto::tests
