// The controls gallery (examples/controls_gallery/), the program's own window, with the message
// box its button opens: one picture of both, the window and beside it the box as if moved
// aside, against the reference tests/draw/scenes/controls_gallery.png (common/scene_test.h);
// with KESTO_PICTURES set also the picture of docs/pictures/ (controls_gallery_<backend>.png).
#include "examples/controls_gallery/controls_gallery_scene.h"
#include "tests/controls/common/scene_test.h"
#include "tests/support/input_helpers.h"

namespace kesto::tests {
namespace {

using ControlScenesTest = SceneTest;

constexpr int kGap = 12;
constexpr int kReturn = 0x0D;

// The window's picture with the box's beside it, on white.
Picture Sheet(const Picture& window, const Picture& box) {
  Picture sheet(window.width + kGap + box.width, std::max(window.height, box.height), 0xFFFFFFFFu);
  sheet.put(window, 0, 0);
  sheet.put(box, window.width + kGap, (window.height - box.height) / 2);
  return sheet;
}

TEST_F(ControlScenesTest, TheControlsGallery) {
  const HGUI gallery = controls_gallery::Build(100, 100);
  ASSERT_NE(gallery, 0u);
  driver().runUntilIdle();
  _Redraw(gallery, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  Picture window, box;
  ASSERT_TRUE(driver().capture(Hwnd(gallery), window));

  // The button opens the box; inside the box's loop it is found, taken and answered.
  HGUI found = 0;
  driver().at(driver().now() + 60, [&] {
    found = driver().activeWindow();
    if (found != gallery) driver().capture(Hwnd(found), box);
    driver().keyDown(Hwnd(found), kReturn);
    driver().keyUp(Hwnd(found), kReturn);
  });
  Click(gallery, controls_gallery::kMessageBoxButtonX + button_scene::kButtonWidth / 2,
        controls_gallery::kMessageBoxButtonY + button_scene::kButtonHeight / 2);
  ASSERT_NE(found, 0u);
  EXPECT_NE(found, gallery) << "the message box was open";
  EXPECT_EQ(_IsWindow(found) || _IsDialog(found), 0) << "and Enter closed it";

  const Picture sheet = Sheet(window, box);
  ExpectPicture(sheet, "draw/scenes/controls_gallery");
  SavePicture(sheet, "controls_gallery");
  _DestroyHGUI(gallery);
}

}  // namespace
}  // namespace kesto::tests
