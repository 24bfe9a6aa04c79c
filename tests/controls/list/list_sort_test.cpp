// The List's sort by a column: the order of its texts, the shared direction, stability, and
// agreement with the sort by pairwise exchanges that the order was first given as.
#include <algorithm>
#include <optional>
#include <random>

#include "kesto/controls/list/list_sort.h"
#include "tests/controls/list/list_model_fixture.h"

namespace kesto::tests {
namespace {

using Text = std::optional<std::u16string>;  // nullopt: the row has no cell in the column

// The sort by pairwise exchanges, written out as it was given: for every pair i < j, compare row
// i with row j and swap them when out of order.
std::vector<Text> ExchangeSort(std::vector<Text> rows, bool ascending) {
  auto outOfOrder = [&](const Text& ta, const Text& tb) {
    const bool aText = ta && !ta->empty(), bText = tb && !tb->empty();
    if (!aText || !bText) return ascending ? !bText : !aText;
    const std::u16string a = *ta + u'\0', b = *tb + u'\0';
    for (std::size_t m = 0; a[m] != 0 && b[m] != 0; ++m) {
      if (a[m] != b[m]) return ascending ? a[m] > b[m] : a[m] < b[m];
      const bool oneEnds = a[m + 1] == 0 || b[m + 1] == 0;
      if (oneEnds && ta->size() != tb->size()) {
        return ascending ? ta->size() > tb->size() : ta->size() < tb->size();
      }
    }
    return false;
  };
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (outOfOrder(rows[i], rows[j])) std::swap(rows[i], rows[j]);
    }
  }
  return rows;
}

class ListSortTest : public ListModelTest {
 protected:
  void SetUp() override {
    ListModelTest::SetUp();
    ASSERT_EQ(_AddColumnToList(list_, KTEXT("id"), 40), 1);
    ASSERT_EQ(_AddColumnToList(list_, KTEXT("text"), 80), 1);
  }
  // One row per text, its column 1 holding the text (no cell for nullopt); column 0 holds the
  // row's number, so that the tests can follow each row.
  void Fill(const std::vector<Text>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      ASSERT_NE(_AddItemToList(list_, K(std::u16string(u"r") + Number(i)).data(), 0,
                               static_cast<int>(i)),
                0);
      if (texts[i]) {
        ASSERT_EQ(_SetItemText(list_, static_cast<int>(i), 1, K(*texts[i]).data()), 1);
      }
    }
  }
  static std::u16string Number(std::size_t i) {
    std::u16string s;
    for (char c : std::to_string(i)) s.push_back(static_cast<char16_t>(c));
    return s;
  }
  // Column 1 of every row, in display order.
  std::vector<Text> Texts() {
    std::vector<Text> texts;
    for (int r = 0; r < _GetListItemCount(list_); ++r) {
      const WideString* w = ListCellText(ListRow(L(), static_cast<std::uint32_t>(r)), 2);
      texts.push_back(w ? Text(U(w->chars)) : std::nullopt);
    }
    return texts;
  }
  std::vector<int> Values() {
    std::vector<int> values;
    for (int r = 0; r < _GetListItemCount(list_); ++r) {
      values.push_back(ListRow(L(), static_cast<std::uint32_t>(r))->value);
    }
    return values;
  }
  // What a click on the header of column 1 runs.
  void SortText() { SortListByColumn(L(), 2); }
};

TEST_F(ListSortTest, TextsComeInCodeUnitOrderWithPrefixesFirstAndRowsWithoutTextAtTheEnd) {
  Fill({u"b", u"", u"a", std::nullopt, u"ab"});
  SortText();
  EXPECT_EQ(L()->sortAscending, 1);
  // The two rows without text compare equal and keep their order.
  EXPECT_EQ(Texts(), (std::vector<Text>{u"", std::nullopt, u"a", u"ab", u"b"}));
  SortText();
  EXPECT_EQ(L()->sortAscending, 0);
  EXPECT_EQ(Texts(), (std::vector<Text>{u"b", u"ab", u"a", u"", std::nullopt}));
}

TEST_F(ListSortTest, CodeUnitsCompareAsUnsignedSixteenBitNumbers) {
  Fill({u"\xFFFF", u"\xD800z", u"z", u"\x4E00", u"Z", u"\x0101"});
  SortText();
  EXPECT_EQ(Texts(), (std::vector<Text>{u"Z", u"z", u"\x0101", u"\x4E00", u"\xD800z", u"\xFFFF"}));
}

TEST_F(ListSortTest, OneDirectionForTheWholeListToggledBeforeEachSort) {
  Fill({u"b", u"a", u"c"});
  SortText();  // ascending
  EXPECT_EQ(Texts(), (std::vector<Text>{u"a", u"b", u"c"}));
  SortListByColumn(L(), 1);  // another column: descending now
  EXPECT_EQ(L()->sortAscending, 0);
  SortText();  // a third sort, on any column, is ascending again
  EXPECT_EQ(Texts(), (std::vector<Text>{u"a", u"b", u"c"}));
}

TEST_F(ListSortTest, FewerThanTwoRowsLeaveTheDirectionAlone) {
  SortText();
  EXPECT_EQ(L()->sortAscending, 0);
  Fill({u"x"});
  SortText();
  EXPECT_EQ(L()->sortAscending, 0);
  EXPECT_EQ(_AddItemToList(list_, KTEXT("y"), 0, 1), 2);
  SortText();
  EXPECT_EQ(L()->sortAscending, 1);
}

TEST_F(ListSortTest, EqualTextsKeepTheirOrderInBothDirections) {
  Fill({u"m", u"a", u"m", std::nullopt, u"a", u"m", u"", std::nullopt});
  SortText();
  EXPECT_EQ(Values(), (std::vector<int>{3, 6, 7, 1, 4, 0, 2, 5}));
  SortText();
  EXPECT_EQ(Values(), (std::vector<int>{0, 2, 5, 1, 4, 3, 6, 7}));
}

TEST_F(ListSortTest, SelectionAndCellsTravelWithTheirRows) {
  Fill({u"c", u"a", u"b"});
  ASSERT_EQ(_SelListItem(list_, 0, 1), 1);
  SortText();
  EXPECT_EQ(Cell(2, 0), u"r0");
  EXPECT_EQ(Cell(2, 1), u"c");
  EXPECT_EQ(ListRow(L(), 2)->selected, 1);
  EXPECT_EQ(_GetSelCount(list_), 1);
}

TEST_F(ListSortTest, TheOrderOfDistinctTextsIsTheExchangeSortsOnRandomTables) {
  std::mt19937 random(20261218);
  const char16_t alphabet[] = {u'a', u'b', u'c', u'Z', u'\x4E00', u'\xFFFF'};
  for (int table = 0; table < 40; ++table) {
    SCOPED_TRACE(table);
    ASSERT_EQ(_ClearList(list_), 1);
    const int count = 2 + static_cast<int>(random() % 60);
    std::vector<Text> texts;
    // Distinct texts of 1 to 5 code units; at most one row without text, as no cell or empty.
    while (static_cast<int>(texts.size()) < count) {
      std::u16string t;
      for (unsigned n = 1 + random() % 5; n > 0; --n) t.push_back(alphabet[random() % 6]);
      if (std::find(texts.begin(), texts.end(), Text(t)) == texts.end()) texts.push_back(t);
    }
    if (table % 3 == 1) texts[random() % texts.size()] = std::nullopt;
    if (table % 3 == 2) texts[random() % texts.size()] = u"";
    Fill(texts);
    for (bool ascending : {true, false}) {
      SCOPED_TRACE(ascending);
      const std::vector<Text> expected = ExchangeSort(Texts(), ascending);
      SortText();
      EXPECT_EQ(L()->sortAscending, ascending ? 1 : 0);
      EXPECT_EQ(Texts(), expected);
    }
  }
}

TEST_F(ListSortTest, TheComparisonPutsAPrefixFirst) {
  const KCHAR ab[] = {'a', 'b'}, abc[] = {'a', 'b', 'c'}, b[] = {'b'};
  EXPECT_LT(CompareListTexts(ab, 2, abc, 3), 0);
  EXPECT_GT(CompareListTexts(abc, 3, ab, 2), 0);
  EXPECT_EQ(CompareListTexts(ab, 2, ab, 2), 0);
  EXPECT_LT(CompareListTexts(abc, 3, b, 1), 0);
}

}  // namespace
}  // namespace kesto::tests
