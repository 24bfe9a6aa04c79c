// The date picker's drop-down: a 162 x 162 pop-up window (resource type 12, the pop-up facility
// of kesto/core/popup.h) below its picker, holding a month calendar (id 1) at (1, 1) inside a grey
// one-pixel frame. The calendar starts on the picker's date; each year, month and day picked
// in it is copied into the picker at once, and the drop-down stays open until the facility
// closes it: it loses the focus (a click outside it, another window activated), Esc, its picker
// goes.
//
// Handles: WM_CREATE (the calendar), WM_APP_DRAW (the frame), the calendar's WM_APP_CAL_YEAR,
// WM_APP_CAL_MONTH and WM_APP_CAL_DAY, and WM_DESTROY; every result is 0.
// Sends: WM_APP_POPUP_CLOSED (0, 0) to the picker as it goes; the picker's new year, month or
// day to the picker's parent (date_picker.cpp says how).
#include <cstdlib>

#include "kesto/controls/calendar/calendar.h"
#include "kesto/controls/date_picker/date_picker.h"
#include "kesto/core/delivery.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

constexpr KCOLOR kFrameColor = 0xFF828282;

DatePickerDropDownRecord* LookupDropDown(HGUI h) {
  WindowRecord* w = LookupWindow(h);
  return w && w->resType == RES_DATELIST ? reinterpret_cast<DatePickerDropDownRecord*>(w) : nullptr;
}

// The calendar, on the picker's date; false when it cannot be made. A second WM_CREATE (sent by
// an application) keeps the one there is.
bool MakeCalendar(HGUI self, const DatePickerDropDownRecord* d) {
  if (LookupCalendar(_GetElement(self, kDropDownCalendarId))) return true;
  const HGUI calendar = _MonthCal(1, 1, self, kDropDownCalendarId);
  if (!LookupCalendar(calendar)) return false;
  if (const DatePickerRecord* p = LookupDatePicker(d->popup.owner))
    _SetDate(calendar, p->year, p->month, p->day);
  return true;
}

// A year, month or day picked in the calendar: the picker takes it and shows its date again;
// its parent hears of it. The picker keeps a day its new month has (31 May to February: the
// 28th or 29th), as the calendar does.
void CopyPick(const DatePickerDropDownRecord* d, unsigned message, KWPARAM value) {
  DatePickerRecord* p = LookupDatePicker(d->popup.owner);
  if (!p) return;
  const auto v = static_cast<std::int32_t>(value);
  if (message == WM_APP_CAL_YEAR) p->year = v;
  if (message == WM_APP_CAL_MONTH) p->month = v;
  if (message == WM_APP_CAL_DAY) p->day = v;
  const CalendarDate date =
      ClampDate(static_cast<std::uint32_t>(p->year), static_cast<std::uint32_t>(p->month),
                static_cast<std::uint32_t>(p->day));
  p->year = date.year;
  p->month = date.month;
  p->day = date.day;
  ShowPickerDate(p);
  _Redraw(p->edit, REDRAW_WHOLE, 0, nullptr, nullptr);
  DeliverMessage(p->element.parent, message, value, p->element.id);
}

// The drop-down goes: the picker hears of it.
void OnDestroy(HGUI self, const DatePickerDropDownRecord* d) {
  DatePickerRecord* p = LookupDatePicker(d->popup.owner);
  if (!p || p->dropDown != self) return;
  p->dropDown = 0;
  DeliverMessage(d->popup.owner, WM_APP_POPUP_CLOSED, 0, 0);
}

int KESTO_API DatePickerDropDownCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  DatePickerDropDownRecord* d = LookupDropDown(self);
  if (!d) return 0;
  switch (message) {
    case WM_CREATE:
      return MakeCalendar(self, d) ? 0 : 1;
    case WM_APP_DRAW: {
      const KRECT frame{0, 0, kDropDownSize, kDropDownSize};
      _FrameRect(static_cast<HGUI>(wParam), &frame, kFrameColor);
      return 0;
    }
    case WM_APP_CAL_YEAR:
    case WM_APP_CAL_MONTH:
    case WM_APP_CAL_DAY:
      CopyPick(d, message, wParam);
      return 0;
    case WM_DESTROY:
      OnDestroy(self, d);
      return 0;
    default:
      return 0;
  }
}

}  // namespace

HGUI OpenDatePickerDropDown(HGUI picker, const KRECT& anchor) {
  auto* record =
      static_cast<DatePickerDropDownRecord*>(std::calloc(1, sizeof(DatePickerDropDownRecord)));
  if (!record) return 0;
  const HGUI dropDown = OpenPopup(&record->popup, {.resType = RES_DATELIST,
                                                   .owner = picker,
                                                   .anchor = anchor,
                                                   .width = kDropDownSize,
                                                   .height = kDropDownSize,
                                                   .classCallback = &DatePickerDropDownCallback});
  DatePickerRecord* p = LookupDatePicker(picker);
  if (!dropDown || !p) return 0;
  p->dropDown = dropDown;
  return dropDown;
}

}  // namespace kesto
