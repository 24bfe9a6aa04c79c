// Every painted state of the push button, the check box, the static text and the label, built by
// the controls' scene headers and compared with reference pictures in tests/draw/scenes/ (exact
// on the headless backend, which made them; at least 98 % of the pixels within 8 per channel
// under Wine). States that look alike share one picture: a disabled or default button looks as
// a normal one, a released button as a hovered one, a disabled check box as an enabled one.
//
// KESTO_RECORD_SCREENSHOTS=missing (or all) records the references natively.
#include <cstdlib>
#include <string>

#include "examples/controls_gallery/button_scene.h"
#include "examples/controls_gallery/check_scene.h"
#include "examples/controls_gallery/controls_gallery_scene.h"
#include "examples/controls_gallery/lable_scene.h"
#include "examples/controls_gallery/static_scene.h"
#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

class ControlScenesTest : public UiTest {
 protected:
  template <class State>
  void CheckEvery(int count, HGUI (*build)(int, int, State, KCALLBACK),
                  const char* (*picture)(State)) {
    for (int i = 0; i < count; ++i) {
      const State state = static_cast<State>(i);
      const HGUI w = build(100, 100, state, nullptr);
      ASSERT_NE(w, 0u) << picture(state);
      Paint();
      ExpectScreenshot(w, std::string("draw/scenes/") + picture(state));
      _DestroyHGUI(w);
    }
  }
};

TEST_F(ControlScenesTest, EveryButtonLook) {
  CheckEvery<button_scene::State>(button_scene::kStateCount, &button_scene::Build,
                                  &button_scene::PictureName);
}

TEST_F(ControlScenesTest, EveryCheckBoxLook) {
  CheckEvery<check_scene::State>(check_scene::kStateCount, &check_scene::Build,
                                 &check_scene::PictureName);
}

TEST_F(ControlScenesTest, StaticTextsAndLabelsInChineseAndLatin) {
  CheckEvery<static_scene::State>(static_scene::kStateCount, &static_scene::Build,
                                  &static_scene::PictureName);
  CheckEvery<lable_scene::State>(lable_scene::kStateCount, &lable_scene::Build,
                                 &lable_scene::PictureName);
}

// The controls gallery (examples/controls_gallery/), the program's own window: its reference
// picture, and with KESTO_PICTURES set its picture for docs/pictures/.
TEST_F(ControlScenesTest, TheControlsGallery) {
  const HGUI gallery = controls_gallery::Build(100, 100);
  ASSERT_NE(gallery, 0u);
  driver().runUntilIdle();
  _Redraw(gallery, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  ExpectScreenshot(gallery, "draw/scenes/controls_gallery");
  if (const char* dir = std::getenv("KESTO_PICTURES")) {
    EXPECT_TRUE(driver().savePng(Hwnd(gallery), std::string(dir) + "/controls_gallery_" +
                                                    BackendName() + ".png"));
  }
  _DestroyHGUI(gallery);
}

}  // namespace
}  // namespace kesto::tests
