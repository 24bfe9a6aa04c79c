// The month calendar's and the date picker's pictures against their references in
// tests/draw/scenes/ (common/scene_test.h): the four views side by side; the seven frames and
// the final picture of a zoom into a month and of a slide back a month, each as one strip; and a
// date picker with its drop-down open. With KESTO_PICTURES set they are also the pictures of
// docs/pictures/ (calendars_, calendar_zoom_, calendar_slide_ and date_picker_<backend>.png).
#include <vector>

#include "tests/controls/calendar/calendar_scene.h"
#include "tests/controls/common/scene_test.h"
#include "tests/support/input_helpers.h"

namespace kesto::tests {
namespace {

constexpr int kSide = 160, kGap = 4, kPictures = 8;

class CalendarScenesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    _SetThemeColor(0xFFC5E1B1);
  }

  // The calendar's square of the window's picture.
  Picture Square(HGUI window, int left, int top) {
    Picture whole, square(kSide, kSide, 0);
    EXPECT_TRUE(driver().capture(Hwnd(window), whole));
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) square.at(x, y) = whole.at(left + x, top + y);
    return square;
  }

  // From the press made by `start` on, every paint of the calendar (at (left, top) of its
  // window) until it shows its view again: the seven frames and the final picture, side by
  // side, 4 pixels apart on white.
  template <class Start>
  std::vector<Picture> Frames(HGUI window, HGUI calendar, int left, int top, Start start) {
    _RegisterCallback(calendar, Callback());
    ClearLog();
    start();
    std::vector<Picture> frames;
    for (int ms = 0; ms < 1000 && frames.size() < kPictures; ++ms) {
      const std::size_t paints = Log().Events(WM_APP_DRAW, calendar).size();
      driver().advance(1);
      if (Log().Events(WM_APP_DRAW, calendar).size() != paints)
        frames.push_back(Square(window, left, top));
    }
    driver().advance(500);
    EXPECT_EQ(Log().Events(WM_APP_DRAW, calendar).size(), std::size_t{kPictures});  // no more
    return frames;
  }
  static Picture Strip(const std::vector<Picture>& frames) {
    Picture strip(kPictures * kSide + (kPictures - 1) * kGap, kSide, 0xFFFFFFFFu);
    for (std::size_t i = 0; i < frames.size(); ++i)
      strip.put(frames[i], static_cast<int>(i) * (kSide + kGap), 0);
    return strip;
  }
  void CheckStrip(const std::vector<Picture>& frames, const std::string& name) {
    ASSERT_EQ(frames.size(), std::size_t{kPictures});
    const Picture strip = Strip(frames);
    ExpectPicture(strip, "draw/scenes/" + name);
    SavePicture(strip, name);
  }
};

TEST_F(CalendarScenesTest, TheFourViews) {
  const HGUI w = calendar_scene::BuildViews(100, 100);
  driver().advance(400);
  Check(w, "calendars");
}

TEST_F(CalendarScenesTest, SevenFramesOfAZoomIntoAMonthAndTheMonth) {
  const HGUI w = _Window(100, 100, 180, 180, nullptr, 0, STYLE_SHOW, nullptr, 0);
  const HGUI calendar = calendar_scene::Calendar(w, 10, 10, 1);  // the months of 2013
  driver().advance(400);
  const std::vector<Picture> frames =
      Frames(w, calendar, 10, 10, [&] { calendar_scene::PressCell(calendar, 5); });  // June
  CheckStrip(frames, "calendar_zoom");
}

TEST_F(CalendarScenesTest, SevenFramesOfASlideBackAMonthEndingOnIt) {
  const HGUI w = _Window(100, 100, 180, 180, nullptr, 0, STYLE_SHOW, nullptr, 0);
  const HGUI calendar = calendar_scene::Calendar(w, 10, 10, 0);  // February 2013
  Paint();
  const std::vector<Picture> frames =
      Frames(w, calendar, 10, 10, [&] { calendar_scene::Press(calendar, 7, 12); });
  CheckStrip(frames, "calendar_slide");
  // January slides in from the left and February out to the right: the last frame is January
  // in place, as the calendar then shows it.
  ASSERT_EQ(frames.size(), std::size_t{kPictures});
  KTESTMATCH match{};
  ASSERT_EQ(KestoTestCompare(&frames[6], &frames[7], 0, &match), 1);
  EXPECT_EQ(match.exact, match.total);
}

TEST_F(CalendarScenesTest, ADatePickerWithItsDropDownOpen) {
  const HGUI w = calendar_scene::BuildPicker(100, 100);
  Paint();
  Click(w, 20 + 140 - 12, 20 + 12);  // the drop button
  Paint();
  const HGUI dropDown = KestoTestActiveWindow();
  ASSERT_NE(dropDown, w);
  ASSERT_EQ(_GetResType(dropDown), RES_DATELIST);
  Picture sheet, box;
  ASSERT_TRUE(driver().capture(Hwnd(w), sheet));
  ASSERT_TRUE(driver().capture(Hwnd(dropDown), box));
  sheet.put(box, _Get_X_Pos(dropDown) - _Get_X_Pos(w), _Get_Y_Pos(dropDown) - _Get_Y_Pos(w));
  ExpectPicture(sheet, "draw/scenes/date_picker");
  SavePicture(sheet, "date_picker");
}

}  // namespace
}  // namespace kesto::tests
