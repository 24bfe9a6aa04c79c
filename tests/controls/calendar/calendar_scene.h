/* The month calendar's and the date picker's painted states, for the scene test, the reference
 * pictures and the pictures in docs/: four calendars on 14 February 2013 in the four views (the
 * days, the months, the years and the decades), and a date picker on that date whose drop-down
 * the test opens. The views other than the days are reached as a person reaches them, by
 * presses on the title; their zoom animations have run out once 400 ms of time have passed.
 * Written against the public header only. */
#ifndef KESTO_TESTS_CALENDAR_SCENE_H
#define KESTO_TESTS_CALENDAR_SCENE_H

#include "kesto/kesto.h"

namespace kesto::tests::calendar_scene {

enum { kViewsWidth = 690, kViewsHeight = 180, kPickerWidth = 300, kPickerHeight = 230 };
enum { kYear = 2013, kMonth = 2, kDay = 14 };

/* A left press at a point of the calendar, as the mouse gives it. */
inline void Press(HGUI calendar, int x, int y) {
  _SendMessage(calendar, WM_LBUTTONDOWN, 1, (KLPARAM)((y << 16) | x));
}
/* The title: out to the coarser view. */
inline void ZoomOut(HGUI calendar) { Press(calendar, 80, 25); }
/* A cell (0..11, row by row) of the month, year or decade view: into it. */
inline void PressCell(HGUI calendar, int cell) {
  Press(calendar, 40 * (cell % 4) + 20, 40 + 40 * (cell / 4) + 20);
}

/* The calendar at (x, y) of the window, on the scene's date, `outward` views out from the days. */
inline HGUI Calendar(HGUI window, int x, int y, int outward) {
  const HGUI calendar = _MonthCal(x, y, window, 1 + outward);
  _SetDate(calendar, kYear, kMonth, kDay);
  for (int i = 0; i < outward; ++i) ZoomOut(calendar);
  return calendar;
}

/* The four views side by side, at (x, y) of the screen, shown; the caller lets their animations
 * run out and paints the window. */
inline HGUI BuildViews(int x, int y) {
  const HGUI w =
      _Window(x, y, kViewsWidth, kViewsHeight, KTEXT("Calendars"), 0, STYLE_SHOW, nullptr, 0);
  if (!w) return 0;
  for (int view = 0; view < 4; ++view) Calendar(w, 10 + 170 * view, 10, view);
  return w;
}

/* A date picker of `parent` on the scene's date, `width` x `height` at (x, y); 0 when it cannot
 * be made. */
inline HGUI Picker(HGUI parent, int x, int y, int width, int height, int id) {
  const HGUI picker = _DateTime(x, y, width, height, parent, id, 0);
  _SetDate(picker, kYear, kMonth, kDay);
  return picker;
}

/* A date picker (id 1, 140 x 24 at (20, 20)) on the scene's date; its drop button opens the
 * drop-down below it. */
inline HGUI BuildPicker(int x, int y) {
  const HGUI w =
      _Window(x, y, kPickerWidth, kPickerHeight, KTEXT("Date picker"), 0, STYLE_SHOW, nullptr, 0);
  if (w && !Picker(w, 20, 20, 140, 24, 1)) {
    _DestroyHGUI(w);
    return 0;
  }
  return w;
}

}  // namespace kesto::tests::calendar_scene

#endif
