// The controls gallery (examples/controls_gallery/), the program's own window, against its
// reference picture tests/draw/scenes/controls_gallery.png (common/scene_test.h); with
// KESTO_PICTURES set also its picture for docs/pictures/ (controls_gallery_<backend>.png).
#include "examples/controls_gallery/controls_gallery_scene.h"
#include "tests/controls/common/scene_test.h"

namespace kesto::tests {
namespace {

using ControlScenesTest = SceneTest;

TEST_F(ControlScenesTest, TheControlsGallery) {
  const HGUI gallery = controls_gallery::Build(100, 100);
  ASSERT_NE(gallery, 0u);
  driver().runUntilIdle();
  _Redraw(gallery, REDRAW_WHOLE, 0, nullptr, nullptr);
  Check(gallery, "controls_gallery");
  _DestroyHGUI(gallery);
}

}  // namespace
}  // namespace kesto::tests
