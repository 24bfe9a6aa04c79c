// The date picker (element kind 10): a read-only edit (id 1) showing the date as "2026-05-20"
// and a drop button of the picker's height at its right end. This unit has the constructor
// (_DateTime, cdecl), the kind's descriptor, the class callback and the painter; the drop-down
// is date_picker_drop_down.cpp, _GetYear ... _SetDate kesto/controls/calendar/calendar_date.cpp.
//
// Handles: WM_MOUSEMOVE and WM_MOUSELEAVE (kept in mouseState), WM_APP_DRAW (the drop button,
// for a whole repaint), WM_APP_CLICK on the button (opens the drop-down, or only marks it closed
// when it was open: the click that closed it by taking its focus), WM_APP_POPUP_CLOSED from the
// drop-down, and WM_LBUTTONDOWN and kPickerCloseCheck, which tell that click from a close by
// other means (Esc) with the mouse resting on the button; every result is 0.
// Sends: WM_APP_CAL_YEAR, WM_APP_CAL_MONTH and WM_APP_CAL_DAY to its parent, delivered at once
// (wParam the new year, month or day, lParam the picker's id), after a pick in the drop-down
// changed the picker's date (date_picker_drop_down.cpp).
#include "kesto/controls/date_picker/date_picker.h"

#include "kesto/controls/calendar/calendar.h"
#include "kesto/core/delivery.h"
#include "kesto/core/element.h"
#include "kesto/core/int_math.h"
#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

// The edit shows ten characters: "2026-05-20".
constexpr int kDateLength = 10;

void PaintDatePicker(HGUI draw, const DatePickerRecord* p) {
  const ElementRecord& e = p->element;
  if (e.paintRequest.reason != REDRAW_WHOLE) return;
  // Far sizes (a negative height among them) saturate rather than wrap.
  const int w = WidthOf(KRECT{e.left, e.top, e.right, e.bottom});
  const int h = HeightOf(KRECT{e.left, e.top, e.right, e.bottom});
  const int buttonLeft = SubSat(w, h);
  const KRECT button{buttonLeft, 0, w, h};
  _GradientFill2(draw, &button, ElementColor(e, 0xFAFAFA), ElementColor(e, 0xC8C8C8), 1);
  _FrameRect(draw, &button, ElementColor(e, 0x828282));
  // A downward arrow, its point at the bottom.
  KPOINT tip{AddSat(buttonLeft, h / 2), SubSat(h, 9)}, left{AddSat(buttonLeft, 7), 10},
      right{SubSat(w, 7), 10};
  _DrawTriangle(draw, &tip, &left, &right, ElementColor(e, 0x646464));
}

// A click on the drop button: the drop-down opens below the picker.
void OnClick(HGUI self, DatePickerRecord* p) {
  if (p->dropOpen == 1) {
    // The drop-down has already closed itself when this click's press took its focus.
    p->dropOpen = 0;
    return;
  }
  KRECT window{}, place{};
  platform::windowing().windowRect(_GetHWND(self), window);
  _GetElePosRc(self, &place);
  const KRECT anchor = Shifted(place, window.left, window.top);
  const HGUI dropDown = OpenDatePickerDropDown(self, anchor);
  if (dropDown && LookupDatePicker(self) == p) p->dropOpen = 1;
}

// The drop-down has closed. With the mouse elsewhere it is closed. With the mouse on the button
// its focus was taken by the press of a click on the button, which then only marks it closed
// (OnClick), or it closed otherwise (Esc) while the mouse rested there. Which it was shows
// next: a press is dispatched right after the focus it moved, before anything posted now.
void OnDropDownClosed(HGUI self, DatePickerRecord* p) {
  if (p->element.mouseState != WM_MOUSEMOVE || p->element.destroying) {
    p->dropOpen = 0;
    return;
  }
  p->closeCheck = 1;
  _PostMessage(self, kPickerCloseCheck, 0, 0);
}

int KESTO_API DatePickerClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  DatePickerRecord* p = LookupDatePicker(self);
  if (!p) return 0;
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
      p->element.mouseState = static_cast<std::int32_t>(message);
      break;
    case WM_APP_DRAW:
      PaintDatePicker(static_cast<HGUI>(wParam), p);
      break;
    case WM_APP_CLICK:
      OnClick(self, p);
      break;
    case WM_APP_POPUP_CLOSED:
      OnDropDownClosed(self, p);
      break;
    case WM_LBUTTONDOWN:
      p->closeCheck = 0;  // the press that took the drop-down's focus: its click comes
      break;
    case kPickerCloseCheck:
      if (p->closeCheck) p->dropOpen = 0;
      p->closeCheck = 0;
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

const ElementKind kDatePickerKind{.kind = KIND_DATETIME,
                                  .name = "DateTime",
                                  .recordSize = sizeof(DatePickerRecord),
                                  .classCallback = &DatePickerClassCallback};

DatePickerRecord* LookupDatePicker(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_DATETIME ? reinterpret_cast<DatePickerRecord*>(e) : nullptr;
}

void ShowPickerDate(const DatePickerRecord* p) {
  const CalendarText text =
      Decimal(p->year) + KCHAR('-') + Decimal(p->month, 2) + KCHAR('-') + Decimal(p->day, 2);
  _SetText(p->edit, text.c_str());
}

void SetPickerDate(DatePickerRecord* p, const CalendarDate& date) {
  p->year = date.year;
  p->month = date.month;
  p->day = date.day;
  ShowPickerDate(p);
  // The open drop-down shows the new date at once, in the view it shows.
  const HGUI calendar = _GetElement(p->dropDown, kDropDownCalendarId);
  if (CalendarRecord* c = LookupCalendar(calendar)) {
    SetCalendarDate(*c, date);
    _Redraw(calendar, REDRAW_WHOLE, 0, nullptr, nullptr);
  }
}

}  // namespace kesto

using namespace kesto;

extern "C" HGUI KESTO_CDECL _DateTime(int x, int y, int width, int height, HGUI parent, int id,
                                      unsigned int style) {
  return CreateControl<DatePickerRecord>(
      kDatePickerKind, {x, y, width, height, parent, id}, [=](HGUI self, DatePickerRecord& p) {
        const CalendarDate today = Today();
        p.year = today.year;
        p.month = today.month;
        p.day = today.day;
        const HGUI edit = _Edit(0, 0, SubSat(width, height), height, self, kPickerEditId,
                                style | EDIT_STYLE_READONLY);
        DatePickerRecord* again = LookupDatePicker(self);
        if (!edit || again != &p) return false;
        p.edit = edit;
        ShowPickerDate(&p);
        DeliverMessage(edit, WM_APP_SET_LIMIT, kDateLength, 0);
        return LookupDatePicker(self) == &p;
      });
}
