// The FreeBox's painting as its parent sees it: the item blocks and their states, a parent that
// paints an item or the background itself, the values it hands back, only whole repaints, only
// the items that show (whatever the count), and a parent that takes the box away or clears it
// while it paints.
#include "tests/controls/free_box/free_box_fixture.h"

namespace kesto::tests {
namespace {

class FreeBoxPaintTest : public FreeBoxFixture {
 protected:
  KCOLOR PixelOf(HGUI box, int x, int y) {
    const KPOINT p = At(box, x, y);
    return driver().pixel(Hwnd(window_), p.x, p.y);
  }
};

TEST_F(FreeBoxPaintTest, EachItemIsShownToTheParentWithItsPlaceStateAndValues) {
  const HGUI image = _CreateImage(4, 4);
  const HGUI b = Box(0);
  Add(b, 1, image);
  Add(b, 2);
  Add(b, 3);
  _SetFreeBoxItemValue2(b, 2, 22);
  _SetFreeBoxItemValue3(b, 2, 23);
  std::vector<KFREEBOXITEM> blocks;
  std::vector<KFREEBOXPAINT> headers;
  std::vector<std::u16string> texts;
  Hook(WM_APP_FREEBOX_DRAWITEM, [&] {
    const Event e = Latest(WM_APP_FREEBOX_DRAWITEM);
    auto* block = reinterpret_cast<KFREEBOXITEM*>(e.lParam);
    blocks.push_back(*block);
    headers.push_back(*reinterpret_cast<const KFREEBOXPAINT*>(e.wParam));
    texts.emplace_back(reinterpret_cast<const char16_t*>(block->text));
    block->value1 += 1;  // taken back after the paint
    block->value2 = 7;
    return 0;
  });
  Repaint(b);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(headers[0].box, b);
  EXPECT_EQ(headers[0].id, 9);
  EXPECT_NE(headers[0].draw, 0u);
  // Before any hover change item 0 is the one "left" (prevHover starts at 0).
  EXPECT_EQ(blocks[0].state, FREEBOX_ITEM_LEFT);
  EXPECT_EQ(blocks[1].state, FREEBOX_ITEM_NORMAL);
  EXPECT_EQ(blocks[0].image, image);
  EXPECT_EQ(blocks[1].image, 0u);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"1", u"2", u"3"}));
  EXPECT_EQ(blocks[1].value2, 22);
  EXPECT_EQ(blocks[1].value3, 23);
  EXPECT_EQ(blocks[2].x, 0);
  EXPECT_EQ(LastDrawn(3)->x, 158);
  EXPECT_EQ(FreeBoxItemAt(B(b), 1)->value1, 21);
  EXPECT_EQ(FreeBoxItemAt(B(b), 1)->value2, 7);

  blocks.clear();
  MoveTo(OnItem(b, 2));
  Repaint(b);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[2].state, FREEBOX_ITEM_HOVERED);
  EXPECT_EQ(blocks[0].state, FREEBOX_ITEM_LEFT);
  // Only a whole repaint paints.
  blocks.clear();
  _Redraw(b, 512, 0, nullptr, nullptr);
  Paint();
  EXPECT_TRUE(blocks.empty());
}

TEST_F(FreeBoxPaintTest, AParentThatAnswersPaintsTheItemOrTheBackgroundItself) {
  const HGUI b = Box(3, 300, 200, 64, 50, FREEBOX_STYLE_BACKGROUND);
  MoveTo(OnItem(b, 1));
  Repaint(b);
  EXPECT_EQ(PixelOf(b, 200, 150), 0xFFFFFFFFu);  // the background's white
  EXPECT_NE(PixelOf(b, 15, 15), 0xFFFFFFFFu);    // a tile
  EXPECT_NE(PixelOf(b, 84, 10), 0xFFFFFFFFu);    // the hovered one's fill
  EXPECT_NE(PixelOf(b, 83, 9), 0xFFFFFFFFu);     // one pixel beyond its slot

  // The parent takes over items 1 and 2 entirely (the hover fill too) and the background.
  Hook(WM_APP_FREEBOX_DRAWITEM, [&] {
    const auto* block = reinterpret_cast<const KFREEBOXITEM*>(Latest(WM_APP_FREEBOX_DRAWITEM).lParam);
    return block->id == 1 ? 0 : 1;
  });
  KRECT back{};
  Hook(WM_APP_FREEBOX_DRAWBACK, [&] {
    const Event e = Latest(WM_APP_FREEBOX_DRAWBACK);
    back = *reinterpret_cast<const KRECT*>(e.lParam);
    const auto* header = reinterpret_cast<const KFREEBOXPAINT*>(e.wParam);
    _FillRect(header->draw, &back, 0xFF102030);
    return 1;
  });
  Repaint(b);
  EXPECT_EQ(back.right, 300);
  EXPECT_EQ(back.bottom, 200);
  EXPECT_EQ(PixelOf(b, 200, 150), 0xFF102030u);
  EXPECT_EQ(PixelOf(b, 100, 30), 0xFF102030u);  // item 2: nothing of the box's own
  EXPECT_EQ(PixelOf(b, 83, 9), 0xFF102030u);
  EXPECT_NE(PixelOf(b, 15, 15), 0xFF102030u);   // item 1 still the box's

  // Without the background style there is neither the question nor the fill.
  ClearLog();
  _SetFreeBoxStyle(b, 0);
  Repaint(b);
  EXPECT_EQ(Count(WM_APP_FREEBOX_DRAWBACK), 0u);
}

TEST_F(FreeBoxPaintTest, ARepaintVisitsOnlyTheItemsThatShowWhateverTheirCount) {
  const HGUI b = Box(0, 300, 200, 64, 50);
  for (int i = 1; i <= 100000; ++i) _AddToFreeBox(b, KTEXT("x"), 0, 0, i);
  Repaint(b);
  ForgetDrawn();
  Repaint(b);
  // Three a row, four rows show (a part of the fourth); a row of margin either side at most.
  EXPECT_GE(drawn().size(), 12u);
  EXPECT_LE(drawn().size(), 18u);
  EXPECT_EQ(drawn().front().id, 1);
  // Half way down the view shows the items there, and only those.
  const HGUI bar = _GetElement(b, 1);
  _SendMessage(bar, WM_APP_SCROLL, 0, 100);
  ForgetDrawn();
  Repaint(b);
  ASSERT_FALSE(drawn().empty());
  EXPECT_LE(drawn().size(), 18u);
  const int row = (-ERec(b)->scrollY - 10) / 60;  // the row at the top of the view
  EXPECT_GT(row, 1000);
  for (const Drawn& d : drawn()) {
    EXPECT_GT(d.y + 50, 0) << d.id;
    EXPECT_LT(d.y, 200) << d.id;
    EXPECT_GE(d.id, row * 3 + 1) << d.id;
    EXPECT_LE(d.id, (row + 4) * 3) << d.id;
  }
}

TEST_F(FreeBoxPaintTest, AParentThatDestroysOrClearsTheBoxWhileItPaintsEndsThePaint) {
  for (bool destroy : {true, false}) {
    const HGUI image = _CreateImage(4, 4);
    const HGUI b = Box(0);
    for (int i = 1; i <= 6; ++i) Add(b, i, image);
    _ReleaseImage(image);
    int seen = 0;
    Hook(WM_APP_FREEBOX_DRAWITEM, [&] {
      if (++seen == 2) destroy ? _DestroyHGUI(b) : _ClearFreeBox(b);
      return 0;
    });
    Repaint(b);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(_IsElement(b), destroy ? 0 : 1);
    EXPECT_EQ(_IsImage(image), 0);
    Hook(WM_APP_FREEBOX_DRAWITEM);
    Repaint(b);
    if (!destroy) _DestroyHGUI(b);
  }
}

}  // namespace
}  // namespace kesto::tests
