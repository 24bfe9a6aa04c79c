// Every primitive and text call with coordinates, sizes, radii, widths, offsets and rotations
// near the ends of the int range, on a draw surface and on an image: the arithmetic stays
// defined (the sanitizers' integer checks), and each call costs what it draws, so that the
// whole sweep takes as long as a few ordinary paints.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "tests/support/draw_fixture.h"
#include "tests/support/extreme_values.h"

namespace kesto::tests {
namespace {

const KCHAR kFace[] = {0x5B8B, 0x4F53, 0};  // the Song face
const KCHAR kText[] = {'K', 'e', 's', 't', 'o', 0x6D4B, 0};

// Every primitive once with the rectangle (a, b, b, a) or the points it makes.
void DrawAll(HGUI target, int a, int b) {
  const KRECT r{a, b, b, a};
  const KRECT wide{a, 10, b, 30};
  _FillRect(target, &r, 0x80FF0000);
  _FillRect(target, &wide, 0x80FF0000);
  _FrameRect(target, &r, 0xFF00FF00);
  _FrameRect(target, &wide, 0xFF00FF00);
  _GradientFill2(target, &wide, 0xFF000000, 0xFFFFFFFF, a & 3);
  _GradientFill2(target, &r, 0xFF000000, 0xFFFFFFFF, b & 3);
  _GradientRound2(target, &wide, 0xFF000000, 0xFFFFFFFF, b, a & 3);
  _FillRound(target, &wide, 0xFF0000FF, a);
  _FrameRound(target, &r, 0xFF0000FF, b);
  _FrameFocus(target, &r, 0xFFFFFFFF);
  _FrameFocus(target, &wide, 0xFFFFFFFF);
  KPOINT p1{a, b}, p2{b, a}, p3{10, 10};
  _DrawTriangle(target, &p1, &p2, &p3, 0xFF00FFFF);
  KPOINT q1{a, 5}, q2{b, 5}, q3{5, 40};
  _DrawTriangle(target, &q1, &q2, &q3, 0xFF00FFFF);
  _DrawLine(target, a, b, b, a, 1, 0xFFFFFF00);
  _DrawLine(target, a, 20, b, 21, 3, 0xFFFFFF00);
  _DrawLine(target, 5, 5, 50, 40, a, 0xFFFFFF00);
  _DrawDot(target, a, b, 0xFFFFFFFF);
  _TextOut(target, a, b, kText, -1, kFace, 12, 0xFF000000, 0);
  _TextOut(target, 5, 5, kText, b, kFace, a, 0xFF000000, a);
  _TextOutEx(target, &r, kText, -1, static_cast<unsigned>(b), kFace, 12, 0xFF000000, 0);
  _TextOutEx(target, &wide, kText, a, 0x1F, kFace, b, 0xFF000000, 0);
}

class HardeningDrawExtremesTest : public DrawTest {};

TEST_F(HardeningDrawExtremesTest, OnASurfaceStraightAndRotated) {
  PaintWith([](HGUI draw) {
    ForEachExtremePair([draw](int a, int b) {
      DrawAll(draw, a, b);
      KRECT r{a, b, b, a};
      _DrawText(draw, &r, kText, -1, DT_CALCRECT | DT_WORDBREAK);
      _DrawText(draw, &r, kText, b, static_cast<unsigned>(a));
    });
    // Rotated about points near and far, by angles small and large.
    for (const float angle : {30.0f, -45.0f, 1e9f, 3.0e38f}) {
      ForEachExtreme([&](int v) {
        _Rotate(draw, static_cast<float>(v), 10.0f, angle, 1);
        ForEachExtreme([draw, v](int a) { DrawAll(draw, a, v); });
        _ResetBitmap(draw);
      });
    }
    // Offsets far out, then everything again.
    ForEachExtremePair([draw](int x, int y) {
      _SetOffsetX(draw, x);
      _SetOffsetY(draw, y);
      DrawAll(draw, x, y);
    });
  });
}

TEST_F(HardeningDrawExtremesTest, OnAnImage) {
  const HGUI image = _CreateImage(40, 30);
  ASSERT_NE(image, 0u);
  ForEachExtremePair([image](int a, int b) { DrawAll(image, a, b); });
  _ReleaseImage(image);
}

}  // namespace
}  // namespace kesto::tests
