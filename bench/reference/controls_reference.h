// The controls benchmark's reference: the texts and shapes of a window of basic controls drawn
// straight with cairo and pango, without the toolkit (bench/reference, no part of the library).
#pragma once

#include <cstdint>
#include <memory>

#include "kesto/kesto.h"

namespace kesto::bench {

enum class Shape {
  kText,    // a line of text at (x, y)
  kButton,  // a rounded gradient face, its caption centred, the border ring (and the hover ring)
  kCheck,   // the white rounded box, the tick when checked, its frame, the caption beside it
  kEdit     // the white field, its text, a selection band, a caret and the grey frame
};

struct ControlDraw {
  Shape shape = Shape::kText;
  int x = 0, y = 0, width = 0, height = 0;
  const char* text = "";  // UTF-8
  double pixels = 12;     // the text's em in pixels
  KCOLOR color = 0xFF020202;
  bool checked = false, hovered = false, underline = false;
  int scroll = 0;                 // an Edit's text moved left by this many pixels
  int selectFrom = 0, selectTo = 0;  // an Edit's selection band, from its text's start
  int caretX = -1;                // an Edit's caret, from its left edge; -1 for none
};

// Keeps the pango context and the font descriptions between repaints, as a program drawing
// straight would. Each repaint lays every text out anew, as the toolkit does, unless
// `keepLayouts` is set: then the layouts are made by the first repaint and only drawn after
// (the least a program drawing straight could do for texts that do not change).
class ControlsPainter {
 public:
  explicit ControlsPainter(bool keepLayouts = false);
  ~ControlsPainter();
  ControlsPainter(const ControlsPainter&) = delete;
  ControlsPainter& operator=(const ControlsPainter&) = delete;

  // Paints a width x height picture: the background, then each control clipped to itself, in a
  // new off-screen image, copied at once to the window's image (kept). Answers the colour of the
  // window image's centre pixel.
  std::uint32_t repaint(int width, int height, KCOLOR background, const ControlDraw* controls,
                        int count);
  // Writes the window's image as a PNG; false when it cannot.
  bool savePng(const char* path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kesto::bench
