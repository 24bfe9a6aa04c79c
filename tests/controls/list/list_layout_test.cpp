// The List's scroll bars: where adding columns, adding rows, clearing, the end of a column
// resize and a new size put them, and the ranges they give them. The list is 300 x 200 with the
// pager shown (the horizontal bar then starts 200 pixels from the left), a header of 28 and rows
// of 22 pixels.
#include "tests/controls/list/list_model_fixture.h"

namespace kesto::tests {
namespace {

class ListLayoutTest : public ListModelTest {
 protected:
  void AddRows(int n) {
    for (int i = 0; i < n; ++i) ASSERT_NE(_AddItemToList(list_, KTEXT("row"), 0, i), 0);
  }
  void AddColumn(int width) { ASSERT_EQ(_AddColumnToList(list_, KTEXT("col"), width), 1); }

  struct Bar {
    int visible, range;
    KRECT rect;
  };
  static Bar Of(const SliderRecord* s) { return {s->element.visible, s->maxPos, Rect(s)}; }
  void Expect(const SliderRecord* s, const Bar& want, const char* which) {
    SCOPED_TRACE(which);
    const Bar got = Of(s);
    EXPECT_EQ(got.visible, want.visible);
    EXPECT_EQ(got.range, want.range);
    EXPECT_EQ(got.rect, want.rect);
  }
  void ExpectBars(const Bar& h, const Bar& v) {
    Expect(HBar(), h, "horizontal");
    Expect(VBar(), v, "vertical");
  }
  // The layout that ends a column resize, after the user gave column 0 a new width.
  void ResizeFirstColumn(int width) {
    ListColumn* c = ListColumnAt(L(), 0);
    L()->totalColumnWidth += width - c->width;
    c->width = width;
    ListLayoutAfterResize(list_);
  }

  static constexpr KRECT kVFull{284, 0, 300, 200}, kVShort{284, 0, 300, 184};
  static constexpr KRECT kHBeside{200, 184, 284, 200}, kHToEdge{200, 184, 300, 200};
};

TEST_F(ListLayoutTest, RowsThenColumns) {
  AddColumn(100);
  AddRows(7);  // 154 pixels in the 156 above the pager
  ExpectBars({0, 0, {0, 184, 300, 200}}, {0, 0, kVFull});
  AddRows(1);  // 176
  ExpectBars({0, 0, {0, 184, 300, 200}}, {1, 20, kVFull});
  AddRows(1);  // 198
  EXPECT_EQ(VBar()->maxPos, 42);
  AddColumn(184);  // 284 fits beside the vertical bar
  ExpectBars({0, 0, {0, 184, 300, 200}}, {1, 42, kVFull});
  AddColumn(6);  // 290: the horizontal bar appears beside the pager and the vertical bar
  ExpectBars({1, 6, kHBeside}, {1, 9 * 22 + 28 - 200 + 16, kVShort});
  AddColumn(10);
  ExpectBars({1, 16, kHBeside}, {1, 42, kVShort});
}

TEST_F(ListLayoutTest, ColumnsThenRows) {
  AddColumn(400);
  ExpectBars({1, 100, kHToEdge}, {0, 0, kVFull});
  AddRows(7);
  ExpectBars({1, 100, kHToEdge}, {0, 0, kVFull});
  AddRows(1);  // the vertical bar appears and shortens; the horizontal one makes room for it
  ExpectBars({1, 400 - 300 + 16, kHBeside}, {1, 20, kVShort});
  AddRows(1);
  ExpectBars({1, 116, kHBeside}, {1, 42, kVShort});
}

TEST_F(ListLayoutTest, WithoutThePagerRowsUseTheBottomStrip) {
  ASSERT_EQ(_EnableListPage(list_, 0), 1);
  AddColumn(100);
  AddRows(7);  // 154 of 172
  EXPECT_EQ(VBar()->element.visible, 0);
  AddRows(1);  // 176
  ExpectBars({0, 0, {0, 184, 300, 200}}, {1, 4, kVFull});
  AddColumn(400);  // the horizontal bar starts at the left edge
  ExpectBars({1, 500 - 284, {0, 184, 284, 200}}, {1, 8 * 22 + 28 - 200 + 16, kVShort});
}

TEST_F(ListLayoutTest, ARowAddedAfterTheHorizontalBarWentAwayGivesTheVerticalOneItsHeightBack) {
  AddColumn(400);
  AddRows(8);
  ASSERT_EQ(Rect(VBar()), kVShort);
  ERec(L()->hScrollBar)->visible = 0;  // as the end of a resize hides it
  AddRows(1);
  Expect(VBar(), {1, 9 * 22 - 156, kVFull}, "vertical");
}

TEST_F(ListLayoutTest, AListLowerThanItsHeaderShowsTheVerticalBarForAnyRow) {
  ASSERT_EQ(_SetPos(list_, 0, 0, 0, 300, 20, 0x2), 1);
  AddRows(1);
  EXPECT_EQ(VBar()->element.visible, 1);
  EXPECT_EQ(VBar()->maxPos, 22 - (20 - 28 - 16));
}

TEST_F(ListLayoutTest, ClearingScrollsToTheTopHidesTheVerticalBarAndPullsBackTheHorizontalOffset) {
  AddColumn(400);
  AddRows(9);
  L()->element.scrollY = -30;
  L()->element.scrollX = -110;  // further than the 100 the columns exceed the list by
  ASSERT_EQ(_ClearList(list_), 1);
  EXPECT_EQ(L()->element.scrollY, 0);
  EXPECT_EQ(L()->element.scrollX, -100);
  ExpectBars({1, 100, kHToEdge}, {0, 0, kVFull});

  AddRows(9);
  L()->element.scrollX = -50;
  ASSERT_EQ(_ClearList(list_), 1);
  EXPECT_EQ(L()->element.scrollX, -50);
}

TEST_F(ListLayoutTest, ClearingWithoutTheHorizontalBarOnlySizesIt) {
  AddColumn(100);
  AddRows(9);
  L()->element.scrollX = -7;
  ASSERT_EQ(_ClearList(list_), 1);
  EXPECT_EQ(L()->element.scrollX, -7);
  ExpectBars({0, 0, {0, 184, 100, 200}}, {0, 0, kVFull});
}

TEST_F(ListLayoutTest, TheEndOfAResizeShowsOrHidesTheHorizontalBarAndKeepsBothOffsetsInRange) {
  AddColumn(100);
  AddRows(9);     // the vertical bar is shown,
  AddColumn(200);  // and 300 > 284 shows the horizontal one
  ExpectBars({1, 16, kHBeside}, {1, 42, kVShort});

  L()->element.scrollX = -60;
  ResizeFirstColumn(150);  // 350 columns wide
  EXPECT_EQ(L()->element.scrollX, -(350 - 300 + 16));
  ExpectBars({1, 350 - 300 + 16, kHBeside}, {1, 42, kVShort});

  L()->element.scrollY = -40;
  ResizeFirstColumn(10);  // 210: fits
  EXPECT_EQ(L()->element.scrollX, 0);
  // 198 pixels of rows in 156 above the pager: 42 to scroll, and the offset kept within it.
  EXPECT_EQ(L()->element.scrollY, -42);
  ExpectBars({0, 0, kHBeside}, {1, 42, kVFull});

  L()->element.scrollY = -20;  // within the range: stays
  ResizeFirstColumn(20);
  EXPECT_EQ(L()->element.scrollY, -20);
}

TEST_F(ListLayoutTest, ANewSizeLaysOutBothBarsAgain) {
  AddColumn(100);
  AddRows(9);
  AddColumn(200);
  ASSERT_EQ(_SetPos(list_, 0, 0, 0, 320, 260, 0x2), 1);  // everything fits
  ExpectBars({0, 16, {0, 244, 320, 260}}, {0, 42, {304, 0, 320, 260}});

  ASSERT_EQ(_SetPos(list_, 0, 0, 0, 250, 150, 0x2), 1);
  // Rows: 198 in 122, then in 106 once the horizontal bar is shown; columns: 300 in 234.
  ExpectBars({1, 66, {0, 134, 234, 150}}, {1, 92, {234, 0, 250, 134}});
  EXPECT_EQ(L()->element.scrollX, 0);
  EXPECT_EQ(L()->element.scrollY, 0);
}

}  // namespace
}  // namespace kesto::tests
