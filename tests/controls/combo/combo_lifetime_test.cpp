// The combo box and its drop-down when things go away or change under them: the combo, its
// parent or its window destroyed from each notification and while the drop-down is open, the
// entries changed while it shows, a hundred thousand entries scrolled to the end, another
// pop-up opened over it, and the toolkit stopped with it open. Nothing is left behind and nothing
// is touched after it is freed (ASan natively).
#include <string>
#include <vector>

#include "kesto/controls/slider/slider.h"
#include "kesto/core/popup.h"
#include "tests/controls/combo/combo_fixture.h"

namespace kesto::tests {
namespace {

using ComboLifetimeTest = ComboTest;

TEST_F(ComboLifetimeTest, DestroyedFromEachNotification) {
  const struct Way {
    const char* what;
    unsigned style;
    unsigned message;  // the notification whose handler destroys
    int victim;        // 0 the combo, 1 the page (its parent), 2 the window
  } ways[] = {
      {"the combo, on the choice", 0, WM_COMMAND, 0},
      {"the page, on the choice", 0, WM_COMMAND, 1},
      {"the window, on the choice", 0, WM_COMMAND, 2},
      {"the combo, on a delete", COMBO_DELETABLE, WM_APP_COMBO_REMOVED, 0},
      {"the window, on a delete", COMBO_DELETABLE, WM_APP_COMBO_REMOVED, 2},
      {"the combo, on an add", COMBO_EDITABLE, WM_APP_COMBO_ADDED, 0},
      {"the combo, when its drop-down closes", 0, WM_APP_POPUP_CLOSED, 0},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    window_ = Window(kWidth, kHeight);
    page_ = Element(window_, 0, 0, kWidth, kHeight);
    const HGUI combo = Combo(Cities(3), way.style);
    const HGUI victim = way.victim == 0 ? combo : way.victim == 1 ? page_ : window_;
    On(way.message == WM_APP_POPUP_CLOSED ? combo : page_, way.message, [victim] {
      _DestroyHGUI(victim);
      return 1;
    });
    ClickButton(combo);
    const HGUI d = DropDown();
    ASSERT_NE(d, 0u);
    if (way.message == WM_APP_COMBO_REMOVED) {
      HoverEntry(0);
      const KPOINT del = DeleteButton(combo, 0);
      tests::MoveTo(d, del.x, del.y);
      tests::Click(d, del.x, del.y);
    } else if (way.message == WM_APP_COMBO_ADDED) {
      const HGUI edit = _GetElement(d, kDropDownEditId), plus = _GetElement(d, kDropDownAddId);
      tests::Click(d, _Get_X_Pos(edit) + 10, _Get_Y_Pos(edit) + 10);
      Type(d, u"新");
      tests::Click(d, _Get_X_Pos(plus) + 12, _Get_Y_Pos(plus) + 12);
    } else {
      ClickEntry(1);
    }
    Paint();
    EXPECT_EQ(_IsWindow(d), 0);
    EXPECT_EQ(_IsElement(combo), 0);
    EXPECT_EQ(OpenPopupWindow(), 0u);
    if (_IsWindow(window_)) _DestroyHGUI(window_);
    Pause();
  }
}

TEST_F(ComboLifetimeTest, DestroyedWhileOpenTakesTheDropDownWithIt) {
  for (int victim = 0; victim < 3; ++victim) {
    SCOPED_TRACE(victim);
    window_ = Window(kWidth, kHeight);
    page_ = Element(window_, 0, 0, kWidth, kHeight);
    const HGUI combo = Combo(Cities(5), COMBO_EDITABLE | COMBO_DELETABLE);
    ClickButton(combo);
    const HGUI d = DropDown();
    ASSERT_NE(d, 0u);
    HoverEntry(1);
    _DestroyHGUI(victim == 0 ? combo : victim == 1 ? page_ : window_);
    Paint();
    EXPECT_EQ(_IsWindow(d), 0);
    EXPECT_EQ(_IsElement(combo), 0);
    EXPECT_EQ(OpenPopupWindow(), 0u);
    if (_IsWindow(window_)) _DestroyHGUI(window_);
  }
}

TEST_F(ComboLifetimeTest, EntriesChangedWhileItShows) {
  const HGUI combo = Combo(Cities(5));
  ClickButton(combo);
  HoverEntry(4);
  _RemoveComboItem(combo, -1);
  _RemoveComboItem(combo, -1);
  Paint();        // the drop-down paints what is there now
  ClickEntry(4);  // the hovered entry is gone: no choice
  EXPECT_TRUE(Commands(page_).empty());
  EXPECT_EQ(DropDown(), 0u);

  Pause();
  ClickButton(combo);
  HoverEntry(0);
  _ClearComboBox(combo);
  Paint();
  ClickEntry(0);
  EXPECT_TRUE(Commands(page_).empty());
  EXPECT_EQ(_GetComboValue(combo), 0);
  EXPECT_EQ(DropDown(), 0u);
}

TEST_F(ComboLifetimeTest, AnEntryOf10000CharactersIsCutToTheWorkAreaAndMayBeChosen) {
  const HGUI combo = Combo(Cities(2));
  const std::u16string huge(10000, u'长');
  ASSERT_EQ(_AddToCombo(combo, K(huge), 77, 0), 1);
  ClickButton(combo);
  const HGUI d = DropDown();
  ASSERT_NE(d, 0u);
  const KRECT area = platform::windowing().workArea();
  EXPECT_EQ(_GetWidth(d), area.right - area.left) << "15 x 10,000 + 25 wide, cut to the screen";
  Paint();
  ClickEntry(2);
  EXPECT_EQ(_GetComboValue(combo), 77);
  ExpectOneCommand(page_, combo, 7);
  EXPECT_EQ(TextOf(combo, 10001), huge) << "the edit holds the whole text (its limit is typing's)";
}

TEST_F(ComboLifetimeTest, AHundredThousandEntriesScrolledToTheLast) {
  const HGUI combo = Combo();
  for (int i = 0; i < 100000; ++i) _AddToCombo(combo, K(u"运单"), i, 0);
  ClickButton(combo);
  const HGUI d = DropDown();
  ASSERT_NE(d, 0u);
  EXPECT_EQ(_GetHeight(d), 100);
  const HGUI slider = _GetElement(d, kDropDownSliderId);
  EXPECT_EQ(LookupSlider(slider)->maxPos, 100000 * kEntry + 4 - 100);
  Paint();
  MoveSliderThumbTo(slider, 1000);  // past the end: the thumb stops there
  EXPECT_EQ(LookupWindow(d)->scrollY, -(100000 * kEntry + 4 - 100));
  Paint();
  tests::MoveTo(d, 40, 90);
  EXPECT_EQ(DropRec()->hotItem, 99999);
  tests::Click(d, 40, 90);
  EXPECT_EQ(_GetComboValue(combo), 99999);
}

TEST_F(ComboLifetimeTest, AnotherPopupClosesItAndTheComboStaysUsable) {
  const HGUI a = Combo(Cities(3)), b = Combo(Cities(3), 0, kX, 150);  // clear of a's drop-down
  ClickButton(a);
  const HGUI first = DropDown();
  ASSERT_NE(first, 0u);
  // A menu opened from a timer, the mouse still on the button: the drop-down closes.
  const HGUI menu = _Menu(24, 0, K(u"宋体"), 12, 0xFF000000u);
  _AddMenuItem(menu, 0, K(u"查看详情"), 1, 0);
  ASSERT_EQ(_PopupMenu(menu, window_, 600, 400), 1);
  driver().runUntilIdle();
  EXPECT_EQ(_IsWindow(first), 0);
  EXPECT_EQ(LookupCombo(a)->dropped, 0);
  PressKey(OpenPopupWindow(), kVkEscape);

  Pause();
  ClickButton(a);
  ASSERT_NE(DropDown(), 0u);
  Pause();
  ClickButton(b);  // the click on the other combo moves the focus, then opens b's
  EXPECT_EQ(LookupCombo(a)->dropped, 0);
  ASSERT_NE(DropDown(), 0u);
  EXPECT_EQ(DropRec()->popup.owner, b);
}

TEST_F(ComboLifetimeTest, TheToolkitStopsWithTheDropDownOpen) {
  const HGUI combo = Combo(Cities(12), COMBO_EDITABLE | COMBO_DELETABLE | COMBO_IMAGES);
  _AddToCombo(combo, K(u"图"), 1, _CreateImage(16, 16));
  ClickButton(combo);
  ASSERT_NE(DropDown(), 0u);
  HoverEntry(2);
  StopWithEverythingOpen();
}

}  // namespace
}  // namespace kesto::tests
