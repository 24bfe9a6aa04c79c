// The push button through real input: the click rule, the posted command after the button's own
// handling, an application callback that cancels it, Enter on the default button, the looks the
// mouse and the focus give it, focus and Tab, its caption, and parents that destroy the button
// or themselves on its command.
#include "kesto/platform/windowing.h"
#include "tests/controls/common/control_fixture.h"

namespace kesto::tests {
namespace {

constexpr int kId = 5;
constexpr int kNormal = 15, kHovered = 512, kPressed = 513, kReleased = 514, kLeft = 675;

class ButtonTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    button_ = Recorded(_Button(50, 50, 100, 30, KTEXT("OK"), page_, kId));
  }
  HGUI button_ = 0;
};

TEST_F(ButtonTest, IsAFocusableButtonElementWithARoundedHitRegion) {
  ElementRecord* e = ERec(button_);
  EXPECT_EQ(e->kind, KIND_BUTTON);
  EXPECT_EQ(_FocusEnabled(button_), 1);
  EXPECT_EQ(e->tabStop, 0);
  ASSERT_NE(e->hitRegion, nullptr);
  // GDI's rounded regions stop a pixel short of their right and bottom edges.
  auto& g = platform::rendering();
  EXPECT_TRUE(g.regionContains(e->hitRegion, 50, 15));
  EXPECT_TRUE(g.regionContains(e->hitRegion, 98, 15));
  EXPECT_TRUE(g.regionContains(e->hitRegion, 50, 28));
  EXPECT_FALSE(g.regionContains(e->hitRegion, 99, 15));
  EXPECT_FALSE(g.regionContains(e->hitRegion, 0, 0));
  EXPECT_EQ(_GetWidth(button_), 100);
  EXPECT_EQ(_GetHeight(button_), 30);
  EXPECT_EQ(_GetParent(button_), page_);
}

TEST_F(ButtonTest, OnlyAReleaseInPlaceIsAClickThatCommandsTheParent) {
  struct Case {
    const char* what;
    KPOINT press, release;
    bool command;
    unsigned buttonGets;  // what the release delivers to the button (0: nothing)
  } cases[] = {
      {"in place", {100, 65}, {100, 65}, true, WM_APP_CLICK},
      {"3 px away", {100, 65}, {103, 62}, true, WM_APP_CLICK},
      {"10 px away, still on it", {100, 65}, {110, 65}, false, WM_LBUTTONUP},
      {"pressed elsewhere", {20, 20}, {100, 65}, false, WM_LBUTTONUP},
      {"released elsewhere", {100, 65}, {20, 20}, false, 0},
  };
  for (const Case& c : cases) {
    Pause();
    MoveTo(c.press.x, c.press.y);
    ClearLog();
    Drag(window_, c.press, c.release, 2);
    Pause();  // the posted command has long arrived
    EXPECT_EQ(Commands(page_).size(), c.command ? 1u : 0u) << c.what;
    if (c.command) ExpectOneCommand(page_, button_, kId);
    const auto ups = Messages(button_, {WM_APP_CLICK, WM_LBUTTONUP});
    if (c.buttonGets)
      EXPECT_EQ(ups, std::vector<unsigned>{c.buttonGets}) << c.what;
    else
      EXPECT_TRUE(ups.empty()) << c.what;
  }
}

TEST_F(ButtonTest, TheCommandIsPostedAndArrivesAfterTheButtonAskedForItsReleasedLook) {
  int lookWhenCommanded = 0;
  std::size_t eventsBefore = 0;
  On(page_, WM_COMMAND, [&] {
    lookWhenCommanded = Look(button_);
    eventsBefore = Log().All().size();
    return 0;
  });
  Click(100, 65);
  ExpectOneCommand(page_, button_, kId);
  EXPECT_EQ(lookWhenCommanded, kReleased);
  // The click reached the button before, and nothing of the button's came after the command.
  const auto& all = Log().All();
  ASSERT_GE(eventsBefore, 1u);
  EXPECT_EQ(Log().Events(WM_APP_CLICK, button_).size(), 1u);
  for (std::size_t i = eventsBefore; i < all.size(); ++i)
    EXPECT_NE(all[i].message, static_cast<unsigned>(WM_APP_CLICK));
}

TEST_F(ButtonTest, AQuickDoubleClickCommandsTwice) {
  DoubleClick(window_, 100, 65);
  Pause();
  EXPECT_EQ(Commands(page_).size(), 2u);
  EXPECT_EQ(Messages(button_, {WM_LBUTTONDOWN, WM_APP_CLICK, WM_LBUTTONDBLCLK}),
            (std::vector<unsigned>{WM_LBUTTONDOWN, WM_APP_CLICK, WM_LBUTTONDOWN,
                                   WM_LBUTTONDBLCLK, WM_APP_CLICK}));
}

TEST_F(ButtonTest, AnApplicationCallbackAnsweringTheClickCancelsTheCommand) {
  On(button_, WM_APP_CLICK, [] { return 1; });
  Click(100, 65);
  Pause();
  EXPECT_TRUE(Commands(page_).empty());
  EXPECT_EQ(Look(button_), kPressed);  // nor did the button ask for its released look
}

TEST_F(ButtonTest, TheLookFollowsTheMouseAndTheFocus) {
  struct Step {
    const char* what;
    std::function<void()> act;
    int look, mouseState;
  } steps[] = {
      {"made", [] {}, kNormal, 0},
      {"entered", [&] { MoveTo(70, 60); }, kHovered, kHovered},
      {"moved on it", [&] { MoveTo(80, 62); }, kHovered, kHovered},
      {"pressed", [&] { Press(80, 62); }, kPressed, kHovered},
      {"released in place", [&] { Release(80, 62); }, kReleased, kHovered},
      {"left", [&] { MoveTo(20, 20); }, kLeft, kLeft},
      {"entered with the button held", [&] {
         Pause();
         Press(20, 20);
         MoveTo(70, 60);
       }, kPressed, kHovered},
      {"released after a press elsewhere", [&] { Release(70, 60); }, kReleased, kHovered},
      {"10 px on after a press", [&] {
         Pause();
         Press(70, 60);
         Release(80, 60);
         MoveTo(85, 60);
       }, kReleased, kHovered},
      {"left again", [&] { MoveTo(200, 150); }, kLeft, kLeft},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(Look(button_), s.look) << s.what;
    EXPECT_EQ(MouseState(button_), s.mouseState) << s.what;
  }
}

TEST_F(ButtonTest, APressTakesTheFocusAndLosingItRestoresTheNormalLookEvenWhileHovered) {
  const HGUI other = Recorded(_Button(50, 120, 100, 30, KTEXT("Two"), page_, 6));
  Click(100, 65);
  EXPECT_EQ(ERec(button_)->focused, 1);
  EXPECT_EQ(Rec(window_)->focusElement, button_);
  // The focus message was posted: it reached the button after the press.
  EXPECT_EQ(Messages(button_, {WM_LBUTTONDOWN, WM_SETFOCUS}),
            (std::vector<unsigned>{WM_LBUTTONDOWN, WM_SETFOCUS}));
  MoveTo(100, 66);
  ASSERT_EQ(MouseState(button_), kHovered);
  ASSERT_EQ(_SetFocus(other), 1);
  EXPECT_EQ(ERec(button_)->focused, 0);
  EXPECT_EQ(Look(button_), kNormal);
}

TEST_F(ButtonTest, TabMovesOnlyToSiblingsThatAreTabStops) {
  const HGUI second = Recorded(_Button(50, 120, 100, 30, KTEXT("Two"), page_, 6));
  const HGUI third = Recorded(_Button(160, 50, 100, 30, KTEXT("Three"), page_, 7));
  ASSERT_EQ(_SetFocus(button_), 1);
  Key(platform::kVkTab);  // buttons are no tab stops
  EXPECT_EQ(Rec(window_)->focusElement, button_);
  ERec(third)->tabStop = 1;  // as an edit would be
  ClearLog();
  Key(platform::kVkTab);
  EXPECT_EQ(Rec(window_)->focusElement, third);
  EXPECT_EQ(Look(button_), kNormal);
  EXPECT_EQ(Log().Events(WM_KILLFOCUS, button_).size(), 1u);
  EXPECT_EQ(Log().Events(WM_SETFOCUS, third).size(), 1u);
  Key(platform::kVkTab);  // round the ring, past the other buttons, back to the only tab stop
  EXPECT_EQ(Rec(window_)->focusElement, third);
  EXPECT_EQ(ERec(second)->focused, 0);
}

TEST_F(ButtonTest, EnterOnTheWindowClicksTheDefaultButtonWhileKeysGoToTheFocus) {
  const HGUI focused = Recorded(_Button(160, 50, 100, 30, KTEXT("Focus"), page_, 7));
  ASSERT_EQ(_SetDefault(button_), 1);
  ASSERT_EQ(_SetFocus(focused), 1);
  ClearLog();
  Key(platform::kVkReturn);
  ExpectOneCommand(page_, button_, kId);  // the focused button itself does nothing on Enter
  EXPECT_EQ(Look(button_), kReleased);
  EXPECT_TRUE(Log().Saw(focused, WM_KEYDOWN));
  EXPECT_FALSE(Log().Saw(button_, WM_KEYDOWN));

  // A disabled default button gets no input, so Enter does nothing; it still paints.
  _Enable(button_, 0);
  ClearLog();
  Key(platform::kVkReturn);
  EXPECT_TRUE(Commands(page_).empty());
  _Redraw(window_, 15, 0, nullptr, nullptr);
  Paint();
  EXPECT_TRUE(Log().Saw(button_, WM_APP_DRAW));

  // A default button that is gone: nothing.
  _DestroyHGUI(button_);
  Key(platform::kVkReturn);
  EXPECT_TRUE(Commands(page_).empty());
}

TEST_F(ButtonTest, ADisabledButtonLetsTheMouseThroughToWhatLiesBelow) {
  _Enable(button_, 0);
  Click(100, 65);
  Pause();
  EXPECT_TRUE(Commands(page_).empty());
  EXPECT_TRUE(Log().Saw(page_, WM_APP_CLICK));
  EXPECT_EQ(Rec(window_)->focusElement, 0u);
}

TEST_F(ButtonTest, TheCaptionIsReadAndReplacedAndMayBeNone) {
  EXPECT_EQ(TextOf(button_), u"OK");
  EXPECT_EQ(_SetText(button_, KTEXT("Install")), 1);
  EXPECT_EQ(TextOf(button_, 4), u"Ins");
  EXPECT_EQ(_SetText(button_, nullptr), 0);
  EXPECT_EQ(TextOf(button_), u"Install");

  const HGUI bare = _Button(50, 120, 100, 30, nullptr, page_, 6);
  ASSERT_NE(bare, 0u);
  EXPECT_EQ(TextOf(bare), u"<none>");  // never given storage
  _Redraw(bare, 15, 0, nullptr, nullptr);
  Paint();  // the face without a caption
  Click(100, 135);
  Pause();
  ExpectOneCommand(page_, bare, 6);
  EXPECT_EQ(_SetText(bare, KTEXT("Now")), 1);
  EXPECT_EQ(TextOf(bare), u"Now");
}

TEST_F(ButtonTest, ConstructionFailsWithoutAParentOrAStartedToolkit) {
  EXPECT_EQ(_Button(0, 0, 10, 10, KTEXT("a"), 0, 1), 0u);
  EXPECT_EQ(_Button(0, 0, 10, 10, KTEXT("a"), 4999, 1), 0u);
  _UnKesto();
  EXPECT_EQ(_Button(0, 0, 10, 10, KTEXT("a"), page_, 1), 0u);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

// The command is posted, so the button's own handling is over when the parent destroys it.
TEST_F(ButtonTest, AParentMayDestroyTheButtonOrItselfOnTheCommand) {
  ExpectDestroyOnCommandIsSafe(
      [](HGUI page) { return _Button(50, 50, 100, 30, KTEXT("OK"), page, kId); }, {100, 65});
}

}  // namespace
}  // namespace kesto::tests
