// The SliderBar: a value slider. A thin track with an 8-pixel knob that the user clicks or drags;
// it reports a value between 0 (left, or bottom) and its range (right, or top) to its parent.
//
// Messages handled: WM_LBUTTONDOWN (a press beside the knob jumps there, a press on it starts a
// drag), the held-button tick kTickSliderBarDrag (wParam 1 while the button is held, 0 once
// after release) and WM_APP_DRAW.
// Sends: WM_APP_SLIDERBAR_POS to its parent, delivered at once, with wParam = the new value and
// lParam = the bar's id, whenever a press or a drag moves the knob.
#pragma once

#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

struct SliderBarRecord {
  ElementRecord element;
  std::int32_t vertical;    // nonzero vertical, 0 horizontal
  std::int32_t range;       // value at the far end; at creation the bar's length in pixels
  std::int32_t knobX;       // left edge of the knob of a horizontal bar (8 x 15)
  std::int32_t knobY;       // top edge of the knob of a vertical bar (15 x 8)
  std::int32_t pressKnobX, pressKnobY;  // the knob's place when it was pressed
  KPOINT pressCursor;       // screen cursor position at that press
  KPOINT cursor;            // screen cursor position at the latest drag tick
};

extern const ElementKind kSliderBarKind;

// The held-button tick of a knob drag.
inline constexpr int kTickSliderBarDrag = 0x83F2;

// The SliderBar record under h, or nullptr.
SliderBarRecord* LookupSliderBar(HGUI h);

// ---- Inside the control (slider_bar*.cpp) ----

inline constexpr int kSliderBarKnob = 8;  // the knob's length along the bar

// The value the knob's place stands for: 0 at the left or bottom, `range` at the far end.
int SliderBarValue(const SliderBarRecord* b);
// WM_APP_DRAW.
void PaintSliderBar(HGUI draw, const SliderBarRecord* b);

}  // namespace kesto
