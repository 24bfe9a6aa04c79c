// Every painted state of the check box, built by its scene header, against the reference
// pictures in tests/draw/scenes/ (common/scene_test.h); a disabled check box looks as an
// enabled one.
#include "tests/controls/check/check_scene.h"
#include "tests/controls/common/scene_test.h"

namespace kesto::tests {
namespace {

using ControlScenesTest = SceneTest;

TEST_F(ControlScenesTest, EveryCheckBoxLook) {
  CheckEvery<check_scene::State>(check_scene::kStateCount, &check_scene::Build,
                                 &check_scene::PictureName);
}

}  // namespace
}  // namespace kesto::tests
