// Positions, sizes and offsets near the ends of the int range through the core's exported
// functions: windows and dialogs are held to the largest window there is, elements keep their
// far-out edges without wrapping, and rectangles, scroll offsets, hit tests, repaint requests,
// paints and timers all stay defined (the sanitizers' integer checks see to it).
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/platform/size_limits.h"
#include "tests/support/extreme_values.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

using platform::kMaxWindowSide;

int KESTO_API Refused(HGUI, unsigned message, KWPARAM, KLPARAM) {
  return message == WM_CREATE ? 1 : 0;
}

// -v, with INT_MIN kept as it is.
int Negated(int v) { return v == INT_MIN ? v : -v; }

class HardeningExtremeValuesTest : public UiTest {
 protected:
  std::uint32_t Used() const { return Toolkit().registry->used; }
};

TEST_F(HardeningExtremeValuesTest, RectangleHelpersSaturate) {
  ForEachExtremePair([](int v, int n) {
    KRECT r{v, v, v, v};
    ASSERT_EQ(_ShrinkRect(&r, n), 1);
    const long long moved = static_cast<long long>(v) + n;
    const int in = moved > INT_MAX ? INT_MAX : moved < INT_MIN ? INT_MIN : static_cast<int>(moved);
    EXPECT_EQ(r.left, in);
    EXPECT_EQ(r.top, in);
    KRECT a{v, n, v, n}, b{n, v, n, v};
    OR_RECT(&a, &b);
    AND_RECT(&a, &b);
    RcInRc(&a, &b);
  });
  // The documented case stays: a rectangle shrunk by its whole size turns inside out.
  KRECT r{0, 0, 10, 10};
  _ShrinkRect(&r, 10);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.right, 0);
}

TEST_F(HardeningExtremeValuesTest, WindowsAndDialogsAreHeldToTheLargestWindow) {
  const HGUI owner = Window(300, 200);
  for (const unsigned flags : {0u, unsigned{STYLE_CENTER | STYLE_ROUNDED | STYLE_RESIZABLE}}) {
    ForEachExtreme([&](int v) {
      for (const HGUI w : {_Window(v, v, 100, 80, nullptr, 0, flags, nullptr, 0),
                           _Window(10, 10, v, 80, nullptr, owner, flags, nullptr, 0),
                           _Window(10, 10, 120, v, nullptr, 0, flags | STYLE_SHOW, nullptr, 0)}) {
        ASSERT_NE(w, 0u);
        EXPECT_GE(_GetWidth(w), 0);
        EXPECT_LE(_GetWidth(w), kMaxWindowSide);
        EXPECT_LE(_GetHeight(w), kMaxWindowSide);
        EXPECT_GE(_Get_X_Pos(w), platform::kMinWindowPosition);
        EXPECT_LE(_Get_X_Pos(w), platform::kMaxWindowPosition);
        KRECT r{};
        _GetRect(w, &r);
        _Move(w, v, Negated(v) / 2, v, 60, 1);
        EXPECT_LE(_GetWidth(w), kMaxWindowSide);
        _SetPos(w, 0, Negated(v), v, 60, v, SWP_NOZORDER);
        EXPECT_LE(_GetHeight(w), kMaxWindowSide);
        _SetMiniSize(w, v, v);
        platform::MinMaxInfo info{};
        info.maxTrackSize = KPOINT{INT_MAX, INT_MAX};
        platform::windowing().sendMessage(_GetHWND(w), platform::kWmGetMinMaxInfo, 0,
                                          reinterpret_cast<KLPARAM>(&info));
        EXPECT_LE(info.minTrackSize.x, kMaxWindowSide);
        EXPECT_LE(info.maxTrackSize.y, kMaxWindowSide);
        _DestroyHGUI(w);
      }
    });
  }
  // The window of the report: 65535 x 32768 asks for no 8 GiB of pixels.
  const HGUI huge = _Window(0, 0, 65535, 32768, nullptr, 0, STYLE_SHOW, nullptr, 0);
  EXPECT_EQ(_GetWidth(huge), kMaxWindowSide);
  EXPECT_EQ(_GetHeight(huge), kMaxWindowSide);
  _DestroyHGUI(huge);
  // A dialog ended in its WM_CREATE is not made, whatever its size: its placement is all.
  ForEachExtreme([&](int v) {
    EXPECT_EQ(_DialogBox(v, 50, owner, STYLE_CENTER, &Refused, 0), 0);
    EXPECT_EQ(_DialogBox(50, v, 0, STYLE_CENTER, &Refused, 0), 0);
  });
  EXPECT_EQ(Used(), 1u);
}

TEST_F(HardeningExtremeValuesTest, ElementsKeepTheirFarOutEdgesAndPaintAndHitTest) {
  const HGUI w = Window(300, 200);
  const HGUI parent = Element(w, 20, 20, 200, 150);
  ForEachExtremePair([&](int a, int b) {
    for (const HGUI e :
         {_Element(a, 0, b, 30, parent, 1, nullptr, 0),
          _Element(0, a, 40, b, parent, 2, nullptr, 0), _Element(a, b, a, b, w, 3, nullptr, 0)}) {
      ASSERT_NE(e, 0u);
      KRECT r{};
      _GetElePosRc(e, &r);
      _GetRect(e, &r);
      _GetWidth(e);
      _GetHeight(e);
      KPOINT p{a, b};
      _PtToRela(&p, e);
      _Move(e, b, a, a, b, 1);
      _SetPos(e, 0, a, b, b, a, 0);
      _Redraw(e, REDRAW_WHOLE, 0, nullptr, nullptr);
    }
    // Far-out content offsets on the window and the parent, then a paint and a hit test.
    _SetH_SliderPos(w, a);
    _SetV_SliderPos(w, b);
    _SetH_SliderPos(parent, b);
    _SetV_SliderPos(parent, a);
    const KRECT dirty{a, b, b, a};
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, &dirty);
  });
  Paint();
  MoveTo(w, 100, 100);
  Click(w, 150, 100);
  // The testing kit's input at far points too: the points of a drag lie between its ends.
  ForEachExtremePair([&](int a, int b) {
    MoveTo(w, a, b);
    Drag(w, {a, b}, {b, a}, 3);
    KestoTestWheel(w, a, b, a);
  });
  std::int32_t local[2];
  _GetMouseMove(LookupWindow(w), 0xFFFFFFFFu, local);
  // An element's edges stay where they were put, saturated rather than wrapped.
  const HGUI far = _Element(INT_MAX - 10, INT_MIN, 100, -100, parent, 9, nullptr, 0);
  EXPECT_EQ(_GetWidth(far), 10);
  EXPECT_EQ(_GetHeight(far), 0);
  EXPECT_EQ(_Get_X_Pos(far), INT_MAX - 10);
}

TEST_F(HardeningExtremeValuesTest, FontsTimersAndDrawOffsets) {
  const HGUI w = Window(300, 200);
  const HGUI e = Element(w, 10, 10, 100, 50);
  ForEachExtreme([&](int v) {
    _SetFont(e, v, KTEXT("\u5B8B\u4F53"), 0xFF000000, static_cast<unsigned>(v));
    _GetFontSize(0, static_cast<KCHAR>(v));
    _SetTimer(w, v, static_cast<unsigned>(v), nullptr);
    _SetTimer(e, v, static_cast<unsigned>(v), nullptr);
  });
  On(e, WM_APP_DRAW, [&] {
    const HGUI draw = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    ForEachExtremePair([&](int x, int y) {
      _SetOffsetX(draw, x);
      _SetOffsetY(draw, y);
      const KRECT r{0, 0, 10, 10};
      _FillRect(draw, &r, 0xFF00FF00);
      _FrameRect(draw, &r, 0xFF00FF00);
      _DrawDot(draw, x, y, 0xFFFFFFFF);
      _DrawImage(draw, 0, x, y);
    });
    return 1;
  });
  _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
  KestoTestAdvance(100);
}

}  // namespace
}  // namespace kesto::tests
