// The date picker taken apart while its drop-down is open: the picker destroyed (its drop-down
// goes with it), the picker's window destroyed (the drop-down it owns goes first), the picker
// or its window destroyed by its parent inside the notification of a day picked, the picker
// destroyed while the drop-down's calendar animates, and the toolkit stopped meanwhile. Nothing is
// touched after it is freed (AddressSanitizer natively) and no window is left behind.
#include "tests/controls/date_picker/date_picker_fixture.h"

namespace kesto::tests {
namespace {

using DatePickerLifetimeTest = DatePickerTest;

TEST_F(DatePickerLifetimeTest, ThePickerOrItsWindowDestroyedWhileTheDropDownIsOpen) {
  for (const bool wholeWindow : {false, true}) {
    SCOPED_TRACE(wholeWindow ? "the window" : "the picker");
    const int before = WindowCount();
    ClickButton();
    const HGUI dropDown = DropDown();
    const HGUI calendar = DropCalendar();
    ASSERT_NE(dropDown, 0u);
    ASSERT_EQ(WindowCount(), before + 1);
    ASSERT_EQ(_DestroyHGUI(wholeWindow ? window_ : picker_), 1);
    Paint();
    EXPECT_EQ(_IsWindow(dropDown), 0);
    EXPECT_EQ(_IsElement(calendar), 0);
    EXPECT_EQ(_IsElement(picker_), 0);
    EXPECT_EQ(WindowCount(), wholeWindow ? before - 1 : before);
    if (!wholeWindow) picker_ = Recorded(_DateTime(kLeft, kTop, 140, 24, page_, kId, 0));
  }
}

TEST_F(DatePickerLifetimeTest, DestroyedByItsParentOnADayPicked) {
  for (int victim = 0; victim < 3; ++victim) {
    SCOPED_TRACE(victim);
    window_ = Window(kWidth, kHeight);
    page_ = Element(window_, 0, 0, kWidth, kHeight);
    picker_ = Recorded(_DateTime(kLeft, kTop, 140, 24, page_, kId, 0));
    Paint();
    ClickButton();
    const HGUI dropDown = DropDown();
    ASSERT_NE(dropDown, 0u);
    const HGUI target = victim == 0 ? picker_ : victim == 1 ? page_ : window_;
    On(page_, WM_APP_CAL_DAY, [target] {
      _DestroyHGUI(target);
      return 0;
    });
    ClickDropDay(LookupCalendar(DropCalendar())->firstCell + 9);
    EXPECT_EQ(_IsElement(picker_), 0);
    EXPECT_EQ(_IsWindow(dropDown), 0);
    EXPECT_EQ(_IsWindow(window_), victim == 2 ? 0 : 1);
  }
}

TEST_F(DatePickerLifetimeTest, DestroyedWhileTheDropDownsCalendarAnimates) {
  ClickButton();
  const HGUI dropDown = DropDown();
  ASSERT_NE(dropDown, 0u);
  tests::Click(dropDown, 1 + 152, 1 + 12);  // on a month: the slide starts
  driver().advance(45);
  ASSERT_LE(LookupCalendar(DropCalendar())->frame, kLastFrame);
  ASSERT_EQ(_DestroyHGUI(picker_), 1);
  driver().advance(500);
  EXPECT_EQ(_IsWindow(dropDown), 0);
  EXPECT_EQ(_IsWindow(window_), 1);
}

TEST_F(DatePickerLifetimeTest, TheToolkitStoppedWithTheDropDownOpenAndAnimating) {
  ClickButton();
  const HGUI dropDown = DropDown();
  ASSERT_NE(dropDown, 0u);
  tests::Click(dropDown, 1 + 80, 1 + 25);  // the title: the zoom out starts
  driver().advance(45);
  EXPECT_EQ(_UnKesto(), 1);
  driver().advance(500);
  EXPECT_EQ(_GetYear(picker_), 0);
  EXPECT_EQ(WindowCount(), 0);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

}  // namespace
}  // namespace kesto::tests
