// The static text in Chinese and Latin, built by its scene header, against the reference
// pictures in tests/draw/scenes/ (common/scene_test.h).
#include "tests/controls/common/scene_test.h"
#include "tests/controls/static/static_scene.h"

namespace kesto::tests {
namespace {

using ControlScenesTest = SceneTest;

TEST_F(ControlScenesTest, StaticTextsInChineseAndLatin) {
  CheckEvery<static_scene::State>(static_scene::kStateCount, &static_scene::Build,
                                  &static_scene::PictureName);
}

}  // namespace
}  // namespace kesto::tests
