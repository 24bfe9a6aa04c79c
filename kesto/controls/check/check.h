// The check box (kind 4): an 18-pixel rounded white box, a grey tick while checked, and a
// caption to the right of the box in the theme's face, colour and size (or its own size).
//
// Handles WM_CREATE (takes the focus), WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
// WM_MOUSELEAVE (repaints: hovering changes the box's frame colour), WM_APP_CLICK (toggles) and
// WM_APP_DRAW. Sends its parent WM_COMMAND (id, handle) at once after toggling, so the parent
// reads the new state with _IsChecked.
#pragma once

#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

struct CheckRecord {
  ElementRecord element;
  WideString* text;       // the caption; without storage when made with none
  std::int32_t boxSize;   // side of the check square, 18
  std::int32_t fontSize;  // caption size in points; 0: the theme's font size
};

extern const ElementKind kCheckKind;

// Paints the box, the tick and the caption (check_paint.cpp).
void PaintCheck(const CheckRecord& check, HGUI draw);

}  // namespace kesto
