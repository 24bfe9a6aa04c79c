// The combo box's entries through its exported operations: adding and the drop-down's width,
// clearing, removing, iterating, reading texts, pictures held and let go, the combo's text being
// its edit's, and what each answers for bad indexes, null texts, stale entries, handles of
// another kind and a stopped toolkit.
#include <string>
#include <vector>

#include "kesto/controls/edit/edit.h"
#include "tests/controls/combo/combo_fixture.h"

namespace kesto::tests {
namespace {

using ComboItemsTest = ComboTest;

TEST_F(ComboItemsTest, TheComboIsAnEditWithADropButtonAndItsTextIsTheEdits) {
  const HGUI combo = Combo();
  ASSERT_NE(combo, 0u);
  // The record is read through this pointer for the rest of the test, so the combo has to stay
  // alive until the end.
  const ComboRecord* c = LookupCombo(combo);
  EXPECT_EQ(c->element.kind, KIND_COMBOBOX);
  EXPECT_EQ(c->element.tabStop, 1);
  EXPECT_EQ(c->element.focusEnabled, 1);
  // The fixture's Entry() steps by kEntry, also 25, to find where to click. If this default
  // changes, the constant has to change with it.
  EXPECT_EQ(c->itemHeight, 25);
  EXPECT_EQ(c->dropMaxHeight, 100);
  EXPECT_EQ(c->dropWidth, kComboWidth);
  EXPECT_EQ(_GetElement(combo, 1), c->edit);
  // 150 - 22 = 128: the edit gets what is left after a button as wide as the combo is high.
  EXPECT_EQ(_GetWidth(c->edit), kComboWidth - kComboHeight) << "the drop button is a square";
  EXPECT_EQ(_GetHeight(c->edit), kComboHeight);

  // Set on the combo, then read from the edit and from the combo: both must give the same text.
  EXPECT_EQ(_SetText(combo, K(u"运输中")), 1);
  EXPECT_EQ(TextOf(c->edit), u"运输中");
  EXPECT_EQ(Text(combo), u"运输中");
  _SendMessage(combo, WM_APP_SET_LIMIT, 4, 0);
  EXPECT_EQ(LookupEdit(c->edit)->maxLength, 4) << "the limit goes on to the edit";
  EXPECT_EQ(_ComboBox(0, 0, 100, 20, 0, 1, 0), 0u) << "no parent";
}

TEST_F(ComboItemsTest, AddingWidensTheDropDownAndNeverNarrowsIt) {
  // The width of 120 lies below what the first entry needs, so the widening shows.
  const HGUI combo = Recorded(_ComboBox(0, 0, 120, 22, page_, 1, 0));
  EXPECT_EQ(_AddToCombo(combo, K(u"0123456789"), 5, 0), 1);
  // 15 for each character and 25 more: 15 * 10 + 25 = 175, above the combo's own 120.
  EXPECT_EQ(LookupCombo(combo)->dropWidth, 175);
  EXPECT_EQ(_AddToCombo(combo, K(u"ab"), 6, 0), 1);
  // "ab" alone would need 15 * 2 + 25 = 55, so the larger width from before is kept.
  EXPECT_EQ(LookupCombo(combo)->dropWidth, 175);
  EXPECT_EQ(_GetComboItemCount(combo), 2);
  // A null text adds nothing, so the count below goes from 2 to 3 through the empty text alone.
  EXPECT_EQ(_AddToCombo(combo, nullptr, 7, 0), 0);
  EXPECT_EQ(_AddToCombo(combo, K(u""), 8, 0), 1) << "an empty text is an entry";
  EXPECT_EQ(_GetComboItemCount(combo), 3);
  EXPECT_EQ(_ClearComboBox(combo), 1);
  EXPECT_EQ(_GetComboItemCount(combo), 0);
  EXPECT_EQ(LookupCombo(combo)->dropWidth, 175) << "the width stays";
  const std::u16string huge(10000, u'长');
  EXPECT_EQ(_AddToCombo(combo, K(huge), 9, 0), 1);
  // 150025 does not fit in 16 bits, so the width has to be kept in a wider type.
  EXPECT_EQ(LookupCombo(combo)->dropWidth, 15 * 10000 + 25);
  EXPECT_EQ(EntryText(combo, 0).size(), 63u) << "copies what the buffer takes";
}

TEST_F(ComboItemsTest, RemovingByIndexTheLastForMinusOneAndNothingOutside) {
  const HGUI combo = Combo({u"一", u"二", u"三", u"四"});
  // With four entries the valid indexes are 0 to 3, so 4 is the first one outside.
  EXPECT_EQ(_RemoveComboItem(combo, 4), 0);
  EXPECT_EQ(_RemoveComboItem(combo, 1000), 0);
  EXPECT_EQ(_RemoveComboItem(combo, 1), 1);
  EXPECT_EQ(EntryText(combo, 1), u"三");
  // The entries are now 一, 三, 四. -1 takes 四, which leaves 三 at index 1.
  EXPECT_EQ(_RemoveComboItem(combo, -1), 1);
  EXPECT_EQ(_GetComboItemCount(combo), 2);
  EXPECT_EQ(EntryText(combo, 1), u"三");
  EXPECT_EQ(_RemoveComboItem(combo, -7), 1) << "any negative index is the last";
  EXPECT_EQ(_RemoveComboItem(combo, 0), 1);
  EXPECT_EQ(_RemoveComboItem(combo, -1), 0) << "no entries";
  EXPECT_EQ(_RemoveComboItem(combo, 0), 0);
}

TEST_F(ComboItemsTest, IterationHandsOutEveryEntryOnceThenNothing) {
  const HGUI combo = Combo({u"北京", u"上海", u""});
  std::vector<std::u16string> seen;
  int references = 0;
  // The caller passes only the combo, so the position of the walk is not in its hands;
  // _FirstComboItem starts it afresh.
  for (KCOMBOITEM item = _FirstComboItem(combo); item; item = _NextComboItem(combo)) {
    ++references;
    // Filled with 'x' so that a write past the two characters of a name would show at buffer[2].
    KCHAR buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    if (_GetComboItemTextEx(item, buffer, 8))
      seen.emplace_back(reinterpret_cast<const char16_t*>(buffer), 2);
    else
      seen.emplace_back(u"<none>");
    EXPECT_EQ(buffer[2], 'x') << "no terminator is written";
  }
  EXPECT_EQ(references, 3);
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"北京", u"上海", u"<none>"}));
  // Asked twice: once past the end, the walk stays there and does not start over.
  EXPECT_EQ(_NextComboItem(combo), 0u);
  EXPECT_EQ(_NextComboItem(combo), 0u);

  const KCOMBOITEM first = _FirstComboItem(combo);
  KCHAR buffer[4] = {};
  EXPECT_EQ(_GetComboItemTextEx(first, buffer, 1), 1);
  EXPECT_EQ(buffer[0], u'北');
  EXPECT_EQ(buffer[1], 0) << "one character only";
  EXPECT_EQ(_GetComboItemTextEx(first, buffer, 0), 0);
  EXPECT_EQ(_GetComboItemTextEx(first, nullptr, 4), 0);
  EXPECT_EQ(_GetComboItemTextEx(0, buffer, 4), 0);
  EXPECT_EQ(_GetComboItemTextEx(0xDEADBEEF, buffer, 4), 0) << "no such entry";
  // `first` is kept across the removal on purpose: a stale reference must answer 0, as the made-up
  // one above does.
  _RemoveComboItem(combo, 0);
  EXPECT_EQ(_GetComboItemTextEx(first, buffer, 4), 0) << "a removed entry is gone";
  _ClearComboBox(combo);
  EXPECT_EQ(_FirstComboItem(combo), 0u);
}

TEST_F(ComboItemsTest, TextsByIndexWithoutTerminatorAndNothingOutside) {
  const HGUI combo = Combo({u"广州市", u""});
  KCHAR buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(_GetComboItemText(combo, 0, buffer, 2), 1);
  // Room for 2 of the 3 characters: 广州 is copied and the third unit keeps its 'x'.
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(buffer), 3), u"广州x");
  EXPECT_EQ(_GetComboItemText(combo, 1, buffer, 6), 0) << "an empty text";
  EXPECT_EQ(_GetComboItemText(combo, 2, buffer, 6), 0);
  // A negative index is refused here, whereas _RemoveComboItem takes it as the last entry.
  EXPECT_EQ(_GetComboItemText(combo, -1, buffer, 6), 0);
  EXPECT_EQ(_GetComboItemText(combo, 0, nullptr, 6), 0);
  EXPECT_EQ(_GetComboItemText(combo, 0, buffer, 0), 0);
}

TEST_F(ComboItemsTest, EntriesHoldTheirPicturesUntilTheyGo) {
  const HGUI combo = Combo({}, COMBO_IMAGES);
  const HGUI a = _CreateImage(16, 16), b = _CreateImage(16, 16), c = _CreateImage(16, 16);
  ASSERT_EQ(_AddToCombo(combo, K(u"一"), 1, a), 1);
  ASSERT_EQ(_AddToCombo(combo, K(u"二"), 2, b), 1);
  ASSERT_EQ(_AddToCombo(combo, K(u"三"), 3, c), 1);
  ASSERT_EQ(_AddToCombo(combo, K(u"四"), 4, 4999), 1) << "a picture that is no image";
  // The entry is added all the same, with 0 stored as its picture.
  EXPECT_EQ(ComboItemAt(LookupCombo(combo), 3)->image, 0u);
  EXPECT_EQ(_IsImage(a) + _IsImage(b) + _IsImage(c), 3);
  // The test never destroys a picture itself. Each goes with its entry, by one of three ways:
  // removal, clearing, or the end of the combo.
  _RemoveComboItem(combo, 0);
  EXPECT_EQ(_IsImage(a), 0);
  _ClearComboBox(combo);
  EXPECT_EQ(_IsImage(b), 0);
  const HGUI d = _CreateImage(8, 8);
  ASSERT_EQ(_AddToCombo(combo, K(u"五"), 5, d), 1);
  EXPECT_EQ(_IsImage(c), 0);
  _DestroyHGUI(combo);
  EXPECT_EQ(_IsImage(d), 0) << "the last goes with the combo";
  EXPECT_EQ(_IsElement(combo), 0);
}

TEST_F(ComboItemsTest, AHundredThousandEntries) {
  const HGUI combo = Combo();
  // ASSERT rather than EXPECT, so that a failure stops the loop at once instead of being reported
  // up to 100,000 times.
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(_AddToCombo(combo, K(u"运单"), i, 0), 1);
  EXPECT_EQ(_GetComboItemCount(combo), 100000);
  int n = 0;
  for (KCOMBOITEM item = _FirstComboItem(combo); item; item = _NextComboItem(combo)) ++n;
  EXPECT_EQ(n, 100000);
  EXPECT_EQ(_RemoveComboItem(combo, 99999), 1);
  // 99,999 entries are left, so the last valid index is 99998.
  EXPECT_EQ(_RemoveComboItem(combo, 100000), 0);
  EXPECT_EQ(_ClearComboBox(combo), 1);
}

TEST_F(ComboItemsTest, OtherHandlesAndAStoppedToolkitAnswerZero) {
  const HGUI combo = Combo({u"一"});
  const HGUI plain = Element(page_, 0, 0, 10, 10);
  KCHAR buffer[4] = {};
  // An element of another kind, a window, the null handle and a number that is no handle here.
  for (HGUI h : {plain, window_, HGUI{0}, HGUI{4999}}) {
    EXPECT_EQ(_AddToCombo(h, K(u"x"), 1, 0), 0);
    EXPECT_EQ(_GetComboValue(h), 0);
    EXPECT_EQ(_ClearComboBox(h), 0);
    EXPECT_EQ(_RemoveComboItem(h, 0), 0);
    EXPECT_EQ(_FirstComboItem(h), 0u);
    EXPECT_EQ(_NextComboItem(h), 0u);
    EXPECT_EQ(_GetComboItemCount(h), 0);
    EXPECT_EQ(_GetComboItemText(h, 0, buffer, 4), 0);
  }
  // Taken before the toolkit stops, so that a reference from before can be tried afterwards.
  const KCOMBOITEM item = _FirstComboItem(combo);
  ASSERT_EQ(_UnKesto(), 1);
  EXPECT_EQ(_ComboBox(0, 0, 100, 20, 1, 1, 0), 0u);
  EXPECT_EQ(_AddToCombo(combo, K(u"x"), 1, 0), 0);
  EXPECT_EQ(_GetComboItemTextEx(item, buffer, 4), 0) << "the entry went with the combo";
  EXPECT_EQ(_GetComboItemCount(combo), 0);
  // Started again, so that the toolkit is running when the test body ends.
  ASSERT_EQ(_Kesto(nullptr), 1);
}

}  // namespace
}  // namespace kesto::tests
