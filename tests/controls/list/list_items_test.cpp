// The List's item operations: creation and its children, columns, rows and cells, reading
// texts, selection, deletion, clearing, the row and column hit tests and the pager's numbers.
#include "kesto/controls/edit/edit.h"
#include "tests/controls/list/list_model_fixture.h"

namespace kesto::tests {
namespace {

using ListItemsTest = ListModelTest;

// A fresh list has its three child elements from the start. Layout only shows, hides and resizes
// them later, so their handles and first rectangles must be right before there is a single column
// or row.
TEST_F(ListItemsTest, CreationMakesHiddenBarsAndPageBoxWithTheFirstValues) {
  const ListRecord* l = L();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(FindElementKind(KIND_LIST), &kListKind);
  EXPECT_EQ(l->element.kind, KIND_LIST);
  EXPECT_EQ(l->element.focusEnabled, 1);
  // Column marks use -1 for none, because 0 is a real column index; dropColumn below follows the
  // same rule.
  EXPECT_EQ(l->hotColumn, -1);
  EXPECT_EQ(l->headerHeight, 28);
  EXPECT_EQ(l->rowHeight, 22);
  EXPECT_EQ(l->multiSelect, 1);
  EXPECT_EQ(l->lockFirstColumn, 1);
  EXPECT_EQ(l->dropColumn, -1);
  EXPECT_EQ(l->pagerEnabled, 1);
  EXPECT_EQ(l->sortAscending, 0);

  // At creation each bar spans its whole side, so the two overlap in the 16 by 16 corner at the
  // bottom right; that does no harm while both are hidden. The page box is 14 pixels high and sits
  // inside the 16-pixel bottom strip with one pixel free above and below.
  const struct {
    HGUI child;
    int id;
    KRECT rect;
  } children[] = {{l->hScrollBar, 1, {0, kH - 16, kW, kH}},
                  {l->vScrollBar, 2, {kW - 16, 0, kW, kH}},
                  {l->pageEdit, 3, {70, kH - 15, 110, kH - 1}}};
  for (const auto& c : children) {
    SCOPED_TRACE(c.id);
    const ElementRecord* e = ERec(c.child);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parent, list_);
    EXPECT_EQ(e->id, c.id);
    EXPECT_EQ(e->visible, 0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((KRECT{e->left, e->top, e->right, e->bottom}), c.rect);
  }
  EXPECT_EQ(HBar()->owner, list_);
  EXPECT_EQ(HBar()->vertical, 0);
  EXPECT_EQ(VBar()->vertical, 1);
  const EditRecord* edit = LookupEdit(l->pageEdit);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->style, static_cast<unsigned>(EDIT_STYLE_DIGITS));
  EXPECT_EQ(edit->maxLength, 5);
}

TEST_F(ListItemsTest, DestroyingTheListTakesItsChildrenAndContents) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  Rows({u"x", u"y"});
  // Row 1 already has a text under column 0 from its creation, so this replaces it, and the
  // destruction also runs over a list in which a text was exchanged.
  ASSERT_EQ(_SetItemText(list_, 1, 0, KTEXT("z")), 1);
  // The child handles are copied first, since the record that holds them is gone once the list is
  // destroyed.
  const HGUI children[] = {L()->hScrollBar, L()->vScrollBar, L()->pageEdit};
  EXPECT_EQ(_DestroyHGUI(list_), 1);
  EXPECT_EQ(LookupList(list_), nullptr);
  for (HGUI c : children) EXPECT_EQ(ERec(c), nullptr);
  // Nothing is left allocated (the sanitizer's leak check sees to that).
}

TEST_F(ListItemsTest, RowsCountUpAndTheFirstTextBelongsToTheFirstColumn) {
  // Rows may come before any column; their text waits under key 1.
  EXPECT_EQ(_AddItemToList(list_, KTEXT("one"), 77, 5), 1);
  EXPECT_EQ(_AddItemToList(list_, KTEXT("two"), 0, 6), 2);
  EXPECT_EQ(_AddItemToList(list_, KTEXT("three"), 0, 7), 3);
  // The text is stored, but column index 0 names nothing until a column exists. The first column
  // gets key 1, the key under which the texts wait, so all three appear as soon as it is added.
  EXPECT_EQ(Cell(0, 0), u"<none>");  // no column 0 yet
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("first"), 80), 1);
  EXPECT_EQ(Column0(), (std::vector<std::u16string>{u"one", u"two", u"three"}));
  const ListItem* row = ListRow(L(), 2);
  // The third argument of the row's creation is its image and the fourth its value: the last row
  // was added with 0 and 7.
  EXPECT_EQ(row->value, 7);
  EXPECT_EQ(row->image, 0u);
  EXPECT_EQ(row->selected, 0);
  EXPECT_EQ(_GetListItemCount(list_), 3);
  EXPECT_EQ(_GetListSubItemCount(list_), 1);
}

TEST_F(ListItemsTest, ColumnsKeepTheirCreationNumberAndAddUpTheirWidths) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  // A width of 0 is accepted: the column adds nothing to the total (50 + 0 + 70 = 120) but still
  // uses up key 2, so the next one gets key 3.
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("b"), 0), 1);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("c"), 70), 1);
  EXPECT_EQ(L()->totalColumnWidth, 120);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ListColumnAt(L(), static_cast<std::uint32_t>(i))->key, i + 1);
  EXPECT_EQ(U(ListColumnAt(L(), 2)->title->chars), u"c");
}

TEST_F(ListItemsTest, SetItemTextAppendsACellOnceAndReplacesItAfterwards) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("b"), 50), 1);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("c"), 50), 1);
  Rows({u"r0"});
  EXPECT_EQ(_SetItemText(list_, 0, 2, KTEXT("third")), 1);
  EXPECT_EQ(_SetItemText(list_, 0, 2, KTEXT("again")), 1);
  EXPECT_EQ(_SetItemText(list_, 0, 0, KTEXT("first")), 1);
  // One cell came with the row and one was appended for column 2; the other two calls replaced
  // texts. Column 1 has no cell at all, so a row's cell count can be lower than the column count.
  EXPECT_EQ(ListRow(L(), 0)->subItems->count, 2u);
  EXPECT_EQ(Cell(0, 0), u"first");
  EXPECT_EQ(Cell(0, 1), u"<none>");
  EXPECT_EQ(Cell(0, 2), u"again");
}

TEST_F(ListItemsTest, CellsFollowTheirColumnWhenColumnsMove) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("b"), 60), 1);
  Rows({u"left"});
  ASSERT_EQ(_SetItemText(list_, 0, 1, KTEXT("right")), 1);
  // The user drags column 0 to the right of column 1.
  PtrVector* columns = L()->columns;
  // Only the column order changes here; the row's cells are left alone. A lookup by position would
  // now read "right" for index 0, while one by creation index still finds "left".
  std::swap(columns->items[0], columns->items[1]);
  EXPECT_EQ(Cell(0, 0), u"left");
  EXPECT_EQ(Cell(0, 1), u"right");
  EXPECT_EQ(_SetItemText(list_, 0, 0, KTEXT("still first")), 1);
  // The cell is looked up by key here, and the key is the creation index plus one.
  EXPECT_EQ(U(ListCellText(ListRow(L(), 0), 1)->chars), u"still first");
}

TEST_F(ListItemsTest, GetListItemTextCopiesAtMostTheMaximumAndNoTerminator) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  Rows({u"abcdef"});
  const struct {
    int maximum;
    std::u16string written;
  } cases[] = {{1, u"a"}, {3, u"abc"}, {6, u"abcdef"}, {100, u"abcdef"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maximum);
    // The buffer is longer than the largest maximum and filled with a marker, so comparing all 110
    // characters also catches a terminator or a write past the text. With a maximum of 3, "abc"
    // must be followed by 107 markers.
    std::vector<KCHAR> buffer(110, static_cast<KCHAR>('#'));
    EXPECT_EQ(_GetListItemText(list_, 0, 0, buffer.data(), c.maximum), 1);
    std::u16string got;
    for (KCHAR k : buffer) got.push_back(static_cast<char16_t>(k));
    EXPECT_EQ(got, c.written + std::u16string(110 - c.written.size(), u'#'));
  }
}

TEST_F(ListItemsTest, SelectionIsReadWrittenCountedAndCancelled) {
  Rows({u"0", u"1", u"2", u"3", u"4"});
  EXPECT_EQ(_SelListItem(list_, 1, 1), 1);
  EXPECT_EQ(_SelListItem(list_, 3, 7), 1);  // any nonzero value selects and is kept
  EXPECT_EQ(_SelListItem(list_, 4, 1), 1);
  // An index outside the rows still returns 1, so the return value only says that the handle is a
  // list; the count of 3 below shows that nothing was selected.
  EXPECT_EQ(_SelListItem(list_, -1, 1), 1);  // ignored
  EXPECT_EQ(_SelListItem(list_, 5, 1), 1);   // ignored
  EXPECT_EQ(_GetSelCount(list_), 3);
  EXPECT_EQ(ListRow(L(), 3)->selected, 7);
  EXPECT_EQ(ListRow(L(), 0)->selected, 0);

  int indices[4] = {-9, -9, -9, -9};
  // The result is the number of indices written, not the number selected: three rows are selected,
  // two fit, and the third slot keeps its -9.
  EXPECT_EQ(_GetListAllSelect(list_, indices, 2), 2);
  EXPECT_EQ(indices[0], 1);
  EXPECT_EQ(indices[1], 3);
  EXPECT_EQ(indices[2], -9);
  EXPECT_EQ(_GetListAllSelect(list_, indices, 4), 3);
  EXPECT_EQ(indices[2], 4);
  EXPECT_EQ(_GetListAllSelect(list_, indices, 0), 0);
  EXPECT_EQ(_GetListAllSelect(list_, nullptr, 4), 0);

  EXPECT_EQ(_CancelListSelect(list_), 1);
  EXPECT_EQ(_GetSelCount(list_), 0);
}

TEST_F(ListItemsTest, DeletingRowsMovesTheLaterOnesUp) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  Rows({u"0", u"1", u"2", u"3", u"4"});
  ASSERT_EQ(_SelListItem(list_, 1, 1), 1);
  ASSERT_EQ(_SelListItem(list_, 3, 1), 1);
  // Once row 1 is removed, the row "3" stands at index 2. The deletion has to allow for that
  // shift, or it would skip a selected row or take an unselected one.
  EXPECT_EQ(_DeleteListSel(list_), 1);
  EXPECT_EQ(Column0(), (std::vector<std::u16string>{u"0", u"2", u"4"}));
  EXPECT_EQ(_GetSelCount(list_), 0);

  ASSERT_EQ(_SelListItem(list_, 2, 1), 1);
  EXPECT_EQ(_DeleteListItem(list_, 0), 1);
  EXPECT_EQ(Column0(), (std::vector<std::u16string>{u"2", u"4"}));
  EXPECT_EQ(ListRow(L(), 1)->selected, 1);  // the selection stays with its row

  EXPECT_EQ(_DeleteListSel(list_), 1);
  EXPECT_EQ(_DeleteListSel(list_), 1);  // nothing selected: nothing removed
  EXPECT_EQ(Column0(), (std::vector<std::u16string>{u"2"}));
}

TEST_F(ListItemsTest, ClearingKeepsTheColumnsAndTakesEveryRow) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  Rows({u"0", u"1", u"2"});
  EXPECT_EQ(_ClearList(list_), 1);
  EXPECT_EQ(_GetListItemCount(list_), 0);
  EXPECT_EQ(_GetListSubItemCount(list_), 1);
  // The count starts again from 1, and the new text shows under the kept column because that
  // column still has key 1.
  EXPECT_EQ(_AddItemToList(list_, KTEXT("again"), 0, 0), 1);
  EXPECT_EQ(Cell(0, 0), u"again");
}

TEST_F(ListItemsTest, TheRowUnderAPointCountsFromTheScrolledHeaderEdge) {
  Rows({u"0", u"1", u"2"});
  // The hit test answers the row's selected value, not its index. Different nonzero values tell
  // the rows apart, and 0 means either an unselected row or no row.
  ASSERT_EQ(_SelListItem(list_, 0, 5), 1);
  ASSERT_EQ(_SelListItem(list_, 2, 9), 1);
  auto at = [&](int y) { return _TestMouseMoveSelect(list_, static_cast<unsigned>(Pt(40, y))); };
  EXPECT_EQ(at(28), 5);        // row 0's top
  // The division by the row height truncates toward zero: (7 - 28) / 22 gives 0, whereas (6 - 28)
  // / 22 gives -1.
  EXPECT_EQ(at(7), 5);         // 21 pixels above it still count as row 0
  EXPECT_EQ(at(6), 0);         // a whole row above: row -1
  EXPECT_EQ(at(28 + 22), 0);   // row 1, not selected
  EXPECT_EQ(at(28 + 44), 9);   // row 2
  EXPECT_EQ(at(28 + 66), 0);   // past the rows
  // Scroll offsets are zero or negative, so they are subtracted: (28 - 28 + 44) / 22 is row 2.
  L()->element.scrollY = -44;  // scrolled by two rows: row 2 at the top
  EXPECT_EQ(at(28), 9);
}

TEST_F(ListItemsTest, TheColumnUnderAPointIsItsCreationIndexAndBoundariesHitNone) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("b"), 60), 1);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("c"), 70), 1);
  // The y of 500 plays no part in the answer; only x is tested against the columns.
  auto at = [&](int x) { return _TestMosemoveSubItem(list_, static_cast<unsigned>(Pt(x, 500))); };
  // The columns span 0 to 50, 50 to 110 and 110 to 180, and both edges of each are excluded. A
  // shared edge such as 50 therefore belongs to neither neighbour.
  const struct {
    int x, column;
  } cases[] = {{0, -1}, {1, 0}, {49, 0}, {50, -1}, {51, 1}, {110, -1}, {111, 2}, {179, 2},
               {180, -1}, {400, -1}};
  for (const auto& c : cases) EXPECT_EQ(at(c.x), c.column) << "x " << c.x;
  // Moved columns answer their creation index; the offset shifts them.
  PtrVector* columns = L()->columns;
  // The spans are now c 0 to 70, b 70 to 130 and a 130 to 180, so x = 150 lies in a, whose
  // creation index is 0.
  std::swap(columns->items[0], columns->items[2]);  // c, b, a
  EXPECT_EQ(at(10), 2);
  EXPECT_EQ(at(150), 0);
  L()->element.scrollX = -100;  // c from -100 to -30, b to 30, a to 80
  EXPECT_EQ(at(10), 1);
  EXPECT_EQ(at(79), 0);
}

TEST_F(ListItemsTest, PagerNumbersAndPinnedColumnAreStoredAsGiven) {
  EXPECT_EQ(_SetLsitPageCount(list_, 12), 1);
  EXPECT_EQ(_SetCurrentPage(list_, 3), 1);
  EXPECT_EQ(_EnableListPage(list_, 0), 1);
  EXPECT_EQ(_LockFirstHeader(list_, 0), 1);
  EXPECT_EQ(_GetListPageCount(list_), 12);
  EXPECT_EQ(_GetCurrentPage(list_), 3);
  EXPECT_EQ(L()->pagerEnabled, 0);
  // The getter returns the flag itself; a new list starts with 1, so 0 shows that the setter took
  // effect.
  EXPECT_EQ(_LockFirstHeadered(list_), 0);
  EXPECT_EQ(_LockFirstHeader(list_, 1), 1);
  EXPECT_EQ(_LockFirstHeadered(list_), 1);
}

TEST_F(ListItemsTest, EveryOperationRefusesWhatIsNoList) {
  const HGUI plain = Element(window_, 0, 0, 10, 10);
  KCHAR buffer[4] = {};
  int indices[2] = {};
  // The handles are a live element of another kind, a window, zero and a number that is no list.
  for (const HGUI h : {plain, window_, HGUI{0}, HGUI{4999}}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(_AddColumnToList(h, KTEXT("a"), 5), 0);
    EXPECT_EQ(_AddItemToList(h, KTEXT("a"), 0, 0), 0);
    EXPECT_EQ(_SetItemText(h, 0, 0, KTEXT("a")), 0);
    EXPECT_EQ(_GetListItemText(h, 0, 0, buffer, 4), 0);
    EXPECT_EQ(_ClearList(h), 0);
    EXPECT_EQ(_DeleteListItem(h, 0), 0);
    EXPECT_EQ(_DeleteListSel(h), 0);
    EXPECT_EQ(_LockFirstHeader(h, 1), 0);
    EXPECT_EQ(_LockFirstHeadered(h), 0);
    EXPECT_EQ(_GetSelCount(h), 0);
    EXPECT_EQ(_GetListItemCount(h), 0);
    EXPECT_EQ(_GetListSubItemCount(h), 0);
    EXPECT_EQ(_GetListAllSelect(h, indices, 2), 0);
    EXPECT_EQ(_SelListItem(h, 0, 1), 0);
    EXPECT_EQ(_CancelListSelect(h), 0);
    EXPECT_EQ(_TestMouseMoveSelect(h, 0), 0);
    // This one fails with -1, as 0 would name the first column. The counts above fail with 0,
    // which a caller cannot tell from an empty list.
    EXPECT_EQ(_TestMosemoveSubItem(h, 0), -1);
    EXPECT_EQ(_GetListPageCount(h), 0);
    EXPECT_EQ(_SetLsitPageCount(h, 1), 0);
    EXPECT_EQ(_GetCurrentPage(h), 0);
    EXPECT_EQ(_SetCurrentPage(h, 1), 0);
    EXPECT_EQ(_EnableListPage(h, 1), 0);
  }
  EXPECT_EQ(_List(0, 0, 10, 10, 0, 1), 0u);  // no parent
}

}  // namespace
}  // namespace kesto::tests
