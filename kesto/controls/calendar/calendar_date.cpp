// The date of a calendar or a date picker: _GetYear, _GetMonth, _GetDay and _SetDate. _SetDate
// holds its arguments, read as unsigned numbers, to 1900..2099, 1..12 and 1..the month's length
// (February 1900 has 28 days: the calendar is Gregorian), so that -1 is the largest of each.
// A calendar lays out its month and renders the view it shows afresh; a date picker shows the
// date in its edit. Neither asks for a repaint (the caller does, as after the other setters).
#include "kesto/controls/calendar/calendar.h"
#include "kesto/controls/date_picker/date_picker.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

// The date of the calendar or date picker under h; false when it is neither.
bool DateOf(HGUI h, CalendarDate& date) {
  if (!Toolkit().started) return false;
  if (const CalendarRecord* c = LookupCalendar(h)) {
    date = {c->year, c->month, c->day};
    return true;
  }
  if (const DatePickerRecord* p = LookupDatePicker(h)) {
    date = {p->year, p->month, p->day};
    return true;
  }
  return false;
}

}  // namespace

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _GetYear(HGUI h) {
  CalendarDate date{};
  return DateOf(h, date) ? date.year : 0;
}

int KESTO_API _GetMonth(HGUI h) {
  CalendarDate date{};
  return DateOf(h, date) ? date.month : 0;
}

int KESTO_API _GetDay(HGUI h) {
  CalendarDate date{};
  return DateOf(h, date) ? date.day : 0;
}

int KESTO_API _SetDate(HGUI h, int year, int month, int day) {
  if (!Toolkit().started) return 0;
  const CalendarDate date =
      ClampDate(static_cast<std::uint32_t>(year), static_cast<std::uint32_t>(month),
                static_cast<std::uint32_t>(day));
  if (CalendarRecord* c = LookupCalendar(h)) {
    SetCalendarDate(*c, date);
    return 1;
  }
  if (DatePickerRecord* p = LookupDatePicker(h)) {
    SetPickerDate(p, date);
    return 1;
  }
  return 0;
}

}  // extern "C"
