// The painted states of the Slider and the SliderBar, built by their scene headers, against the
// reference pictures in tests/draw/scenes/ (exact on headless, at least 98 % of the pixels
// within 8 per channel on Windows).
//
// Making the references (natively): KESTO_RECORD_SCREENSHOTS=all ./controls_slider_scenes_test;
// KESTO_PICTURES=<dir> on either backend saves the pictures of docs/pictures/ as
// <dir>/sliders_<backend>.png and <dir>/slider_bars_<backend>.png.
#include <cstdlib>

#include "tests/controls/slider_bar_scene.h"
#include "tests/controls/slider_scene.h"
#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

class SliderScenesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    _SetThemeColor(0xFFC5E1B1);
  }

  void Check(HGUI window, const std::string& name) {
    ASSERT_NE(window, 0u);
    Paint();
    ExpectScreenshot(window, "draw/scenes/" + name);
    if (const char* dir = std::getenv("KESTO_PICTURES")) {
      EXPECT_TRUE(driver().savePng(Hwnd(window), std::string(dir) + "/" + name + "_" +
                                                     BackendName() + ".png"));
    }
  }
};

TEST_F(SliderScenesTest, EveryStateOfTheScrollBar) {
  Check(slider_scene::Build(100, 100), "sliders");
}

TEST_F(SliderScenesTest, EveryStateOfTheSliderBar) {
  Check(slider_bar_scene::Build(100, 100), "slider_bars");
}

}  // namespace
}  // namespace kesto::tests
