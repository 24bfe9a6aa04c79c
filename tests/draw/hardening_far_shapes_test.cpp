// The shapes of the report that cost their unclipped size: a triangle with a corner at
// y = INT_MAX on a 16 x 16 image, a 40,000-pixel diagonal, a frame of 40,000 pixels under a
// rotation, and a scroll bar 10,000,000 pixels wide. Each now costs what it shows (the figures
// are bench/elements'), and shows what it should where it shows.
#include <climits>

#include "kesto/image/image_records.h"
#include "kesto/platform/imaging.h"
#include "tests/support/draw_fixture.h"

namespace kesto::tests {
namespace {

constexpr KCOLOR kRed = 0xFFFF0000;

class HardeningFarShapesTest : public DrawTest {};

TEST_F(HardeningFarShapesTest, ATriangleReachingToIntMaxOnASmallImage) {
  const HGUI image = _CreateImage(16, 16);
  ASSERT_NE(image, 0u);
  KPOINT a{0, 0}, b{15, 0}, c{8, INT_MAX};
  EXPECT_EQ(_DrawTriangle(image, &a, &b, &c, kRed), 1);
  // Its two long edges run almost straight down from x = 0 and x = 15.
  platform::Bitmap pixels = platform::imaging().bitmap(LookupImage(image)->image);
  for (const int y : {0, 7, 15}) {
    EXPECT_EQ(platform::rendering().bitmapPixel(pixels, 7, y), kRed) << y;
    EXPECT_EQ(platform::rendering().bitmapPixel(pixels, 14, y), kRed) << y;
    EXPECT_EQ(platform::rendering().bitmapPixel(pixels, 15, y) >> 24, 0u) << y;
  }
  _ReleaseImage(image);
}

TEST_F(HardeningFarShapesTest, ALongDiagonalAndARotatedFrameFarLargerThanThePaint) {
  PaintWith([](HGUI draw) {
    _DrawLine(draw, 0, 0, 40000, 40000, 1, kRed);
    _Rotate(draw, 60, 40, 30, 0);
    const KRECT far{-20000, -20000, 20000, 20000};
    _FrameRect(draw, &far, 0xFF00FF00);  // its edges lie far outside, whichever way it turns
  });
  for (const int i : {0, 10, 40, 79}) EXPECT_EQ(At(i, i), kRed) << i;
  EXPECT_EQ(At(30, 10), kBackground);
  EXPECT_EQ(At(100, 70), kBackground);
}

TEST_F(HardeningFarShapesTest, AScrollBarTenMillionPixelsWide) {
  _SetThemeColor(kBackground);
  const HGUI w = Window(300, 100);
  const HGUI bar = _Slider(0, 0, 10000000, 16, w, w, 1, 0);
  ASSERT_NE(bar, 0u);
  Paint();
  // Its left arrow button shows at its left end, the track beyond it; the rest is far away.
  EXPECT_NE(driver().pixel(Hwnd(w), 8, 8), kBackground);
  EXPECT_EQ(driver().pixel(Hwnd(w), 150, 60), kBackground);
}

}  // namespace
}  // namespace kesto::tests
