// Input: the hit test, clicks and double clicks from presses and releases, focus on press and
// by Tab, Enter, keys and the wheel, and callbacks that destroy what they belong to.
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

class InputTest : public UiTest {
 protected:
  // A window with one element at (50, 50, 100 x 100), both recording.
  void SetUp() override {
    UiTest::SetUp();
    w_ = Window(300, 200);
    e_ = Element(w_, 50, 50, 100, 100);
    h_ = Hwnd(w_);
    driver().runUntilIdle();
    ClearLog();
  }
  void Press(int x, int y, int button = 0) { tests::Press(w_, x, y, button); }
  void Release(int x, int y, int button = 0) { tests::Release(w_, x, y, button); }
  void Key(int vk) { KeyDown(w_, vk); }
  std::vector<unsigned> Buttons(HGUI self) {
    return Messages(self, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_APP_CLICK,
                           WM_RBUTTONDOWN, WM_RBUTTONUP, WM_APP_RCLICK});
  }
  HGUI Hit(int x, int y, std::int32_t out[2]) {
    return _GetMouseMove(Rec(w_), static_cast<std::uint32_t>((y << 16) | x), out);
  }

  HGUI w_ = 0, e_ = 0;
  KHWND h_ = 0;
};

TEST_F(InputTest, HitTestSkipsDisabledElementsAndHonoursPenetrationAndScrolling) {
  const HGUI top = Element(e_, 10, 10, 50, 50);
  const HGUI child = Element(top, 5, 5, 10, 10);
  std::int32_t local[2] = {};
  EXPECT_EQ(Hit(50 + 10 + 5 + 2, 50 + 10 + 5 + 3, local), child);
  EXPECT_EQ(local[0], 2);
  EXPECT_EQ(local[1], 3);
  _SetMousePenet(top, 1);  // never hit itself, its children are
  EXPECT_EQ(Hit(50 + 10 + 5 + 2, 50 + 10 + 5 + 3, local), child);
  EXPECT_EQ(Hit(50 + 10 + 30, 50 + 10 + 30, local), e_);
  _SetMousePenet(top, 2);  // children are not searched
  EXPECT_EQ(Hit(50 + 10 + 5 + 2, 50 + 10 + 5 + 3, local), top);
  _SetMousePenet(top, 0);
  _Enable(top, 0);  // a disabled element lets the mouse through
  EXPECT_EQ(Hit(50 + 10 + 5 + 2, 50 + 10 + 5 + 3, local), e_);
  _Enable(e_, 0);
  EXPECT_EQ(Hit(60, 60, local), 0u);
  _Enable(e_, 1);
  _SetV_SliderPos(w_, -30);
  EXPECT_EQ(Hit(60, 25, local), e_);
  EXPECT_EQ(local[1], 5);
  EXPECT_EQ(_GetMouseMove(nullptr, 0, local), 0u);

  // Presses follow the hit test.
  _SetV_SliderPos(w_, 0);
  Press(70, 70);
  EXPECT_EQ(Events(WM_LBUTTONDOWN).at(0).self, e_);
  EXPECT_EQ(Events(WM_LBUTTONDOWN).at(0).lParam, Pt(20, 20));
}

TEST_F(InputTest, AReleaseNearThePressWithinTheIntervalIsAClickInsteadOfAButtonUp) {
  struct Case {
    int dx, dy;
    unsigned holdMs;
    unsigned expected;
  } cases[] = {
      {0, 0, 0, WM_APP_CLICK},    {3, 3, 0, WM_APP_CLICK},    {-4, -4, 0, WM_APP_CLICK},
      {4, 0, 0, WM_LBUTTONUP},    {0, -5, 0, WM_LBUTTONUP},   {0, 0, 499, WM_APP_CLICK},
      {0, 0, 510, WM_LBUTTONUP},
  };
  for (const Case& c : cases) {
    driver().advance(1000);  // well apart from the previous case
    ClearLog();
    Press(100, 100);
    if (c.holdMs) driver().advance(c.holdMs);
    Release(100 + c.dx, 100 + c.dy);
    EXPECT_EQ(Buttons(e_), (std::vector<unsigned>{WM_LBUTTONDOWN, c.expected}))
        << c.dx << "," << c.dy << " after " << c.holdMs;
  }
  // The right button makes right clicks the same way; its release reaches the window.
  driver().advance(1000);
  ClearLog();
  Press(10, 10, 1);
  Release(11, 11, 1);
  EXPECT_EQ(Buttons(w_), (std::vector<unsigned>{WM_RBUTTONDOWN, WM_APP_RCLICK}));
}

TEST_F(InputTest, AQuickDoubleClickGivesPressClickPressDoubleClickClick) {
  Press(100, 100);
  Release(100, 100);
  Press(101, 101);
  Release(101, 101);
  EXPECT_EQ(Buttons(e_), (std::vector<unsigned>{WM_LBUTTONDOWN, WM_APP_CLICK, WM_LBUTTONDOWN,
                                                WM_LBUTTONDBLCLK, WM_APP_CLICK}));
  // Too far apart, or too late: no double click.
  driver().advance(1000);
  ClearLog();
  Press(100, 100);
  Release(100, 100);
  Press(110, 100);
  Release(110, 100);
  driver().advance(600);
  Press(110, 100);
  EXPECT_EQ(Messages(e_, {WM_LBUTTONDBLCLK}).size(), 0u);
}

TEST_F(InputTest, FocusMovesOnPressOnlyToElementsThatTakeIt) {
  const HGUI other = Element(w_, 200, 50, 50, 50);
  Element(w_, 200, 120, 50, 50);  // takes no focus
  _EnableFocus(e_, 1);
  _EnableFocus(other, 1);
  Press(60, 60);
  Release(60, 60);
  EXPECT_EQ(Rec(w_)->focusElement, e_);
  // The focus messages are posted: they arrive after the press.
  EXPECT_EQ(Messages(e_, {WM_LBUTTONDOWN, WM_SETFOCUS}),
            (std::vector<unsigned>{WM_LBUTTONDOWN, WM_SETFOCUS}));
  driver().advance(1000);
  Press(10, 180);   // the background
  Press(210, 130);  // an element without focus
  EXPECT_EQ(Rec(w_)->focusElement, e_);
  Press(210, 60);
  EXPECT_EQ(Rec(w_)->focusElement, other);
  EXPECT_EQ(ERec(e_)->focused, 0);
  EXPECT_EQ(Messages(e_, {WM_KILLFOCUS}).size(), 1u);
}

TEST_F(InputTest, TabMovesForwardAmongTheFocusedElementsSiblingsOnly) {
  const HGUI a = Element(w_, 0, 0, 10, 10);
  const HGUI skipped = Element(w_, 20, 0, 10, 10);  // takes focus but no Tab stop
  const HGUI b = Element(w_, 40, 0, 10, 10);
  const HGUI nephew = Element(e_, 0, 0, 10, 10);
  for (HGUI h : {a, skipped, b, nephew, e_}) _EnableFocus(h, 1);
  for (HGUI h : {a, b, nephew, e_}) ERec(h)->tabStop = 1;
  _SetFocus(a);
  Key(platform::kVkTab);
  EXPECT_EQ(Rec(w_)->focusElement, b);
  Key(platform::kVkTab);
  EXPECT_EQ(Rec(w_)->focusElement, e_);  // around the ring, past the window's first child
  _Enable(a, 0);
  Key(platform::kVkTab);
  EXPECT_EQ(Rec(w_)->focusElement, b);
  // A focused element that answers the key keeps the focus.
  On(b, WM_KEYDOWN, [] { return 1; });
  Key(platform::kVkTab);
  EXPECT_EQ(Rec(w_)->focusElement, b);
  // Alone among its siblings, the focus stays.
  _SetFocus(nephew);
  Key(platform::kVkTab);
  EXPECT_EQ(Rec(w_)->focusElement, nephew);
}

TEST_F(InputTest, EnterReachesTheDefaultElementAndTheFocusedElement) {
  const HGUI def = Element(w_, 0, 0, 10, 10);
  _EnableFocus(e_, 1);
  _SetFocus(e_);
  EXPECT_EQ(_SetDefault(def), 1);
  Key(platform::kVkReturn);
  ASSERT_EQ(Events(WM_APP_DEFAULT).size(), 1u);
  EXPECT_EQ(Events(WM_APP_DEFAULT)[0].self, def);
  EXPECT_EQ(Events(WM_APP_DEFAULT)[0].wParam, 13u);
  EXPECT_EQ(Messages(e_, {WM_KEYDOWN}).size(), 1u);
  // Without a focus element keys go to the window; the focused element's destruction clears it.
  _DestroyHGUI(e_);
  ClearLog();
  Key(platform::kVkReturn);
  EXPECT_EQ(Messages(def, {WM_APP_DEFAULT}).size(), 1u);
  EXPECT_EQ(Messages(w_, {WM_KEYDOWN}).size(), 1u);
  driver().character(h_, u'x');
  driver().runUntilIdle();
  std::size_t typed = 0;  // Enter may also have typed a carriage return
  for (const Event& e : Events(WM_CHAR)) typed += e.self == w_ && e.wParam == u'x';
  EXPECT_EQ(typed, 1u);
}

TEST_F(InputTest, HoverAndTheWheelGoToTheElementUnderTheCursor) {
  driver().mouseMove(h_, 10, 10);
  driver().mouseMove(h_, 60, 60);
  driver().runUntilIdle();
  EXPECT_EQ(Rec(w_)->hoverElement, e_);
  EXPECT_EQ(Messages(w_, {WM_MOUSELEAVE}).size(), 1u);  // from the background onto an element
  EXPECT_EQ(Events(WM_MOUSEMOVE).back().lParam, Pt(10, 10));
  driver().wheel(h_, 60, 60, 120);
  driver().runUntilIdle();
  ASSERT_EQ(Events(WM_MOUSEWHEEL).size(), 1u);
  EXPECT_EQ(Events(WM_MOUSEWHEEL)[0].self, e_);
  // Screen coordinates: the window lies at (100, 100).
  EXPECT_EQ(Events(WM_MOUSEWHEEL)[0].lParam & 0xFFFF, 160);
  driver().mouseMove(h_, 10, 10);
  driver().runUntilIdle();
  EXPECT_EQ(Messages(e_, {WM_MOUSELEAVE}).size(), 1u);
  EXPECT_EQ(Rec(w_)->hoverElement, 0u);
}

// ASan proves that nothing is touched after the callback destroyed its owner.
TEST_F(InputTest, CallbacksMayDestroyTheirElementOrWindowDuringAnyMessage) {
  const unsigned messages[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_APP_CLICK, WM_MOUSELEAVE,
                               WM_KEYDOWN,   WM_SETFOCUS,    WM_APP_DRAW};
  for (bool window : {false, true}) {
    for (unsigned message : messages) {
      const HGUI w = Window(300, 200);
      const HGUI e = Element(w, 50, 50, 100, 100);
      _EnableFocus(e, 1);
      const KHWND h = Hwnd(w);
      _SetFocus(w);  // keys go to the platform's focus window
      const HGUI victim = window ? w : e;
      On(e, message, [victim] { return _DestroyHGUI(victim) - 1; });
      driver().mouseMove(h, 60, 60);
      driver().runUntilIdle();
      if (_IsElement(e)) _SetFocus(e);
      driver().keyDown(h, 'A');
      driver().mouseDown(h, 60, 60);
      driver().runUntilIdle();
      driver().mouseUp(h, 60, 60);
      driver().mouseMove(h, 5, 5);
      driver().runUntilIdle();
      if (_IsElement(e)) _Redraw(e, REDRAW_WHOLE, 0, nullptr, nullptr);
      driver().advance(30);
      EXPECT_EQ(_IsElement(e), 0) << message << (window ? " window" : " element");
      if (_IsWindow(w)) _DestroyHGUI(w);
      driver().runUntilIdle();
    }
  }
}

}  // namespace
}  // namespace kesto::tests
