// Painting the calendar: a white ground, the shown view's image, or while an animation runs its
// next frame, and the header over the top 32 rows (the two arrows and the selected date).
//
// Each paint of a frame moves the animation one frame on and asks for the next paint 30 ms later
// through the element's delayed redraw. A zoom draws the outer view's image enlarged about the
// zoom cell and the inner view's image over it, growing from the cell to the whole calendar; a
// slide draws the two images side by side, moved left by a sixth of the width per frame. The
// proportions are the calendar's own constants in 32-bit floats (control_math.h), so both
// compilers place every frame alike.
#include <algorithm>

#include "kesto/controls/calendar/calendar.h"
#include "kesto/core/control_math.h"
#include "kesto/core/object_timer.h"
#include "kesto/core/toolkit_timers.h"

namespace kesto {

namespace {

constexpr int kSize = kCalendarSize;
constexpr int kHeaderHeight = 32;

// k times a constant of the animations, truncated towards zero (they are never negative).
int Scaled(float constant, int k) { return TruncToInt(Multiply32(constant, ToFloat32(k))); }

// An edge of the inner view's image of side d, for the zoom cell's place among the grid's edges:
// 0 the view's near edge, 1 and 2 the edges between, 3 its far edge (a column's left edge is its
// column; a row's top edge is one further, the rows starting one cell down). The edges move from
// the cell's to the view's, the middle ones by constants just short of 20/3 and 40/3, so that
// they end one pixel short.
int InnerEdge(int place, int k, int d) {
  switch (place) {
    case 0:
      return 0;
    case 1:
      return 40 - Scaled(6.66666f, k);
    case 2:
      return 80 - Scaled(13.333f, k);
    default:
      return kSize - d;
  }
}

void DrawZoom(HGUI draw, const CalendarRecord& c, int k) {
  const int n = std::clamp(c.zoomCell, 1, 12);
  const int column = (n - 1) % 4, row = (n - 1) / 4;
  // The outer view, enlarged so that the zoom cell grows from its place to the whole view.
  const int s = 80 * (k + 2);
  const float g = Multiply32(26.6667f, ToFloat32(k));
  const auto outer = [&](int cellsAfter) {
    return TruncToInt(Float32(ToFloat32(kSize - s) + Multiply32(ToFloat32(cellsAfter), g)));
  };
  _DrawImageEx(draw, c.imageA, outer(3 - column), outer(2 - row), s, s);
  // The inner view, from the size of the cell to the size of the view.
  const int d = 20 * (k + 2);
  _DrawImageEx(draw, c.imageB, InnerEdge(column, k, d), InnerEdge(row + 1, k, d), d, d);
}

void DrawSlide(HGUI draw, const CalendarRecord& c, int k) {
  const int a = -Scaled(26.6666f, k);
  _DrawImage(draw, c.imageA, a, 0);
  _DrawImage(draw, c.imageB, a + kSize, 0);
}

void PaintHeader(HGUI draw, const CalendarRecord& c) {
  const KRECT band{0, 0, kSize, kHeaderHeight};
  _FillRect(draw, &band, 0xFFFFFFFF);
  // _DrawTriangle moves the points by the surface's offsets: fresh ones for each call.
  KPOINT left[3] = {{3, 10}, {7, 6}, {7, 14}};
  KPOINT right[3] = {{157, 10}, {153, 6}, {153, 14}};
  _DrawTriangle(draw, &left[0], &left[1], &left[2], 0xFF000000);
  _DrawTriangle(draw, &right[0], &right[1], &right[2], 0xFF000000);
  _TextOut(draw, 35, 10, HeaderText(c).c_str(), -1, kCalendarFace, 9, 0xFF000000, 0);
}

bool CountsUp(int animation) { return animation == kZoomIn || animation == kSlideForward; }

}  // namespace

void PaintMonthCal(HGUI self, CalendarRecord& c, HGUI draw) {
  const KRECT all{0, 0, kSize, kSize};
  _FillRect(draw, &all, 0xFFFFFFFF);
  const bool animating = c.frame >= kFirstFrame && c.frame <= kLastFrame &&
                         c.animation >= kZoomIn && c.animation <= kSlideBack;
  if (!animating) {
    _DrawImageEx(draw, c.shownImage, 0, 0, kSize, kSize);
  } else {
    const int k = c.frame;
    if (c.animation == kZoomIn || c.animation == kZoomOut) {
      DrawZoom(draw, c, k);
    } else {
      DrawSlide(draw, c, k);
    }
    c.frame += CountsUp(c.animation) ? 1 : -1;
    StartObjectTimer(self, kFramePeriod, kTickDelayedRedraw, REDRAW_WHOLE);
  }
  PaintHeader(draw, c);
}

}  // namespace kesto
