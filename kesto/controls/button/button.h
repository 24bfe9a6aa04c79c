// The push button (kind 1): a rounded, gradient-filled face with a centred caption.
//
// Handles WM_CREATE (takes the focus, rounded hit region), WM_MOUSEMOVE, WM_LBUTTONDOWN,
// WM_LBUTTONUP, WM_MOUSELEAVE and WM_KILLFOCUS (each requests its look as the redraw reason),
// WM_APP_CLICK and WM_APP_DEFAULT (Enter on the window whose default element it is), and
// WM_APP_DRAW. Sends its parent WM_COMMAND (id, handle), posted, so that it arrives after the
// button has handled the click.
#pragma once

#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

struct ButtonRecord {
  ElementRecord element;
  WideString* text;  // the caption; without storage when made with none
};

// The looks, chosen by the reason of the latest repaint request.
inline constexpr int kButtonNormal = REDRAW_WHOLE;  // 15, and 675 after the mouse left
inline constexpr int kButtonLeft = 675;
inline constexpr int kButtonHovered = 512;
inline constexpr int kButtonPressed = 513;
inline constexpr int kButtonReleased = 514;  // drawn as hovered

extern const ElementKind kButtonKind;

// Paints the button in the look of its latest repaint request (button_paint.cpp).
void PaintButton(const ButtonRecord& button, HGUI draw);

}  // namespace kesto
