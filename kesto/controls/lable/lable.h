// The label (kind 12): underlined Song text that acts as a link. It shows the hand cursor while
// the mouse moves or presses on it and never takes the focus.
//
// Handles WM_MOUSEMOVE, the left and right button messages, WM_APP_RCLICK (the hand cursor),
// WM_APP_CLICK and WM_APP_DRAW. Sends its parent WM_COMMAND (id, handle) at once on a click.
// _SetText gives it a new text and the width of that text.
#pragma once

#include "kesto/controls/common/control_text.h"
#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

struct LableRecord {
  ElementRecord element;
  WideString* text;
  std::int32_t fontSize;  // points
};

extern const ElementKind kLableKind;

// The width of a label holding `length` characters at `size` points: a cell of size + size / 3
// pixels per character and 5 pixels more.
inline int LableWidth(int length, int size) { return AddSat(TextCells(length, size), 5); }

}  // namespace kesto
