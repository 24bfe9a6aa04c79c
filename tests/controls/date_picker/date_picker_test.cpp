// The date picker driven by real input: its making on today's date with a read-only edit of ten
// characters, the drop button that opens the drop-down calendar below it on the picker's date
// (above it at the foot of the screen; one drop-down open at a time), the days, months and
// years picked there copied back at once (the parent told, the drop-down left open), and the
// ways it closes: a click outside it, Esc, the focus taken by another window, and a second
// click of the button, which does not open it again (but the next one does, also after Esc with
// the mouse resting on the button); _SetDate on the picker and on the drop-down's calendar while
// it is open.
#include <vector>

#include "kesto/platform/windowing.h"
#include "tests/controls/date_picker/date_picker_fixture.h"

namespace kesto::tests {
namespace {

TEST_F(DatePickerTest, MadeOnTodayWithAReadOnlyEditOfTenCharacters) {
  EXPECT_EQ(ERec(picker_)->kind, KIND_DATETIME);
  EXPECT_EQ(_GetYear(picker_), 2026);
  EXPECT_EQ(_GetMonth(picker_), 5);
  EXPECT_EQ(_GetDay(picker_), 20);
  EXPECT_EQ(Text(), u"2026-05-20");
  ASSERT_NE(Edit(), 0u);
  EXPECT_EQ(ERec(Edit())->kind, KIND_EDIT);
  EXPECT_EQ(P()->edit, Edit());
  EXPECT_EQ(_GetWidth(Edit()), kPickerWidth - kPickerHeight);  // the button is a square
  EXPECT_EQ(_GetHeight(Edit()), kPickerHeight);
  EXPECT_EQ(P()->dropOpen, 0);

  // Typing into it changes nothing.
  Click(kLeft + 30, kTop + 12);
  Type(window_, u"1999");
  PressKey(window_, 8);  // Backspace
  EXPECT_EQ(Text(), u"2026-05-20");
  EXPECT_EQ(DropDown(), 0u);  // the edit's own clicks open nothing

  // The style goes to the edit, with read-only added; the limit is ten characters.
  const HGUI plain = _DateTime(20, 60, 120, 20, page_, 6, EDIT_STYLE_NOFRAME);
  ASSERT_NE(plain, 0u);
  _SetText(_GetElement(plain, 1), KTEXT("2026-05-20 and more"));
  EXPECT_EQ(TextOf(_GetElement(plain, 1)), u"2026-05-20 and more");  // _SetText is not limited
}

TEST_F(DatePickerTest, TheButtonOpensTheCalendarBelowThePickerOnItsDate) {
  ASSERT_EQ(_SetDate(picker_, 2013, 2, 14), 1);
  ClickButton();
  const HGUI dropDown = DropDown();
  ASSERT_NE(dropDown, 0u);
  EXPECT_EQ(P()->dropOpen, 1);
  EXPECT_EQ(P()->dropDown, dropDown);
  // Just below the picker: the window at (100, 100), the picker from (20, 20) to (160, 44).
  EXPECT_EQ(_Get_X_Pos(dropDown), 100 + kLeft);
  EXPECT_EQ(_Get_Y_Pos(dropDown), 100 + kTop + kPickerHeight);
  EXPECT_EQ(_GetWidth(dropDown), kDropDownSize);
  EXPECT_EQ(_GetHeight(dropDown), kDropDownSize);
  const HGUI calendar = DropCalendar();
  ASSERT_NE(LookupCalendar(calendar), nullptr);
  EXPECT_EQ(_Get_X_Pos(calendar), 1);
  EXPECT_EQ(_Get_Y_Pos(calendar), 1);
  EXPECT_EQ(_GetYear(calendar), 2013);
  EXPECT_EQ(_GetMonth(calendar), 2);
  EXPECT_EQ(_GetDay(calendar), 14);
  EXPECT_EQ(LookupCalendar(calendar)->view, kViewDays);
}

TEST_F(DatePickerTest, AtTheFootOfTheScreenItOpensAboveThePicker) {
  const KRECT area = platform::windowing().workArea();
  const HGUI low = Window(kWidth, kHeight);
  const int top = area.bottom - 60;  // the picker's bottom 16 pixels above the area's
  _Move(low, 100, top, kWidth, kHeight, 0);
  const HGUI picker = _DateTime(kLeft, kTop, kPickerWidth, kPickerHeight, low, kId, 0);
  Paint();
  tests::Click(low, kLeft + kPickerWidth - 12, kTop + 12);
  const HGUI dropDown = DropDown();
  ASSERT_NE(dropDown, 0u);
  EXPECT_EQ(_Get_Y_Pos(dropDown), _Get_Y_Pos(low) + kTop - kDropDownSize);
  EXPECT_EQ(_Get_X_Pos(dropDown), _Get_X_Pos(low) + kLeft);
  EXPECT_EQ(LookupDatePicker(picker)->dropDown, dropDown);
}

TEST_F(DatePickerTest, OnlyOneDropDownIsOpenAtATime) {
  // Right of the first picker, beside its drop-down.
  const HGUI other = Recorded(_DateTime(190, kTop, 100, kPickerHeight, page_, 6, 0));
  ClickButton();
  const HGUI first = DropDown();
  ASSERT_NE(first, 0u);
  Click(190 + 100 - 12, kTop + 12);  // the other picker's button
  Paint();
  const HGUI second = DropDown();
  ASSERT_NE(second, 0u);
  EXPECT_EQ(_IsWindow(first), 0);
  EXPECT_EQ(P()->dropOpen, 0);
  EXPECT_EQ(LookupDatePicker(other)->dropDown, second);
  EXPECT_EQ(LookupDatePicker(other)->dropOpen, 1);
}

TEST_F(DatePickerTest, WhatIsPickedInTheDropDownIsCopiedBackAndItStaysOpen) {
  ASSERT_EQ(_SetDate(picker_, 2013, 1, 31), 1);
  ClickButton();
  const HGUI dropDown = DropDown();
  ASSERT_NE(dropDown, 0u);
  ClearLog();
  ClickDropDay(LookupCalendar(DropCalendar())->firstCell + 22);  // the 23rd
  EXPECT_EQ(Text(), u"2013-01-23");
  EXPECT_EQ(_GetDay(picker_), 23);
  EXPECT_EQ(ERec(Edit())->paintRequest.reason, REDRAW_WHOLE);
  EXPECT_EQ(DropDown(), dropDown);  // still open

  ClickDropCalendar(152, 12);  // on to February: the calendar's 23rd stays
  EXPECT_EQ(Text(), u"2013-02-23");
  ClickDropCalendar(80, 25);   // out to the months
  ClickDropCalendar(80, 25);   // out to the years (2009 ... 2020)
  ClickDropCalendar(20, 140);  // 2017, then into its months
  EXPECT_EQ(Text(), u"2017-02-23");
  ClickDropCalendar(60, 140);  // October
  EXPECT_EQ(Text(), u"2017-10-23");
  EXPECT_EQ(_GetYear(picker_), 2017);
  EXPECT_EQ(_GetMonth(picker_), 10);
  EXPECT_EQ(DropDown(), dropDown);

  // The picker's parent heard each change, with the picker's id.
  std::vector<std::pair<unsigned, KWPARAM>> told;
  for (const Event& e : Log().All()) {
    if (e.self != page_) continue;
    if (e.message != WM_APP_CAL_YEAR && e.message != WM_APP_CAL_MONTH &&
        e.message != WM_APP_CAL_DAY)
      continue;
    EXPECT_EQ(e.lParam, kId);
    told.push_back({e.message, e.wParam});
  }
  EXPECT_EQ(told, (std::vector<std::pair<unsigned, KWPARAM>>{{WM_APP_CAL_DAY, 23},
                                                             {WM_APP_CAL_MONTH, 2},
                                                             {WM_APP_CAL_YEAR, 2017},
                                                             {WM_APP_CAL_MONTH, 10}}));
}

TEST_F(DatePickerTest, AMonthThatLacksThePickersDayGivesItsLastDay) {
  ASSERT_EQ(_SetDate(picker_, 2024, 1, 31), 1);
  ClickButton();
  ClickDropCalendar(152, 12);  // February 2024
  EXPECT_EQ(Text(), u"2024-02-29");
  EXPECT_EQ(_GetDay(picker_), 29);
  EXPECT_EQ(_GetDay(DropCalendar()), 29);
}

TEST_F(DatePickerTest, ItClosesOnAClickOutsideOnEscAndWhenAnotherWindowTakesTheFocus) {
  const struct {
    const char* what;
    std::function<void()> close;
  } cases[] = {
      {"a click outside", [this] { Click(250, 150); }},
      {"Esc", [this] { KestoTestKey(DropDown(), 0x1B); }},
      {"another window", [this] { Window(120, 80); }},
      {"destroyed", [this] { _DestroyHGUI(DropDown()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClickButton();
    ASSERT_NE(DropDown(), 0u);
    const int windows = WindowCount();
    ClearLog();
    c.close();
    Paint();
    EXPECT_EQ(Log().Events(WM_APP_POPUP_CLOSED, picker_).size(), 1u);
    EXPECT_EQ(P()->dropOpen, 0);
    EXPECT_EQ(P()->dropDown, 0u);
    EXPECT_LT(WindowCount(), windows + (std::string(c.what) == "another window" ? 1 : 0));
    Pause();
    // The next click of the button opens it again, the mouse resting on it meanwhile.
    ClickButton();
    EXPECT_NE(DropDown(), 0u);
    EXPECT_EQ(P()->dropOpen, 1);
    KestoTestKey(DropDown(), 0x1B);  // Esc, the mouse resting on the button
    Paint();
    EXPECT_EQ(P()->dropOpen, 0);
  }
}

TEST_F(DatePickerTest, ASecondClickOfTheButtonClosesItWithoutOpeningItAgain) {
  ClickButton();
  ASSERT_NE(DropDown(), 0u);
  // The press takes the focus from the drop-down, which goes; the click then only marks it
  // closed.
  ClickButton();
  EXPECT_EQ(DropDown(), 0u);
  EXPECT_EQ(P()->dropOpen, 0);
  EXPECT_EQ(P()->dropDown, 0u);
  EXPECT_EQ(Log().Events(WM_APP_POPUP_CLOSED, picker_).size(), 1u);
  ClickButton();
  EXPECT_NE(DropDown(), 0u);
  EXPECT_EQ(P()->dropOpen, 1);
}

TEST_F(DatePickerTest, SetDateWhileTheDropDownIsOpen) {
  ClickButton();
  const HGUI calendar = DropCalendar();
  ASSERT_NE(calendar, 0u);
  // On the picker: its edit and the open calendar follow at once.
  ASSERT_EQ(_SetDate(picker_, 2013, 2, 14), 1);
  EXPECT_EQ(Text(), u"2013-02-14");
  EXPECT_EQ(_GetYear(calendar), 2013);
  EXPECT_EQ(_GetMonth(calendar), 2);
  EXPECT_EQ(_GetDay(calendar), 14);
  // On the calendar: it shows the date; the picker keeps its own until a pick.
  ASSERT_EQ(_SetDate(calendar, 2000, 1, 1), 1);
  EXPECT_EQ(_GetYear(calendar), 2000);
  EXPECT_EQ(Text(), u"2013-02-14");
  ClickDropDay(LookupCalendar(calendar)->firstCell + 4);  // 5 January 2000
  EXPECT_EQ(Text(), u"2013-02-05");                       // only the day is picked
}

TEST_F(DatePickerTest, PaintedAtAnySizeItsButtonStaysDefined) {
  // The drop button is as wide as the picker is high, at its right end: far sizes, a negative
  // height among them, are worked out without overflow (the sanitizers check). The application
  // paints them itself, inside the page's paint, on the page's surface.
  std::vector<HGUI> far;
  for (const int width : {INT_MAX, INT_MAX - 1, 2000000000, 140, 0, -1, INT_MIN}) {
    for (const int height : {-38, INT_MIN, -1, 0, 24, INT_MAX}) {
      far.push_back(_DateTime(0, 0, width, height, page_, kId + 1, 0));
      _Redraw(far.back(), REDRAW_WHOLE, 0, nullptr, nullptr);
    }
  }
  int painted = 0;
  On(page_, WM_APP_DRAW, [&] {
    const KWPARAM draw = Events(WM_APP_DRAW).back().wParam;
    for (const HGUI h : far) painted += h && _SendMessage(h, WM_APP_DRAW, draw, 0) >= 0;
    return 0;
  });
  _Redraw(page_, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_GT(painted, 0);
  for (const HGUI h : far) _DestroyHGUI(h);
}

}  // namespace
}  // namespace kesto::tests
