// What every rendering backend must draw: small scenes on a surface with the pixels they must
// produce. The pictures use '#' for a pixel that changed and '.' for one that kept the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"
#include "tests/platform/color_near.h"

namespace {

using namespace kesto::platform;

// The surface must hold the largest picture below, 14 columns by 11 rows; a bigger scene needs
// these raised first.
constexpr int kWidth = 16, kHeight = 14;
// Opaque black, so in tests that start from it a pixel has changed exactly when rgb() is not 0.
constexpr KCOLOR kBackground = 0xFF000000;

Rendering& R() { return rendering(); }

class RenderingContract : public ::testing::Test {
 protected:
  // Runs once for the suite, not for each test. The text suite further down starts and shuts down
  // the backend again, so a full run in one process needs startup() to work after a shutdown().
  static void SetUpTestSuite() { ASSERT_TRUE(R().startup()); }
  static void TearDownTestSuite() { R().shutdown(); }

  void SetUp() override {
    // A new surface for each test keeps pixels and clip rectangles from leaking into the next one.
    surface = R().createSurface(kWidth, kHeight);
    ASSERT_NE(surface, nullptr);
    fillAll(kBackground);
  }
  void TearDown() override { R().deleteSurface(surface); }

  // The fill goes through an ordinary canvas, so a clip set on the surface limits it too. Clear
  // before setting a clip, unless the clipped fill is what is being tested.
  void fillAll(KCOLOR color) {
    draw([&](Canvas c) { R().fillRectangle(c, Brush::solid(color), 0, 0, kWidth, kHeight); });
  }

  // Draws on a new canvas of the surface, with `transform` as its world transform when given.
  void draw(const std::function<void(Canvas)>& paint, Matrix transform = nullptr) {
    Canvas canvas = R().canvasOnSurface(surface);
    // A failed ASSERT returns from draw() only: the calling test goes on and then compares pixels
    // nothing was painted on.
    ASSERT_NE(canvas, nullptr);
    if (transform) R().setWorldTransform(canvas, transform);
    paint(canvas);
    // The canvas is gone before draw() returns, so callers always read pixels of finished drawing.
    R().deleteCanvas(canvas);
  }

  // The colour without the alpha byte, which a DIB section does not define.
  KCOLOR rgb(int x, int y) { return R().surfacePixel(surface, x, y) & 0xFFFFFF; }

  // Each row is preceded by a newline and none follows the last, which matches raw strings that
  // open with a line break. Only the top-left width x height pixels are read; anything painted
  // beyond them goes unnoticed.
  std::string picture(int width, int height) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
      rows += '\n';
      for (int x = 0; x < width; ++x) rows += rgb(x, y) == (kBackground & 0xFFFFFF) ? '.' : '#';
    }
    return rows;
  }

  Surface surface = nullptr;
};

// ---- Shapes: which pixels they touch ----

struct Scene {
  const char* name;
  std::function<void(Canvas)> paint;
  const char* picture;  // starts with a newline, one line per row
};

Brush White() { return Brush::solid(0xFFFFFFFF); }
// Both ends get the same cap.
Pen WhitePen(float width, int cap = kCapFlat) { return Pen{White(), width, cap, cap}; }

void FillPolygon(Canvas c, std::vector<KPOINT> points) {
  Region region = R().createPolygonRegion(points.data(), static_cast<int>(points.size()));
  R().fillRegion(c, White(), region);
  // The region belongs to this helper and is needed only for the one fill.
  R().deleteRegion(region);
}

TEST_F(RenderingContract, ShapesTouchExactlyTheirPixels) {
  // Rectangles and wide lines cover an area, width-1 lines cover end points. The width-2 line from
  // x 2 to 10 at y = 3 spans y 2 to 4, so it paints rows 2 and 3 and columns 2 to 9, without
  // column 10. The triangle caps add half of the width, 2 pixels, at each end: the width-4 line
  // from x 3 to 10 reaches columns 1 to 11 in its middle row.
  const Scene scenes[] = {
      {"rectangle: right and bottom exclusive",
       [](Canvas c) { R().fillRectangle(c, White(), 2, 1, 4, 3); }, R"(
............
..####......
..####......
..####......
............)"},
      {"triangle region: even-odd, pixels by their integer point",
       [](Canvas c) { FillPolygon(c, {{1, 1}, {10, 1}, {1, 10}}); }, R"(
............
.#########..
.########...
.#######....
.######.....
.#####......
.####.......
.###........
.##.........
.#..........
............)"},
      {"self-crossing polygon leaves the doubly covered part out",
       [](Canvas c) { FillPolygon(c, {{0, 0}, {8, 0}, {8, 8}, {2, 2}, {6, 2}, {0, 8}}); }, R"(
########..
########..
##....##..
###..###..
########..
###..###..
##....##..
#......#..
..........)"},
      {"width-1 lines touch both end points",
       [](Canvas c) {
         // From 0 to 9 makes ten pixels, since the end point is included.
         R().drawLine(c, WhitePen(1), 0, 0, 9, 0);
         R().drawLine(c, WhitePen(1), 12, 1, 12, 8);
         // One pixel per column at the nearest row: y rises by 3/5 per step, so columns 1 to 6
         // give 3, 3.6, 4.2, 4.8, 5.4 and 6, which round to rows 3, 4, 4, 5, 5, 6.
         R().drawLine(c, WhitePen(1), 1, 3, 6, 6);
       },
       R"(
##########....
............#.
............#.
.#..........#.
..##........#.
....##......#.
......#.....#.
............#.
............#.
..............)"},
      {"width-1 lines drawn backwards cover the same pixels",
       [](Canvas c) {
         R().drawLine(c, WhitePen(1), 9, 2, 2, 2);
         R().drawLine(c, WhitePen(1), 5, 8, 5, 4);
         // The same slanted line as in the scene above with its ends swapped, so the rounding must
         // not depend on the direction. It shares pixel (5, 5) with the vertical line.
         R().drawLine(c, WhitePen(1), 6, 6, 1, 3);
       },
       R"(
..........
..........
..########
.#........
..##.#....
....##....
.....##...
.....#....
.....#....
..........)"},
      {"width-2 flat line: a band of two rows between the end points",
       [](Canvas c) { R().drawLine(c, WhitePen(2), 2, 3, 10, 3); }, R"(
............
............
..########..
..########..
............)"},
      {"width-4 line with triangle caps",
       [](Canvas c) { R().drawLine(c, WhitePen(4, kCapTriangle), 3, 4, 10, 4); }, R"(
.............
.............
...#######...
..#########..
.###########.
..#########..
.............)"},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    // The scenes share one surface, so each one has to wipe out the picture of the scene before.
    fillAll(kBackground);
    draw(scene.paint);
    const std::string expected = scene.picture;
    // The picture's size comes from its text. The search starts at 1 to skip the leading newline:
    // in the first scene the next one is at index 13, so the width is 12. Every row starts with a
    // newline, so counting them gives the height, 5 there. The first row sets the width for all
    // rows.
    const int width = static_cast<int>(expected.find('\n', 1)) - 1;
    const int height = static_cast<int>(std::count(expected.begin(), expected.end(), '\n'));
    EXPECT_EQ(picture(width, height), expected);
  }
}

// A region filled on a surface paints exactly its own pixels, whatever its corners look like.
TEST_F(RenderingContract, FillRegionPaintsExactlyTheRegion) {
  struct Case {
    const char* name;
    // Hands a new region to the loop, which deletes it after the comparison.
    std::function<Region()> make;
  };
  const KPOINT triangle[] = {{2, 1}, {13, 6}, {1, 12}};
  const Case cases[] = {
      {"rectangle", [] { return R().createRectRegion(3, 2, 9, 12); }},
      {"round rectangle", [] { return R().createRoundRectRegion(1, 1, 15, 12, 5, 5); }},
      {"triangle", [&] { return R().createPolygonRegion(triangle, 3); }},
      {"ring of two round rectangles",
       [] {
         Region outer = R().createRoundRectRegion(0, 0, 13, 12, 5, 5);
         Region inner = R().createRoundRectRegion(1, 1, 12, 11, 5, 5);
         // The outer region is both source and destination. The inner one lies wholly inside it,
         // so the exclusive-or leaves just the band between the two outlines.
         R().combineRegion(outer, outer, inner, kRegionXor);
         R().deleteRegion(inner);
         return outer;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillAll(kBackground);
    Region region = c.make();
    ASSERT_NE(region, nullptr);
    draw([&](Canvas canvas) { R().fillRegion(canvas, White(), region); });
    // Goes over the whole surface and not just the shape, so paint outside the region fails as
    // well as gaps within it. The region itself answers what is expected, which ties fillRegion()
    // to regionContains() for corners that would be tedious to draw by hand.
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        EXPECT_EQ(rgb(x, y) != 0, R().regionContains(region, x, y)) << "at " << x << "," << y;
      }
    }
    R().deleteRegion(region);
  }
}

// ---- Regions ----

TEST_F(RenderingContract, RoundRectRegionLosesItsLastRowAndColumn) {
  // The installer's dialog region: 0..501 x 0..411 covers the 500 x 410 window exactly.
  Region window = R().createRoundRectRegion(0, 0, 501, 411, 5, 5);
  // With a plain exclusive right edge of 501, column 500 would still be inside. A round rectangle
  // ends one pixel earlier, at column 499, and in the same way at row 409 instead of 410.
  EXPECT_TRUE(R().regionContains(window, 499, 205));
  EXPECT_FALSE(R().regionContains(window, 500, 205));
  EXPECT_TRUE(R().regionContains(window, 250, 409));
  EXPECT_FALSE(R().regionContains(window, 250, 410));
  EXPECT_TRUE(R().regionContains(window, 0, 205));
  EXPECT_TRUE(R().regionContains(window, 250, 0));
  EXPECT_FALSE(R().regionContains(window, 0, 0));  // the corner is rounded off
  EXPECT_TRUE(R().regionContains(window, 2, 2));
  R().deleteRegion(window);

  // A one-pixel ring: outer 0..11, inner 1..10.
  Region ring = R().createRoundRectRegion(0, 0, 11, 11, 5, 5);
  // Because of the lost row and column, the outer shape covers 0 to 9 and the inner one 1 to 8.
  // What is left of the exclusive-or is row and column 0 and row and column 9, one pixel thick on
  // every side.
  Region inner = R().createRoundRectRegion(1, 1, 10, 10, 5, 5);
  R().combineRegion(ring, ring, inner, kRegionXor);
  for (KPOINT p : {KPOINT{5, 0}, KPOINT{0, 5}, KPOINT{9, 5}, KPOINT{5, 9}}) {
    EXPECT_TRUE(R().regionContains(ring, p.x, p.y)) << p.x << "," << p.y;
  }
  // Points just inside the ring, its centre, the column past its right edge and the rounded
  // corner.
  for (KPOINT p : {KPOINT{5, 1}, KPOINT{1, 5}, KPOINT{8, 5}, KPOINT{5, 8}, KPOINT{5, 5},
                   KPOINT{10, 5}, KPOINT{0, 0}}) {
    EXPECT_FALSE(R().regionContains(ring, p.x, p.y)) << p.x << "," << p.y;
  }
  R().deleteRegion(inner);
  R().deleteRegion(ring);
}

TEST_F(RenderingContract, CombineRegionModes) {
  // a = 0..4 x 0..4, b = 2..6 x 2..6, shown over 0..6 x 0..6.
  struct Case {
    int mode;
    const char* picture;
  };
  // Rows are separated by '|'. The operands overlap in columns and rows 2 to 3, so row 2 reads
  // "..##.." for and, "##..##" for exclusive-or and "##...." for the difference, which is a
  // without b.
  const Case cases[] = {
      {kRegionAnd, "......|......|..##..|..##..|......|......"},
      {kRegionOr, "####..|####..|######|######|..####|..####"},
      {kRegionXor, "####..|####..|##..##|##..##|..####|..####"},
      {kRegionDiff, "####..|####..|##....|##....|......|......"},
  };
  // The destination may be one of the operands, so combineRegion() must not lose a source while it
  // writes the result.
  enum Target { kNew, kIntoA, kIntoB };
  for (const Case& c : cases) {
    for (Target target : {kNew, kIntoA, kIntoB}) {
      SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", target " << target);
      Region a = R().createRectRegion(0, 0, 4, 4);
      Region b = R().createRectRegion(6, 6, 2, 2);  // corners in any order
      // Starts empty; combineRegion() replaces whatever the destination held.
      Region fresh = R().createRectRegion(0, 0, 0, 0);
      Region destination = target == kNew ? fresh : target == kIntoA ? a : b;
      R().combineRegion(destination, a, b, c.mode);
      std::string rows;
      for (int y = 0; y < 6; ++y) {
        if (y) rows += '|';
        for (int x = 0; x < 6; ++x) rows += R().regionContains(destination, x, y) ? '#' : '.';
      }
      EXPECT_EQ(rows, c.picture);
      // All three are deleted whichever one was the destination, as combining changes a region's
      // contents and not who owns it.
      R().deleteRegion(a);
      R().deleteRegion(b);
      R().deleteRegion(fresh);
    }
  }
}

// ---- Colours ----

TEST_F(RenderingContract, TranslucentFillsBlendOverTheBackground) {
  struct Case {
    KCOLOR below, fill, expected;
  };
  // Each channel becomes fill * a + below * (1 - a). In the second case a is 0x40 / 255, about
  // 0.25, so red is 192 * 0.25 + 32 * 0.75 = 72, or 0x48. Alpha 0 leaves the background as it was,
  // and alpha 0xFF replaces it.
  const Case cases[] = {
      {0xFFFFFFFF, 0x80FF0000, 0xFF7F7F},
      {0xFF203040, 0x40C08020, 0x484438},
      {0xFF203040, 0x00FFFFFF, 0x203040},
      {0xFF000000, 0xFF123456, 0x123456},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.fill << " over " << c.below);
    fillAll(c.below);
    draw([&](Canvas canvas) { R().fillRectangle(canvas, Brush::solid(c.fill), 1, 1, 3, 2); });
    EXPECT_TRUE(Near(rgb(2, 2), c.expected, 2));
    // The fill starts at (1, 1), so this corner must keep its colour exactly.
    EXPECT_EQ(rgb(0, 0), c.below & 0xFFFFFF);
  }
  // Two half-transparent layers: 1 - 0.5 * 0.5 of the white shows.
  fillAll(0xFF000000);
  draw([&](Canvas canvas) {
    R().fillRectangle(canvas, Brush::solid(0x80FFFFFF), 0, 0, 4, 4);
    R().fillRectangle(canvas, Brush::solid(0x80FFFFFF), 2, 2, 4, 4);
  });
  // (3, 3) lies in both squares and (1, 1) only in the first. Three quarters of 255 is 191, or
  // 0xBF.
  EXPECT_TRUE(Near(rgb(3, 3), 0xBFBFBF, 2));
  EXPECT_TRUE(Near(rgb(1, 1), 0x808080, 2));
}

TEST_F(RenderingContract, TranslucentLineBlendsEachPixelOnce) {
  // A line made of overlapping pieces would blend some pixels twice and leave 0xBF there instead
  // of 0x80, so the colour check finds double painting and the count finds gaps or extra pixels.
  draw([&](Canvas c) { R().drawLine(c, Pen{Brush::solid(0x80FFFFFF), 1}, 1, 1, 7, 4); });
  int touched = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (rgb(x, y) == 0) continue;
      ++touched;
      EXPECT_TRUE(Near(rgb(x, y), 0x808080, 2)) << x << "," << y;
    }
  }
  EXPECT_EQ(touched, 7);  // one pixel per column 1..7
}

TEST_F(RenderingContract, GradientsRunFromColour1AndTileOutsideTheirRectangle) {
  // Horizontal over 0..10, filled over 0..12: colour 1 at the left, rising towards colour 2,
  // and the columns past the right edge start again.
  draw([&](Canvas c) {
    // The brush rectangle is given by its edges (left, top, right, bottom), the fill by position
    // and size. The fill is two columns wider than the brush on purpose, to show the tiling.
    R().fillRectangle(c, Brush::linear({0, 0, 10, 1}, 0xFF000000, 0xFFFFFFFF, kGradientHorizontal),
                      0, 0, 12, 1);
  });
  EXPECT_EQ(rgb(0, 0), 0x000000u);
  EXPECT_TRUE(Near(rgb(5, 0), 0x808080, 3));
  for (int x = 1; x < 10; ++x) EXPECT_GT(rgb(x, 0) & 0xFF, rgb(x - 1, 0) & 0xFF) << x;
  // Column 9 is nine tenths of the way, about 0xE6. Colour 2 itself is never reached inside the
  // rectangle, because column 10 already begins the next tile.
  EXPECT_GE(rgb(9, 0) & 0xFF, 0xD8u);
  EXPECT_TRUE(Near(rgb(10, 0), 0x000000, 2));
  EXPECT_EQ(rgb(11, 0), rgb(1, 0));

  // Vertical: colour 1 at the top; the row below the rectangle takes colour 1 again, as under
  // a round gradient whose region reaches one pixel further than its brush.
  fillAll(kBackground);
  draw([&](Canvas c) {
    R().fillRectangle(c, Brush::linear({2, 0, 3, 10}, 0xFF102030, 0xFFF0E0D0, kGradientVertical),
                      2, 0, 1, 12);
  });
  EXPECT_EQ(rgb(2, 0), 0x102030u);
  // Halfway, every channel meets at 0x80: 0x10 with 0xF0, 0x20 with 0xE0 and 0x30 with 0xD0.
  EXPECT_TRUE(Near(rgb(2, 5), 0x808080, 3));
  EXPECT_TRUE(Near(rgb(2, 10), 0x102030, 2));
  EXPECT_EQ(rgb(2, 11), rgb(2, 1));

  // A gradient that starts further down starts there, and tiles from its own bottom edge.
  fillAll(kBackground);
  draw([&](Canvas c) {
    R().fillRectangle(c, Brush::linear({5, 3, 6, 8}, 0xFF102030, 0xFFF0E0D0, kGradientVertical),
                      5, 3, 1, 6);
  });
  EXPECT_EQ(rgb(5, 3), 0x102030u);
  // The brush covers rows 3 to 7, so row 7 is the last before the restart in row 8. The fill has
  // six rows to include that one.
  EXPECT_GT(rgb(5, 7) & 0xFF, rgb(5, 4) & 0xFF);
  EXPECT_TRUE(Near(rgb(5, 8), 0x102030, 2));
  EXPECT_EQ(rgb(5, 2), 0x000000u);  // outside the fill

  // The diagonals over a square: forward starts at the top-left corner, backward at the
  // top-right one; the other two corners lie halfway.
  struct Diagonal {
    int mode;
    KCOLOR topLeft, topRight, bottomLeft, bottomRight;
  };
  // Over the 10 x 10 square the forward position is (x + y) / 20 and the backward one (10 - x + y)
  // / 20. Forward, (9, 0) is at 0.45, or 0x73, and (9, 9) at 0.9, or 0xE6. Backward, (9, 0) is at
  // 0.05, or 0x0D, (0, 9) at 0.95, or 0xF2, and the other two corners at one half.
  for (const Diagonal& d : {Diagonal{kGradientForwardDiagonal, 0x000000, 0x737373, 0x737373, 0xE6E6E6},
                            Diagonal{kGradientBackwardDiagonal, 0x808080, 0x0D0D0D, 0xF2F2F2, 0x808080}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << d.mode);
    fillAll(kBackground);
    draw([&](Canvas c) {
      R().fillRectangle(c, Brush::linear({0, 0, 10, 10}, 0xFF000000, 0xFFFFFFFF, d.mode), 0, 0,
                        10, 10);
    });
    EXPECT_TRUE(Near(rgb(0, 0), d.topLeft, 4));
    EXPECT_TRUE(Near(rgb(9, 0), d.topRight, 4));
    EXPECT_TRUE(Near(rgb(0, 9), d.bottomLeft, 4));
    EXPECT_TRUE(Near(rgb(9, 9), d.bottomRight, 4));
  }

  // A translucent start colour blends over what lies below.
  fillAll(0xFFFFFFFF);
  draw([&](Canvas c) {
    R().fillRectangle(c, Brush::linear({0, 0, 4, 20}, 0xFCE53335, 0x00FF5835, kGradientVertical),
                      0, 0, 4, 12);
  });
  // Row 0 has the start colour with alpha 0xFC, about 0.988. Over white, that adds 3 to each
  // weighted channel: green 0x33 becomes 50.4 + 3, or 0x35, and blue 0x35 becomes 0x37.
  EXPECT_TRUE(Near(rgb(1, 0), 0xE53537, 2));

  // Towards a transparent end the colour fades out without taking on the end's own colour: the
  // two colours are mixed premultiplied.
  fillAll(kBackground);
  draw([&](Canvas c) {
    R().fillRectangle(c, Brush::linear({0, 0, 10, 1}, 0xFFFF0000, 0x000000FF, kGradientHorizontal),
                      0, 0, 10, 1);
  });
  // Halfway, premultiplied red is 0.5 and blue stays 0, since blue's end has no alpha. Mixing the
  // plain colours first would give about 0x400040 here. At column 8 one fifth of the red is left,
  // 51 or 0x33.
  EXPECT_TRUE(Near(rgb(5, 0), 0x800000, 3));
  EXPECT_TRUE(Near(rgb(8, 0), 0x330000, 3));
}

TEST_F(RenderingContract, GradientPenPaintsItsBrushAlongTheLine) {
  // A separator: one pixel wide, from white at the top to black, over rows 0..9.
  const Pen separator{Brush::linear({4, 0, 5, 10}, 0xFFFFFFFF, 0xFF000000, kGradientVertical), 1};
  // Blue differs from both ends of the gradient, so unpainted pixels can't be mistaken for its
  // black or white.
  fillAll(0xFF0000FF);
  draw([&](Canvas c) { R().drawLine(c, separator, 5, 0, 5, 9); });
  EXPECT_EQ(rgb(5, 0), 0xFFFFFFu);
  EXPECT_TRUE(Near(rgb(5, 5), 0x808080, 3));
  // Row 9 is nine tenths of the way to black, which leaves a tenth of white: 25.5, or 0x1A. The
  // line includes its end point, so row 10 is the first one untouched.
  EXPECT_TRUE(Near(rgb(5, 9), 0x1A1A1A, 3));
  EXPECT_EQ(rgb(5, 10), 0x0000FFu);
  EXPECT_EQ(rgb(4, 5), 0x0000FFu);
  EXPECT_EQ(rgb(6, 5), 0x0000FFu);
}

// ---- Clipping ----

TEST_F(RenderingContract, ClipRectReplacesAndIntersects) {
  struct Case {
    const char* name;
    std::function<void()> clip;
    const char* picture;
  };
  const Case cases[] = {
      {"set replaces the previous clip",
       [&] {
         R().setClipRect(surface, {0, 0, 3, 3});
         // Were the two clips intersected, nothing would remain, as the first ends at column 2 and
         // this one starts at column 5.
         R().setClipRect(surface, {5, 1, 8, 3});
       },
       R"(
..........
.....###..
.....###..
..........)"},
      {"intersect keeps the overlap",
       [&] {
         R().setClipRect(surface, {2, 0, 8, 4});
         // The overlap of {2, 0, 8, 4} and {4, 1, 12, 6} is {4, 1, 8, 4}: columns 4 to 7 and rows
         // 1 to 3.
         R().intersectClipRect(surface, {4, 1, 12, 6});
       },
       R"(
..........
....####..
....####..
....####..
..........)"},
      {"intersect without a clip cuts the whole surface",
       [&] { R().intersectClipRect(surface, {7, 2, 40, 40}); }, R"(
..........
..........
.......###
.......###)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A clip stays with its surface, so every case gets a new one. The clip functions read the
    // fixture's member when they run and therefore act on the new surface.
    R().deleteSurface(surface);
    surface = R().createSurface(kWidth, kHeight);
    fillAll(kBackground);
    c.clip();
    // The white fill asks for the whole surface, so the pixels it changes are the clip itself.
    fillAll(0xFFFFFFFF);
    const std::string expected = c.picture;
    const int height = static_cast<int>(std::count(expected.begin(), expected.end(), '\n'));
    EXPECT_EQ(picture(10, height), expected);
  }
}

// ---- Transforms ----

TEST_F(RenderingContract, PrependedStepsApplyToPointsFirst) {
  struct Case {
    const char* name;
    std::function<void(Matrix)> build;
    std::function<void(Canvas)> paint;
    const char* picture;
  };
  // A quarter turn maps (x, y) to (-y, x) with y pointing down. The last case writes the first
  // one's rotation about (5, 5) as matrix elements, x' = 10 - y and y' = x, and so expects the
  // same picture.
  const Case cases[] = {
      {"rotation by 90 degrees about (5, 5): clockwise on screen",
       [](Matrix m) {
         // Each prepended step acts before those already in the matrix, so the calls read
         // backwards: points move by (-5, -5), turn, then move back. The rectangle 5..9 x 5..7
         // becomes 0..4 x 0..2, then -2..0 x 0..4, and ends at 3..5 x 5..9.
         R().translateMatrixPrepend(m, 5, 5);
         R().rotateMatrixPrepend(m, 90);
         R().translateMatrixPrepend(m, -5, -5);
       },
       [](Canvas c) { R().fillRectangle(c, White(), 5, 5, 4, 2); },
       R"(
..........
..........
..........
..........
..........
...##.....
...##.....
...##.....
...##.....
..........)"},
      {"translate then rotate: the rotation acts first",
       [](Matrix m) {
         // The rectangle 1..4 x 1..3 turns into -3..-1 x 1..4 and then moves right to 2..4. With
         // the translation acting first, it would end left of column 0 and be invisible.
         R().translateMatrixPrepend(m, 5, 0);
         R().rotateMatrixPrepend(m, 90);
       },
       [](Canvas c) { R().fillRectangle(c, White(), 1, 1, 3, 2); },
       R"(
..........
..##......
..##......
..##......
..........)"},
      {"matrix elements move a region",
       [](Matrix m) { R().setMatrixElements(m, 1, 0, 0, 1, 3, 4); },
       [](Canvas c) {
         Region region = R().createRectRegion(1, 1, 5, 3);
         R().fillRegion(c, White(), region);
         R().deleteRegion(region);
       },
       R"(
..........
..........
..........
..........
..........
....####..
....####..
..........)"},
      {"row-vector elements: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy",
       [](Matrix m) { R().setMatrixElements(m, 0, 1, -1, 0, 10, 0); },
       [](Canvas c) { R().fillRectangle(c, White(), 5, 5, 4, 2); },
       R"(
..........
..........
..........
..........
..........
...##.....
...##.....
...##.....
...##.....
..........)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fillAll(kBackground);
    Matrix m = R().createMatrix();
    c.build(m);
    draw(c.paint, m);
    // The matrix is needed only while draw() runs, and the canvas it was set on is already
    // deleted.
    R().deleteMatrix(m);
    const std::string expected = c.picture;
    const int height = static_cast<int>(std::count(expected.begin(), expected.end(), '\n'));
    EXPECT_EQ(picture(10, height), expected);
  }
}

// ---- Bitmaps ----

TEST_F(RenderingContract, BitmapPixelsRoundTripAndDrawOneToOne) {
  Bitmap bitmap = R().createBitmap(3, 3);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(R().bitmapPixel(bitmap, 1, 1), 0u);  // starts transparent
  R().setBitmapPixel(bitmap, 0, 0, 0x80123456);
  R().setBitmapPixel(bitmap, 1, 0, 0xFFFF0000);
  R().setBitmapPixel(bitmap, 2, 2, 0xFF0000FF);
  EXPECT_EQ(R().bitmapPixel(bitmap, 1, 0), 0xFFFF0000u);
  EXPECT_EQ(R().bitmapPixel(bitmap, 2, 2), 0xFF0000FFu);
  EXPECT_TRUE(Near(R().bitmapPixel(bitmap, 0, 0), 0x80123456, 1));  // not premultiplied

  fillAll(0xFFFFFFFF);
  // Bitmap pixel (0, 0) lands on (2, 2), so (1, 0) shows at (3, 2) and (2, 2) at (4, 4).
  draw([&](Canvas c) { R().drawBitmap(c, bitmap, 2, 2, 3, 3); });
  // Half of 0x123456 over white: each channel is halved and gains 127, so 0x12 gives 9 + 127 =
  // 136, or 0x88.
  EXPECT_TRUE(Near(rgb(2, 2), 0x8899AA, 2));
  EXPECT_EQ(rgb(3, 2), 0xFF0000u);
  EXPECT_EQ(rgb(4, 4), 0x0000FFu);
  EXPECT_EQ(rgb(3, 3), 0xFFFFFFu);  // transparent: the background shows
  EXPECT_EQ(rgb(1, 2), 0xFFFFFFu);
  EXPECT_EQ(rgb(5, 4), 0xFFFFFFu);
  R().deleteBitmap(bitmap);

  // A one-pixel bitmap puts exactly one pixel down.
  Bitmap dot = R().createBitmap(1, 1);
  R().setBitmapPixel(dot, 0, 0, 0xFFFF0000);
  fillAll(0xFFFFFFFF);
  draw([&](Canvas c) { R().drawBitmap(c, dot, 4, 4, 1, 1); });
  // The neighbours are checked as well, since smoothing or a half-pixel offset would spread the
  // dot over them.
  for (int y = 3; y <= 5; ++y) {
    for (int x = 3; x <= 5; ++x) {
      EXPECT_EQ(rgb(x, y), x == 4 && y == 4 ? 0xFF0000u : 0xFFFFFFu) << x << "," << y;
    }
  }
  R().deleteBitmap(dot);
}

TEST_F(RenderingContract, CanvasOnBitmapBlendsIntoItsAlpha) {
  Bitmap bitmap = R().createBitmap(4, 4);
  Canvas canvas = R().canvasOnBitmap(bitmap);
  ASSERT_NE(canvas, nullptr);
  R().fillRectangle(canvas, Brush::solid(0x80FF0000), 1, 1, 2, 2);
  R().fillRectangle(canvas, Brush::solid(0x80FF0000), 2, 2, 2, 2);
  // As with surfaces, the canvas is deleted before the pixels are read.
  R().deleteCanvas(canvas);
  EXPECT_EQ(R().bitmapPixel(bitmap, 0, 0), 0u);
  EXPECT_TRUE(Near(R().bitmapPixel(bitmap, 1, 1), 0x80FF0000, 1));
  // (2, 2) is covered by both squares. Its alpha grows to 1 - 0.5 * 0.5, or 0xBF, while red reads
  // 0xFF because bitmapPixel() returns colours that are not premultiplied.
  EXPECT_TRUE(Near(R().bitmapPixel(bitmap, 2, 2), 0xBFFF0000, 2));
  R().deleteBitmap(bitmap);
}

// ---- Objects ----

TEST_F(RenderingContract, CreationRefusesEmptySizes) {
  // One bad side is enough, zero or negative, and the answer is null instead of an empty object.
  for (auto [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{-1, 5}, std::pair{5, -3}}) {
    EXPECT_EQ(R().createSurface(w, h), nullptr) << w << "x" << h;
    EXPECT_EQ(R().createBitmap(w, h), nullptr) << w << "x" << h;
  }
}

TEST_F(RenderingContract, EachSurfaceHasItsOwnDeviceContext) {
  Surface other = R().createSurface(2, 2);
  EXPECT_NE(R().surfaceDC(surface), 0u);
  EXPECT_NE(R().surfaceDC(other), 0u);
  // Both surfaces are alive here, so their handles have to differ; the next check asks that
  // repeated calls return the same one.
  EXPECT_NE(R().surfaceDC(surface), R().surfaceDC(other));
  EXPECT_EQ(R().surfaceDC(surface), R().surfaceDC(surface));
  R().deleteSurface(other);
}

TEST_F(RenderingContract, WideCharactersAreWiderThanNarrowOnes) {
  LogicalFont logical;
  logical.height = 15;
  const KCHAR song[] = {0x5B8B, 0x4F53, 0};
  // The copy includes the final 0, which ends the name inside the fixed-size array.
  std::copy(std::begin(song), std::end(song), logical.face);
  Font font = R().createFont(logical);
  ASSERT_NE(font, nullptr);
  const int narrow = R().charWidth(font, u'A');
  const int wide = R().charWidth(font, 0x4E2D);
  EXPECT_GT(narrow, 0);
  EXPECT_GT(wide, narrow);
  EXPECT_LE(wide, 16);
  R().deleteFont(font);
}

// ---- Icons: DrawIcon on the surface's device context ----

TEST_F(RenderingContract, AnIconCoversItsSquareInsideTheClip) {
  // The fixture's 16 x 14 surface is too small: a 32 x 32 icon at (6, 5) reaches column 37 and row
  // 36.
  Surface big = R().createSurface(44, 44);
  ASSERT_NE(big, nullptr);
  auto clear = [&] {
    Canvas c = R().canvasOnSurface(big);
    R().fillRectangle(c, Brush::solid(kBackground), 0, 0, 44, 44);
    R().deleteCanvas(c);
  };
  // Changed pixels: how many, and whether any lies outside the columns [left, right) and the
  // rows [top, bottom).
  auto changes = [&](int left, int top, int right, int bottom, bool& outside) {
    int count = 0;
    // Reset on every call, so the flag describes the latest count only.
    outside = false;
    for (int y = 0; y < 44; ++y)
      for (int x = 0; x < 44; ++x)
        if ((R().surfacePixel(big, x, y) & 0xFFFFFF) != (kBackground & 0xFFFFFF)) {
          ++count;
          outside = outside || x < left || x >= right || y < top || y >= bottom;
        }
    return count;
  };
  const IconHandle icon = windowing().loadSystemIcon(kIconHand);
  ASSERT_NE(icon, 0u);
  bool outside = false;

  clear();
  R().drawIcon(big, 6, 5, icon);
  EXPECT_GT(changes(6, 5, 38, 37, outside), 300);  // the 32 x 32 square, most of it painted
  EXPECT_FALSE(outside);
  EXPECT_NE(R().surfacePixel(big, 22, 21) & 0xFFFFFF, kBackground & 0xFFFFFF);  // its centre

  clear();
  // Cuts the icon's square in half: columns 6 to 21 remain of 6 to 37.
  R().setClipRect(big, KRECT{0, 0, 22, 44});
  R().drawIcon(big, 6, 5, icon);
  EXPECT_GT(changes(6, 5, 22, 37, outside), 100);
  EXPECT_FALSE(outside);

  // The clip from the step before still holds, so this clears columns 0 to 21 only. That is
  // enough, because the clipped icon painted nothing beyond them.
  clear();
  R().drawIcon(big, 6, 5, 0);
  EXPECT_EQ(changes(0, 0, 44, 44, outside), 0);
  R().deleteSurface(big);
}

}  // namespace

// ---- Text: GDI+ strings and DrawTextExW ----

class TextContract : public ::testing::Test {
 protected:
  static constexpr int kW = 120, kH = 40;
  static void SetUpTestSuite() { ASSERT_TRUE(R().startup()); }
  static void TearDownTestSuite() { R().shutdown(); }
  void SetUp() override {
    surface = R().createSurface(kW, kH);
    ASSERT_NE(surface, nullptr);
    clear();
  }
  void clear() {
    Canvas c = R().canvasOnSurface(surface);
    R().fillRectangle(c, Brush::solid(0xFF000000), 0, 0, kW, kH);
    R().deleteCanvas(c);
  }
  void TearDown() override { R().deleteSurface(surface); }

  struct Box {
    // Starts inside out, so the first bright pixel sets all four edges through min and max. The
    // edges are inclusive: right - left is one less than the number of columns.
    int left = kW, top = kH, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
  };
  // The pixels brighter than mid grey.
  Box ink() {
    Box b;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (((R().surfacePixel(surface, x, y) >> 8) & 0xFF) > 0x80) {
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
  bool string(StringDraw s) {
    Canvas c = R().canvasOnSurface(surface);
    const bool drawn = textRendering().drawString(c, s);
    R().deleteCanvas(c);
    return drawn;
  }
  Surface surface = nullptr;
};

const KCHAR kSongFace[] = {0x5B8B, 0x4F53, 0};
const KCHAR kAbc[] = {'A', 'b', 0x5B89, 0};  // "Ab安"

StringDraw Song12(float x, float y, float w, float h, int align = kAlignNear,
                  int lineAlign = kAlignNear) {
  StringDraw s;
  s.text = kAbc;
  // Counts the characters without the final 0; a test that swaps the text has to set the length
  // too.
  s.length = 3;
  s.face = kSongFace;
  s.points = 12;
  s.color = 0xFFFFFFFF;
  s.x = x;
  s.y = y;
  s.width = w;
  s.height = h;
  s.withFormat = true;
  s.align = align;
  s.lineAlign = lineAlign;
  return s;
}

TEST_F(TextContract, AStringStartsAfterItsPaddingAndAlignsInItsRectangle) {
  // 12 points are 16 pixels at 96 per inch; the padding is a sixth of that.
  ASSERT_TRUE(string(Song12(0, 0, 0, 0)));
  Box b = ink();
  ASSERT_FALSE(b.empty());
  // The padding is 16 / 6 = 2.67 pixels, so ink can't begin before column 2.
  EXPECT_GE(b.left, 2);
  EXPECT_LE(b.left, 4);
  EXPECT_GE(b.top, 0);
  EXPECT_LE(b.bottom, 18);
  const int width = b.right - b.left;

  clear();
  ASSERT_TRUE(string(Song12(0, 0, kW, kH, kAlignFar, kAlignFar)));
  b = ink();
  // The last column is 119, and the padding of about 3 pixels also applies at the far side, so the
  // ink ends near column 116.
  EXPECT_NEAR(b.right, kW - 1 - 3, 2);
  EXPECT_GE(b.bottom, kH - 6);
  EXPECT_NEAR(b.right - b.left, width, 1);

  clear();
  ASSERT_TRUE(string(Song12(0, 0, kW, kH, kAlignCenter, kAlignCenter)));
  b = ink();
  EXPECT_NEAR((b.left + b.right) / 2.0, kW / 2.0, 2);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, kH / 2.0, 3);
}

TEST_F(TextContract, AnUnknownFaceFallsBackAndTheClipHolds) {
  // Latin and Chinese text in a face no system has: drawn all the same, about where the Song
  // face would have drawn it.
  const KCHAR noSuchFace[] = {'N', 'o', 'S', 'u', 'c', 'h', 'F', 'a', 'c', 'e', 0};
  const KCHAR latin[] = {'A', 'b', 'c', 0}, chinese[] = {0x5B89, 0x88C5, 0};  // 安装
  for (const KCHAR* text : {latin, chinese, kAbc}) {
    clear();
    StringDraw unknown = Song12(0, 0, 0, 0);
    unknown.face = noSuchFace;
    unknown.text = text;
    // Compares pointers to tell the texts apart: 3 characters for the Latin and the mixed text, 2
    // for the Chinese one.
    unknown.length = text == kAbc ? 3 : 2 + (text == latin);
    EXPECT_TRUE(string(unknown));
    const Box b = ink();
    ASSERT_FALSE(b.empty()) << unknown.length;
    // The limits are loose because the test leaves open which face stands in.
    EXPECT_LE(b.left, 6);
    EXPECT_LE(b.bottom, 20);
    EXPECT_GE(b.right - b.left, 12);
  }

  clear();
  R().setClipRect(surface, KRECT{0, 0, 10, kH});
  ASSERT_TRUE(string(Song12(0, 0, 0, 0)));
  const Box b = ink();
  // Needed before the check below: an empty box has right = -1 and would pass it.
  ASSERT_FALSE(b.empty());
  EXPECT_LE(b.right, 9);
}

TEST_F(TextContract, AMeasuredWidthHoldsTheTextOnItsLines) {
  // GDI+'s padding is a sixth of the 16-pixel em on each side, 5.33 pixels in all, rounded up
  // with the text: one full-width glyph measures 22, each more adds its 16.
  const KCHAR ten[] = {0x5B89, 0x88C5, 0x76EE, 0x5F55, 0x6210, 0x529F, 0x8F6F, 0x4EF6, 0x5B89,
                       0x88C5, 0};
  StringDraw s = Song12(0, 0, 0, 0);
  s.text = ten;
  // Changes the shared description, so the text set last is the one measured.
  auto measured = [&](int length) {
    s.length = length;
    return textRendering().measureString(s);
  };
  // 16 + 5.33 = 21.33 rounds up to 22, and 160 + 5.33 = 165.33 to 166. The padding counts once for
  // the line, not once per glyph.
  EXPECT_EQ(measured(1), 22);
  EXPECT_EQ(measured(10), 166);
  const KCHAR lines[] = {0x5B89, 0x88C5, '\n', 0x76EE, 0x5F55, 0x6210, 0};  // the widest line
  s.text = lines;
  s.length = 6;
  // The second line decides, with three glyphs: 48 + 5.33 = 53.33, rounded up to 54. The newline
  // counts towards the length of 6 but adds no width.
  EXPECT_EQ(textRendering().measureString(s), 54);
  s.length = 0;
  // No text measures 0, without even the padding.
  EXPECT_EQ(textRendering().measureString(s), 0);

  // Ten glyphs in a rectangle of their measured width are one line; three pixels less, two.
  s.text = ten;
  s.length = 10;
  for (const int less : {0, 3}) {
    clear();
    // At 163 pixels the padding leaves 157.67 for glyphs that need 160, so the tenth one moves to
    // a second line.
    s.width = static_cast<float>(166 - less);
    s.height = kH;
    ASSERT_TRUE(string(s));
    const Box b = ink();
    ASSERT_FALSE(b.empty());
    if (less == 0) {
      EXPECT_LE(b.bottom - b.top, 17);
    } else {
      EXPECT_GE(b.bottom - b.top, 20);
    }
  }
}

TEST_F(TextContract, DrawTextMeasuresLinesAndCentresASingleLine) {
  LogicalFont logical;
  // Negative as in GDI's LOGFONT, asking for a 16-pixel em instead of a 16-pixel line height. The
  // width expected below relies on it.
  logical.height = -16;
  logical.face[0] = kSongFace[0];
  logical.face[1] = kSongFace[1];
  Font font = R().createFont(logical);
  R().selectFont(surface, font);
  R().setTextColor(surface, 0x00FFFFFF);
  const KCHAR two[] = {'A', 'b', '\n', 'c', 0};
  KRECT calc{5, 5, 100, 30};
  // A length of -1 means the text ends at its 0. With kDtCalcRect the rectangle is resized to fit
  // the text, and the return value is the text's height.
  const int oneLine = textRendering().drawText(surface, kAbc, -1, calc, kDtCalcRect);
  EXPECT_GE(oneLine, 16);
  EXPECT_LE(oneLine, 19);
  EXPECT_EQ(calc.bottom - calc.top, oneLine);
  EXPECT_NEAR(calc.right - calc.left, 16 + 16 / 2 * 2, 3);  // two half-width letters and one full
  EXPECT_TRUE(ink().empty());  // measuring draws nothing
  KRECT calc2{5, 5, 100, 30};
  EXPECT_EQ(textRendering().drawText(surface, two, -1, calc2, kDtCalcRect), 2 * oneLine);

  KRECT box{0, 0, kW, kH};
  // DrawText centres vertically only for a single line, so the two flags belong together.
  textRendering().drawText(surface, kAbc, 3, box, kDtCenter | kDtVCenter | kDtSingleLine);
  const Box b = ink();
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR((b.left + b.right) / 2.0, kW / 2.0, 2);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, kH / 2.0, 3);
  // The font has to be out of the device context before it is deleted, because GDI objects must
  // not be deleted while selected.
  R().selectFont(surface, nullptr);
  R().deleteFont(font);
}
