// The shape primitives on a draw surface: which pixels each one touches, with what colour, and
// how it treats offsets, the transform and bad arguments.
#include "tests/support/draw_fixture.h"

namespace kesto::tests {
namespace {

class PrimitivesTest : public DrawTest {};

constexpr KCOLOR kRed = 0xFFFF0000;

// Over kBackground, half-transparent red blends to this (within rounding).
bool IsHalfRed(KCOLOR c) {
  const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
  return std::abs(r - 0x88) <= 2 && std::abs(g - 0x10) <= 2 && std::abs(b - 0x18) <= 2;
}

TEST_F(PrimitivesTest, FrameRectTouchesEachEdgePixelOnceAndNothingElse) {
  PaintWith([](HGUI d) {
    const KRECT r{0, 0, 10, 5};
    EXPECT_EQ(_FrameRect(d, &r, 0x80FF0000), 1);
  });
  for (int y = -1; y <= 5; ++y) {
    for (int x = 0; x <= 10; ++x) {
      const bool edge = x <= 9 && y >= 0 && y <= 4 && (x == 0 || x == 9 || y == 0 || y == 4);
      if (y < 0) continue;
      if (edge)
        EXPECT_TRUE(IsHalfRed(At(x, y))) << x << "," << y << " " << std::hex << At(x, y);
      else
        EXPECT_EQ(At(x, y), kBackground) << x << "," << y;
    }
  }
}

TEST_F(PrimitivesTest, FrameFocusSetsEverySecondEdgePixelFromTheCorner) {
  PaintWith([](HGUI d) {
    const KRECT r{0, 0, 5, 3};
    EXPECT_EQ(_FrameFocus(d, &r, kRed), 1);
  });
  const bool expected[3][5] = {{1, 0, 1, 0, 1}, {0, 0, 0, 0, 0}, {1, 0, 1, 0, 1}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(At(x, y), expected[y][x] ? kRed : kBackground) << x << "," << y;
}

TEST_F(PrimitivesTest, TriangleMovesTheCallersPointsByTheSurfaceOffsets) {
  KPOINT p1{0, 0}, p2{20, 0}, p3{0, 20};
  PaintWith([&](HGUI d) { EXPECT_EQ(_DrawTriangle(d, &p1, &p2, &p3, kRed), 1); }, 7, 9, 60, 60);
  EXPECT_EQ(p1.x, 7);
  EXPECT_EQ(p1.y, 9);
  EXPECT_EQ(p3.y, 29);
  EXPECT_EQ(At(7 + 2, 9 + 2), kRed);
  EXPECT_EQ(At(7 + 18, 9 + 18), kBackground);
}

TEST_F(PrimitivesTest, FillsAndGradientsCoverTheirRectanglesWithTheirColours) {
  PaintWith([](HGUI d) {
    const KRECT fill{0, 0, 10, 10}, grad{20, 0, 60, 10}, vert{0, 20, 10, 60};
    EXPECT_EQ(_FillRect(d, &fill, kRed), 1);
    EXPECT_EQ(_GradientFill2(d, &grad, 0xFF000000, 0xFFFFFFFF, 0), 1);
    EXPECT_EQ(_GradientFill2(d, &vert, 0xFF0000FF, 0xFF00FF00, 1), 1);
    const KRECT round{70, 0, 100, 30}, ring{70, 40, 100, 70};
    EXPECT_EQ(_FillRound(d, &round, kRed, 10), 1);
    EXPECT_EQ(_FrameRound(d, &ring, kRed, 3), 1);
    EXPECT_EQ(_DrawLine(d, 20, 30, 50, 30, 1, kRed), 1);
    EXPECT_EQ(_DrawDot(d, 60, 30, 0x80FF0000), 1);
  });
  EXPECT_EQ(At(9, 9), kRed);
  EXPECT_EQ(At(10, 9), kBackground);
  EXPECT_LT(At(20, 5) & 0xFF, 0x10u);          // black at the left
  EXPECT_GT(At(59, 5) & 0xFF, 0xF0u);          // white at the right
  EXPECT_GT(At(5, 21) & 0xFF, 0xE0u);          // blue at the top
  EXPECT_GT((At(5, 59) >> 8) & 0xFF, 0xF0u);   // green at the bottom
  EXPECT_EQ(At(85, 15), kRed);
  EXPECT_EQ(At(99, 15), kRed);
  EXPECT_EQ(At(70, 0), kBackground);           // a rounded corner
  EXPECT_EQ(At(85, 40), kRed);                 // the ring's top edge...
  EXPECT_EQ(At(85, 41), kBackground);          // ...is one pixel wide
  EXPECT_EQ(At(35, 30), kRed);
  EXPECT_EQ(At(35, 31), kBackground);
  EXPECT_TRUE(IsHalfRed(At(60, 30)));
}

TEST_F(PrimitivesTest, GradientRoundFillsARoundedRectangleWithTheGradient) {
  PaintWith([](HGUI d) {
    const KRECT r{10, 10, 50, 30};
    EXPECT_EQ(_GradientRound2(d, &r, 0xFF000000, 0xFFFFFFFF, 3, 0), 1);
  });
  EXPECT_LT(At(11, 20) & 0xFF, 0x20u);
  EXPECT_GT(At(48, 20) & 0xFF, 0xE0u);
  EXPECT_EQ(At(10, 10), kBackground);  // a rounded corner
}

TEST_F(PrimitivesTest, BadTargetsAndNullPointersDrawNothing) {
  HGUI element = 0;
  PaintWith([&](HGUI d) {
    const KRECT r{0, 0, 10, 10};
    KPOINT p{0, 0};
    element = static_cast<HGUI>(Events(WM_APP_DRAW).back().self);
    EXPECT_EQ(_FillRect(d, nullptr, kRed), 0);
    EXPECT_EQ(_FrameRect(d, nullptr, kRed), 0);
    EXPECT_EQ(_DrawTriangle(d, &p, nullptr, &p, kRed), 0);
    EXPECT_EQ(_FillRect(element, &r, kRed), 0);  // an element is no draw surface
    EXPECT_EQ(_DrawDot(window_, 0, 0, kRed), 0);
    EXPECT_EQ(_GetOffsetX(element), 0);
    EXPECT_EQ(_SetOffsetX(element, 3), 0);
    EXPECT_EQ(_Rotate(element, 0, 0, 90, 0), 0);
  });
  EXPECT_EQ(At(5, 5), kBackground);
  const KRECT r{0, 0, 10, 10};
  EXPECT_EQ(_FillRect(1, &r, kRed), 0);  // outside a paint there is no surface
}

}  // namespace
}  // namespace kesto::tests
