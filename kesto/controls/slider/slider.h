// The Slider: Kesto's scroll bar. It scrolls an owner (a window or an element) by writing the
// owner's content offset (scrollY for a vertical, scrollX for a horizontal bar), so that the
// owner's children are drawn shifted. Two arrow buttons, a track between them and a thumb whose
// length shows how much of the content lies outside the view.
//
// How an owner (a list, a combo drop-down, a free box, an application panel) uses one:
//   - make it:   _Slider(x, y, width, height, parent, owner, id, vertical). With owner ==
//                parent the bar is the parent's own scroll bar: it stays in place while the
//                parent's content moves under it. Give it 16 (lists) or 14 (drop-downs) pixels
//                of thickness.
//   - range it:  _SetSliderMaxPos(bar, hidden), hidden = by how many pixels the content exceeds
//                the view (0 or more). The thumb is resized; its place and the owner's offset
//                are not touched, so an owner that shrinks its content resets its own offset.
//   - size it:   _Move or _SetPos; the WM_SIZE that follows fits the thumb to the new size.
//   - drive it:  ScrollSliderBy(bar, step) for the wheel or auto-scroll (the list moves 20 per
//                wheel notch, 4 per drag tick; a drop-down 2), MoveSliderThumbTo(bar, pos) to
//                put the thumb's top (left) at a track position. Both are WM_APP_SCROLL.
//   - read it:   the owner's own scrollX / scrollY (zero or negative) say how far its content
//                is moved; the bar redraws the owner whenever it changes them.
//   - hear it:   WM_APP_SCROLL_END_V (vertical) or WM_APP_SCROLL_END_H (horizontal), posted to
//                the bar's parent with wParam 0 and lParam 0 each time the thumb arrives at the
//                bottom or right end (a list passes it on to its parent as WM_NOTIFY).
//   - hide it:   _Show(bar, SW_HIDE), or its `visible` field directly where an owner lays out.
//
// Messages handled: WM_CREATE (takes the focus on a press), WM_SIZE, WM_MOUSEMOVE,
// WM_LBUTTONDOWN, WM_LBUTTONUP, WM_APP_CLICK, WM_MOUSELEAVE, WM_APP_SCROLL (wParam step,
// lParam position), WM_APP_DRAW, and the held-button tick kTickSliderDrag, which the window's
// timer handling runs every 20 ms from a press until the first tick that finds the button up.
#pragma once

#include <cstddef>
#include <type_traits>

#include "kesto/core/delivery.h"
#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

// The part of a Slider's record that says what it scrolls: the header, then the owner. The kind
// descriptor's scroll owner reads it there, so that a bar whose owner is its parent stays put
// while that parent's content moves.
struct SliderHeader {
  ElementRecord element;
  HGUI owner;
};

// The Slider's held-button tick: arrow repeat, track jump and thumb drag, every 20 ms from a
// press until the first tick that finds the button up.
inline constexpr int kTickSliderDrag = 0x83EA;

struct SliderRecord {
  ElementRecord element;
  HGUI owner;              // the window or element whose content the slider scrolls
  KRECT thumb;             // in slider-local coordinates; spans the full thickness
  std::int32_t maxPos;     // by how many pixels the owner's content exceeds its view
  std::int32_t hotPart;    // part under the mouse at the last mouse message; while held, the
                           // part that was pressed (SliderPart)
  std::int32_t vertical;   // nonzero vertical, 0 horizontal
  KPOINT pressCursor;      // screen cursor position at the last left press
  std::int32_t pressThumbLeft, pressThumbTop;  // the thumb's left and top at that press
  std::int32_t pressed;    // 1 from the left press until the held-button tick ends
  std::int32_t atEnd;      // the thumb sits past the far end and the end notification went out
  std::int32_t pressPos;   // element-local press point: x low, y high 16 bits
};

// The kind's scroll owner is read through SliderHeader; both records agree on where it lies.
static_assert(std::is_standard_layout_v<SliderRecord>);
static_assert(offsetof(SliderRecord, owner) == offsetof(SliderHeader, owner));

// Part codes of a point on a slider (SliderHitTest).
enum SliderPart : std::int32_t {
  kSliderTopArrow = 1,
  kSliderBottomArrow = 2,
  kSliderLeftArrow = 10,
  kSliderRightArrow = 11,
  kSliderThumb = -1,
  kSliderTrackAbove = 21,
  kSliderTrackBelow = 22,
  kSliderTrackLeft = 31,
  kSliderTrackRight = 32,
};

extern const ElementKind kSliderKind;

// The Slider record under h, or nullptr.
SliderRecord* LookupSlider(HGUI h);

// Moves the thumb by `step` pixels (negative: up or left) and scrolls the owner.
inline int ScrollSliderBy(HGUI slider, int step) {
  return DeliverMessage(slider, WM_APP_SCROLL, static_cast<KWPARAM>(step), 0);
}
// Puts the thumb's top (vertical) or left edge at `position` in slider coordinates, kept within
// the track, and scrolls the owner. A position of 0 moves nothing.
inline int MoveSliderThumbTo(HGUI slider, int position) {
  return DeliverMessage(slider, WM_APP_SCROLL, 0, static_cast<KLPARAM>(position));
}

// ---- Inside the control (slider_*.cpp) ----

// The slider along its axis: `thick` is the arrow squares' side (the width of a vertical, the
// height of a horizontal bar), `length` the bar's length, `start` and `end` the thumb's top and
// bottom (vertical) or left and right (horizontal).
struct SliderAxis {
  std::int64_t thick, length;
  std::int32_t* start;
  std::int32_t* end;
  std::int64_t track() const { return length - 2 * thick; }
};
inline SliderAxis AxisOf(SliderRecord* s) {
  const ElementRecord& e = s->element;
  const std::int64_t width = std::int64_t{e.right} - e.left;
  const std::int64_t height = std::int64_t{e.bottom} - e.top;
  if (s->vertical) return {width, height, &s->thumb.top, &s->thumb.bottom};
  return {height, width, &s->thumb.left, &s->thumb.right};
}

// The part under an element-local point.
int SliderHitTest(SliderRecord* s, int x, int y);
// The thumb's length for a range, as _SetSliderMaxPos gives it, and the thumb put there.
void FitSliderThumb(SliderRecord* s, int maxPos);
// WM_APP_SCROLL: moves the thumb, posts the end notification, writes the owner's offset.
void ScrollSlider(SliderRecord* s, int step, int position);
// The mouse messages and the held-button tick.
void SliderMouseMove(HGUI self, SliderRecord* s, KLPARAM point);
void SliderLeftDown(HGUI self, SliderRecord* s, KLPARAM point);
void SliderLeftUp(HGUI self, SliderRecord* s, KLPARAM point);
void SliderMouseLeave(HGUI self, SliderRecord* s);
void SliderDragTick(HGUI self);
// WM_APP_DRAW.
void PaintSlider(HGUI draw, const SliderRecord* s, const KPAINTREQUEST* request);

}  // namespace kesto
