// The painted states of the Slider, Kesto's scroll bar, built by its scene header, against the
// reference picture tests/draw/scenes/sliders.png (common/scene_test.h); with KESTO_PICTURES set
// also its picture for docs/pictures/ (sliders_<backend>.png).
#include "tests/controls/common/scene_test.h"
#include "tests/controls/slider/slider_scene.h"

namespace kesto::tests {
namespace {

using SliderScenesTest = SceneTest;

TEST_F(SliderScenesTest, EveryStateOfTheScrollBar) {
  _SetThemeColor(0xFFC5E1B1);
  Check(slider_scene::Build(100, 100), "sliders");
}

}  // namespace
}  // namespace kesto::tests
