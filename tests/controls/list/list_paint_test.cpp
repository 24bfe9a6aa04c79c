// What the List paints, read back from the window's pixels on either backend: the selection tint,
// the hovered column's separator, the grey separators and the corner between both scroll bars,
// the pinned column that stays while the others scroll under it, the hovered pager button, the
// ghost of a column being moved, nothing at all for a repaint of another reason, and the last of
// 100,000 rows where the vertical bar's end puts it.
#include "tests/controls/list/list_ui_fixture.h"

namespace kesto::tests {
namespace {

class ListPaintTest : public ListUiTest {
 protected:
  static constexpr KCOLOR kTheme = 0xFF3070C0;

  void SetUp() override {
    ListUiTest::SetUp();
    _SetThemeColor(kTheme);
    Repaint();
  }
  void Repaint() {
    _Redraw(window_, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
  }
  // A pixel of the list, RGB only.
  std::uint32_t Pixel(int x, int y) {
    const KPOINT p = At(x, y);
    return driver().pixel(Hwnd(window_), p.x, p.y) & 0xFFFFFF;
  }
  Picture Shot() {
    Picture picture;
    EXPECT_TRUE(driver().capture(Hwnd(window_), picture));
    return picture;
  }
  // Whether two shots agree over a rectangle of the list.
  bool Same(const Picture& a, const Picture& b, KRECT r) {
    const KPOINT o = At(0, 0);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (a.at(o.x + x, o.y + y) != b.at(o.x + x, o.y + y)) return false;
    return true;
  }
  static bool Near(std::uint32_t got, std::uint32_t want, int tolerance = 3) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int g = static_cast<int>((got >> shift) & 0xFF),
                w = static_cast<int>((want >> shift) & 0xFF);
      if (g - w > tolerance || w - g > tolerance) return false;
    }
    return true;
  }
  // The theme colour at alpha 0x50 over white.
  static std::uint32_t Tint() {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const std::uint32_t t = (kTheme >> shift) & 0xFF;
      out |= ((t * 0x50 + 0xFF * (0xFF - 0x50) + 127) / 0xFF) << shift;
    }
    return out;
  }
};

TEST_F(ListPaintTest, ASelectedRowIsTintedWithTheThemeColour) {
  EXPECT_EQ(Pixel(230, 28 + 22 + 11), 0xFFFFFFu);  // row 1, right of c2's text
  _SelListItem(list_, 1, 1);
  Repaint();
  EXPECT_TRUE(Near(Pixel(230, 28 + 22 + 11), Tint())) << std::hex << Pixel(230, 61);
  EXPECT_TRUE(Near(Pixel(60, 28 + 22 + 11), Tint()));  // the pinned column too
  EXPECT_EQ(Pixel(230, 28 + 2 * 22 + 11), 0xFFFFFFu);  // row 2 is not
}

TEST_F(ListPaintTest, TheHoveredColumnHasAYellowSeparatorAndTheOthersGreyOnes) {
  EXPECT_EQ(Pixel(160, 5), 0x828282u);
  EXPECT_EQ(Pixel(80, 5), 0x828282u);
  MoveOn(200, 10);
  Paint();
  EXPECT_EQ(Pixel(159, 5), 0xFFFF00u);
  EXPECT_EQ(Pixel(160, 5), 0xFFFF00u);
  EXPECT_EQ(Pixel(80, 5), 0x828282u);
  EXPECT_EQ(Pixel(240, 5), 0x828282u);
  // The pinned column's separator is its last pixel column.
  MoveOn(40, 10);
  Paint();
  EXPECT_EQ(Pixel(79, 5), 0xFFFF00u);
  EXPECT_EQ(Pixel(159, 5), 0x828282u);
}

TEST_F(ListPaintTest, BothScrollBarsLeaveAGreyCornerAndThePinnedColumnStaysWhileTheRestScroll) {
  ASSERT_EQ(ERec(L()->hScrollBar)->visible, 1);
  ASSERT_EQ(ERec(L()->vScrollBar)->visible, 1);
  EXPECT_EQ(Pixel(kW - 8, kH - 8), 0xE6E6E6u);
  const Picture before = Shot();
  _SendMessage(L()->hScrollBar, WM_APP_SCROLL, 300, 0);
  ASSERT_LT(L()->element.scrollX, 0);
  Paint();
  const Picture after = Shot();
  EXPECT_TRUE(Same(before, after, {0, 0, 80, kH - 17}));     // the pinned column
  EXPECT_FALSE(Same(before, after, {80, 0, 280, kH - 17}));  // the scrolled ones moved

  // Without the vertical bar there is no corner.
  _DestroyHGUI(list_);
  list_ = Make(page_, 10, 10, 2);
  ASSERT_EQ(ERec(L()->vScrollBar)->visible, 0);
  Repaint();
  EXPECT_NE(Pixel(kW - 8, kH - 8), 0xE6E6E6u);
}

TEST_F(ListPaintTest, TheHoveredPagerButtonIsDarkened) {
  const std::uint32_t plain = Pixel(10, kH - 4);
  MoveOn(10, kH - 4);
  Paint();
  const std::uint32_t hot = Pixel(10, kH - 4);
  EXPECT_NE(hot, plain);
  for (int shift = 0; shift < 24; shift += 8)
    EXPECT_LE((hot >> shift) & 0xFF, (plain >> shift) & 0xFF);
  EXPECT_EQ(Pixel(160, kH - 4), plain);  // the strip's gradient runs downwards
  MoveOn(160, kH - 4);
  Paint();
  EXPECT_EQ(Pixel(10, kH - 4), plain);
  EXPECT_EQ(Pixel(160, kH - 4), hot);
}

TEST_F(ListPaintTest, WithoutThePagerNoStripIsPaintedAndTheRowsShowThere) {
  EXPECT_NE(Pixel(60, kH - 4), 0xFFFFFFu);  // the strip's gradient
  _EnableListPage(list_, 0);
  Repaint();
  EXPECT_EQ(Pixel(60, kH - 4), 0xFFFFFFu);  // row 7's first cell, right of its text
}

TEST_F(ListPaintTest, AMovedColumnsGhostFollowsTheCursor) {
  const Picture before = Shot();
  MoveOn(100, 10);
  HoldOn(100, 10);
  DragTo(130, 10);
  Ticks();
  ASSERT_EQ(L()->dropColumn, 1);
  Paint();
  const Picture during = Shot();
  // The ghost lies over {110, 0, 190, 28}: its left part covers c1's title, its right part c2's.
  EXPECT_FALSE(Same(before, during, {185, 2, 189, 26}));
  EXPECT_TRUE(Same(before, during, {195, 2, 235, 26}));
  ReleaseOn(130, 10);
  Ticks();
  Paint();
  EXPECT_TRUE(Same(before, Shot(), {81, 0, 280, 26}));
}

TEST_F(ListPaintTest, ARepaintOfAnotherReasonDrawsNothing) {
  const std::uint32_t page = Pixel(-5, 50);  // the page beside the list
  ASSERT_EQ(Pixel(230, 61), 0xFFFFFFu);
  _Redraw(list_, WM_MOUSEMOVE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(Pixel(230, 61), page);
  EXPECT_EQ(Pixel(60, 10), page);
}

TEST_F(ListPaintTest, TheLastOf100000RowsShowsAtTheEndOfTheVerticalBar) {
  _DestroyHGUI(list_);
  list_ = _List(10, 10, kW, kH, page_, kListId);
  _AddColumnToList(list_, K("c0").data(), 160);
  _AddColumnToList(list_, K("c1").data(), 100);
  char text[16];
  for (int r = 0; r < 100000; ++r) {
    std::snprintf(text, sizeof text, "r%d", r);
    _AddItemToList(list_, K(text).data(), 0, r);
  }
  _SelListItem(list_, 99999, 1);
  _SendMessage(L()->vScrollBar, WM_APP_SCROLL, 1000, 0);
  Repaint();
  // The rows end 16 pixels above the bottom, where the pager's strip begins.
  EXPECT_EQ(L()->element.scrollY, -(100000 * 22 - (kH - 28 - 16)));
  EXPECT_TRUE(Near(Pixel(220, kH - 16 - 11), Tint()));
  EXPECT_EQ(Pixel(220, kH - 16 - 22 - 11), 0xFFFFFFu);
}

}  // namespace
}  // namespace kesto::tests
