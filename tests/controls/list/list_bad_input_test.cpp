// The List given what it cannot use: indices at -1, at the count and past it, buffers of no room,
// null pointers, empty and very long texts, columns of no width and of the widest, sizes of
// nothing, and scroll bars whose callbacks take the list away while it lays them out. Each gives
// a defined result and touches nothing outside the list (the sanitizers check the last).
#include <climits>

#include "tests/controls/list/list_model_fixture.h"

namespace kesto::tests {
namespace {

class ListBadInputTest : public ListModelTest {
 protected:
  void SetUp() override {
    ListModelTest::SetUp();
    ASSERT_EQ(_AddColumnToList(list_, KTEXT("a"), 50), 1);
    ASSERT_EQ(_AddColumnToList(list_, KTEXT("b"), 60), 1);
    Rows({u"r0", u"r1", u"r2"});
    ASSERT_EQ(_SetItemText(list_, 1, 1, KTEXT("b1")), 1);
  }
  // Every cell and selection, to see that a refused call changed nothing.
  std::vector<std::u16string> Snapshot() {
    std::vector<std::u16string> all;
    for (int r = 0; r < _GetListItemCount(list_); ++r) {
      for (int c = 0; c < _GetListSubItemCount(list_); ++c) all.push_back(Cell(r, c));
      all.push_back(ListRow(L(), static_cast<std::uint32_t>(r))->selected ? u"sel" : u"-");
    }
    return all;
  }
};

TEST_F(ListBadInputTest, RowAndColumnIndicesOutsideTheListAreRefusedAndChangeNothing) {
  const std::vector<std::u16string> before = Snapshot();
  const int rows[] = {-1, 3, 4, INT_MIN, INT_MAX};
  const int columns[] = {-1, 2, 3, INT_MIN, INT_MAX};
  KCHAR buffer[8];
  for (int r : rows) {
    SCOPED_TRACE(r);
    EXPECT_EQ(_SetItemText(list_, r, 0, KTEXT("x")), 0);
    std::fill(std::begin(buffer), std::end(buffer), static_cast<KCHAR>('#'));
    EXPECT_EQ(_GetListItemText(list_, r, 0, buffer, 8), 0);
    EXPECT_EQ(buffer[0], static_cast<KCHAR>('#'));
    EXPECT_EQ(_DeleteListItem(list_, r), 0);
    EXPECT_EQ(_SelListItem(list_, r, 1), 1);  // accepted and ignored
  }
  for (int c : columns) {
    SCOPED_TRACE(c);
    EXPECT_EQ(_SetItemText(list_, 0, c, KTEXT("x")), 0);
    EXPECT_EQ(_GetListItemText(list_, 0, c, buffer, 8), 0);
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(_GetListItemCount(list_), 3);
  // The last row and column are in; a row without a cell of a column answers 0.
  EXPECT_EQ(_SetItemText(list_, 2, 1, KTEXT("b2")), 1);
  EXPECT_EQ(Cell(2, 1), u"b2");
  EXPECT_EQ(Cell(0, 1), u"<none>");
  EXPECT_EQ(_DeleteListItem(list_, 2), 1);
}

TEST_F(ListBadInputTest, BuffersOfNoRoomAndNullPointersAreRefused) {
  KCHAR buffer[4] = {'#', '#', '#', '#'};
  for (int maximum : {0, -1, INT_MIN}) {
    EXPECT_EQ(_GetListItemText(list_, 0, 0, buffer, maximum), 0) << maximum;
  }
  EXPECT_EQ(buffer[0], static_cast<KCHAR>('#'));
  EXPECT_EQ(_GetListItemText(list_, 0, 0, nullptr, 4), 0);
  EXPECT_EQ(_GetListItemText(list_, 0, 0, buffer, 1), 1);
  EXPECT_EQ(buffer[0], static_cast<KCHAR>('r'));
  EXPECT_EQ(buffer[1], static_cast<KCHAR>('#'));
  EXPECT_EQ(_GetListItemText(list_, 0, 0, buffer, INT_MAX), 1);  // only the two letters
  EXPECT_EQ(buffer[2], static_cast<KCHAR>('#'));

  EXPECT_EQ(_AddColumnToList(list_, nullptr, 10), 0);
  EXPECT_EQ(_AddItemToList(list_, nullptr, 0, 0), 0);
  EXPECT_EQ(_SetItemText(list_, 0, 0, nullptr), 0);
  EXPECT_EQ(_GetListSubItemCount(list_), 2);
  EXPECT_EQ(_GetListItemCount(list_), 3);
  EXPECT_EQ(Cell(0, 0), u"r0");
}

TEST_F(ListBadInputTest, EmptyAndTenThousandCharacterTextsAreKeptWhole) {
  const std::u16string longText(10000, u'\x4E2D');
  EXPECT_EQ(_AddItemToList(list_, KTEXT(""), 0, 0), 4);
  EXPECT_EQ(_AddItemToList(list_, K(longText).data(), 0, 0), 5);
  EXPECT_EQ(_SetItemText(list_, 3, 1, K(longText).data()), 1);
  EXPECT_EQ(_SetItemText(list_, 4, 1, KTEXT("")), 1);
  EXPECT_EQ(_AddColumnToList(list_, K(longText).data(), 10), 1);
  EXPECT_EQ(_AddColumnToList(list_, KTEXT(""), 10), 1);

  KCHAR untouched[2] = {'#', '#'};
  EXPECT_EQ(_GetListItemText(list_, 3, 0, untouched, 2), 1);  // an empty cell: nothing written
  EXPECT_EQ(untouched[0], static_cast<KCHAR>('#'));
  EXPECT_EQ(Cell(4, 0), longText);
  EXPECT_EQ(Cell(3, 1), longText);
  EXPECT_EQ(Cell(4, 1), u"");
  EXPECT_EQ(ListColumnAt(L(), 2)->title->length, 10000u);

  std::vector<KCHAR> part(10000, static_cast<KCHAR>('#'));
  EXPECT_EQ(_GetListItemText(list_, 4, 0, part.data(), 9999), 1);
  EXPECT_EQ(part[9998], static_cast<KCHAR>(0x4E2D));
  EXPECT_EQ(part[9999], static_cast<KCHAR>('#'));

  SortListByColumn(L(), 2);  // the empty and the long text sort like any other
  EXPECT_EQ(Cell(0, 1), u"<none>");
  EXPECT_EQ(Cell(4, 1), longText);
}

TEST_F(ListBadInputTest, ColumnsOfNoWidthAndTheWidestGiveDefinedSumsHitsAndRanges) {
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("none"), 0), 1);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("wide"), 32767), 1);
  EXPECT_EQ(L()->totalColumnWidth, 50 + 60 + 0 + 32767);
  auto at = [&](unsigned x) { return _TestMosemoveSubItem(list_, x); };
  EXPECT_EQ(at(110), -1);  // the boundary, where the column of no width lies
  EXPECT_EQ(at(111), 3);
  EXPECT_EQ(at(110 + 32766), 3);
  EXPECT_EQ(at(110 + 32767), -1);
  EXPECT_EQ(at(0xFFFFFFFFu), -1);
  EXPECT_EQ(HBar()->element.visible, 1);
  EXPECT_EQ(HBar()->maxPos, 32877 - 300);

  // Widths whose sum leaves the int range: the sum stops at the range's end.
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("huge"), INT_MAX), 1);
  EXPECT_EQ(L()->totalColumnWidth, INT_MAX);
  ASSERT_EQ(_AddColumnToList(list_, KTEXT("negative"), INT_MIN), 1);
  EXPECT_EQ(L()->totalColumnWidth, INT_MAX + INT_MIN);
  EXPECT_EQ(at(5000), 3);
  L()->element.scrollX = INT_MIN;  // only the huge column reaches into the view
  EXPECT_EQ(at(200), 4);
  EXPECT_EQ(_ClearList(list_), 1);
  EXPECT_EQ(_TestMouseMoveSelect(list_, 0xFFFFFFFFu), 0);
  L()->element.scrollY = INT_MIN;
  EXPECT_EQ(_TestMouseMoveSelect(list_, 0xFFFFFFFFu), 0);
}

TEST_F(ListBadInputTest, EmptyListsAndListsOfNoSizeStayDefined) {
  ASSERT_EQ(_ClearList(list_), 1);
  EXPECT_EQ(_DeleteListItem(list_, 0), 0);
  EXPECT_EQ(_DeleteListSel(list_), 1);
  EXPECT_EQ(_CancelListSelect(list_), 1);
  EXPECT_EQ(_GetSelCount(list_), 0);
  SortListByColumn(L(), 1);
  EXPECT_EQ(L()->sortAscending, 0);

  for (const KRECT size : {KRECT{0, 0, 0, 0}, KRECT{0, 0, -5, -7}, KRECT{0, 0, 32767, 32767}}) {
    SCOPED_TRACE(size.right);
    const HGUI tiny = _List(0, 0, size.right, size.bottom, window_, 2);
    ASSERT_NE(tiny, 0u);
    EXPECT_EQ(_AddColumnToList(tiny, KTEXT("a"), 32767), 1);
    EXPECT_EQ(_AddItemToList(tiny, KTEXT("a"), 0, 0), 1);
    EXPECT_EQ(_AddItemToList(tiny, KTEXT("b"), 0, 0), 2);
    EXPECT_EQ(_ClearList(tiny), 1);
    EXPECT_EQ(_DestroyHGUI(tiny), 1);
  }
}

TEST_F(ListBadInputTest, ABarWhoseCallbackTakesTheListAwayDuringALayoutIsTheLastThingTouched) {
  const struct {
    const char* what;
    bool wideColumn;  // a column wider than the list comes first
    int rows;         // then these rows
    bool vertical;
    unsigned message;
    std::function<void(HGUI)> operation;
  } cases[] = {
      {"columns, horizontal shown", false, 10, false, WM_SHOWWINDOW,
       [](HGUI l) { _AddColumnToList(l, KTEXT("w"), 1000); }},
      {"columns, vertical sized", false, 10, true, WM_SIZE,
       [](HGUI l) { _AddColumnToList(l, KTEXT("w"), 1000); }},
      {"rows, vertical sized", true, 7, true, WM_SIZE,
       [](HGUI l) { _AddItemToList(l, KTEXT("r"), 0, 0); }},
      {"clear, vertical hidden", false, 10, true, WM_SHOWWINDOW, [](HGUI l) { _ClearList(l); }},
      {"clear, vertical sized", false, 10, true, WM_SIZE, [](HGUI l) { _ClearList(l); }},
      {"clear, horizontal ranged", true, 10, false, WM_SIZE, [](HGUI l) { _ClearList(l); }},
      {"rows, vertical shown", false, 0, true, WM_SHOWWINDOW,
       [](HGUI l) {
         for (int i = 0; i < 30; ++i) _AddItemToList(l, KTEXT("r"), 0, 0);
       }},
      {"new size, vertical placed", false, 10, true, WM_MOVE,
       [](HGUI l) { _SetPos(l, 0, 0, 0, 200, 100, 0x2); }},
      {"resize end, vertical sized", true, 10, true, WM_SIZE,
       [](HGUI l) {
         if (ListRecord* r = LookupList(l)) r->totalColumnWidth = 10;
         ListLayoutAfterResize(l);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HGUI l = _List(0, 0, 300, 200, window_, 4);
    ASSERT_NE(l, 0u);
    if (c.wideColumn) _AddColumnToList(l, KTEXT("w"), 400);
    for (int i = 0; i < c.rows; ++i) _AddItemToList(l, KTEXT("r"), 0, 0);
    const HGUI bar = c.vertical ? LookupList(l)->vScrollBar : LookupList(l)->hScrollBar;
    _RegisterCallback(bar, Callback());
    On(bar, c.message, [l] {
      _DestroyHGUI(l);
      return -1;
    });
    c.operation(l);
    EXPECT_EQ(LookupList(l), nullptr);
  }
}

}  // namespace
}  // namespace kesto::tests
