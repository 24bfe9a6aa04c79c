// PaintSliderBar: a 5-pixel track band along the bar and the knob over it, each a rounded
// gradient from white to light grey with a grey-green rim; the same for every redraw reason.
// Every colour takes the element's alpha as its top byte.
#include "kesto/controls/slider_bar/slider_bar.h"

#include <utility>

#include "kesto/core/control_math.h"

namespace kesto {

namespace {

constexpr int kRadius = 3;
constexpr int kAcross = 0, kDown = 1;  // gradient modes: horizontal, vertical
constexpr std::uint32_t kLight = 0xFFFFFF, kDark = 0xC8C8C8, kRim = 0x8C968C;

}  // namespace

void PaintSliderBar(HGUI draw, const SliderBarRecord* b) {
  const ElementRecord& e = b->element;
  const std::uint32_t alpha = static_cast<std::uint32_t>(e.alpha & 0xFF) << 24;
  const int w = SaturateToInt(std::int64_t{e.right} - e.left);
  const int h = SaturateToInt(std::int64_t{e.bottom} - e.top);
  const KRECT track = b->vertical ? KRECT{5, 0, 10, h} : KRECT{0, 5, w, 10};
  const KRECT knob =
      b->vertical ? KRECT{0, b->knobY, 15, SaturateToInt(std::int64_t{b->knobY} + kSliderBarKnob)}
                  : KRECT{b->knobX, 0, SaturateToInt(std::int64_t{b->knobX} + kSliderBarKnob), 15};
  const int trackMode = b->vertical ? kAcross : kDown;
  for (const auto& [r, mode] : {std::pair{track, trackMode}, std::pair{knob, kDown}}) {
    _GradientRound2(draw, &r, alpha | kLight, alpha | kDark, kRadius, mode);
    _FrameRound(draw, &r, alpha | kRim, kRadius);
  }
}

}  // namespace kesto
