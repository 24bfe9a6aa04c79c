// Every painted state of the push button, built by its scene header, against the reference
// pictures in tests/draw/scenes/ (common/scene_test.h). States that look alike share one
// picture: a disabled or default button looks as a normal one, a released one as a hovered one.
#include "tests/controls/button/button_scene.h"
#include "tests/controls/common/scene_test.h"

namespace kesto::tests {
namespace {

using ControlScenesTest = SceneTest;

TEST_F(ControlScenesTest, EveryButtonLook) {
  CheckEvery<button_scene::State>(button_scene::kStateCount, &button_scene::Build,
                                  &button_scene::PictureName);
}

}  // namespace
}  // namespace kesto::tests
