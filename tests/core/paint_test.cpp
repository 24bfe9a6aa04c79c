// The paint pipeline: requests widen one dirty rectangle, the collection tick paints it once in
// tree order with every element clipped to its ancestors and moved by their content offsets.
#include "kesto/core/element_lookup.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/controls/slider/slider.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

constexpr KCOLOR kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kGreen = 0xFF00FF00;

class PaintTest : public UiTest {
 protected:
  KCOLOR Background() const { return CurrentTheme().themeColor | 0xFF000000u; }
  KCOLOR At(HGUI w, int x, int y) { return driver().pixel(Hwnd(w), x, y); }
};

TEST_F(PaintTest, TwoRequestsBeforeATickPaintOnceOverTheirBoundingBox) {
  const HGUI w = Window(300, 200);
  const HGUI a = Painted(w, 0, 0, 20, 20, kRed);
  const HGUI middle = Painted(w, 100, 60, 20, 20, kGreen);
  const HGUI b = Painted(w, 270, 170, 20, 20, kBlue);
  const HGUI outside = Painted(w, 295, 195, 5, 5, kBlue);
  Paint();
  ClearLog();
  // The window's own paint sees the surface offsets, which place it on the bounding box.
  int offsetX = 1, offsetY = 1;
  On(w, WM_APP_DRAW, [&] {
    const HGUI draw = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    offsetX = _GetOffsetX(draw);
    offsetY = _GetOffsetY(draw);
    return -1;
  });
  EXPECT_EQ(_Redraw(a, REDRAW_WHOLE, 0, nullptr, nullptr), 1);
  EXPECT_EQ(_Redraw(b, REDRAW_WHOLE, 0, nullptr, nullptr), 1);
  Paint();
  Paint();
  EXPECT_EQ(Messages(w, {WM_APP_DRAW}).size(), 1u);
  EXPECT_EQ(offsetX, 0);
  EXPECT_EQ(offsetY, 0);
  std::vector<HGUI> painted;
  for (const Event& e : Events(WM_APP_DRAW)) painted.push_back(e.self);
  EXPECT_EQ(painted, (std::vector<HGUI>{w, a, middle, b}));
  EXPECT_EQ(Rec(w)->paintBusy, 0);
  EXPECT_EQ(Rec(w)->redrawPending, 0);
  (void)outside;
}

TEST_F(PaintTest, RequestsAreRefusedWhilePaintingAndForHiddenObjects) {
  const HGUI w = Window(300, 200);
  const HGUI hidden = Element(w, 0, 0, 50, 50);
  const HGUI inner = Element(hidden, 0, 0, 10, 10);
  const HGUI e = Element(w, 100, 0, 50, 50);
  _Show(hidden, 0);
  Paint();
  EXPECT_EQ(_Redraw(inner, REDRAW_WHOLE, 0, nullptr, nullptr), 0);
  int inside = -1, window = -1;
  On(e, WM_APP_DRAW, [&] {
    inside = _Redraw(e, REDRAW_WHOLE, 0, nullptr, nullptr);
    window = _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    return -1;
  });
  _Redraw(e, 3, 7, nullptr, nullptr);
  Paint();
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(window, 0);
  EXPECT_EQ(Rec(w)->redrawPending, 0);
  // The paint request that reached the element carries the reason and value of the request.
  const auto* request = reinterpret_cast<const KPAINTREQUEST*>(Events(WM_APP_DRAW).back().lParam);
  EXPECT_EQ(request, &ERec(e)->paintRequest);
  EXPECT_EQ(ERec(e)->paintRequest.reason, 3);
  EXPECT_EQ(ERec(e)->paintRequest.value, 7);
  EXPECT_EQ(Messages(inner, {WM_APP_DRAW}).size(), 0u);
}

TEST_F(PaintTest, ChildrenAreClippedToEveryAncestor) {
  const HGUI w = Window(300, 200);
  const HGUI outer = Painted(w, 20, 20, 100, 100, kGreen);
  const HGUI middle = Painted(outer, 10, 10, 50, 50, kBlue);
  Painted(middle, 30, 30, 200, 200, kRed);  // reaches far past both parents
  Paint();
  EXPECT_EQ(At(w, 20 + 10 + 30, 20 + 10 + 30), kRed);
  EXPECT_EQ(At(w, 20 + 10 + 49, 20 + 10 + 49), kRed);
  EXPECT_EQ(At(w, 20 + 10 + 50, 20 + 10 + 45), kGreen);   // outside the middle one
  EXPECT_EQ(At(w, 20 + 105, 20 + 40), Background());      // outside the outer one
}

TEST_F(PaintTest, ContentOffsetsMoveChildrenButNotTheParentsOwnScrollBar) {
  const HGUI w = Window(300, 200);
  const HGUI box = Painted(w, 0, 0, 200, 200, kGreen);
  _SetV_SliderPos(box, -40);
  Painted(box, 10, 60, 20, 20, kRed);
  auto* bar = static_cast<SliderHeader*>(std::calloc(1, sizeof(SliderHeader)));
  const HGUI barHandle =
      CreateElementCommon(&bar->element, 180, 60, 20, 20, box, nullptr, Callback(), 0, KIND_SLIDER, 0);
  ASSERT_NE(barHandle, 0u);
  bar->owner = box;
  On(barHandle, WM_APP_DRAW, [&] {
    const KRECT r{0, 0, 20, 20};
    _FillRect(static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam), &r, kBlue);
    return 1;
  });
  Paint();
  EXPECT_EQ(At(w, 15, 25), kRed);   // drawn 40 pixels above its stored top
  EXPECT_EQ(At(w, 15, 65), kGreen);
  EXPECT_EQ(At(w, 185, 65), kBlue);  // the scroll bar stays
  EXPECT_EQ(At(w, 185, 25), kGreen);
}

TEST_F(PaintTest, AnElementIsCollectedOnlyWhenItAndAllItsAncestorsOverlapTheDirtyArea) {
  const HGUI w = Window(300, 200);
  const HGUI parent = Element(w, 0, 0, 50, 50);
  const HGUI stray = Element(parent, 100, 100, 30, 30);  // outside its parent
  const HGUI other = Element(w, 100, 100, 30, 30);
  Paint();
  ClearLog();
  const KRECT area{110, 110, 120, 120};
  _Redraw(w, REDRAW_WHOLE, 0, nullptr, &area);
  Paint();
  EXPECT_EQ(Messages(stray, {WM_APP_DRAW}).size(), 0u);
  EXPECT_EQ(Messages(other, {WM_APP_DRAW}).size(), 1u);
}

TEST_F(PaintTest, AnEmptyDirtyAreaSkipsThePaintAndLaterRequestsStillPaint) {
  const HGUI w = Window(300, 200);
  Painted(w, 0, 0, 20, 20, kRed);
  Paint();
  const KRECT empty{5, 5, 5, 5};
  EXPECT_EQ(_Redraw(w, REDRAW_WHOLE, 0, nullptr, &empty), 1);
  ClearLog();
  Paint();
  EXPECT_EQ(Rec(w)->paintBusy, 0);
  EXPECT_EQ(Messages(w, {WM_APP_DRAW}).size(), 0u);
  _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(Messages(w, {WM_APP_DRAW}).size(), 1u);
}

// A request reaching past the client area is cut to it: the surface covers only what the window
// shows, so an element hanging over the edge, or a vast rectangle, costs no more than the window.
TEST_F(PaintTest, TheDirtyAreaIsCutToTheClientArea) {
  const HGUI w = Window(300, 200);
  const HGUI over = Painted(w, 250, 150, 200, 200, kRed);  // 100 x 50 of it inside
  Paint();
  struct Seen {
    int x, y, width, height;
  } seen{};
  On(w, WM_APP_DRAW, [&] {
    const DrawSurface* d = LookupDraw(static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam));
    if (d) seen = Seen{d->x, d->y, d->width, d->height};
    return -1;
  });
  const auto surfaceOf = [&](auto request) {
    seen = Seen{-1, -1, -1, -1};
    ClearLog();
    request();
    Paint();
    return seen;
  };
  const auto expect = [](Seen s, int x, int y, int width, int height) {
    EXPECT_EQ(s.x, x);
    EXPECT_EQ(s.y, y);
    EXPECT_EQ(s.width, width);
    EXPECT_EQ(s.height, height);
  };
  expect(surfaceOf([&] { _Redraw(over, REDRAW_WHOLE, 0, nullptr, nullptr); }), 250, 150, 50, 50);
  EXPECT_EQ(At(w, 299, 199), kRed);
  const KRECT vast{-1000000, -1000000, 1000000, 1000000};
  expect(surfaceOf([&] { _Redraw(w, REDRAW_WHOLE, 0, nullptr, &vast); }), 0, 0, 300, 200);
  EXPECT_EQ(Messages(over, {WM_APP_DRAW}).size(), 1u);
  // Wholly outside: nothing is collected or painted, and later requests still paint.
  const KRECT beyond{400, 300, 500, 400};
  expect(surfaceOf([&] { _Redraw(w, REDRAW_WHOLE, 0, nullptr, &beyond); }), -1, -1, -1, -1);
  EXPECT_EQ(Messages(over, {WM_APP_DRAW}).size(), 0u);
  EXPECT_EQ(Rec(w)->redrawPending, 0);
  EXPECT_EQ(Rec(w)->paintBusy, 0);
  expect(surfaceOf([&] { _Redraw(over, REDRAW_WHOLE, 0, nullptr, nullptr); }), 250, 150, 50, 50);
}

// A window is painted before it shows, at creation and by _Show, so that it never shows
// unpainted; its first WM_PAINT still repaints it whole, so what came after shows too.
TEST_F(PaintTest, AWindowShowsAlreadyPaintedAndItsFirstPaintMessageStillRepaintsIt) {
  const HGUI shown = Window(300, 200);
  EXPECT_EQ(At(shown, 150, 100), Background());  // before any tick
  const HGUI w = _Window(100, 100, 300, 200, nullptr, 0, 0, Callback(), 0);
  ASSERT_NE(w, 0u);
  Painted(w, 10, 10, 20, 20, kRed);
  EXPECT_EQ(_Show(w, 5), 1);
  EXPECT_EQ(At(w, 15, 15), kRed);
  EXPECT_EQ(At(w, 100, 100), Background());
  Painted(w, 50, 10, 20, 20, kBlue);  // made after it showed, with no repaint asked for
  Paint();
  EXPECT_EQ(At(w, 55, 15), kBlue);
}

TEST_F(PaintTest, APaintCallbackMayDestroyTheWindowOrALaterElement) {
  const HGUI w = Window(300, 200);
  const HGUI first = Element(w, 0, 0, 20, 20);
  const HGUI second = Element(w, 30, 0, 20, 20);
  On(first, WM_APP_DRAW, [&] { return _DestroyHGUI(second) - 1; });
  Paint();
  EXPECT_EQ(_IsElement(second), 0);
  On(first, WM_APP_DRAW, [&] { return _DestroyHGUI(w); });
  _Redraw(first, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(_IsWindow(w), 0);
}

TEST_F(PaintTest, PlainElementsFillWithTheThemeColourAtTheirAlphaAndFrameWithTheBorder) {
  const HGUI w = Window(300, 200);
  _SetThemeColor(0xFF204060);
  const HGUI e = _Element(10, 10, 40, 30, w, 0, nullptr, 0);
  Paint();
  EXPECT_EQ(At(w, 20, 20), 0xFF204060u);
  const KCOLOR border = At(w, 10, 10);
  EXPECT_NEAR(static_cast<int>((border >> 16) & 0xFF), 0x82, 8);
  _SetTransparent(e, 0, 0, 0);  // alpha 0: nothing of the element shows
  _Redraw(e, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(At(w, 20, 20), Background());
}

}  // namespace
}  // namespace kesto::tests
