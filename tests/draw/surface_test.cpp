// The draw surface of a paint: offsets that place each target, the clip, and the rotation that
// lasts for one element or, kept, until it is reset.
#include "tests/support/draw_fixture.h"

namespace kesto::tests {
namespace {

class SurfaceTest : public DrawTest {};

constexpr KCOLOR kRed = 0xFFFF0000;

TEST_F(SurfaceTest, OffsetsPlaceTheWindowAtItsDirtyRectangleAndMayBeOverridden) {
  _SetThemeColor(kBackground);
  const HGUI w = Window(120, 80);
  Paint();
  int offsetX = 0;
  On(w, WM_APP_DRAW, [&] {
    const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    offsetX = _GetOffsetX(d);
    const KRECT all{0, 0, 120, 80};
    _FillRect(d, &all, kBackground);
    EXPECT_EQ(_SetOffsetX(d, 0), 1);
    EXPECT_EQ(_SetOffsetY(d, 0), 1);
    const KRECT r{0, 0, 10, 10};
    _FillRect(d, &r, kRed);  // the surface's own left edge, whatever the target
    return 1;
  });
  const KRECT area{20, 0, 60, 40};
  _Redraw(w, REDRAW_WHOLE, 0, nullptr, &area);
  Paint();
  EXPECT_EQ(offsetX, -20);
  EXPECT_EQ(driver().pixel(Hwnd(w), 20, 5), kRed);
  EXPECT_EQ(driver().pixel(Hwnd(w), 29, 5), kRed);
  EXPECT_EQ(driver().pixel(Hwnd(w), 30, 5), kBackground);
  EXPECT_EQ(driver().pixel(Hwnd(w), 5, 5), kBackground);
}

// A 20 x 4 bar at the top-left, rotated 90 degrees about (10, 10), becomes a 4 x 20 bar at x 16
// to 20: (2, 2) tells unrotated from rotated.
TEST_F(SurfaceTest, RotationLastsForOneElementUnlessKeptUntilReset) {
  _SetThemeColor(kBackground);
  const HGUI w = Window(200, 40);
  const KRECT bar{0, 0, 20, 4};
  HGUI elements[4];
  const int keep[4] = {0, 1, -1, -2};  // -1: draw as is, -2: reset first
  for (int i = 0; i < 4; ++i) {
    elements[i] = Element(w, i * 40, 0, 40, 40);
    const int k = keep[i];
    On(elements[i], WM_APP_DRAW, [this, k, bar] {
      const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
      if (k == -2) _ResetBitmap(d);
      if (k >= 0) {
        EXPECT_EQ(_Rotate(d, 10, 10, 90, k), 1);
      }
      _FillRect(d, &bar, kRed);
      return 1;
    });
  }
  Paint();
  auto rotated = [&](int i) {
    const KHWND h = Hwnd(w);
    return driver().pixel(h, i * 40 + 2, 2) != kRed && driver().pixel(h, i * 40 + 18, 10) == kRed;
  };
  EXPECT_TRUE(rotated(0));
  EXPECT_TRUE(rotated(1));   // its own rotation, kept...
  // ...so the next element is still turned about the previous centre, out of its own sight.
  EXPECT_NE(driver().pixel(Hwnd(w), 2 * 40 + 2, 2), kRed);
  EXPECT_FALSE(rotated(3));  // until the transform is reset
  EXPECT_EQ(driver().pixel(Hwnd(w), 3 * 40 + 2, 2), kRed);
}

TEST_F(SurfaceTest, TheDeviceContextIsThereDuringThePaintOnly) {
  uintptr_t dc = 0;
  HGUI draw = 0;
  PaintWith([&](HGUI d) {
    draw = d;
    dc = _GetDC(d);
  });
  EXPECT_NE(dc, 0u);
  EXPECT_EQ(_IsDraw(draw), 0);
  EXPECT_EQ(_GetDC(draw), 0u);
}

}  // namespace
}  // namespace kesto::tests
