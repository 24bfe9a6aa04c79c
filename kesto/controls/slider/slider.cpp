// The Slider (element kind 2): Kesto's scroll bar, which scrolls its owner's content by writing
// the owner's scrollX or scrollY. This unit has the constructor, _SetSliderMaxPos, the kind's
// descriptor and the class callback, a short switch that hands each message to its handler
// (slider_input.cpp, slider_scroll.cpp, slider_paint.cpp).
//
// Handles: WM_CREATE, WM_SIZE, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_APP_CLICK,
// WM_MOUSELEAVE, WM_APP_SCROLL, WM_APP_DRAW and its held-button tick; every result is 0.
// Sends: WM_APP_SCROLL_END_V or WM_APP_SCROLL_END_H to its parent (posted, wParam 0, lParam 0)
// each time the thumb arrives at the bottom or right end.
#include "kesto/controls/slider/slider.h"

#include "kesto/core/control_math.h"
#include "kesto/core/element.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

int KESTO_API SliderClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  SliderRecord* s = LookupSlider(self);
  if (!s) return 0;
  switch (message) {
    case WM_CREATE:
      s->element.focusEnabled = 1;
      break;
    case WM_SIZE:
      FitSliderThumb(s, s->maxPos);
      break;
    case WM_MOUSEMOVE:
      SliderMouseMove(self, s, lParam);
      break;
    case WM_LBUTTONDOWN:
      SliderLeftDown(self, s, lParam);
      break;
    case WM_LBUTTONUP:
    case WM_APP_CLICK:
      SliderLeftUp(self, s, lParam);
      break;
    case WM_MOUSELEAVE:
      SliderMouseLeave(self, s);
      break;
    case WM_APP_SCROLL:
      ScrollSlider(s, static_cast<int>(wParam), static_cast<int>(lParam));
      break;
    case WM_APP_DRAW:
      PaintSlider(static_cast<HGUI>(wParam), s, reinterpret_cast<const KPAINTREQUEST*>(lParam));
      break;
    case kTickSliderDrag:
      SliderDragTick(self);
      break;
    default:
      break;
  }
  return 0;
}

HGUI SliderOwner(const ElementRecord* record) {
  return reinterpret_cast<const SliderHeader*>(record)->owner;
}

// The drag tick is run straight through the class callback, so that it always ends.
constexpr ElementTick kSliderTicks[] = {{kTickSliderDrag, TickRun::kClassCallback}};

}  // namespace

const ElementKind kSliderKind{.kind = KIND_SLIDER,
                              .name = "Slider",
                              .recordSize = sizeof(SliderRecord),
                              .classCallback = &SliderClassCallback,
                              .scrollOwner = &SliderOwner,
                              .ticks = kSliderTicks};

SliderRecord* LookupSlider(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_SLIDER ? reinterpret_cast<SliderRecord*>(e) : nullptr;
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _Slider(int x, int y, int width, int height, HGUI parent, HGUI owner, int id,
                       int vertical) {
  if (!LookupWindow(owner) && !LookupElement(owner)) return 0;
  return CreateControl<SliderRecord>(
      kSliderKind, {x, y, width, height, parent, id}, [=](HGUI, SliderRecord& s) {
        s.owner = owner;
        s.vertical = vertical;
        // The thumb starts filling the whole track.
        s.thumb = vertical ? KRECT{0, width, width, SaturateToInt(std::int64_t{height} - width)}
                           : KRECT{height, 0, SaturateToInt(std::int64_t{width} - height), height};
        return true;
      });
}

int KESTO_API _SetSliderMaxPos(HGUI slider, int maxPos) {
  if (!Toolkit().started || maxPos < 0) return 0;
  SliderRecord* s = LookupSlider(slider);
  if (!s) return 0;
  FitSliderThumb(s, maxPos);
  return 1;
}

}  // extern "C"
