// The Slider's mouse handling: hover and press states of its parts, and the held-button tick
// that repeats the arrows, lets the thumb jump to a press on the track and follow the cursor,
// and drags the thumb, every 20 ms while the left button stays down.
#include "kesto/controls/slider/slider.h"
#include "kesto/core/control_math.h"
#include "kesto/core/element_lookup.h"
#include "kesto/core/object_timer.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr int kHover = WM_MOUSEMOVE, kPressed = WM_LBUTTONDOWN, kLeft = WM_MOUSELEAVE;
constexpr unsigned kTickPeriod = 20;
constexpr int kArrowStep = 3;

int PointX(std::int64_t point) { return static_cast<std::int16_t>(point & 0xFFFF); }
int PointY(std::int64_t point) { return static_cast<std::int16_t>((point >> 16) & 0xFFFF); }

int HitAt(SliderRecord* s, KLPARAM point) {
  return SliderHitTest(s, PointX(point), PointY(point));
}

// Whether (x, y) lies in the square of the arrow `part`.
bool InArrow(SliderRecord* s, int part, std::int64_t x, std::int64_t y) {
  const SliderAxis a = AxisOf(s);
  const std::int64_t along = s->vertical ? y : x, across = s->vertical ? x : y;
  if (across < 0 || across >= a.thick) return false;
  const bool far = part == kSliderBottomArrow || part == kSliderRightArrow;
  const std::int64_t from = far ? a.length - a.thick : 0;
  return along >= from && along < from + a.thick;
}

// One tick while the button is held: what the pressed part does with the cursor at (x, y).
void RepeatPressedPart(HGUI self, SliderRecord* s, std::int64_t dx, std::int64_t dy) {
  const std::int64_t x = PointX(s->pressPos) + dx, y = PointY(s->pressPos) + dy;
  switch (s->hotPart) {
    case kSliderTopArrow:
    case kSliderLeftArrow:
      if (InArrow(s, s->hotPart, x, y)) ScrollSliderBy(self, -kArrowStep);
      break;
    case kSliderBottomArrow:
    case kSliderRightArrow:
      if (InArrow(s, s->hotPart, x, y)) ScrollSliderBy(self, kArrowStep);
      break;
    case kSliderTrackAbove:
    case kSliderTrackBelow:
    case kSliderTrackLeft:
    case kSliderTrackRight: {
      // The thumb centres on the cursor and follows it.
      const SliderAxis a = AxisOf(s);
      const std::int64_t length = std::int64_t{*a.end} - *a.start;
      MoveSliderThumbTo(self, SaturateToInt((s->vertical ? y : x) - (length >> 1)));
      break;
    }
    case kSliderThumb:
      MoveSliderThumbTo(self, SaturateToInt(s->vertical ? s->pressThumbTop + dy
                                                         : s->pressThumbLeft + dx));
      break;
    default:
      break;
  }
}

}  // namespace

void SliderMouseMove(HGUI self, SliderRecord* s, KLPARAM point) {
  const int part = HitAt(s, point);
  if (s->element.mouseState == kHover && part == s->hotPart) return;
  s->hotPart = part;
  s->element.mouseState = kHover;
  _Redraw(self, kHover, 0, nullptr, nullptr);
}

void SliderLeftDown(HGUI self, SliderRecord* s, KLPARAM point) {
  s->hotPart = HitAt(s, point);
  _Redraw(self, kPressed, 0, nullptr, nullptr);
  s->pressCursor = pf::windowing().cursorPos();
  s->pressed = 1;
  s->pressThumbLeft = s->thumb.left;
  s->pressThumbTop = s->thumb.top;
  s->pressPos = static_cast<std::int32_t>(point);
  StartObjectTimer(self, kTickPeriod, kTickSliderDrag, REDRAW_WHOLE);
}

void SliderLeftUp(HGUI self, SliderRecord* s, KLPARAM point) {
  s->hotPart = HitAt(s, point);
  _Redraw(self, kHover, 0, nullptr, nullptr);
}

void SliderMouseLeave(HGUI self, SliderRecord* s) {
  s->element.mouseState = kLeft;
  if (!s->pressed) _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
}

void SliderDragTick(HGUI self) {
  SliderRecord* s = LookupSlider(self);
  WindowRecord* w = HostWindow(self);
  if (!s || !w) return;
  pf::Windowing& windowing = pf::windowing();
  if (windowing.keyState(pf::kVkLButton) >= 0) {
    StopObjectTimer(self);  // also gives the window its mouse moves back
    s->pressed = 0;
    _Redraw(self, s->element.mouseState, 0, nullptr, nullptr);
    return;
  }
  w->trackingMode = 1;  // no mouse moves are delivered while the button is held
  const KPOINT cursor = windowing.cursorPos();
  RepeatPressedPart(self, s, std::int64_t{cursor.x} - s->pressCursor.x,
                    std::int64_t{cursor.y} - s->pressCursor.y);
  // The scroll went through the application's callback, which may have destroyed the slider.
  if (LookupSlider(self)) _Redraw(self, kPressed, 0, nullptr, nullptr);
}

}  // namespace kesto
