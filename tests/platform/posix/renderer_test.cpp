// The headless rendering backend: the shapes GDI draws on Windows, pixel for pixel, and what the
// backend does with cairo beyond the contract every backend meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/platform/headless/render/renderer.h"
#include "kesto/platform/headless/text/gdi_font.h"
#include "kesto/platform/rendering.h"
#include "tests/platform/color_near.h"

namespace {

using namespace kesto::platform;

Rendering& R() { return rendering(); }

// Appends an item to a list separated by spaces. (Written as appends: GCC 12 at -O3 warns
// falsely of overlapping copies, -Wrestrict, on `"" + std::string` in a loop.)
void AddItem(std::string& list, const std::string& item) {
  if (!list.empty()) list += ' ';
  list += item;
}

// The rows of a region as "y:left-right" (right exclusive), one span per row.
std::string RowSpans(Region region, int width, int height) {
  std::string text;
  for (int y = -1; y <= height; ++y) {
    int left = 0, right = 0;
    bool any = false;
    for (int x = -1; x <= width; ++x) {
      if (!R().regionContains(region, x, y)) continue;
      if (!any) left = x;
      any = true;
      right = x + 1;
    }
    if (any)
      AddItem(text, std::to_string(y) + ":" + std::to_string(left) + "-" + std::to_string(right));
  }
  return text;
}

TEST(HeadlessRendering, RoundRectRegionsHaveGdiShapes) {
  struct Case {
    int left, top, right, bottom, ew, eh;
    const char* rows;
  };
  const Case cases[] = {
      {0, 0, 11, 11, 5, 5, "0:1-9 1:0-10 2:0-10 3:0-10 4:0-10 5:0-10 6:0-10 7:0-10 8:0-10 9:1-9"},
      {0, 0, 4, 4, 3, 3, "0:1-2 1:0-3 2:1-2"},
      {0, 0, 20, 16, 8, 6,
       "0:2-17 1:1-18 2:0-19 3:0-19 4:0-19 5:0-19 6:0-19 7:0-19 8:0-19 9:0-19 10:0-19 11:0-19 "
       "12:0-19 13:1-18 14:2-17"},
      {0, 0, 20, 16, 12, 3,
       "0:2-17 1:0-19 2:0-19 3:0-19 4:0-19 5:0-19 6:0-19 7:0-19 8:0-19 9:0-19 10:0-19 11:0-19 "
       "12:0-19 13:0-19 14:2-17"},
      {0, 0, 30, 30, 20, 20,
       "0:7-22 1:5-24 2:4-25 3:3-26 4:2-27 5:1-28 6:1-28 7:0-29 8:0-29 9:0-29 10:0-29 11:0-29 "
       "12:0-29 13:0-29 14:0-29 15:0-29 16:0-29 17:0-29 18:0-29 19:0-29 20:0-29 21:0-29 22:1-28 "
       "23:1-28 24:2-27 25:3-26 26:4-25 27:5-24 28:7-22"},
      {0, 0, 21, 31, 17, 25,
       "0:6-14 1:5-15 2:4-16 3:3-17 4:2-18 5:2-18 6:1-19 7:1-19 8:0-20 9:0-20 10:0-20 11:0-20 "
       "12:0-20 13:0-20 14:0-20 15:0-20 16:0-20 17:0-20 18:0-20 19:0-20 20:0-20 21:0-20 22:1-19 "
       "23:1-19 24:2-18 25:2-18 26:3-17 27:4-16 28:5-15 29:6-14"},
      // Ellipses larger than the rectangle are cut to it.
      {0, 0, 11, 11, 40, 40,
       "0:3-7 1:2-8 2:1-9 3:0-10 4:0-10 5:0-10 6:0-10 7:1-9 8:2-8 9:3-7"},
      // Below 2 the corners stay square; corners in any order, ellipse sizes by magnitude.
      {0, 0, 6, 4, 1, 5, "0:0-5 1:0-5 2:0-5"},
      {11, 11, 0, 0, -5, 5, "0:1-9 1:0-10 2:0-10 3:0-10 4:0-10 5:0-10 6:0-10 7:0-10 8:0-10 9:1-9"},
      // A tall, narrow corner: its tip rows keep the last inset instead of going missing.
      {0, 0, 20, 16, 3, 12,
       "0:1-18 1:1-18 2:0-19 3:0-19 4:0-19 5:0-19 6:0-19 7:0-19 8:0-19 9:0-19 10:0-19 11:0-19 "
       "12:0-19 13:1-18 14:1-18"},
      {0, 0, 5, 5, 2, 5, "0:0-4 1:0-4 2:0-4 3:0-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left << "," << c.top << "," << c.right << ","
                                      << c.bottom << " ellipse " << c.ew << "x" << c.eh);
    Region region = R().createRoundRectRegion(c.left, c.top, c.right, c.bottom, c.ew, c.eh);
    EXPECT_EQ(RowSpans(region, std::max(c.left, c.right), std::max(c.top, c.bottom)), c.rows);
    R().deleteRegion(region);
  }

  // The installer's window: only the corners are cut, by two pixels and one.
  Region window = R().createRoundRectRegion(0, 0, 501, 411, 5, 5);
  const std::string rows = RowSpans(window, 501, 411);
  EXPECT_TRUE(rows.starts_with("0:1-499 1:0-500 2:0-500 ")) << rows.substr(0, 40);
  EXPECT_TRUE(rows.ends_with(" 408:0-500 409:1-499")) << rows.substr(rows.size() - 40);
  R().deleteRegion(window);
}

TEST(HeadlessRendering, PolygonRegionsNeedThreePoints) {
  const KPOINT points[] = {{0, 0}, {8, 8}, {0, 8}};
  EXPECT_EQ(R().createPolygonRegion(nullptr, 3), nullptr);
  EXPECT_EQ(R().createPolygonRegion(points, 0), nullptr);
  for (int count : {1, 2}) {  // a region, but an empty one
    Region region = R().createPolygonRegion(points, count);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(RowSpans(region, 9, 9), "") << count;
    R().deleteRegion(region);
  }
}

class HeadlessCanvas : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { R().deleteSurface(surface); }

  // A new black surface.
  void reset() {
    R().deleteSurface(surface);
    surface = R().createSurface(14, 12);
    draw([](Canvas c) { R().fillRectangle(c, Brush::solid(0xFF000000), 0, 0, 14, 12); });
  }

  void draw(const std::function<void(Canvas)>& paint, Matrix transform = nullptr) {
    Canvas canvas = R().canvasOnSurface(surface);
    if (transform) R().setWorldTransform(canvas, transform);
    paint(canvas);
    R().deleteCanvas(canvas);
  }
  KCOLOR rgb(int x, int y) { return R().surfacePixel(surface, x, y) & 0xFFFFFF; }
  std::string lit() {  // the pixels that are no longer black, as "x,y" in row order
    std::string text;
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 14; ++x) {
        if (rgb(x, y)) AddItem(text, std::to_string(x) + "," + std::to_string(y));
      }
    }
    return text;
  }

  Surface surface = nullptr;
};

Pen WhitePen(float width, int cap = kCapFlat) {
  return Pen{Brush::solid(0xFFFFFFFF), width, cap, cap};
}

// Thin lines round the minor coordinate half up, whichever way they are drawn.
TEST_F(HeadlessCanvas, ThinLinesRoundHalfwayPixelsUp) {
  struct Case {
    int x1, y1, x2, y2;
    const char* pixels;
  };
  const Case cases[] = {
      {0, 0, 4, 2, "0,0 1,1 2,1 3,2 4,2"},
      {4, 2, 0, 0, "0,0 1,1 2,1 3,2 4,2"},
      {0, 0, 2, 4, "0,0 1,1 1,2 2,3 2,4"},
      {0, 2, 4, 0, "4,0 2,1 3,1 0,2 1,2"},
      {2, 0, 0, 4, "2,0 2,1 1,2 1,3 0,4"},
      {0, 0, 7, 5, "0,0 1,1 2,1 3,2 4,3 5,4 6,4 7,5"},
      {1, 0, 0, 7, "1,0 1,1 1,2 1,3 0,4 0,5 0,6 0,7"},
      {3, 3, 4, 3, "3,3 4,3"},
      {3, 3, 3, 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    reset();
    draw([&](Canvas canvas) { R().drawLine(canvas, WhitePen(1), c.x1, c.y1, c.x2, c.y2); });
    EXPECT_EQ(lit(), c.pixels);
  }
}

// What decides between a thin line and a filled outline is the pen's width on the device.
TEST_F(HeadlessCanvas, PenWidthOnTheDeviceChoosesThinOrFilled) {
  struct Case {
    const char* name;
    float width, scale;
    int cap, x1, y1, x2, y2;
    const char* pixels;
  };
  const Case cases[] = {
      {"1.2 is still thin", 1.2f, 1, kCapFlat, 1, 3, 7, 3, "1,3 2,3 3,3 4,3 5,3 6,3 7,3"},
      {"1.5 fills its band", 1.5f, 1, kCapFlat, 1, 3, 7, 3,
       "1,2 2,2 3,2 4,2 5,2 6,2 1,3 2,3 3,3 4,3 5,3 6,3"},
      {"width 3 slanted", 3, 1, kCapFlat, 1, 1, 7, 4,
       "1,1 2,1 3,1 0,2 1,2 2,2 3,2 4,2 5,2 2,3 3,3 4,3 5,3 6,3 7,3 4,4 5,4 6,4"},
      {"width 2 slanted", 2, 1, kCapFlat, 0, 0, 5, 2, "0,0 1,0 2,0 0,1 1,1 2,1 3,1 4,1 3,2 4,2"},
      {"scaled twice, width 1 is a band", 1, 2, kCapFlat, 1, 1, 4, 1,
       "2,1 3,1 4,1 5,1 6,1 7,1 2,2 3,2 4,2 5,2 6,2 7,2"},
      {"scaled twice, width 0.5 is thin", 0.5f, 2, kCapFlat, 1, 1, 4, 1,
       "2,2 3,2 4,2 5,2 6,2 7,2 8,2"},
      {"width 4 diagonal with triangle caps", 4, 1, kCapTriangle, 3, 1, 11, 9,
       "2,0 3,0 2,1 3,1 4,1 2,2 3,2 4,2 5,2 3,3 4,3 5,3 6,3 4,4 5,4 6,4 7,4 5,5 6,5 7,5 8,5 "
       "6,6 7,6 8,6 9,6 7,7 8,7 9,7 10,7 8,8 9,8 10,8 11,8 9,9 10,9 11,9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    Matrix m = R().createMatrix();
    R().setMatrixElements(m, c.scale, 0, 0, c.scale, 0, 0);
    draw([&](Canvas canvas) { R().drawLine(canvas, WhitePen(c.width, c.cap), c.x1, c.y1, c.x2, c.y2); },
         m);
    R().deleteMatrix(m);
    EXPECT_EQ(lit(), c.pixels);
  }
}

TEST_F(HeadlessCanvas, TransformedShapesSnapTheirCornersToPixels) {
  // A 4 x 4 square turned by 45 degrees about (6, 6): a diamond with corners on whole pixels.
  Matrix m = R().createMatrix();
  R().translateMatrixPrepend(m, 6, 6);
  R().rotateMatrixPrepend(m, 45);
  draw([](Canvas c) { R().fillRectangle(c, Brush::solid(0xFFFFFFFF), 0, 0, 4, 4); }, m);
  EXPECT_EQ(lit(), "5,7 6,7 4,8 5,8 6,8 7,8 3,9 4,9 5,9 6,9 7,9 8,9 4,10 5,10 6,10 7,10 5,11 6,11");

  // A thin line under a rotation follows the exact line between its rounded ends.
  reset();
  R().setMatrixElements(m, 1, 0, 0, 1, 0, 0);
  R().translateMatrixPrepend(m, 6, 6);
  R().rotateMatrixPrepend(m, 30);
  draw([](Canvas c) { R().drawLine(c, WhitePen(1), 0, 0, 5, 0); }, m);
  EXPECT_EQ(lit(), "6,6 7,7 8,7 9,8 10,8");
  R().deleteMatrix(m);
}

// Rectangles, regions and straight lines (thin or wide) under a whole-pixel translation take a
// shortcut past the polygon and line rasterisers; a full turn added to the same translation does
// not. Both must light the same pixels, once each (the paint is translucent, so a pixel painted
// twice shows).
TEST_F(HeadlessCanvas, WholePixelTranslationsDrawAsTheGeneralPath) {
  const Brush half = Brush::solid(0x80FFFFFF);
  const std::function<void(Canvas)> shapes[] = {
      [&](Canvas c) { R().fillRectangle(c, half, 2, 1, 4, 3); },
      [&](Canvas c) { R().fillRectangle(c, half, -5, -5, 30, 30); },
      [&](Canvas c) { R().fillRectangle(c, half, -2000000000, 3, 2000000004, 2); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 1}, 7, 4, 1, 4); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 1}, 5, 9, 5, 0); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 1}, -10, 0, 3, 0); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 1}, 9, 20, 9, 7); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 1}, 4, 4, 4, 4); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 3}, 8, 4, 1, 4); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 2}, 5, 0, 5, 7); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 2.5f}, 9, 6, 9, 1); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 4, kCapTriangle, kCapFlat}, 2, 5, 8, 5); },
      [&](Canvas c) { R().drawLine(c, Pen{half, 3}, 4, 4, 4, 4); },
      [&](Canvas c) {
        Region round = R().createRoundRectRegion(0, 0, 9, 8, 4, 4);
        R().fillRegion(c, half, round);
        R().deleteRegion(round);
      },
      [&](Canvas c) {
        const KPOINT corners[] = {{-4, 2}, {8, -3}, {12, 9}};
        Region triangle = R().createPolygonRegion(corners, 3);
        R().fillRegion(c, half, triangle);
        R().deleteRegion(triangle);
      },
  };
  Matrix shift = R().createMatrix(), turned = R().createMatrix();
  R().translateMatrixPrepend(shift, 3, 2);
  R().translateMatrixPrepend(turned, 3, 2);
  R().rotateMatrixPrepend(turned, 360);
  for (std::size_t i = 0; i < std::size(shapes); ++i) {
    SCOPED_TRACE(::testing::Message() << "shape " << i);
    reset();
    draw(shapes[i], shift);
    std::vector<KCOLOR> shortcut;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 14; ++x) shortcut.push_back(rgb(x, y));
    reset();
    draw(shapes[i], turned);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 14; ++x) EXPECT_EQ(shortcut[y * 14u + x], rgb(x, y)) << x << "," << y;
  }
  R().deleteMatrix(shift);
  R().deleteMatrix(turned);
}

TEST_F(HeadlessCanvas, HugeShapesStayCheap) {
  draw([](Canvas c) {
    R().fillRectangle(c, Brush::solid(0xFFFFFFFF), -100000000, -100000000, 200000000, 200000000);
  });
  EXPECT_EQ(rgb(0, 0), 0xFFFFFFu);
  EXPECT_EQ(rgb(13, 11), 0xFFFFFFu);

  // A region as large as GDI allows is built band by band, not row by row.
  Region huge = R().createRoundRectRegion(-2000000000, -2000000000, 2000000000, 2000000000,
                                          2000000000, 7);
  EXPECT_TRUE(R().regionContains(huge, 0, 0));
  EXPECT_FALSE(R().regionContains(huge, -1999999999, 0));  // beyond GDI's coordinates
  R().deleteRegion(huge);
}

TEST_F(HeadlessCanvas, EmptyClipLetsNothingThrough) {
  R().setClipRect(surface, {5, 5, 5, 9});
  draw([](Canvas c) { R().fillRectangle(c, Brush::solid(0xFFFFFFFF), 0, 0, 14, 12); });
  EXPECT_EQ(lit(), "");
}

// A pixel exactly on a tile's edge starts the next tile: a round gradient's extra row and column
// take the start colour.
TEST_F(HeadlessCanvas, GradientEdgePixelsStartTheNextTile) {
  for (int mode : {kGradientHorizontal, kGradientVertical}) {
    SCOPED_TRACE(::testing::Message() << "mode " << mode);
    reset();
    draw([&](Canvas c) {
      R().fillRectangle(c, Brush::linear({3, 1, 13, 11}, 0xFF102030, 0xFFF0E0D0, mode), 0, 0, 14,
                        12);
    });
    EXPECT_EQ(rgb(3, 1), 0x102030u);
    EXPECT_EQ(mode == kGradientHorizontal ? rgb(13, 5) : rgb(5, 11), 0x102030u);
    EXPECT_EQ(mode == kGradientHorizontal ? rgb(2, 5) : rgb(5, 0), 0xDACDC0u);  // the tile before
  }
}

// Gradient colours are mixed premultiplied, as GDI+ mixes them: towards a transparent end the
// colour fades without taking on the end's own colour.
TEST_F(HeadlessCanvas, TranslucentGradientsInterpolatePremultiplied) {
  draw([](Canvas c) {
    R().fillRectangle(c, Brush::solid(0xFFFFFFFF), 0, 0, 14, 12);
    R().fillRectangle(c, Brush::linear({0, 0, 1, 20}, 0xFCE53335, 0x00FF5835, kGradientVertical),
                      0, 0, 1, 12);
  });
  for (int y = 0; y < 12; ++y) {
    const double t = y / 20.0, alpha = 252 * (1 - t) / 255;
    auto over = [&](int from) {
      return static_cast<KCOLOR>(std::lround(from * alpha + 255 * (1 - alpha)));
    };
    const KCOLOR expected = over(0xE5) << 16 | over(0x33) << 8 | over(0x35);
    EXPECT_TRUE(Near(rgb(0, y), expected, 1)) << "row " << y;
  }
}

// Stretched bitmaps are sampled bilinearly at GDI+'s points and fade to transparent at the edge.
TEST_F(HeadlessCanvas, StretchedBitmapsInterpolate) {
  Bitmap bitmap = R().createBitmap(3, 3);
  R().setBitmapPixel(bitmap, 0, 0, 0x80123456);
  R().setBitmapPixel(bitmap, 1, 0, 0xFFFF0000);
  R().setBitmapPixel(bitmap, 2, 2, 0xFF0000FF);
  draw([&](Canvas c) {
    R().fillRectangle(c, Brush::solid(0xFFFFFFFF), 0, 0, 14, 12);
    R().drawBitmap(c, bitmap, 0, 0, 6, 6);
  });
  struct Sample {
    int x, y;
    KCOLOR color;
  };
  for (Sample s : {Sample{0, 0, 0x8899aa}, Sample{1, 0, 0xc44d55}, Sample{2, 0, 0xff0000},
                   Sample{3, 0, 0xff8080}, Sample{4, 4, 0x0000ff}, Sample{5, 5, 0xc0c0ff},
                   Sample{6, 6, 0xffffff}}) {
    EXPECT_TRUE(Near(rgb(s.x, s.y), s.color, 3)) << s.x << "," << s.y;
  }
  R().deleteBitmap(bitmap);
}

TEST(HeadlessRendering, SurfacePixelsAreUnpremultipliedAndStartTransparent) {
  Surface surface = R().createSurface(3, 2);
  EXPECT_EQ(R().surfacePixel(surface, 1, 1), 0u);
  Canvas canvas = R().canvasOnSurface(surface);
  R().fillRectangle(canvas, Brush::solid(0x80FFFFFF), 0, 0, 1, 1);
  R().deleteCanvas(canvas);
  EXPECT_TRUE(Near(R().surfacePixel(surface, 0, 0), 0x80FFFFFF, 1));
  EXPECT_EQ(R().surfacePixel(surface, 3, 0), 0u);  // outside
  EXPECT_EQ(R().surfacePixel(surface, 0, -1), 0u);
  R().deleteSurface(surface);

  // The next surface of that size starts transparent too, though it may reuse those pixels.
  Surface next = R().createSurface(3, 2);
  EXPECT_EQ(R().surfacePixel(next, 0, 0), 0u);
  R().deleteSurface(next);
}

// A surface hands its last canvas out again: the canvas must come back with no world transform
// and under the clip of the moment, and one surface may have two canvases at once.
TEST_F(HeadlessCanvas, EachCanvasStartsUnderTheClipOfItsMaking) {
  Matrix shift = R().createMatrix();
  R().translateMatrixPrepend(shift, 5, 0);
  R().setClipRect(surface, {0, 0, 4, 12});
  draw([](Canvas c) { R().fillRectangle(c, Brush::solid(0xFFFFFFFF), 0, 0, 1, 1); }, shift);
  EXPECT_EQ(lit(), "");  // moved out of the clip

  R().setClipRect(surface, {2, 0, 14, 12});
  Canvas first = R().canvasOnSurface(surface);
  R().setClipRect(surface, {0, 0, 3, 12});
  Canvas second = R().canvasOnSurface(surface);
  R().fillRectangle(first, Brush::solid(0xFFFFFFFF), 0, 1, 4, 1);
  R().fillRectangle(second, Brush::solid(0xFFFFFFFF), 0, 2, 4, 1);
  R().deleteCanvas(first);
  R().deleteCanvas(second);
  EXPECT_EQ(lit(), "2,1 3,1 0,2 1,2 2,2");
  R().deleteMatrix(shift);
}

// A surface deleted while a canvas still draws on it stays until that canvas goes.
TEST(HeadlessRendering, ACanvasOutlivesItsDeletedSurface) {
  Surface surface = R().createSurface(4, 4);
  Canvas canvas = R().canvasOnSurface(surface);
  R().deleteSurface(surface);
  R().fillRectangle(canvas, Brush::solid(0xFFFFFFFF), 0, 0, 4, 4);
  R().deleteCanvas(canvas);
}

TEST(HeadlessRendering, BlitCopiesTheSurfaceOpaqueAndClipped) {
  constexpr WindowHandle kWindow = 0x7001;
  headless::CreateFramebuffer(kWindow, 6, 4);
  Surface surface = R().createSurface(3, 3);
  Canvas canvas = R().canvasOnSurface(surface);
  R().fillRectangle(canvas, Brush::solid(0xFF336699), 0, 0, 3, 3);
  R().fillRectangle(canvas, Brush::solid(0xFFFFFFFF), 0, 0, 1, 1);
  R().deleteCanvas(canvas);
  R().setClipRect(surface, {0, 0, 1, 1});  // the clip limits drawing, not the copy

  R().blitToWindow(kWindow, 4, 2, surface);
  const headless::Framebuffer* screen = headless::FramebufferOf(kWindow);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->at(4, 2), 0xFFFFFFFFu);
  EXPECT_EQ(screen->at(5, 2), 0xFF336699u);
  EXPECT_EQ(screen->at(5, 3), 0xFF336699u);
  EXPECT_EQ(screen->at(3, 2), 0xFF000000u);  // left of the copy
  EXPECT_EQ(screen->at(4, 1), 0xFF000000u);  // above it

  R().blitToWindow(kWindow, -2, -2, surface);  // only the surface's last pixel lands
  EXPECT_EQ(screen->at(0, 0), 0xFF336699u);
  EXPECT_EQ(screen->at(1, 0), 0xFF000000u);
  R().blitToWindow(0x7002, 0, 0, surface);  // no such window: nothing happens
  R().deleteSurface(surface);
  headless::ReleaseFramebuffer(kWindow);
}

TEST(HeadlessRendering, StartupsAreCounted) {
  const int before = headless::RenderingStartups();
  EXPECT_TRUE(R().startup());
  EXPECT_TRUE(R().startup());
  EXPECT_EQ(headless::RenderingStartups(), before + 2);
  R().shutdown();
  R().shutdown();
  EXPECT_EQ(headless::RenderingStartups(), before);
  if (before == 0) {
    R().shutdown();  // one too many changes nothing
    EXPECT_EQ(headless::RenderingStartups(), 0);
  }
}

// The Song face is measured in the face that stands in for it on the Windows test machine, AR PL
// UMing CN, with GDI's sizes: these are the widths GetCharWidthW gives there (a full-width
// character two half-width cells).
TEST(HeadlessRendering, CharWidthsMatchTheSongFaceOfTheWindowsTestMachine) {
  struct Case {
    int height;
    KCHAR character;
    int width;
  };
  const Case cases[] = {{12, u'a', 5},  {12, u'W', 6},  {12, 0x5B89, 12}, {16, u'a', 7},
                        {16, u'W', 8},  {16, 0x5B89, 16}, {-12, u'a', 6}, {-12, 0x5B89, 12},
                        {-13, u'a', 6}, {-13, u'I', 7}, {-13, 0x5B89, 14}, {-21, u'a', 11},
                        {-21, 0x5B89, 22}};
  for (const Case& c : cases) {
    LogicalFont logical;
    logical.height = c.height;
    logical.face[0] = 0x5B8B;  // 宋体
    logical.face[1] = 0x4F53;
    Font font = R().createFont(logical);
    EXPECT_EQ(R().charWidth(font, c.character), c.width)
        << "height " << c.height << ", character " << static_cast<int>(c.character);
    EXPECT_EQ(R().charWidth(font, c.character), c.width) << "measured again";
    R().deleteFont(font);
  }
}

// Fonts are kept between calls (gdi_font.h): what a kept font draws is what a font made for the
// call draws, pixel for pixel, for GDI+ strings of every size and style the toolkit uses and for
// DrawTextExW in element fonts.
TEST(HeadlessRendering, KeptFontsDrawWhatNewFontsDraw) {
  ASSERT_TRUE(R().startup());
  const KCHAR song[] = {0x5B8B, 0x4F53, 0};
  const KCHAR text[] = {'T', 'a', 'l', 'v', 'o', 0x7269, 0x6D41, ' ', 'V', '3', '.', '1', 0};
  constexpr int kW = 200, kH = 420;
  auto paint = [&](Surface surface) {
    Canvas canvas = R().canvasOnSurface(surface);
    R().fillRectangle(canvas, Brush::solid(0xFFFFFFFF), 0, 0, kW, kH);
    float y = 0;
    for (int size : {9, 10, 12, 16})
      for (int style : {0, kStyleBold, kStyleItalic}) {
        StringDraw s;
        s.text = text;
        s.length = 12;
        s.face = song;
        s.points = static_cast<float>(size);
        s.style = style;
        s.color = 0xFF204080;
        s.y = y;
        textRendering().drawString(canvas, s);
        y += 24;
      }
    R().deleteCanvas(canvas);
    for (int weight : {400, 700}) {
      LogicalFont logical;
      logical.weight = weight;
      logical.face[0] = song[0];
      logical.face[1] = song[1];
      Font font = R().createFont(logical);
      R().selectFont(surface, font);
      KRECT box{0, static_cast<int>(y), kW, kH};
      textRendering().drawText(surface, text, -1, box, 0);
      y += 20;
      R().selectFont(surface, nullptr);
      R().deleteFont(font);
    }
  };
  Surface made = R().createSurface(kW, kH), kept = R().createSurface(kW, kH);
  headless::GdiFont::forgetKept();
  paint(made);  // each font made for its call
  paint(kept);  // each font the one kept
  int inked = 0, differing = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const KCOLOR a = R().surfacePixel(made, x, y), b = R().surfacePixel(kept, x, y);
      inked += a != 0xFFFFFFFF;
      differing += a != b;
    }
  EXPECT_GT(inked, 2000);
  EXPECT_EQ(differing, 0);
  R().deleteSurface(made);
  R().deleteSurface(kept);
  R().shutdown();
}

}  // namespace
