// The Slider's geometry: which part lies under a point, how long the thumb is for a range, and
// WM_APP_SCROLL, which moves the thumb within the track, posts the end notification and writes
// the owner's content offset in proportion to the thumb's place.
#include <algorithm>

#include "kesto/controls/slider/slider.h"
#include "kesto/core/control_math.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

constexpr std::int64_t kMinThumb = 14;

}  // namespace

int SliderHitTest(SliderRecord* s, int x, int y) {
  const SliderAxis a = AxisOf(s);
  // Along the axis; the arrows first (the far one before the near one), then the thumb.
  const std::int64_t along = s->vertical ? y : x;
  if (along > a.length - a.thick) return s->vertical ? kSliderBottomArrow : kSliderRightArrow;
  if (along <= a.thick) return s->vertical ? kSliderTopArrow : kSliderLeftArrow;
  const KRECT& t = s->thumb;
  if (x >= t.left && x < t.right && y >= t.top && y < t.bottom) return kSliderThumb;
  if (s->vertical) return along < t.top ? kSliderTrackAbove : kSliderTrackBelow;
  return along < t.left ? kSliderTrackLeft : kSliderTrackRight;
}

void FitSliderThumb(SliderRecord* s, int maxPos) {
  SliderAxis a = AxisOf(s);
  const std::int64_t track = a.track();
  const std::int64_t half = track >> 1;
  std::int64_t length;
  if (maxPos <= half) {
    // Each pixel of hidden content takes one pixel off the thumb.
    length = track - maxPos;
  } else {
    const std::int64_t divisor = (half >> 2) + 1;
    // A track of -8 to -1 pixels (a bar shorter than its arrows) would divide by zero: it has no
    // room for a thumb, which then takes the shortest length below.
    length = divisor == 0 ? half
                          : half - TruncToInt(Divide32(ToFloat32(maxPos), ToFloat32(divisor)));
  }
  std::int64_t start = *a.start;
  std::int64_t end = start + length;
  if (end - start < kMinThumb) {
    start = std::max(start - 1, a.thick);
    end = start + kMinThumb;
  }
  // Not past the far arrow.
  const std::int64_t excess = end - (a.length - a.thick);
  if (excess > 0) {
    start -= excess;
    end -= excess;
  }
  *a.start = SaturateToInt(start);
  *a.end = SaturateToInt(end);
  s->maxPos = maxPos;
}

void ScrollSlider(SliderRecord* s, int step, int position) {
  SliderAxis a = AxisOf(s);
  const std::int64_t length = std::int64_t{*a.end} - *a.start;
  // A position of 0 counts as none: then the step moves the thumb.
  std::int64_t start = position != 0 ? position : *a.start + std::int64_t{step};
  if (start < a.thick) start = a.thick;
  std::int64_t end = start + length;
  const std::int64_t far = a.length - a.thick;
  if (end > far) {
    end = far;
    start = far - length;
    if (!s->atEnd) {
      s->atEnd = 1;
      _PostMessage(s->element.parent, s->vertical ? WM_APP_SCROLL_END_V : WM_APP_SCROLL_END_H,
                   0, 0);
    }
  } else {
    s->atEnd = 0;
  }
  *a.start = SaturateToInt(start);
  *a.end = SaturateToInt(end);

  const float free = ToFloat32(a.track() - length);
  if (free <= 0) return;
  std::int32_t* offset = nullptr;
  if (WindowRecord* w = LookupWindow(s->owner)) {
    offset = s->vertical ? &w->scrollY : &w->scrollX;
  } else if (ElementRecord* e = LookupElement(s->owner)) {
    offset = s->vertical ? &e->scrollY : &e->scrollX;
  } else {
    return;
  }
  // The content moves by maxPos pixels when the thumb reaches the far end. The proportion is
  // taken in 32-bit floats, whose truncation falls one pixel short at the end for some ranges:
  // there the offset is the whole range.
  const std::int64_t travelled = start - a.thick;
  const float ratio = Divide32(ToFloat32(s->maxPos), free);
  *offset = travelled >= a.track() - length ? -s->maxPos
                                            : -TruncToInt(Multiply32(ToFloat32(travelled), ratio));
  _Redraw(s->owner, REDRAW_WHOLE, 0, nullptr, nullptr);
}

}  // namespace kesto
