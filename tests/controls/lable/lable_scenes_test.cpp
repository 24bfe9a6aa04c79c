// The label in Chinese and given a longer Latin text, built by its scene header, against the
// reference pictures in tests/draw/scenes/ (common/scene_test.h).
#include "tests/controls/common/scene_test.h"
#include "tests/controls/lable/lable_scene.h"

namespace kesto::tests {
namespace {

using ControlScenesTest = SceneTest;

TEST_F(ControlScenesTest, LabelsInChineseAndLatin) {
  CheckEvery<lable_scene::State>(lable_scene::kStateCount, &lable_scene::Build,
                                 &lable_scene::PictureName);
}

}  // namespace
}  // namespace kesto::tests
