// The List's painted states, built by its scene header, against the reference picture in
// tests/draw/scenes/ (exact on headless, at least 98 % of the pixels within 8 per channel on
// Windows).
//
// Making the reference (natively): KESTO_RECORD_SCREENSHOTS=all ./controls_list_list_scenes_test;
// KESTO_PICTURES=<dir> on either backend saves the picture of docs/pictures/ as
// <dir>/list_<backend>.png.
#include <cstdlib>

#include "tests/controls/list/list_scene.h"
#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

class ListScenesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    _SetThemeColor(0xFF5B9BD5);
  }
};

TEST_F(ListScenesTest, SortedSelectedHoveredScrolledAndPagedLists) {
  const HGUI window = list_scene::Build(100, 100);
  ASSERT_NE(window, 0u);
  Paint();
  ExpectScreenshot(window, "draw/scenes/lists");
  if (const char* dir = std::getenv("KESTO_PICTURES")) {
    EXPECT_TRUE(
        driver().savePng(Hwnd(window), std::string(dir) + "/list_" + BackendName() + ".png"));
  }
}

}  // namespace
}  // namespace kesto::tests
