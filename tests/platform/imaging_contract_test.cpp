// What every imaging backend must draw and do: a small picture drawn on a surface one to one,
// scaled, in part, mirrored and with an alpha factor, with the pixels GDI+ gives; recolouring,
// copies into pictures, icons, frames of a blank picture and the size limits.
#include <gtest/gtest.h>

#include <functional>

#include "kesto/platform/imaging.h"
#include "kesto/platform/rendering.h"
#include "tests/platform/color_near.h"

namespace {

using namespace kesto::platform;

constexpr int kWidth = 16, kHeight = 8;
constexpr KCOLOR kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF,
                 kLime = 0xFF00FF00, kWhite = 0xFFFFFFFF;

Rendering& R() { return rendering(); }
Imaging& Im() { return imaging(); }

class ImagingContract : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(R().startup()); }
  static void TearDownTestSuite() { R().shutdown(); }

  void SetUp() override {
    surface = R().createSurface(kWidth, kHeight);
    ASSERT_NE(surface, nullptr);
    draw([](Canvas c) { R().fillRectangle(c, Brush::solid(kBlack), 0, 0, kWidth, kHeight); });
    // 4 x 2: red, blue, lime, red over red, red, red, white.
    picture = Im().createBlank(4, 2);
    ASSERT_NE(picture, nullptr);
    const KCOLOR pixels[2][4] = {{kRed, kBlue, kLime, kRed}, {kRed, kRed, kRed, kWhite}};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) R().setBitmapPixel(Im().bitmap(picture), x, y, pixels[y][x]);
  }
  void TearDown() override {
    Im().dispose(picture);
    R().deleteSurface(surface);
  }

  void draw(const std::function<void(Canvas)>& paint) {
    Canvas canvas = R().canvasOnSurface(surface);
    ASSERT_NE(canvas, nullptr);
    paint(canvas);
    R().deleteCanvas(canvas);
  }
  KCOLOR at(int x, int y) { return R().surfacePixel(surface, x, y) | 0xFF000000u; }

  Surface surface = nullptr;
  Picture picture = nullptr;
};

TEST_F(ImagingContract, OneToOneLandsPixelForPixel) {
  draw([&](Canvas c) { Im().draw(c, picture, {2, 1, 4, 2}); });
  EXPECT_EQ(at(1, 1), kBlack);
  EXPECT_EQ(at(2, 1), kRed);
  EXPECT_EQ(at(3, 1), kBlue);
  EXPECT_EQ(at(4, 1), kLime);
  EXPECT_EQ(at(5, 2), kWhite);
  EXPECT_EQ(at(6, 1), kBlack);
  EXPECT_EQ(at(2, 3), kBlack);
}

// Scaled four times: destination pixel x samples the picture at x / 4, mixing its two
// neighbours bilinearly, and past the last pixel it mixes with transparency.
TEST_F(ImagingContract, ScaledPicturesAreSampledBilinearlyAtWholeDestinationPoints) {
  draw([&](Canvas c) { Im().draw(c, picture, {0, 0, 16, 8}); });
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_TRUE(Near(at(1, 0), 0xFFBF0040, 2));  // 3/4 red, 1/4 blue
  EXPECT_TRUE(Near(at(2, 0), 0xFF7F0080, 2));
  EXPECT_EQ(at(4, 0), kBlue);
  EXPECT_EQ(at(12, 4), kWhite);
  EXPECT_TRUE(Near(at(13, 0), 0xFFBF0000, 2));  // 3/4 red over black
  EXPECT_TRUE(Near(at(15, 7), 0xFF101010, 3));
}

TEST_F(ImagingContract, SectionsMirrorAndScaleAlpha) {
  draw([&](Canvas c) {
    Im().drawSection(c, picture, {0, 0, 2, 1}, {2, 0, 2, 1}, false, 1.0f);   // lime, red
    Im().drawSection(c, picture, {4, 0, 4, 1}, {4, 0, -4, 1}, false, 1.0f);  // mirrored
    Im().drawSection(c, picture, {8, 0, 4, 2}, {0, 0, 4, 2}, true, 0.5f);
    Im().drawSection(c, picture, {12, 0, 4, 2}, {0, 0, 4, 2}, true, 0.0f);
    Im().drawSection(c, picture, {0, 4, 4, 2}, {-2, 0, 4, 2}, false, 1.0f);  // half outside
  });
  EXPECT_EQ(at(0, 0), kLime);
  EXPECT_EQ(at(1, 0), kRed);
  EXPECT_EQ(at(2, 0), kBlack);
  // Mirrored, the first column samples the source's far edge (x = 4) and stays clear.
  EXPECT_EQ(at(4, 0), kBlack);
  EXPECT_EQ(at(5, 0), kRed);
  EXPECT_EQ(at(6, 0), kLime);
  EXPECT_EQ(at(7, 0), kBlue);
  EXPECT_TRUE(Near(at(8, 0), 0xFF800000, 2));
  EXPECT_TRUE(Near(at(11, 1), 0xFF808080, 2));
  EXPECT_EQ(at(12, 0), kBlack);
  EXPECT_EQ(at(0, 4), kBlack);
  EXPECT_EQ(at(1, 4), kBlack);
  EXPECT_EQ(at(2, 4), kRed);
  EXPECT_EQ(at(3, 4), kBlue);
}

TEST_F(ImagingContract, RecolorCopiesIconsAndFrames) {
  Bitmap pixels = Im().bitmap(picture);
  R().setBitmapPixel(pixels, 0, 0, 0x80FF0000);
  R().setBitmapPixel(pixels, 1, 0, 0x00000000);
  Im().recolor(picture, 0x0000FF00);
  EXPECT_TRUE(Near(R().bitmapPixel(pixels, 0, 0), 0x8000FF00, 1));
  EXPECT_EQ(R().bitmapPixel(pixels, 1, 0), 0u);
  EXPECT_EQ(R().bitmapPixel(pixels, 3, 1), 0xFF00FF00u);

  // From the surface: opaque copies of what it holds, nothing for what lies outside it.
  draw([](Canvas c) { R().fillRectangle(c, Brush::solid(kBlue), 14, 6, 2, 2); });
  Picture copy = Im().createBlank(4, 4);
  Im().copyFromSurface(copy, 0, 0, 4, 4, surface, 14, 6);
  EXPECT_EQ(R().bitmapPixel(Im().bitmap(copy), 0, 0), kBlue);
  EXPECT_EQ(R().bitmapPixel(Im().bitmap(copy), 1, 1), kBlue);
  EXPECT_EQ(R().bitmapPixel(Im().bitmap(copy), 2, 2), 0u);
  Im().dispose(copy);

  const IconHandle icon = Im().createIcon(picture);
  ASSERT_NE(icon, 0u);
  Picture back = Im().fromIcon(icon);
  Im().destroyIcon(icon);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Im().width(back), 4);
  EXPECT_EQ(Im().height(back), 2);
  EXPECT_EQ(R().bitmapPixel(Im().bitmap(back), 3, 1), 0xFF00FF00u);
  Im().dispose(back);

  EXPECT_EQ(Im().frameCount(picture), 1);
  std::uint32_t delay = 0;
  EXPECT_EQ(Im().frameDelay(picture, 0, delay), FrameDelay::Missing);
  EXPECT_EQ(Im().createBlank(0, 1), nullptr);
  EXPECT_EQ(Im().createBlank(100000, 1), nullptr);
  EXPECT_EQ(Im().createBlank(50000, 50000), nullptr);
}

}  // namespace
