// The fixture of the date picker's tests: a picker (id 5, 140 x 24 at (20, 20) of the controls'
// page) recorded like every object, its drop button, and its drop-down found as a person finds
// it, in front (the testing kit's active window), with presses on the calendar inside it given
// in the calendar's own coordinates.
#pragma once

#include <string>

#include "kesto/controls/calendar/calendar.h"
#include "kesto/controls/date_picker/date_picker.h"
#include "tests/controls/common/control_fixture.h"

namespace kesto::tests {

class DatePickerTest : public ControlTest {
 protected:
  static constexpr int kLeft = 20, kTop = 20, kPickerWidth = 140, kPickerHeight = 24, kId = 5;
  static constexpr unsigned kAnimationTime = 400;

  void SetUp() override {
    ControlTest::SetUp();
    picker_ = Recorded(_DateTime(kLeft, kTop, kPickerWidth, kPickerHeight, page_, kId, 0));
    Paint();
    ClearLog();
  }

  DatePickerRecord* P() { return LookupDatePicker(picker_); }
  HGUI Edit() { return _GetElement(picker_, 1); }

  // The picker's edit text.
  std::u16string Text() { return TextOf(Edit(), 16); }

  // The drop button: a click on it, with the pause that keeps clicks apart.
  void ClickButton() {
    Click(kLeft + kPickerWidth - kPickerHeight / 2, kTop + kPickerHeight / 2);
    Paint();
    Pause();
  }
  // The drop-down in front, or 0.
  HGUI DropDown() {
    const HGUI front = KestoTestActiveWindow();
    return _GetResType(front) == RES_DATELIST ? front : 0;
  }
  HGUI DropCalendar() { return _GetElement(DropDown(), 1); }
  // A click at a point of the drop-down's calendar (at (1, 1) of it); its animation runs out.
  void ClickDropCalendar(int x, int y) {
    const HGUI dropDown = DropDown();
    ASSERT_NE(dropDown, 0u);
    tests::Click(dropDown, 1 + x, 1 + y);
    driver().advance(kAnimationTime);
    Pause();
  }
  // Day cell g (0..41) of its day view.
  void ClickDropDay(int g) { ClickDropCalendar(23 * (g % 7) + 11, 50 + 17 * (g / 7) + 8); }

  // The toolkit windows there are, hidden ones too.
  int WindowCount() { return KestoTestWindows(nullptr, 0); }

  HGUI picker_ = 0;
};

}  // namespace kesto::tests
