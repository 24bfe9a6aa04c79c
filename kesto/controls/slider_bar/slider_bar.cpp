// The SliderBar (element kind 14): a value slider with an 8-pixel knob on a thin track. This unit
// has the constructor, _SetSliderRange, _SetSliderBarPos, the kind's descriptor, the class
// callback (a press, the drag tick, the paint) and the knob's value in both directions.
//
// Handles: WM_LBUTTONDOWN, kTickSliderBarDrag, WM_APP_DRAW (result 1); anything else 0.
// Sends: WM_APP_SLIDERBAR_POS (wParam value, lParam the bar's id) to its parent, delivered at
// once, when a press beside the knob or a drag moves the knob.
//
// A bar no longer than its knob, or with a range of 0, has one knob place, at value 0; there the
// proportions would divide by zero. The far end stands for the range exactly (the proportions in
// 32-bit floats can fall one short there).
#include "kesto/controls/slider_bar/slider_bar.h"

#include <algorithm>

#include "kesto/core/control_math.h"
#include "kesto/core/delivery.h"
#include "kesto/core/element.h"
#include "kesto/core/object_timer.h"
#include "kesto/core/registry.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr int kThickness = 15;  // bars of 16 pixels or more across become 15
constexpr int kHalfKnob = 4;
constexpr unsigned kTickPeriod = 20;

std::int64_t LengthOf(const SliderBarRecord* b) {
  const ElementRecord& e = b->element;
  return b->vertical ? std::int64_t{e.bottom} - e.top : std::int64_t{e.right} - e.left;
}
// How far the knob can travel: the bar's length less the knob; 0 or less leaves one place.
std::int64_t SpanOf(const SliderBarRecord* b) { return LengthOf(b) - kSliderBarKnob; }

std::int32_t ClampKnob(const SliderBarRecord* b, std::int64_t position) {
  return SaturateToInt(std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(SpanOf(b), 0)));
}

std::int32_t& KnobOf(SliderBarRecord* b) { return b->vertical ? b->knobY : b->knobX; }

// Tells the parent the knob's new value; false when the bar is gone afterwards.
bool Report(HGUI self, SliderBarRecord* b) {
  DeliverMessage(b->element.parent, WM_APP_SLIDERBAR_POS,
                 static_cast<KWPARAM>(SliderBarValue(b)), b->element.id);
  return LookupSliderBar(self) != nullptr;
}

int OnLeftDown(HGUI self, SliderBarRecord* b, KLPARAM point) {
  const int x = static_cast<std::int16_t>(point & 0xFFFF);
  const int y = static_cast<std::int16_t>((point >> 16) & 0xFFFF);
  const bool onKnob = b->vertical ? x >= 0 && x < kThickness && y >= b->knobY &&
                                        y < std::int64_t{b->knobY} + kThickness
                                  : x >= b->knobX && x < std::int64_t{b->knobX} + kSliderBarKnob &&
                                        y >= 0 && y < kThickness;
  if (!onKnob) {
    // The knob jumps to centre on the press.
    KnobOf(b) = ClampKnob(b, (b->vertical ? y : x) - kHalfKnob);
    if (!Report(self, b)) return 1;
  } else {
    b->pressCursor = pf::windowing().cursorPos();
    b->pressKnobX = b->knobX;
    b->pressKnobY = b->knobY;
    StartObjectTimer(self, kTickPeriod, kTickSliderBarDrag, REDRAW_WHOLE);
  }
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

// The drag tick: wParam 1 while the button is held, 0 on the tick after release.
int OnDragTick(HGUI self, SliderBarRecord* b, KWPARAM held) {
  b->cursor = pf::windowing().cursorPos();
  if (held == 1) {
    const std::int64_t moved = b->vertical
                                   ? std::int64_t{b->pressKnobY} + b->cursor.y - b->pressCursor.y
                                   : std::int64_t{b->pressKnobX} + b->cursor.x - b->pressCursor.x;
    const std::int32_t knob = ClampKnob(b, moved);
    if (knob != KnobOf(b)) {
      KnobOf(b) = knob;
      if (!Report(self, b)) return 1;
    }
  }
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

int KESTO_API SliderBarClassCallback(HGUI self, unsigned message, KWPARAM wParam,
                                     KLPARAM lParam) {
  SliderBarRecord* b = LookupSliderBar(self);
  if (!b) return 0;
  switch (message) {
    case WM_LBUTTONDOWN:
      return OnLeftDown(self, b, lParam);
    case kTickSliderBarDrag:
      return OnDragTick(self, b, wParam);
    case WM_APP_DRAW:
      PaintSliderBar(static_cast<HGUI>(wParam), b);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

constexpr ElementTick kSliderBarTicks[] = {{kTickSliderBarDrag, TickRun::kHeldButton}};

const ElementKind kSliderBarKind{.kind = KIND_SLIDERBAR,
                                 .name = "SliderBar",
                                 .recordSize = sizeof(SliderBarRecord),
                                 .classCallback = &SliderBarClassCallback,
                                 .ticks = kSliderBarTicks};

SliderBarRecord* LookupSliderBar(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_SLIDERBAR ? reinterpret_cast<SliderBarRecord*>(e) : nullptr;
}

int SliderBarValue(const SliderBarRecord* b) {
  const std::int64_t span = SpanOf(b);
  if (span <= 0) return 0;
  const std::int64_t travelled = b->vertical ? span - b->knobY : b->knobX;
  // At the far end the value is the range itself, which the float proportion may miss by one.
  if (travelled >= span) return b->range;
  const float factor = Divide32(ToFloat32(b->range), ToFloat32(span));
  return TruncToInt(Multiply32(ToFloat32(travelled), factor));
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _SliderBar(int x, int y, int width, int height, HGUI parent, int id,
                          int vertical) {
  const int length = vertical ? height : width;
  if (vertical && width > kThickness) width = kThickness;
  if (!vertical && height > kThickness) height = kThickness;
  return CreateControl<SliderBarRecord>(
      kSliderBarKind, {x, y, width, height, parent, id}, [=](HGUI, SliderBarRecord& b) {
        b.vertical = vertical;
        b.range = length;
        // A vertical bar's value 0 is at the bottom (at the top of a bar no longer than the knob).
        if (vertical)
          b.knobY = SaturateToInt(std::max<std::int64_t>(std::int64_t{length} - kSliderBarKnob, 0));
        return true;
      });
}

int KESTO_API _SetSliderRange(HGUI bar, int range) {
  SliderBarRecord* b = LookupSliderBar(bar);
  if (!b) return 0;
  b->range = range;
  return 1;
}

int KESTO_API _SetSliderBarPos(HGUI bar, int value) {
  SliderBarRecord* b = LookupSliderBar(bar);
  if (!b) return 0;
  const std::int64_t span = SpanOf(b);
  std::int64_t travelled = 0;
  if (b->range != 0 && span > 0) {
    // A negative range counts down from 0 to it.
    const int v = std::clamp(value, std::min(0, b->range), std::max(0, b->range));
    const float factor = Divide32(ToFloat32(span), ToFloat32(b->range));
    travelled = v == b->range ? span : TruncToInt(Multiply32(ToFloat32(v), factor));
  }
  KnobOf(b) = ClampKnob(b, b->vertical ? span - travelled : travelled);
  return 1;
}

}  // extern "C"
