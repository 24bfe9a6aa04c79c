// The month calendar (element kind 15): a fixed 160 x 160 element that shows one of four views
// of a date (the days of a month, the months of a year, the years of a decade, the decades of a
// century), each rendered into an off-screen image and painted from it, and animates every change
// of view: a zoom about the chosen cell or a horizontal slide, seven frames 30 ms apart.
//
// This header is the control's inside: the record, the descriptor and what its files share (the
// date and the view images in calendar.cpp, rendering in calendar_views.cpp, painting and the
// frames in calendar_paint.cpp, the mouse in calendar_input.cpp). The arithmetic of the calendar
// itself is calendar_math.h.
#pragma once

#include <cstdint>
#include <string>

#include "kesto/controls/calendar/calendar_math.h"
#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

struct CalendarRecord {
  ElementRecord element;
  std::int32_t year, month, day;   // the selected date; month 1..12
  std::int32_t cells[kGridCells];  // the day view's 6 x 7 day numbers, row by row, Sunday first
  std::int32_t view;               // kViewDays ... kViewDecades
  std::int32_t firstCell;          // grid index of day 1 of the month
  std::int32_t lastCell;           // grid index of its last day
  std::int32_t decadeBase;   // year view: the year before the decade's first (cells + 0 ... + 11)
  std::int32_t decadeCell;   // decade view: the cell of the selected year's decade
  std::int32_t centuryBase;  // decade view: the year before the century's first
  std::int32_t dayCell;      // grid index of the selected day
  std::int32_t monthCell;    // month - 1
  std::int32_t yearCell;     // year mod 10 + 1: the selected year's cell in the year view
  std::int32_t zoomCell;     // 1-based cell (1..12, row by row) of the 4 x 3 grid a zoom runs about
  std::int32_t animation;    // kZoomIn ... kSlideBack
  HGUI imageA, imageB;       // 160 x 160 images of two views (below)
  HGUI shownImage;           // the one painted when no animation runs
  std::int32_t frame;        // animation frame 0..6; any other value: no animation
};

extern const ElementKind kCalendarKind;

// The calendar under h, or nullptr.
CalendarRecord* LookupCalendar(HGUI h);

// ---- Inside the control (calendar*.cpp) ----

inline constexpr int kCalendarSize = 160;

enum CalendarView : std::int32_t {
  kViewDays = 0,
  kViewMonths = 1,
  kViewYears = 2,
  kViewDecades = 3
};

// The animations. A zoom in and a forward slide count their frames up from 0 and go from imageA
// to imageB: the outer (or earlier) view is imageA, the inner (or later) one imageB. A zoom out
// and a backward slide are the same frames played from 6 down to 0, from imageB to imageA.
enum CalendarAnimation : std::int32_t {
  kZoomIn = 1,
  kZoomOut = 2,
  kSlideForward = 3,
  kSlideBack = 4
};
inline constexpr int kFirstFrame = 0, kLastFrame = 6;
inline constexpr int kNoAnimation = 9;        // any frame outside 0..6
inline constexpr unsigned kFramePeriod = 30;  // ms between frames

// Today's date (the platform's local time), held to the calendar's years.
CalendarDate Today();

// Recomputes the grid and the cells of the views from year, month and day, and holds the day to
// the month's length.
void LayoutMonth(CalendarRecord& c);
// Stores a date (already held to the calendar's range), lays out its month and renders the view
// the calendar shows afresh, ending an animation; no repaint.
void SetCalendarDate(CalendarRecord& c, const CalendarDate& date);

// Releases the image in `slot`, makes a fresh 160 x 160 one there and renders `view` into it;
// the new image (0 when none could be made).
HGUI RenderFreshView(HGUI& slot, const CalendarRecord& c, int view);
// Renders a view into an image (calendar_views.cpp).
void RenderView(HGUI image, const CalendarRecord& c, int view);
// Starts an animation from the frame its direction begins at.
void StartAnimation(CalendarRecord& c, int animation);

// The calendar's texts (calendar_views.cpp): value in decimal with at least `digits` digits
// (leading zeros), the Song face the views are written in.
using CalendarText = std::basic_string<KCHAR>;
CalendarText Decimal(int value, int digits = 1);
extern const KCHAR kCalendarFace[];
// "2026年05月20日", the header's text of the selected date.
CalendarText HeaderText(const CalendarRecord& c);

// WM_APP_DRAW (calendar_paint.cpp): the view or the animation's next frame, and the header.
void PaintMonthCal(HGUI self, CalendarRecord& c, HGUI draw);
// WM_LBUTTONDOWN at an element point (calendar_input.cpp); its answer.
int CalendarLeftDown(HGUI self, CalendarRecord* c, int x, int y);

}  // namespace kesto
