// PaintSlider: the track, the two arrow buttons, the thumb and its grip, painted by the reason
// of the latest redraw: 15 and 675 normal, 512 the hovered part framed in amber, 513 the pressed
// part with its face inverted. Every colour takes the element's alpha as its top byte.
#include "kesto/controls/slider/slider.h"
#include "kesto/core/control_math.h"

namespace kesto {

namespace {

constexpr int kRadius = 3;
constexpr int kVertical = 1, kHorizontal = 0;  // gradient modes
constexpr std::uint32_t kFaceLight = 0xFFFFFF, kFaceDark = 0xC8C8C8, kTrack = 0xFFFFFF,
                        kGlyph = 0x646464, kFrame = 0x828282, kHotFrame = 0xFCC247;

struct Painter {
  HGUI draw;
  std::uint32_t alpha;  // in the top byte
  int reason;
  int hotPart;

  KCOLOR Color(std::uint32_t rgb) const { return alpha | rgb; }

  void Face(const KRECT& r, int part, int mode) const {
    const bool pressed = reason == WM_LBUTTONDOWN && part == hotPart;
    _GradientRound2(draw, &r, Color(pressed ? kFaceDark : kFaceLight),
                    Color(pressed ? kFaceLight : kFaceDark), kRadius, mode);
  }
  void Frame(const KRECT& r, int part) const {
    const bool hot = (reason == WM_MOUSEMOVE || reason == WM_LBUTTONDOWN) && part == hotPart;
    _FrameRound(draw, &r, Color(hot ? kHotFrame : kFrame), kRadius);
  }
  void Button(const KRECT& r, int part, KPOINT a, KPOINT b, KPOINT c) const {
    Face(r, part, kVertical);
    _DrawTriangle(draw, &a, &b, &c, Color(kGlyph));
    Frame(r, part);
  }
};

}  // namespace

void PaintSlider(HGUI draw, const SliderRecord* s, const KPAINTREQUEST* request) {
  const int reason = request ? request->reason : REDRAW_WHOLE;
  if (reason != REDRAW_WHOLE && reason != WM_MOUSEMOVE && reason != WM_LBUTTONDOWN &&
      reason != WM_MOUSELEAVE)
    return;
  const ElementRecord& e = s->element;
  const Painter p{draw, static_cast<std::uint32_t>(e.alpha & 0xFF) << 24, reason, s->hotPart};
  // Sizes from outside may be anything: the geometry is worked out in 64 bits.
  const std::int64_t w = std::int64_t{e.right} - e.left, h = std::int64_t{e.bottom} - e.top;
  auto I = [](std::int64_t v) { return SaturateToInt(v); };
  auto P = [&](std::int64_t x, std::int64_t y) { return KPOINT{I(x), I(y)}; };
  auto R = [&](std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
    return KRECT{I(l), I(t), I(r), I(b)};
  };
  const KRECT& t = s->thumb;

  if (s->vertical) {
    const KRECT track = R(0, w, w, h - w);
    _FillRect(draw, &track, p.Color(kTrack));
    p.Button(R(0, 0, w, w), kSliderTopArrow, P(w >> 1, 4), P(3, w - 6), P(w - 3, w - 6));
    p.Button(R(0, h - w, w, h), kSliderBottomArrow, P(w >> 1, h - 6), P(4, h - w + 5),
             P(w - 4, h - w + 5));
    p.Face(t, kSliderThumb, kHorizontal);
    p.Frame(t, kSliderThumb);
    const std::int64_t g = t.top + ((std::int64_t{t.bottom} - t.top) >> 1) - 4;
    for (int k = 0; k < 3; ++k) {
      const KRECT bar = R(4, g + 3 * k, std::int64_t{t.right} - 4, g + 3 * k + 2);
      _FillRect(draw, &bar, p.Color(kGlyph));
    }
  } else {
    const KRECT track = R(h, 0, w - h, h);
    _FillRect(draw, &track, p.Color(kTrack));
    p.Button(R(0, 0, h, h), kSliderLeftArrow, P(6, h >> 1), P(h - 6, 4), P(h - 6, h - 4));
    p.Button(R(w - h, 0, w, h), kSliderRightArrow, P(w - 6, h >> 1), P(w - h + 6, 4),
             P(w - h + 6, h - 4));
    p.Face(t, kSliderThumb, kVertical);
    p.Frame(t, kSliderThumb);
    const std::int64_t g = t.left + ((std::int64_t{t.right} - t.left) >> 1) - 4;
    for (int k = 0; k < 3; ++k) {
      const KRECT bar = R(g + 3 * k, 4, g + 3 * k + 2, h - 4);
      _FillRect(draw, &bar, p.Color(kGlyph));
    }
  }
}

}  // namespace kesto
