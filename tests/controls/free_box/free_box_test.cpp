// The FreeBox's model: its making, the flowing grid by rows and by columns and its hit test, the
// item operations by position and by id with their bad input, the text copy, the iteration,
// clearing, and the image holds the items take and give back.
#include <climits>

#include "tests/controls/free_box/free_box_fixture.h"

namespace kesto::tests {
namespace {

class FreeBoxTest : public FreeBoxFixture {};

TEST_F(FreeBoxTest, IsMadeWithItsSettingsAndHiddenScrollBars) {
  const HGUI b = Box(0, 300, 200, 64, 50, FREEBOX_STYLE_BACKGROUND);
  ASSERT_NE(B(b), nullptr);
  EXPECT_EQ(ERec(b)->kind, KIND_FREEBOX);
  EXPECT_EQ(_GetId(b), 9);
  const FreeBoxRecord& r = *B(b);
  EXPECT_EQ(r.itemWidth, 64);
  EXPECT_EQ(r.itemHeight, 50);
  EXPECT_EQ(r.marginLeft, 10);
  EXPECT_EQ(r.marginTop, 10);
  EXPECT_EQ(r.gapX, 10);
  EXPECT_EQ(r.gapY, 10);
  EXPECT_EQ(r.hoverIndex, -1);
  EXPECT_EQ(r.prevHover, 0);
  EXPECT_EQ(r.dragIndex, -1);
  EXPECT_EQ(r.dragFrom, -1);
  EXPECT_EQ(r.dragTo, -1);
  EXPECT_EQ(r.backColor, 0xFFFFFFFFu);
  EXPECT_EQ(r.itemColor, 0xE63AB4E6u);
  EXPECT_EQ(r.hoverColor, 0x64646464u);
  EXPECT_EQ(_GetFreeBoxStyle(b), static_cast<unsigned>(FREEBOX_STYLE_BACKGROUND));
  EXPECT_EQ(_IsShow(_GetElement(b, 1)), 0);
  EXPECT_EQ(_IsShow(_GetElement(b, 2)), 0);
  EXPECT_EQ(_FocusEnabled(b), 0);
}

TEST_F(FreeBoxTest, SlotsFlowAlongTheRowsOrDownTheColumns) {
  const struct {
    unsigned style;
    int width, height, itemWidth, itemHeight;
    std::vector<KPOINT> slots;
  } cases[] = {
      // Three slots a row: the fourth would be at 232, and 300 < 232 + 64 + 10.
      {0, 300, 200, 64, 50, {{10, 10}, {84, 10}, {158, 10}, {10, 70}, {84, 70}}},
      // 306 = 232 + 64 + 10: the fourth fits.
      {0, 306, 200, 64, 50, {{10, 10}, {84, 10}, {158, 10}, {232, 10}, {10, 70}}},
      {FREEBOX_STYLE_COLUMNS, 300, 200, 64, 50, {{10, 10}, {10, 70}, {10, 130}, {84, 10}}},
      // A box narrower than one item still holds one a row.
      {0, 40, 400, 64, 50, {{10, 10}, {10, 70}, {10, 130}}},
  };
  for (const auto& c : cases) {
    const HGUI b = Box(static_cast<int>(c.slots.size()), c.width, c.height, c.itemWidth,
                       c.itemHeight, c.style);
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      const KPOINT s = SlotOf(b, static_cast<int>(i));
      EXPECT_EQ(s.x, c.slots[i].x) << c.width << " " << i;
      EXPECT_EQ(s.y, c.slots[i].y) << c.width << " " << i;
    }
    _DestroyHGUI(b);
  }
  // Other distances move the first slot and the steps.
  const HGUI b = Box(4);
  EXPECT_EQ(_SetFreeBoxItemDistance(b, 0, 5, 2, 3), 1);
  EXPECT_EQ(SlotOf(b, 1).x, 66);
  EXPECT_EQ(SlotOf(b, 3).x, 198);  // (300 - 0) / 66 = 4 a row
  EXPECT_EQ(SlotOf(b, 3).y, 5);
}

TEST_F(FreeBoxTest, TheHitTestFindsTheItemUnderAPointAndNoneInTheGaps) {
  const HGUI b = Box(5);
  const FreeBoxRecord* r = B(b);
  const struct {
    int x, y;
    std::int64_t index;
  } cases[] = {{10, 10, 0},  {73, 59, 0},  {74, 10, -1}, {84, 10, 1}, {157, 30, -1},
               {158, 30, 2}, {10, 70, 3},  {84, 119, 4}, {84, 120, -1}, {158, 70, -1},
               {9, 10, -1},  {10, 9, -1},  {0, 0, -1},  {299, 199, -1}};
  for (const auto& c : cases) {
    FreeBoxPoint slot{};
    EXPECT_EQ(FreeBoxHitTestPoint(r, Pt(c.x, c.y), &slot), c.index) << c.x << "," << c.y;
    if (c.index >= 0) {
      EXPECT_EQ(slot.x, SlotOf(b, static_cast<int>(c.index)).x);
      EXPECT_EQ(slot.y, SlotOf(b, static_cast<int>(c.index)).y);
    }
  }
  // Slots that overlap (negative gaps): the first in order holds the point.
  _SetFreeBoxItemDistance(b, 10, 10, -30, -20);
  EXPECT_EQ(FreeBoxHitTestPoint(r, Pt(50, 40), nullptr), 0);  // slot 1 starts at 44 too
  EXPECT_EQ(FreeBoxHitTestPoint(r, Pt(80, 40), nullptr), 1);
  // No gaps at all and a step of 0: every slot at the first place, item 0 wins.
  _SetFreeBoxItemDistance(b, 10, 10, -64, 0);
  EXPECT_EQ(FreeBoxHitTestPoint(r, Pt(20, 20), nullptr), 0);
  EXPECT_EQ(SlotOf(b, 4).x, 10);
}

TEST_F(FreeBoxTest, ItemsAreReadAndWrittenByPositionAndById) {
  const HGUI b = Box(4);
  Add(b, 2);  // a second item with id 2 at position 4
  EXPECT_EQ(_GetFreeBoxItemValue(b, 0), 10);
  EXPECT_EQ(_GetFreeBoxItemValue(b, 4), 20);
  EXPECT_EQ(_SetFreeBoxItemValue(b, 3, 77), 1);
  EXPECT_EQ(_GetFreeBoxItemValue(b, 3), 77);
  for (int outside : {-1, 5, 6, INT_MAX, INT_MIN}) {
    EXPECT_EQ(_SetFreeBoxItemValue(b, outside, 1), 0) << outside;
    EXPECT_EQ(_GetFreeBoxItemValue(b, outside), 0) << outside;
  }
  // By id: the first item with it.
  EXPECT_EQ(_SetFreeBoxItemValue1(b, 2, 5), 1);
  EXPECT_EQ(_SetFreeBoxItemValue2(b, 2, 6), 1);
  EXPECT_EQ(_SetFreeBoxItemValue3(b, 2, 7), 1);
  const FreeBoxItem* first = FreeBoxItemAt(B(b), 1);
  const FreeBoxItem* second = FreeBoxItemAt(B(b), 4);
  EXPECT_EQ(first->value1, 5);
  EXPECT_EQ(first->value2, 6);
  EXPECT_EQ(first->value3, 7);
  EXPECT_EQ(second->value1, 20);
  EXPECT_EQ(second->value2, 0);
  EXPECT_EQ(_SetFreeBoxItemValue1(b, 99, 1), 0);
  EXPECT_EQ(_SetFreeBoxItemValue2(b, 99, 1), 0);
  EXPECT_EQ(_SetFreeBoxItemValue3(b, 99, 1), 0);

  // The iteration hands out every item once, then 0, and stays there.
  EXPECT_EQ(Order(b), (std::vector<int>{1, 2, 3, 4, 2}));
  EXPECT_EQ(_NextFreeBoxItem(b), 0u);
  EXPECT_EQ(_NextFreeBoxItem(b), 0u);
  const KFREEBOXITEMREF r = _FirstFreeBoxItem(b);
  EXPECT_EQ(_GetFreeBoxItemValueEx(r), 10);
  EXPECT_EQ(_GetFreeBoxItemIdEx(r), 1);
  EXPECT_EQ(_GetFreeBoxItemValueEx(0), 0);
  EXPECT_EQ(_GetFreeBoxItemIdEx(0), 0);
  // A reference kept past its item's end names nothing.
  _ClearFreeBox(b);
  EXPECT_EQ(_GetFreeBoxItemValueEx(r), 0);
  EXPECT_EQ(_GetFreeBoxItemIdEx(r), 0);
  EXPECT_EQ(_GetFreeBoxItemIdEx(0xFFFFFFFFu), 0);
}

TEST_F(FreeBoxTest, TheTextIsCopiedWithoutATerminatorFromTheFirstItemWithThatIdAndAText) {
  const HGUI b = Box(0);
  EXPECT_EQ(_AddToFreeBox(b, KTEXT(""), 0, 0, 5), 1);
  EXPECT_EQ(_AddToFreeBox(b, KTEXT("abcdef"), 0, 0, 5), 1);
  KCHAR buffer[8] = {};
  EXPECT_EQ(_GetFreeBoxItemText(b, 5, buffer, 3), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(buffer)), u"abc");
  EXPECT_EQ(buffer[3], 0);
  EXPECT_EQ(_GetFreeBoxItemText(b, 5, buffer, 7), 1);  // the text is shorter
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(buffer)), u"abcdef");
  EXPECT_EQ(_GetFreeBoxItemText(b, 6, buffer, 7), 0);
  EXPECT_EQ(_GetFreeBoxItemText(b, 5, nullptr, 7), 0);
  KCHAR untouched[4] = {'x', 0};
  EXPECT_EQ(_GetFreeBoxItemText(b, 5, untouched, -1), 1);
  EXPECT_EQ(untouched[0], 'x');
  EXPECT_EQ(_AddToFreeBox(b, nullptr, 0, 0, 7), 0);
  EXPECT_EQ(FreeBoxCount(B(b)), 2);
}

TEST_F(FreeBoxTest, EveryOperationRefusesWhatIsNoFreeBox) {
  const HGUI plain = Element(window_, 0, 0, 10, 10);
  const HGUI bar = _SliderBar(0, 0, 50, 15, window_, 1, 0);
  KCHAR buffer[4] = {};
  for (HGUI h : {0u, window_, plain, bar, 4999u, 0xFFFFFFFFu}) {
    EXPECT_EQ(_AddToFreeBox(h, KTEXT("a"), 0, 0, 1), 0);
    EXPECT_EQ(_ClearFreeBox(h), 0);
    EXPECT_EQ(_GetFreeBoxStyle(h), 0u);
    EXPECT_EQ(_SetFreeBoxStyle(h, 1), 0);
    EXPECT_EQ(_SetFreeBoxItemDistance(h, 1, 1, 1, 1), 0);
    EXPECT_EQ(_LockFreeBoxItem(h, 1), 0);
    EXPECT_EQ(_SetFreeBoxItemValue(h, 0, 1), 0);
    EXPECT_EQ(_GetFreeBoxItemValue(h, 0), 0);
    EXPECT_EQ(_SetFreeBoxItemValue1(h, 1, 1), 0);
    EXPECT_EQ(_GetFreeBoxItemText(h, 1, buffer, 3), 0);
    EXPECT_EQ(_FirstFreeBoxItem(h), 0u);
    EXPECT_EQ(_NextFreeBoxItem(h), 0u);
  }
  EXPECT_EQ(_FreeBox(0, 0, 10, 10, 5, 5, 0, 1, 0), 0u);  // no parent
}

TEST_F(FreeBoxTest, TheStyleAndTheLockAreBitsOfOneWord) {
  const HGUI b = Box(0, 300, 200, 64, 50, FREEBOX_STYLE_ROUNDED | FREEBOX_STYLE_COLUMNS);
  EXPECT_EQ(_LockFreeBoxItem(b, 1), 1);
  EXPECT_EQ(_GetFreeBoxStyle(b), 0x31u);
  EXPECT_EQ(_LockFreeBoxItem(b, 0), 1);
  EXPECT_EQ(_GetFreeBoxStyle(b), 0x11u);
  EXPECT_EQ(_SetFreeBoxStyle(b, 0x26), 1);
  EXPECT_EQ(_GetFreeBoxStyle(b), 0x26u);
}

TEST_F(FreeBoxTest, ItemsHoldTheirImagesAndLetGoWhenClearedOrWithTheBox) {
  // Two items hold the image: it goes with the second release, from whichever side.
  const HGUI image = _CreateImage(8, 8);
  const HGUI b = Box(0);
  Add(b, 1, image);
  Add(b, 2, image);
  Add(b, 3, 4999);  // no image: the item holds nothing
  EXPECT_EQ(FreeBoxItemAt(B(b), 2)->image, 0u);
  EXPECT_EQ(_ReleaseImage(image), 1);
  EXPECT_EQ(_IsImage(image), 1);
  EXPECT_EQ(_ClearFreeBox(b), 1);
  EXPECT_EQ(FreeBoxCount(B(b)), 0);
  EXPECT_EQ(_IsImage(image), 0);

  // Held by an item and an image list: the box's end is one of the two releases.
  const HGUI kept = _CreateImage(8, 8);
  const HGUI list = _ImageList();
  Add(b, 4, kept);
  _AddImageToList(list, kept, 0, 0, 8, 8, 0);
  _DestroyHGUI(b);
  EXPECT_EQ(_IsImage(kept), 1);
  _DestroyImageList(list);
  EXPECT_EQ(_IsImage(kept), 0);
}

TEST_F(FreeBoxTest, ZeroAndAHundredThousandItemsAndSizesOfZeroAndTheLargest) {
  const HGUI empty = Box(0);
  EXPECT_EQ(_FirstFreeBoxItem(empty), 0u);
  EXPECT_EQ(FreeBoxHitTestPoint(B(empty), Pt(20, 20), nullptr), -1);
  EXPECT_EQ(_ClearFreeBox(empty), 1);
  Paint();

  const HGUI big = Box(0, 300, 200, 64, 50);
  for (int i = 0; i < 100000; ++i) _AddToFreeBox(big, KTEXT("x"), 0, i, i);
  EXPECT_EQ(FreeBoxCount(B(big)), 100000);
  EXPECT_EQ(_GetFreeBoxItemValue(big, 99999), 99999);
  EXPECT_EQ(SlotOf(big, 99999).y, 10 + 33333 * 60);
  EXPECT_EQ(_IsShow(_GetElement(big, 1)), 1);  // the content is far longer than the view
  EXPECT_EQ(_ClearFreeBox(big), 1);
  EXPECT_EQ(_IsShow(_GetElement(big, 1)), 0);
  EXPECT_EQ(ERec(big)->scrollY, 0);

  for (int size : {0, 32767}) {
    const HGUI b = Box(5, 300, 200, size, size);
    Paint();
    EXPECT_EQ(FreeBoxHitTestPoint(B(b), Pt(10, 10), nullptr), size ? 0 : -1);
    const KPOINT s = SlotOf(b, 4);
    EXPECT_EQ(s.x, size ? 10 : 10 + 4 * 10);
    _DestroyHGUI(b);
  }
  Paint();
}

}  // namespace
}  // namespace kesto::tests
