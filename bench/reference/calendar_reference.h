// The calendar benchmark's reference: the month calendar's views and one frame of its zoom drawn
// straight with cairo and pango, without the toolkit (bench/reference, no part of the library).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::bench {

// One text of a view: its top left, UTF-8, its em in pixels and colour; bold or regular.
struct CalendarText {
  int x = 0, y = 0;
  std::string text;
  double pixels = 12;
  KCOLOR color = 0xFF000000;
  bool bold = false;
};

// What one view draws into its 160 x 160 image: the day view's line under the weekdays, the
// selected cell's highlight (a rounded gradient, a rounded frame and a dotted frame 2 pixels
// inside, in the day view's colours or the other views'), and the texts.
struct CalendarView {
  bool dayLine = false;
  KRECT highlight{0, 0, 0, 0};  // empty: none
  bool dayColours = false;
  std::vector<CalendarText> texts;
};

// Keeps the pango context and the font descriptions between calls, as a program drawing straight
// would; every text is laid out anew each time, as the toolkit does.
class CalendarPainter {
 public:
  CalendarPainter();
  ~CalendarPainter();
  CalendarPainter(const CalendarPainter&) = delete;
  CalendarPainter& operator=(const CalendarPainter&) = delete;

  // Renders the view into a fresh 160 x 160 transparent image, as the calendar makes one for
  // each change of view, and lets it go; answers the colour of one of its pixels.
  std::uint32_t renderView(const CalendarView& view);

  // The two views a zoom goes between, rendered once into images kept for zoomFrame().
  void setZoomViews(const CalendarView& outer, const CalendarView& inner);
  // Frame k (0..6) of the zoom about 1-based cell `cell` (1..12): white, the outer image
  // enlarged, the inner image over it, and the header (a white band, the two arrows, `header`),
  // in a 160 x 160 off-screen image copied to the window's image (kept). Answers its centre
  // pixel.
  std::uint32_t zoomFrame(int k, int cell, const std::string& header);
  // Writes the window's image as a PNG; false when it cannot.
  bool savePng(const char* path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kesto::bench
