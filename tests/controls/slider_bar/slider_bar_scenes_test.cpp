// The painted states of the SliderBar, built by its scene header, against the reference picture
// tests/draw/scenes/slider_bars.png (common/scene_test.h); with KESTO_PICTURES set also its
// picture for docs/pictures/ (slider_bars_<backend>.png).
#include "tests/controls/common/scene_test.h"
#include "tests/controls/slider_bar/slider_bar_scene.h"

namespace kesto::tests {
namespace {

using SliderScenesTest = SceneTest;

TEST_F(SliderScenesTest, EveryStateOfTheSliderBar) {
  _SetThemeColor(0xFFC5E1B1);
  Check(slider_bar_scene::Build(100, 100), "slider_bars");
}

}  // namespace
}  // namespace kesto::tests
