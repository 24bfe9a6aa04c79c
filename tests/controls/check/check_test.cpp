// The check box through real input: a click toggles it and tells the parent at once, with the
// new state readable; hovering changes only its frame; its caption, font size and state words;
// and parents that destroy the box or themselves on its command.
#include <climits>

#include "kesto/controls/check/check.h"
#include "kesto/controls/check/check_tick.h"
#include "tests/controls/common/control_fixture.h"

namespace kesto::tests {
namespace {

constexpr int kId = 7;

class CheckTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    check_ = Recorded(_Check(40, 40, 150, 22, KTEXT("Desktop shortcut"), page_, kId, 5));
  }
  HGUI check_ = 0;
};

TEST_F(CheckTest, ANonzeroCheckedArgumentChecksItAndEachClickTogglesThenCommands) {
  EXPECT_EQ(_IsChecked(check_), 1);
  EXPECT_EQ(_FocusEnabled(check_), 1);
  std::vector<int> seen;
  On(page_, WM_COMMAND, [&] {
    seen.push_back(_IsChecked(check_));
    return 0;
  });
  Click(50, 50);
  ExpectOneCommand(page_, check_, kId);
  Pause();
  Click(120, 55);  // on the caption too
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  EXPECT_EQ(_IsChecked(check_), 1);
  // Delivered at once: the command follows the click with nothing in between.
  const auto sequence = Messages(0, {WM_APP_CLICK, WM_COMMAND});
  EXPECT_EQ(sequence, (std::vector<unsigned>{WM_APP_CLICK, WM_COMMAND, WM_APP_CLICK, WM_COMMAND}));

  const HGUI plain = Recorded(_Check(40, 100, 150, 22, KTEXT("Quick Launch"), page_, 8, 0));
  EXPECT_EQ(_IsChecked(plain), 0);
}

TEST_F(CheckTest, TheCommandCannotOutrunTheToggleNorComeWithoutAClick) {
  // Released 10 px away: no click, no toggle.
  Drag(window_, {50, 50}, {60, 50}, 2);
  EXPECT_EQ(_IsChecked(check_), 1);
  EXPECT_TRUE(Commands(page_).empty());
  // An application callback that takes the click keeps the box as it is and the parent unaware.
  Pause();
  On(check_, WM_APP_CLICK, [] { return 1; });
  Click(50, 50);
  EXPECT_EQ(_IsChecked(check_), 1);
  EXPECT_TRUE(Commands(page_).empty());
}

TEST_F(CheckTest, HoverRepaintsTheWholeBoxAndAPressTakesTheFocus) {
  MoveTo(50, 50);
  EXPECT_EQ(MouseState(check_), 512);
  EXPECT_EQ(Look(check_), 15);
  Press(50, 50);
  EXPECT_EQ(Rec(window_)->focusElement, check_);
  Release(50, 50);
  MoveTo(250, 150);
  EXPECT_EQ(MouseState(check_), 675);
  EXPECT_EQ(Look(check_), 15);
  // Only the whole-box reason draws: under any other the page shows through.
  const KCOLOR box = 0xFFFFFFFF, page = _GetThemeColor() | 0xFF000000;
  Paint();
  EXPECT_EQ(driver().pixel(Hwnd(window_), 55, 55), box);
  _Redraw(check_, 512, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(driver().pixel(Hwnd(window_), 55, 55), page);
  _Redraw(check_, 15, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(driver().pixel(Hwnd(window_), 55, 55), box);
}

TEST_F(CheckTest, TheCaptionIsReadButNotReplacedAndMayBeNone) {
  EXPECT_EQ(TextOf(check_), u"Desktop shortcut");
  EXPECT_EQ(TextOf(check_, 8), u"Desktop");
  EXPECT_EQ(_SetText(check_, KTEXT("Other")), 0);
  EXPECT_EQ(TextOf(check_), u"Desktop shortcut");
  const HGUI bare = _Check(40, 100, 150, 22, nullptr, page_, 8, 1);
  ASSERT_NE(bare, 0u);
  EXPECT_EQ(TextOf(bare), u"");  // a caption without storage reads as empty
  _Redraw(bare, 15, 0, nullptr, nullptr);
  Paint();
  Click(45, 105);
  EXPECT_EQ(_IsChecked(bare), 0);
}

TEST_F(CheckTest, TheCaptionSizeAndTheStateWordsAreSetWithoutRepainting) {
  Paint();
  const auto* record = reinterpret_cast<const CheckRecord*>(ERec(check_));
  EXPECT_EQ(record->boxSize, 18);
  EXPECT_EQ(record->fontSize, 0);
  EXPECT_EQ(_SetCheckFontSize(check_, 16), 1);
  EXPECT_EQ(record->fontSize, 16);
  EXPECT_EQ(_SetCheckFontSize(page_, 16), 0);
  EXPECT_EQ(_SetCheckFontSize(window_, 16), 0);
  EXPECT_EQ(_SetCheckFontSize(0, 16), 0);
  EXPECT_EQ(Rec(window_)->redrawPending, 0);
  EXPECT_EQ(_CheckElement(check_, 0), 1);
  EXPECT_EQ(_IsChecked(check_), 0);
  EXPECT_EQ(Rec(window_)->redrawPending, 0);
  EXPECT_EQ(_CheckElement(check_, 3), 1);
  Click(50, 50);
  EXPECT_EQ(_IsChecked(check_), 0);
}

TEST_F(CheckTest, TheTickIsTheGreyPictureOfItsTable) {
  EXPECT_EQ(TickPixel(0, 0), 0x00FFFFFFu);
  EXPECT_EQ(TickPixel(10, 1), 0xFFCDCDCDu);
  EXPECT_EQ(TickPixel(11, 1), 0xFF747474u);
  EXPECT_EQ(TickPixel(1, 5), 0xFFAFAFAFu);
  EXPECT_EQ(TickPixel(4, 5), 0x00FFFFFFu);
  EXPECT_EQ(TickPixel(6, 10), 0xFFF5F5F5u);
  EXPECT_EQ(TickPixel(12, 12), 0x00FFFFFFu);
  int opaque = 0;
  for (int y = 0; y < kTickSize; ++y)
    for (int x = 0; x < kTickSize; ++x) opaque += TickPixel(x, y) >> 24 == 0xFF;
  EXPECT_EQ(opaque, 2 + 3 + 4 + 4 + 8 + 8 + 6 + 6 + 4 + 3);
}

// The command is delivered inside the box's own handling of the click.
TEST_F(CheckTest, AParentMayDestroyTheBoxOrItselfOnTheCommand) {
  ExpectDestroyOnCommandIsSafe(
      [](HGUI page) { return _Check(40, 40, 150, 22, KTEXT("Desktop"), page, kId, 0); },
      {50, 50});
}

TEST_F(CheckTest, TheTickIsDrawnAtAnyOffsetTheApplicationSets) {
  // The application's paint callback moves the surface's offsets far out before the box paints
  // its tick on the same surface: the tick's place saturates (the sanitizers check).
  for (const int offset : {INT_MAX - 1, INT_MAX, INT_MIN, INT_MIN + 1}) {
    On(check_, WM_APP_DRAW, [&] {
      const HGUI draw = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
      _SetOffsetX(draw, offset);
      _SetOffsetY(draw, offset);
      return 0;
    });
    _Redraw(check_, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
  }
  EXPECT_EQ(_IsChecked(check_), 1);
}

}  // namespace
}  // namespace kesto::tests
