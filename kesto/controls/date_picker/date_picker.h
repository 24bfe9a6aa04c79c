// The date picker (element kind 10): the selected date as text ("2026-05-20") in a read-only edit
// with a drop button at its right end; the button opens a drop-down window holding a month
// calendar, and the dates picked there are copied back into the picker.
//
// This header is the control's inside: the record, the descriptor and what its files share (the
// picker in date_picker.cpp, its drop-down window in date_picker_drop_down.cpp).
#pragma once

#include <cstdint>

#include "kesto/controls/calendar/calendar_math.h"
#include "kesto/core/element_kinds.h"
#include "kesto/core/popup.h"
#include "kesto/core/records.h"

namespace kesto {

struct DatePickerRecord {
  ElementRecord element;
  std::int32_t year, month, day;
  std::int32_t dropOpen;    // 1 while the drop-down is considered open
  HGUI edit;                // the read-only edit child, id 1
  HGUI dropDown;            // the drop-down window while it exists, else 0
  std::int32_t closeCheck;  // it closed with the mouse on the button: is a click on its way?
};

// The drop-down: a pop-up window (resource type 12) whose owner is its picker.
struct DatePickerDropDownRecord {
  PopupRecord popup;
};

extern const ElementKind kDatePickerKind;

// The date picker under h, or nullptr.
DatePickerRecord* LookupDatePicker(HGUI h);

// ---- Inside the control (date_picker*.cpp) ----

// Posted by the picker to itself when its drop-down closed with the mouse on its button; a
// message number no other control uses.
inline constexpr unsigned kPickerCloseCheck = 0x83F8;

// The edit's id, and the id of the calendar in the drop-down.
inline constexpr int kPickerEditId = 1, kDropDownCalendarId = 1;
// The drop-down's size: the calendar and a one-pixel frame.
inline constexpr int kDropDownSize = 162;

// Stores a date (already held to the calendar's range) and shows it in the edit as
// "2026-05-20"; no repaint. An open drop-down's calendar is set to it too.
void SetPickerDate(DatePickerRecord* p, const CalendarDate& date);
// Shows the picker's date in its edit.
void ShowPickerDate(const DatePickerRecord* p);

// Opens the drop-down below the picker (`anchor`, the picker on the screen), or above it where
// the screen has no room below; 0 when it could not be made.
HGUI OpenDatePickerDropDown(HGUI picker, const KRECT& anchor);

}  // namespace kesto
