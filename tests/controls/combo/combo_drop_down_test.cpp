// The combo box's drop-down through real input: when it opens and how big, where it goes (also
// at the bottom and right edges of the screen), the entry under the mouse, a choice, the button's
// toggle, Esc, a click elsewhere, the wheel, the add row and the delete button.
#include <string>
#include <vector>

#include "kesto/controls/edit/edit.h"
#include "kesto/controls/slider/slider.h"
#include "kesto/core/popup.h"
#include "tests/controls/combo/combo_fixture.h"

namespace kesto::tests {
namespace {

using ComboDropDownTest = ComboTest;

// Row heights add up: entries take 25 pixels each, with 4 more for the whole, so three make 3 * 25
// + 4 = 79. Ten would need 254 but stop at 100, and the scroll range is the hidden rest, 254 - 100
// = 154. An editable combo gains one more 25-pixel row for adding: 79 + 25 = 104 with three
// entries, 29 with none.
TEST_F(ComboDropDownTest, OpensBelowTheComboAsHighAsItsEntriesAndNoHigher) {
  const struct Case {
    int entries;
    unsigned style;
    int height;
    bool slider;
    int range;
  } cases[] = {
      {3, 0, 79, false, 0},
      {10, 0, 100, true, 154},
      {3, COMBO_EDITABLE, 104, true, 0},
      {0, COMBO_EDITABLE, 29, true, 0},
      {1, COMBO_DELETABLE | COMBO_IMAGES, 29, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    const HGUI combo = Combo(Cities(c.entries), c.style);
    ClickButton(combo);
    const HGUI d = DropDown();
    ASSERT_NE(d, 0u);
    EXPECT_EQ(_GetResType(d), RES_COMBOLIST);
    EXPECT_EQ(LookupCombo(combo)->dropped, 1);
    const KRECT r = ScreenRect(d), under = ScreenRect(combo);
    EXPECT_EQ(r.left, under.left);
    EXPECT_EQ(r.top, under.bottom);
    EXPECT_EQ(r.right - r.left, kComboWidth);
    EXPECT_EQ(r.bottom - r.top, c.height);
    const HGUI slider = _GetElement(d, kDropDownSliderId);
    EXPECT_EQ(slider != 0, c.slider);
    // A range of 0 in the table means "not checked": the editable cases expect a slider to exist
    // but say nothing of its range.
    if (c.range) {
      EXPECT_EQ(LookupSlider(slider)->maxPos, c.range);
    }
    EXPECT_EQ(_GetElement(d, kDropDownEditId) != 0, (c.style & COMBO_EDITABLE) != 0);
    // Each case closes its drop-down before its combo is destroyed, so the next one starts with
    // nothing open.
    PressKey(d, kVkEscape);
    EXPECT_EQ(_IsWindow(d), 0);
    _DestroyHGUI(combo);
    Pause();
  }
  // Nothing to show: no drop-down.
  const HGUI empty = Combo();
  ClickButton(empty);
  EXPECT_EQ(DropDown(), 0u);
  EXPECT_EQ(OpenPopupWindow(), 0u);
  // A press that opens nothing must leave the flag clear too, or the combo would count as open
  // with no window to close.
  EXPECT_EQ(LookupCombo(empty)->dropped, 0);
}

TEST_F(ComboDropDownTest, ChoosingAnEntrySetsTheTextAndValueAndTellsTheParent) {
  const HGUI combo = Combo({u"全部", u"运输中", u"已签收", u"问题件"});
  ClickButton(combo);
  HoverEntry(2);
  EXPECT_EQ(DropRec()->hotItem, 2);
  ClickEntry(2);
  EXPECT_EQ(DropDown(), 0u);
  EXPECT_EQ(Text(combo), u"已签收");
  // The value belongs to the entry and is not its index: index 2 carries 102 here.
  EXPECT_EQ(_GetComboValue(combo), 102);
  ExpectOneCommand(page_, combo, 7);
  // Choosing has to clear the flag as well as close the window; the second press on the button
  // below relies on it to open the list again.
  EXPECT_EQ(LookupCombo(combo)->dropped, 0);
  Pause();
  ClickButton(combo);
  EXPECT_NE(DropDown(), 0u) << "and it opens again";
}

TEST_F(ComboDropDownTest, TheEntryUnderTheMouseAndItsLastRow) {
  const HGUI combo = Combo(Cities(3));
  ClickButton(combo);
  const HGUI d = DropDown();
  // Both sides of a row boundary are tried: 24 is the last pixel of entry 0 and 25 the first of
  // entry 1. At 78, the last row of the 79-pixel window, 78 / 25 gives 3, past the last index, and
  // the entry is held to 2.
  const struct Case { int y, entry; } cases[] = {{0, 0}, {24, 0}, {25, 1}, {60, 2}, {78, 2}};
  for (const Case& c : cases) {
    tests::MoveTo(d, 40, c.y);
    EXPECT_EQ(DropRec()->hotItem, c.entry) << c.y;
  }
}

TEST_F(ComboDropDownTest, TheButtonEscOrAClickElsewhereClosesItAndTheNextClickOpensIt) {
  const HGUI combo = Combo(Cities(4));
  const HGUI other = Element(page_, 200, 120, 60, 40);
  const char* const ways[] = {"a click on the button: closed, not opened again",
                              "Esc, the mouse staying on the button", "a click elsewhere",
                              "a click on the combo's edit"};
  // Every way starts from a closed drop-down and must end with one, so each round's opening click
  // also proves that the way before it left the combo able to open.
  for (int way = 0; way < 4; ++way) {
    SCOPED_TRACE(ways[way]);
    ClickButton(combo);
    const HGUI d = DropDown();
    ASSERT_NE(d, 0u);
    Pause();
    if (way == 0) {
      ClickButton(combo);
    } else if (way == 1) {
      PressKey(d, kVkEscape);
    } else if (way == 2) {
      Click(220, 140);
      EXPECT_TRUE(Log().Saw(other, WM_APP_CLICK)) << "the click goes where it was aimed";
    } else {
      Click(kX + 10, kY + 10);
      EXPECT_EQ(_GetElement(combo, 1), LookupWindow(window_)->focusElement);
    }
    EXPECT_EQ(_IsWindow(d), 0);
    EXPECT_EQ(DropDown(), 0u);
    EXPECT_EQ(LookupCombo(combo)->dropped, 0);
    // Closing without a choice sends the parent no command, whichever way it was done.
    EXPECT_TRUE(Commands(page_).empty());
    Pause();
  }
  ClickButton(combo);
  EXPECT_NE(DropDown(), 0u);
}

TEST_F(ComboDropDownTest, TheWheelScrollsTwoPixelsANotch) {
  const HGUI combo = Combo(Cities(10));
  ClickButton(combo);
  const HGUI d = DropDown();
  ASSERT_NE(d, 0u);
  const SliderRecord* bar = LookupSlider(_GetElement(d, kDropDownSliderId));
  // The starting place is copied, while the record behind the pointer is read afresh after each
  // notch.
  const int top = bar->thumb.top;
  KestoTestWheel(d, 40, 50, -120);
  EXPECT_EQ(bar->thumb.top, top + 2) << "the scroll bar's thumb moves two pixels";
  const int down = LookupWindow(d)->scrollY;
  // Scrolling down makes the offset negative, so "further down" is a smaller number in the
  // comparisons that follow.
  EXPECT_LT(down, 0);
  KestoTestWheel(d, 40, 50, -120);
  EXPECT_LT(LookupWindow(d)->scrollY, down);
  KestoTestWheel(d, 40, 50, 240);  // anything but exactly 120 scrolls down too
  const int further = LookupWindow(d)->scrollY;
  EXPECT_LT(further, down);
  KestoTestWheel(d, 40, 50, 120);
  EXPECT_GT(LookupWindow(d)->scrollY, further);
  // The entry under the mouse counts the scroll.
  tests::MoveTo(d, 40, 30);
  // Subtracting the negative offset turns a window position into a list position: at an offset of
  // -20, y = 30 is list position 50, which with 25-pixel rows is entry 2 instead of entry 1.
  EXPECT_EQ(DropRec()->hotItem, (30 - LookupWindow(d)->scrollY) / kEntry);
}

TEST_F(ComboDropDownTest, TheAddRowAddsTheTypedText) {
  const HGUI combo = Combo({u"北京"}, COMBO_EDITABLE);
  ClickButton(combo);
  const HGUI d = DropDown();
  ASSERT_NE(d, 0u);
  const HGUI edit = _GetElement(d, kDropDownEditId), plus = _GetElement(d, kDropDownAddId);
  ASSERT_NE(edit, 0u);
  ASSERT_NE(plus, 0u);
  EXPECT_TRUE(LookupEdit(edit)->style & EDIT_STYLE_NOFRAME);
  // An empty add row adds nothing.
  tests::Click(d, _Get_X_Pos(plus) + 12, _Get_Y_Pos(plus) + 12);
  driver().runUntilIdle();
  EXPECT_EQ(_GetComboItemCount(combo), 1);
  EXPECT_EQ(DropDown(), d);
  tests::Click(d, _Get_X_Pos(edit) + 10, _Get_Y_Pos(edit) + 10);
  Type(d, u"天津");
  tests::Click(d, _Get_X_Pos(plus) + 12, _Get_Y_Pos(plus) + 12);
  // The queue is run until idle before the results are read, here and after the empty press.
  driver().runUntilIdle();
  EXPECT_EQ(_GetComboItemCount(combo), 2);
  EXPECT_EQ(EntryText(combo, 1), u"天津");
  EXPECT_EQ(ToParent(WM_APP_COMBO_ADDED).size(), 1u);
  EXPECT_EQ(ToParent(WM_APP_COMBO_ADDED)[0].lParam, static_cast<KLPARAM>(combo));
  EXPECT_EQ(_IsWindow(d), 0);
  // An editable combo opens with no entries at all.
  _ClearComboBox(combo);
  Pause();
  // With the entries cleared, the add row alone is enough to open it, unlike the plain empty
  // combo, which stays shut.
  ClickButton(combo);
  EXPECT_NE(DropDown(), 0u);
}

TEST_F(ComboDropDownTest, TheDeleteButtonOfTheHoveredEntryRemovesIt) {
  const HGUI combo = Combo(Cities(3), COMBO_DELETABLE);
  ClickButton(combo);
  HoverEntry(1);
  const KPOINT del = DeleteButton(combo, 1);
  tests::MoveTo(DropDown(), del.x, del.y);
  EXPECT_EQ(DropRec()->deleteHot, 1);
  tests::MoveTo(DropDown(), 40, del.y);
  EXPECT_EQ(DropRec()->deleteHot, 0);
  // The pointer goes back to the button because the check before left it at x = 40, on the same
  // entry but off the button.
  tests::MoveTo(DropDown(), del.x, del.y);
  tests::Click(DropDown(), del.x, del.y);
  EXPECT_EQ(_GetComboItemCount(combo), 2);
  // The entries after the removed one move up, so index 1 now reads what index 2 held.
  EXPECT_EQ(EntryText(combo, 1), u"广州");
  EXPECT_EQ(ToParent(WM_APP_COMBO_REMOVED).size(), 1u);
  EXPECT_TRUE(Commands(page_).empty()) << "a delete is no choice";
  EXPECT_EQ(_GetComboValue(combo), 0);
  EXPECT_EQ(DropDown(), 0u);
}

TEST_F(ComboDropDownTest, AtTheBottomAndRightEdgesOfTheScreenItOpensAboveAndEndsAtTheRight) {
  const KRECT area = platform::windowing().workArea();
  // The window's lower right corner sits on that of the work area. Four rows need about 100
  // pixels, more than the window's whole height of 60, so the list cannot fit below the combo.
  _Move(window_, area.right - 200, area.bottom - 60, 200, 60, 1);
  driver().runUntilIdle();
  const HGUI combo = Combo(Cities(3), 0, 30, 20, 150);
  _AddToCombo(combo, K(u"一个很长很长的城市名字"), 1, 0);  // 11 characters: 190 wide
  ClickButton(combo);
  const HGUI d = DropDown();
  ASSERT_NE(d, 0u);
  const KRECT r = ScreenRect(d), under = ScreenRect(combo);
  EXPECT_EQ(r.bottom, under.top) << "above the combo";
  // The longest entry widens the list beyond the combo's 150 pixels.
  EXPECT_EQ(r.right - r.left, 190);
  EXPECT_EQ(r.right, under.right) << "no room to the right: it ends at the combo's right";
  // Choosing still works with the list above the combo: the long entry, at index 3, was added with
  // the value 1.
  ClickEntry(3);
  EXPECT_EQ(_GetComboValue(combo), 1);
}

}  // namespace
}  // namespace kesto::tests
