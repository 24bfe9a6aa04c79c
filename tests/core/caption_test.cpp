// Caption buttons and the frame: hit rectangles, hover glow, press and release, the minimum
// size and the size handler.
#include "kesto/core/caption.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

#if !defined(_WIN32)
#include "kesto/platform/headless/display/display.h"
#endif

namespace kesto::tests {
namespace {

constexpr unsigned kAllButtons = STYLE_CLOSEBUTTON | STYLE_MAXBUTTON | STYLE_MINBUTTON;

class CaptionTest : public UiTest {
 protected:
  HGUI Make(unsigned flags, int width = 500) {
    w_ = Window(width, 300, flags);
    h_ = Hwnd(w_);
    driver().runUntilIdle();
    return w_;
  }
  void Move(int x, int y) { MoveTo(w_, x, y); }
  void Press(int x, int y) { tests::Press(w_, x, y); }
  void Release(int x, int y) { tests::Release(w_, x, y); }
  std::uint32_t State() { return Rec(w_)->captionButtonState; }
  // Press, move and release as scripted input spread over virtual time, so that a system move
  // or size loop started by the press sees the rest.
  void Drag(int x0, int y0, int x1, int y1) {
    const std::uint32_t t = driver().now();
    driver().at(t + 5, [=, this] { driver().mouseMove(h_, x0, y0); });
    driver().at(t + 10, [=, this] { driver().mouseMove(h_, x1, y1); });
    driver().at(t + 20, [=, this] { driver().mouseUp(h_, x1, y1); });
    driver().mouseDown(h_, x0, y0);
    driver().advance(40);
  }

  HGUI w_ = 0;
  KHWND h_ = 0;
};

TEST_F(CaptionTest, ButtonsAreHitFromTheRightEdge) {
  struct Case {
    unsigned flags;
    int x, y;
    std::uint32_t button;  // 0: no button, the press reaches the window
  } cases[] = {
      {kAllButtons, 470, 10, kCaptionClose}, {kAllButtons, 440, 10, kCaptionMax},
      {kAllButtons, 420, 10, kCaptionMin},   {kAllButtons, 499, 10, 0},
      {kAllButtons, 470, 0, 0},              {kAllButtons, 470, 20, 0},
      {kAllButtons, 459, 10, 0},             {kAllButtons, 403, 10, 0},
      {STYLE_MAXBUTTON, 472, 10, kCaptionMax}, {STYLE_MAXBUTTON, 471, 10, 0},
  };
  for (const Case& c : cases) {
    Make(c.flags);
    ClearLog();
    Press(c.x, c.y);
    EXPECT_EQ(State(), c.button ? (c.button << 16 | kCaptionPressed) : 0u) << c.x << "," << c.y;
    EXPECT_EQ(Messages(w_, {WM_LBUTTONDOWN}).size(), c.button ? 0u : 1u) << c.x << "," << c.y;
    Release(250, 150);  // away from the buttons: nothing is carried out
    _DestroyHGUI(w_);
  }
}

TEST_F(CaptionTest, ReleasingOnThePressedButtonCarriesItOutAndElsewhereNothing) {
  Make(kAllButtons);
  Press(470, 10);
  Release(300, 100);
  EXPECT_EQ(State(), 0u);
  EXPECT_TRUE(Events(WM_CLOSE).empty());
  // A callback that answers WM_CLOSE keeps the window open.
  On(w_, WM_CLOSE, [] { return 1; });
  Press(470, 10);
  Release(471, 11);
  EXPECT_EQ(Events(WM_CLOSE).size(), 1u);
  EXPECT_EQ(State(), kCaptionClose << 16 | kCaptionHovered);
  EXPECT_EQ(_IsWindow(w_), 1);
  // Maximize and restore.
  Press(440, 10);
  Release(440, 10);
  EXPECT_EQ(_IsMax(w_), 1);
  KRECT r{};
  _GetRect(w_, &r);
  const KRECT area = platform::windowing().workArea();
  EXPECT_EQ(r.right, area.right - area.left);
  EXPECT_EQ(r.bottom, area.bottom - area.top);
  const int right = r.right;
  // The maximize glyph: two boxes while maximized, the front one's top edge white at y 8.
  auto glyphTopIsWhite = [this](int clientWidth) {
    Paint();
    return (driver().pixel(h_, clientWidth - 68 + 12, 8) & 0xFFFFFF) >= 0xE0E0E0;
  };
  EXPECT_TRUE(glyphTopIsWhite(right));
  Press(right - 60, 10);
  Release(right - 60, 10);
  EXPECT_EQ(_IsMax(w_), 0);
  EXPECT_FALSE(glyphTopIsWhite(500));
  // Without the callback's veto the close button destroys the window.
  _RegisterCallback(w_, nullptr);
  Press(470, 10);
  Release(470, 10);
  EXPECT_EQ(_IsWindow(w_), 0);
}

TEST_F(CaptionTest, TheHoverGlowRisesToSixAndFadesToZeroInSixTicks) {
  Make(kAllButtons | STYLE_FRAME);
  Move(470, 10);
  EXPECT_EQ(State(), kCaptionClose << 16 | kCaptionHovered);
  driver().advance(200);
  EXPECT_EQ(Rec(w_)->closeGlow, 6);
  EXPECT_EQ(Rec(w_)->maxGlow, 0);
  // The top row of the close button shows the gradient's start: 0xE53335 at alpha 252.
  const KCOLOR top = driver().pixel(h_, 470, 1);
  EXPECT_NEAR(static_cast<int>((top >> 16) & 0xFF), 0xE5, 8);
  EXPECT_LT(static_cast<int>((top >> 8) & 0xFF), 0x50);
  Move(440, 10);  // onto maximize: close fades while maximize rises
  driver().advance(20);
  EXPECT_EQ(Rec(w_)->closeGlow, 5);
  EXPECT_EQ(Rec(w_)->maxGlow, 1);
  Move(200, 100);
  EXPECT_EQ(State(), 0u);
  for (int tick = 0; tick < 5; ++tick) driver().advance(20);
  EXPECT_EQ(Rec(w_)->closeGlow, 0);
  EXPECT_EQ(Rec(w_)->maxGlow, 0);
  Paint();
  const KCOLOR faded = driver().pixel(h_, 470, 1);
  EXPECT_LT(static_cast<int>((faded >> 16) & 0xFF), 0xE0);
}

TEST_F(CaptionTest, LeavingTheWindowResetsTheCaptionAndFadesTheGlow) {
  Make(kAllButtons);
  const HGUI e = Element(w_, 10, 40, 50, 50);
  Move(20, 50);
  Move(470, 10);
  driver().advance(200);
  ASSERT_EQ(Rec(w_)->closeGlow, 6);
  ClearLog();
  Move(700, 500);  // outside the window
  driver().advance(200);
  EXPECT_EQ(State(), 0u);
  EXPECT_EQ(Rec(w_)->hoverElement, 0u);
  EXPECT_EQ(Rec(w_)->closeGlow, 0);
  EXPECT_EQ(Messages(e, {WM_MOUSELEAVE}).size(), 1u);  // it was still the hover element
  EXPECT_GE(Messages(w_, {WM_MOUSELEAVE}).size(), 1u);
}

TEST_F(CaptionTest, AnElementLeftForACaptionButtonHearsOfItWhenTheCursorMovesOn) {
  Make(kAllButtons);
  const HGUI e = Element(w_, 400, 0, 100, 100);
  Move(410, 50);
  Move(470, 10);  // the close button lies over the element
  EXPECT_TRUE(Events(WM_MOUSELEAVE).size() <= 1u);  // only the window's own, when entering e
  EXPECT_EQ(Messages(e, {WM_MOUSELEAVE}).size(), 0u);
  Move(450, 50);
  Move(100, 200);
  EXPECT_EQ(Messages(e, {WM_MOUSELEAVE}).size(), 1u);
}

TEST_F(CaptionTest, TheMinimumSizeAndTheSizeMessageReachTheWindow) {
  Make(STYLE_RESIZABLE | STYLE_ROUNDED);
  EXPECT_EQ(_SetMiniSize(w_, 321, 123), 1);
  platform::MinMaxInfo info{};
  platform::windowing().sendMessage(h_, platform::kWmGetMinMaxInfo, 0,
                                    reinterpret_cast<KLPARAM>(&info));
  EXPECT_EQ(info.minTrackSize.x, 321);
  EXPECT_EQ(info.minTrackSize.y, 123);
  ClearLog();
  EXPECT_EQ(_Move(w_, 100, 100, 400, 250, 1), 1);
  driver().runUntilIdle();
  EXPECT_GE(Messages(w_, {WM_SIZE}).size(), 1u);
  EXPECT_EQ(Rec(w_)->redrawPending, 1);
}

TEST_F(CaptionTest, AMaximizedWindowDestroyedByTheSizeItIsKeptAtIsLeftAlone) {
  // Moved while maximized, the window is put back on the work area: the size message of that
  // comes inside the handler of the move's, and its callback destroys the window.
  Make(STYLE_MAXBUTTON);
  _Show(w_, SW_MAXIMIZE);
  driver().runUntilIdle();
  ASSERT_EQ(_IsMax(w_), 1);
  int sizes = 0;
  On(w_, WM_SIZE, [&] {
    if (++sizes == 1) _DestroyHGUI(w_);
    return 0;
  });
  _Move(w_, 10, 10, 300, 200, 1);
  driver().runUntilIdle();
  EXPECT_EQ(sizes, 1);
  EXPECT_EQ(_IsWindow(w_), 0);
}

TEST_F(CaptionTest, TheSystemMenuRequestAsksTheWindowFirst) {
  Make(0);
  On(w_, WM_INITMENUPOPUP, [] { return 1; });
  platform::windowing().sendMessage(h_, platform::kWmSysMenuRequest, 0, 0);
  EXPECT_EQ(Events(WM_INITMENUPOPUP).size(), 1u);
  _Enable(w_, 0);
  platform::windowing().sendMessage(h_, platform::kWmSysMenuRequest, 0, 0);
  EXPECT_EQ(Events(WM_INITMENUPOPUP).size(), 1u);
}

TEST_F(CaptionTest, BackgroundPressesOnTheBorderStartSizingUnlessTheWindowAnswers) {
  Make(STYLE_RESIZABLE | STYLE_MOVABLE);
  _SetFocus(w_);
  KRECT before{};
  platform::windowing().windowRect(h_, before);
  // A press on the right border and a drag: the system's size loop follows the mouse.
  Drag(498, 150, 538, 150);
  KRECT after{};
  platform::windowing().windowRect(h_, after);
  EXPECT_EQ(after.right - after.left, before.right - before.left + 40);
  // Dragging the background moves the window.
  platform::windowing().windowRect(h_, before);
  Drag(200, 150, 230, 170);
  platform::windowing().windowRect(h_, after);
  EXPECT_GT(after.left, before.left);
  EXPECT_GT(after.top, before.top);
  // A window that takes its background presses and moves is left alone.
  On(w_, WM_LBUTTONDOWN, [] { return 1; });
  On(w_, WM_MOUSEMOVE, [] { return 1; });
  platform::windowing().windowRect(h_, before);
  Drag(200, 150, 260, 190);
  Drag(498, 150, 538, 150);
  platform::windowing().windowRect(h_, after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
}

#if !defined(_WIN32)
// The cursor a move leaves on the headless display (the platform call has no reader on Windows).
TEST_F(CaptionTest, BorderZonesOfAResizableWindowShowTheirResizeCursors) {
  Make(STYLE_RESIZABLE);
  _SetFocus(w_);
  const struct {
    int x, y, cursor;
  } zones[] = {
      {2, 2, platform::kCursorSizeNWSE},     {4, 150, platform::kCursorSizeWE},
      {0, 296, platform::kCursorSizeNESW},   {496, 4, platform::kCursorSizeNESW},
      {499, 150, platform::kCursorSizeWE},   {496, 299, platform::kCursorSizeNWSE},
      {250, 0, platform::kCursorSizeNS},     {250, 296, platform::kCursorSizeNS},
      {250, 150, platform::kCursorArrow},    {5, 150, platform::kCursorArrow},
      {250, 295, platform::kCursorArrow},
  };
  for (const auto& z : zones) {
    Move(250, 150);
    Move(z.x, z.y);
    EXPECT_EQ(platform::headless::display().cursorShape(), z.cursor) << z.x << "," << z.y;
  }
}
#endif

}  // namespace
}  // namespace kesto::tests
