// Drawing images on draw surfaces: natural size, scaled, a source rectangle, an alpha factor,
// the surface's offsets and world transform, source rectangles outside the image and negative
// sizes, wrong handles; and the primitives drawing into images.
#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

class ImageDrawingTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    chart_ = LoadFixture("chart_24x18.png");
    ASSERT_NE(chart_, 0u);
  }
  HGUI chart_ = 0;
};

TEST_F(ImageDrawingTest, WholeAtItsSizeInTheElementsOwnCoordinates) {
  PaintWith([this](HGUI d) { EXPECT_EQ(_DrawImage(d, chart_, 2, 3), 1); }, 10, 5, 100, 60);
  const int x = 12, y = 8;  // the image's corner in the window
  EXPECT_EQ(At(x, y), kChartRed);
  EXPECT_EQ(At(x + 11, y + 5), kChartRed);
  EXPECT_EQ(At(x + 12, y), kChartGreen);
  EXPECT_EQ(At(x + 23, y + 5), kChartGreen);
  EXPECT_TRUE(Near(At(x, y + 6), OverBackground(kChartBlue), 2));
  EXPECT_TRUE(Near(At(x + 23, y + 11), OverBackground(kChartYellow), 2));
  EXPECT_EQ(At(x, y + 12), kBackground);  // transparent rows
  EXPECT_EQ(At(x - 1, y), kBackground);
  EXPECT_EQ(At(x + 24, y), kBackground);
  EXPECT_EQ(At(x, y - 1), kBackground);
}

TEST_F(ImageDrawingTest, ScaledIntoARectangle) {
  PaintWith([this](HGUI d) {
    EXPECT_EQ(_DrawImageEx(d, chart_, 0, 0, 48, 36), 1);
    EXPECT_EQ(_DrawImageEx(d, chart_, 60, 0, 12, 9), 1);
  });
  // Inside each band, away from the edges where neighbouring pixels mix.
  EXPECT_EQ(At(5, 5), kChartRed);
  EXPECT_EQ(At(40, 5), kChartGreen);
  EXPECT_TRUE(Near(At(5, 17), OverBackground(kChartBlue), 2));
  EXPECT_EQ(At(5, 30), kBackground);
  EXPECT_EQ(At(48, 5), kBackground);
  EXPECT_TRUE(Near(At(61, 1), kChartRed, 2));
  EXPECT_EQ(At(73, 1), kBackground);
}

TEST_F(ImageDrawingTest, ASourceRectangleUnscaled) {
  PaintWith([this](HGUI d) { EXPECT_EQ(_DrawImageEx2(d, chart_, 4, 4, 12, 0, 12, 12), 1); });
  EXPECT_EQ(At(4, 4), kChartGreen);
  EXPECT_EQ(At(15, 9), kChartGreen);
  EXPECT_TRUE(Near(At(4, 10), OverBackground(kChartYellow), 2));
  EXPECT_EQ(At(3, 4), kBackground);
  EXPECT_EQ(At(16, 4), kBackground);  // no red from left of the source rectangle
  EXPECT_EQ(At(4, 16), kBackground);
}

TEST_F(ImageDrawingTest, AlphaFactorScalesTheSourcesAlpha) {
  PaintWith([this](HGUI d) {
    for (const auto& [left, alpha] : {std::pair{0, 255}, {30, 128}, {60, 0}, {90, 64}}) {
      const KRECT dest{left, 0, left + 12, 6};
      EXPECT_EQ(_DrawImageEx3(d, chart_, &dest, 0, 0, 12, 6, alpha), 1);
    }
    const KRECT scaled{0, 20, 24, 44};
    EXPECT_EQ(_DrawImageEx3(d, chart_, &scaled, 0, 6, 12, 12, 255), 1);
  });
  EXPECT_EQ(At(3, 3), kChartRed);
  EXPECT_TRUE(Near(At(33, 3), OverBackground(0x80E03020), 2));
  EXPECT_EQ(At(63, 3), kBackground);
  EXPECT_TRUE(Near(At(93, 3), OverBackground(0x40E03020), 2));
  // The blue half of the source scaled by 2: half-transparent blue, then nothing.
  EXPECT_TRUE(Near(At(5, 25), OverBackground(kChartBlue), 2));
  EXPECT_EQ(At(5, 40), kBackground);
}

TEST_F(ImageDrawingTest, TheWorldTransformTurnsImages) {
  PaintWith([this](HGUI d) {
    _Rotate(d, 12, 9, 180, 0);
    EXPECT_EQ(_DrawImage(d, chart_, 0, 0), 1);
  }, 20, 20, 60, 40);
  // Turned about its centre: the red quadrant lies bottom right, the transparent rows on top.
  EXPECT_EQ(At(20 + 18, 20 + 15), kChartRed);
  EXPECT_EQ(At(20 + 6, 20 + 15), kChartGreen);
  EXPECT_EQ(At(20 + 6, 20 + 2), kBackground);
}

TEST_F(ImageDrawingTest, SourceRectanglesOutsideTheImageAndNegativeSizes) {
  PaintWith([this](HGUI d) {
    // Half outside on the left: the outside half is transparent.
    EXPECT_EQ(_DrawImageEx2(d, chart_, 0, 0, -6, 0, 12, 6), 1);
    // Wholly outside: nothing.
    EXPECT_EQ(_DrawImageEx2(d, chart_, 20, 0, 100, 100, 10, 10), 1);
    const KRECT outside{40, 0, 60, 10};
    EXPECT_EQ(_DrawImageEx3(d, chart_, &outside, -50, -50, 20, 10, 255), 1);
    // A negative source width mirrors: destination column c samples image column 12 - c, and
    // column 0, sampling the source's far edge, stays clear.
    const KRECT mirrored{0, 20, 12, 26};
    EXPECT_EQ(_DrawImageEx3(d, chart_, &mirrored, 12, 0, -12, 6, 255), 1);
    // Nothing to draw, or sizes at the ends of the range: no pixels, no faults.
    EXPECT_EQ(_DrawImageEx(d, chart_, 80, 0, 0, 0), 1);
    EXPECT_EQ(_DrawImageEx2(d, chart_, 80, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(_DrawImageEx(d, chart_, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), 1);
    EXPECT_EQ(_DrawImageEx2(d, chart_, INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX,
                            INT32_MAX), 1);
    const KRECT huge{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    EXPECT_EQ(_DrawImageEx3(d, chart_, &huge, INT32_MIN, 0, INT32_MAX, 1, 300), 1);
  });
  EXPECT_EQ(At(2, 2), kBackground);
  EXPECT_EQ(At(8, 2), kChartRed);
  EXPECT_EQ(At(25, 5), kBackground);
  EXPECT_EQ(At(50, 5), kBackground);
  EXPECT_EQ(At(0, 22), kBackground);
  EXPECT_EQ(At(1, 22), kChartRed);  // image column 11
  EXPECT_EQ(At(11, 22), kChartRed);
  EXPECT_EQ(At(12, 22), kBackground);
  EXPECT_EQ(At(85, 5), kBackground);
}

TEST_F(ImageDrawingTest, WrongHandlesDrawNothing) {
  HGUI element = 0;
  PaintWith([&](HGUI d) {
    element = Events(WM_APP_DRAW).back().self;
    const KRECT dest{0, 0, 10, 10};
    EXPECT_EQ(_DrawImage(element, chart_, 0, 0), 0);
    EXPECT_EQ(_DrawImage(chart_, chart_, 0, 0), 0);  // an image is no draw surface
    EXPECT_EQ(_DrawImage(d, 0, 0, 0), 0);
    EXPECT_EQ(_DrawImage(d, d, 0, 0), 0);
    EXPECT_EQ(_DrawImageEx(d, element, 0, 0, 5, 5), 0);
    EXPECT_EQ(_DrawImageEx2(0, chart_, 0, 0, 0, 0, 5, 5), 0);
    EXPECT_EQ(_DrawImageEx3(d, chart_, nullptr, 0, 0, 5, 5, 255), 0);
    EXPECT_EQ(_DrawImageEx3(d, 0, &dest, 0, 0, 5, 5, 255), 0);
  });
  EXPECT_EQ(At(1, 1), kBackground);
}

TEST_F(ImageDrawingTest, TheThemePictureIsStretchedOverWindowBackgrounds) {
  _SetThemeColor(kBackground);
  _SetThemeBkImage(chart_);
  const HGUI w = Window(120, 90);  // the chart five times its size
  Paint();
  auto at = [&](int x, int y) { return driver().pixel(Hwnd(w), x, y); };
  EXPECT_EQ(at(10, 10), kChartRed);
  EXPECT_EQ(at(100, 20), kChartGreen);
  EXPECT_EQ(at(10, 80), 0xFF000000u);  // the picture alone: nothing behind its transparent rows
  _DestroyHGUI(w);

  // Without a picture, or with one that has gone, the theme colour.
  _ReleaseImage(chart_);
  EXPECT_EQ(_GetThemeBkImage(), chart_);
  const HGUI plain = Window(40, 30);
  Paint();
  EXPECT_EQ(driver().pixel(Hwnd(plain), 10, 10), kBackground);
  _SetThemeBkImage(0);
}

TEST_F(ImageDrawingTest, PrimitivesDrawIntoImagesWithoutOffsets) {
  const HGUI image = _CreateImage(20, 10);
  const KRECT fill{2, 2, 6, 6}, frame{10, 0, 20, 10};
  EXPECT_EQ(_FillRect(image, &fill, 0xFF3060A0), 1);
  EXPECT_EQ(_FrameRect(image, &frame, 0x80FF0000), 1);
  EXPECT_EQ(_DrawLine(image, 0, 9, 8, 9, 1, 0xFF00FF00), 1);
  EXPECT_EQ(ImagePixel(image, 2, 2), 0xFF3060A0u);
  EXPECT_EQ(ImagePixel(image, 5, 5), 0xFF3060A0u);
  EXPECT_EQ(ImagePixel(image, 6, 6), 0u);
  EXPECT_EQ(ImagePixel(image, 4, 9), 0xFF00FF00u);
  // The frame's lines run corner to corner on an image: translucent corners are drawn twice.
  EXPECT_TRUE(Near(ImagePixel(image, 14, 0), 0x80FF0000, 2));
  EXPECT_GT(ImagePixel(image, 10, 0) >> 24, 0xB0u);
  EXPECT_EQ(ImagePixel(image, 14, 5), 0u);
  // Text too: a dark letter on the transparent part leaves opaque dark pixels there.
  const HGUI text = _CreateImage(24, 24);
  const KCHAR song[] = {0x5B8B, 0x4F53, 0};
  EXPECT_EQ(_TextOut(text, 2, 2, KTEXT("W"), -1, song, 12, 0xFF000000, 0), 1);
  int inked = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) inked += (ImagePixel(text, x, y) >> 24) > 0x80;
  EXPECT_GT(inked, 5);
  // What was drawn into the image shows where the image is drawn.
  PaintWith([&](HGUI d) { _DrawImage(d, image, 30, 30); });
  EXPECT_EQ(At(33, 33), 0xFF3060A0u);
  EXPECT_EQ(At(30, 30), kBackground);
}

}  // namespace
}  // namespace kesto::tests
