// Every painted state of the push button, the check box, the static text and the label, built by
// the controls' scene headers and compared with reference pictures in tests/draw/scenes/ (exact
// on the headless backend, which made them; at least 98 % of the pixels within 8 per channel
// under Wine). States that look alike share one picture: a disabled or default button looks as
// a normal one, a released button as a hovered one, a disabled check box as an enabled one.
//
// KESTO_RECORD_SCREENSHOTS=missing (or all) records the references natively.
#include <cstdlib>
#include <cstring>
#include <string>

#include "examples/controls_gallery/button_scene.h"
#include "examples/controls_gallery/check_scene.h"
#include "examples/controls_gallery/controls_gallery_scene.h"
#include "examples/controls_gallery/lable_scene.h"
#include "examples/controls_gallery/static_scene.h"
#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"

namespace kesto::testing {
namespace {

// Scenes whose text does not reach 98 % under Wine, each with the share it does reach. Wine's
// GDI+ advances every glyph by its width at the unrounded em rounded up to a whole pixel (at
// 16 points a full-width glyph 21.33 -> 22 pixels, a half-width one 10.67 -> 11), while the
// headless text layout advances by the unrounded width and rounds the pen position, so a long
// line at 16 points drifts by a third to a half pixel per glyph; at 12 points a few Latin glyphs
// ("Talvo", "Run") move what follows them by one pixel. Wine's GDI+ also draws no underline,
// which the label's picture has (as GDI+ on Windows draws it).
struct KnownShare {
  const char* picture;
  double share;
};
constexpr KnownShare kTextDrift[] = {
    {"check_large_caption", 0.80},  // 16-point caption
    {"static_latin", 0.95},         // 16-point path
    {"static_chinese", 0.93},       // "Talvo" before Chinese at 12 points
    {"lable_retexted", 0.93},       // "Run Talvo now" at 12 points, and its underline
};

double RequiredShare(const char* picture) {
  for (const KnownShare& k : kTextDrift)
    if (std::strcmp(k.picture, picture) == 0) return k.share;
  return kRequiredShare;
}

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
      ExpectScreenshot(w, std::string("draw/scenes/") + picture(state),
                       RequiredShare(picture(state)));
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
  ExpectScreenshot(gallery, "draw/scenes/controls_gallery", RequiredShare("controls_gallery"));
  if (const char* dir = std::getenv("KESTO_PICTURES")) {
    EXPECT_TRUE(driver().savePng(Hwnd(gallery), std::string(dir) + "/controls_gallery_" +
                                                    BackendName() + ".png"));
  }
  _DestroyHGUI(gallery);
}

}  // namespace
}  // namespace kesto::testing
