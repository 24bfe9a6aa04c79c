// The Edit's keyboard: typing (Latin and Chinese characters as WM_CHAR), Backspace and Delete,
// the arrows with and without Shift, the parent's EN_UPDATE veto and EN_CHANGE, the length limit
// and WM_APP_SET_LIMIT, the digits-only, password and read-only modes, Enter, Tab, and the view
// scrolling along a long text. Keys and characters arrive through the test driver as typed.
#include "tests/controls/edit/edit_fixture.h"

namespace kesto::tests {
namespace {

// Adds nothing to EditTest; TEST_F takes the class name as the suite name, so these cases run and
// filter as a group of their own.
class EditTypingTest : public EditTest {};

TEST_F(EditTypingTest, TypedCharactersGoInAtTheCaretWithTheParentAskedAndToldForEach) {
  const HGUI edit = MakeEdit();
  TypeText(u"ab\u4e2d\u6587");  // ab中文
  EXPECT_EQ(Shown(edit), u"ab\u4e2d\u6587");
  EXPECT_EQ(ERecord(edit)->caretIndex, 4);
  EXPECT_EQ(_GetCaretPos(edit), Width(edit, u"ab\u4e2d\u6587"));
  // Four characters give four pairs, and the order inside a pair matters: EN_UPDATE asks before
  // the text changes, EN_CHANGE tells afterwards.
  EXPECT_EQ(Notifications(), (std::vector<unsigned>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE,
                                                    EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  for (const Event& e : Log().Events(WM_COMMAND, parent_)) {
    // WM_COMMAND packs two values into wParam, the control's id in the low 16 bits and the
    // notification code above them; lParam carries the Edit's handle.
    EXPECT_EQ(e.wParam & 0xFFFF, static_cast<KWPARAM>(kEditId));
    EXPECT_EQ(e.lParam, static_cast<KLPARAM>(edit));
  }
  KCHAR buffer[8] = {};
  EXPECT_EQ(_GetText(edit, buffer, 8), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(buffer)), u"ab\u4e2d\u6587");

  // In the middle: after Left twice the next character goes between b and 中.
  Key(kVkLeft);
  Key(kVkLeft);
  TypeText(u"x");
  EXPECT_EQ(Shown(edit), u"abx\u4e2d\u6587");
  EXPECT_EQ(_GetCaretPos(edit), Width(edit, u"abx"));
}

TEST_F(EditTypingTest, BackspaceAndDeleteRemoveOneCharacterEachAndAskEvenWithNothingToRemove) {
  const HGUI edit = MakeEdit();
  TypeText(u"abcd");
  Key(kVkLeft);
  Key(kVkLeft);
  ClearLog();
  // The two Lefts took the caret from 4 to 2, so Backspace removes b and moves it to 1. Delete
  // then removes c behind the caret, which stays at 1.
  Key(kVkBack);  // the key types character 8
  EXPECT_EQ(Shown(edit), u"acd");
  EXPECT_EQ(ERecord(edit)->caretIndex, 1);
  EXPECT_EQ(_GetCaretPos(edit), Width(edit, u'a'));
  Key(kVkDelete);
  EXPECT_EQ(Shown(edit), u"ad");
  EXPECT_EQ(ERecord(edit)->caretIndex, 1);
  EXPECT_EQ(Notifications(), (std::vector<unsigned>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));

  // From 1 to 0, so the Backspace below has nothing before it. The two Rights then reach 2, the
  // end of "ad", where Delete has nothing after it. Both keys still send the full EN_UPDATE and
  // EN_CHANGE pair although the text stays the same.
  Key(kVkLeft);
  ClearLog();
  Key(kVkBack);  // at the start
  Key(kVkRight);
  Key(kVkRight);
  Key(kVkDelete);  // at the end
  EXPECT_EQ(Shown(edit), u"ad");
  EXPECT_EQ(Notifications(), (std::vector<unsigned>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
}

TEST_F(EditTypingTest, ArrowsMoveOneCharacterAndShiftMakesNoSelection) {
  const HGUI edit = MakeEdit();
  TypeText(u"abc");
  ClearLog();
  const EditRecord* e = ERecord(edit);
  Key(kVkLeft);
  EXPECT_EQ(e->caretIndex, 2);
  Key(kVkLeft, {static_cast<int>(kShift)});  // Shift+Left is a plain Left
  EXPECT_EQ(e->caretIndex, 1);
  EXPECT_EQ(e->caretX, Width(edit, u'a'));
  EXPECT_EQ(e->selStart, e->selEnd);
  EXPECT_EQ(e->selecting, 0);
  Key(kVkRight, {static_cast<int>(kShift)});
  EXPECT_EQ(e->caretIndex, 2);
  EXPECT_EQ(e->selStart, e->selEnd);
  Key(kVkRight);
  Key(kVkRight);  // stays at the end
  EXPECT_EQ(e->caretIndex, 3);
  EXPECT_EQ(e->caretX, Width(edit, u"abc"));
  // One Left more than the three characters need, so the last one meets the start.
  for (int i = 0; i < 4; ++i) Key(kVkLeft);  // stays at the start
  EXPECT_EQ(e->caretIndex, 0);
  EXPECT_EQ(e->caretX, 0);
  EXPECT_EQ(e->caretOn, 1);  // an arrow shows the caret
  EXPECT_TRUE(Notifications().empty());

  // With a selection the arrows do nothing.
  DragSelect(edit, 2, {2 + Width(edit, u"ab")});
  // The arrow checks below mean something only if the drag really selected 0 to 2.
  ASSERT_EQ(e->selEnd, 2);
  Key(kVkLeft);
  Key(kVkRight, {static_cast<int>(kShift)});
  EXPECT_EQ(e->caretIndex, 2);
  EXPECT_EQ(e->selStart, 0);
  EXPECT_EQ(e->selEnd, 2);
}

TEST_F(EditTypingTest, AParentThatAnswersEnUpdateKeepsTheTextForTypingBackspaceAndDelete) {
  const HGUI edit = MakeEdit();
  TypeText(u"abc");
  Key(kVkLeft);
  // The handler reads the code from the newest logged WM_COMMAND, so it relies on the message
  // being in the log before the handler runs. It answers 1 to EN_UPDATE, which refuses the change,
  // and 0 to other codes.
  On(parent_, WM_COMMAND, [this] {
    return Log().Events(WM_COMMAND, parent_).back().wParam >> 16 == EN_UPDATE ? 1 : 0;
  });
  const struct {
    const char* what;
    std::function<void()> act;
  } changes[] = {
      {"typing", [this] { TypeText(u"x"); }},
      {"Backspace", [this] { Key(kVkBack); }},
      {"Delete", [this] { Key(kVkDelete); }},
  };
  // Each refused change leaves "abc" with the caret at 2, so every row starts from the same state.
  // There Backspace would have b to remove and Delete c, and the missing EN_CHANGE shows that the
  // veto ended the edit.
  for (const auto& change : changes) {
    ClearLog();
    change.act();
    EXPECT_EQ(Shown(edit), u"abc") << change.what;
    EXPECT_EQ(ERecord(edit)->caretIndex, 2) << change.what;
    EXPECT_EQ(Notifications(), std::vector<unsigned>{EN_UPDATE}) << change.what;
  }
}

TEST_F(EditTypingTest, ANewEditTakesThreeHundredCharactersAndTheLimitCanChange) {
  const HGUI edit = MakeEdit();
  TypeText(std::u16string(300, u'7'));
  EXPECT_EQ(Shown(edit).size(), 300u);
  ClearLog();
  TypeText(u"8");  // the 301st is dropped without asking
  EXPECT_EQ(Shown(edit).size(), 300u);
  EXPECT_TRUE(Notifications().empty());

  EXPECT_EQ(_SendMessage(edit, WM_APP_SET_LIMIT, 10, 0), 1);
  EXPECT_EQ(ERecord(edit)->maxLength, 10);
  EXPECT_EQ(Shown(edit).size(), 300u);  // a longer text stays
  // Five of the ten places are taken, so f to j fit and k to n are dropped.
  SetText(edit, u"abcde");
  TypeText(u"fghijklmn");
  EXPECT_EQ(Shown(edit), u"fghijabcde");  // _SetText put the caret at the start
}

TEST_F(EditTypingTest, DigitsOnlyTakesDigitsButALetterStillRemovesTheSelection) {
  const HGUI edit = MakeEdit(EDIT_STYLE_DIGITS | EDIT_STYLE_PASSWORD);  // digits win
  // The two letters and the ideograph are refused without a notification; 7 and 8 account for the
  // two pairs expected below.
  TypeText(u"a7b\u4e008");
  EXPECT_EQ(Shown(edit), u"78");
  EXPECT_EQ(Real(edit), u"");
  EXPECT_EQ(Notifications(), (std::vector<unsigned>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}));
  DragSelect(edit, 2, {2 + Width(edit, u"78")});
  ASSERT_EQ(ERecord(edit)->selEnd, 2);
  ClearLog();
  // The selection goes before the character is judged: x is refused, yet "78" is gone, and the
  // parent hears of neither.
  TypeText(u"x");
  EXPECT_EQ(Shown(edit), u"");
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(EditTypingTest, PasswordModeShowsOneMaskPerCharacterAndKeepsWhatWasTyped) {
  const HGUI edit = MakeEdit(EDIT_STYLE_PASSWORD);
  TypeText(u"abc");
  EXPECT_EQ(Shown(edit), u"\u25cf\u25cf\u25cf");
  EXPECT_EQ(Real(edit), u"abc");
  // The caret is measured over the masks as shown, not over the typed letters.
  EXPECT_EQ(_GetCaretPos(edit), 3 * Width(edit, u'\u25cf'));
  KCHAR buffer[8] = {};
  EXPECT_EQ(_GetText(edit, buffer, 8), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(buffer)), u"\u25cf\u25cf\u25cf");
  EXPECT_EQ(_GetPassword(edit, buffer, 8), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(buffer)), u"abc");
  // The size counts the terminating zero, so 3 leaves room for two characters.
  EXPECT_EQ(_GetPassword(edit, buffer, 3), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(buffer)), u"ab");

  // X goes in at 2 and gives "abXc" with the caret at 3. Two Lefts bring it to 1, Backspace
  // removes a, and Delete at 0 removes b, which leaves "Xc".
  Key(kVkLeft);
  TypeText(u"X");
  Key(kVkLeft);
  Key(kVkLeft);
  Key(kVkBack);
  Key(kVkDelete);
  EXPECT_EQ(Real(edit), u"Xc");
  EXPECT_EQ(Shown(edit), u"\u25cf\u25cf");

  SetText(edit, u"\u5bc6\u7801");  // 密码
  EXPECT_EQ(Real(edit), u"\u5bc6\u7801");
  EXPECT_EQ(Shown(edit), u"\u25cf\u25cf");
  EXPECT_EQ(ERecord(edit)->caretIndex, 0);

  // An Edit that is not in password mode has no real text.
  const HGUI plain = MakeEdit(0, 120, 22, true, 10, 50);
  TypeText(u"abc");
  // The buffer still begins with the a of the previous call, so a zero here proves that an empty
  // string was written.
  EXPECT_EQ(_GetPassword(plain, buffer, 8), 1);
  EXPECT_EQ(buffer[0], 0);
}

TEST_F(EditTypingTest, ReadOnlyRefusesTypingBackspaceAndDeleteWithoutAsking) {
  const HGUI edit = MakeEdit(EDIT_STYLE_READONLY);
  SetText(edit, u"fixed");
  // At 1, Backspace and Delete would both have a character to remove, so the unchanged text is due
  // to the read-only style.
  Key(kVkRight);
  TypeText(u"x");
  Key(kVkBack);
  Key(kVkDelete);
  EXPECT_EQ(Shown(edit), u"fixed");
  EXPECT_TRUE(Notifications().empty());
  EXPECT_EQ(_SendMessage(edit, WM_CHAR, 'x', 0), 0);  // refused characters answer 0
  EXPECT_EQ(ERecord(edit)->caretIndex, 1);             // the caret still moves
}

TEST_F(EditTypingTest, TabEnterAndEscapeAreNotTyped) {
  const HGUI edit = MakeEdit();
  // Tab, Enter and Escape as characters, sent straight to the Edit; the answer 0 means not taken,
  // against 1 for the a below.
  for (KWPARAM c : {KWPARAM{9}, KWPARAM{13}, KWPARAM{27}}) {
    EXPECT_EQ(_SendMessage(edit, WM_CHAR, c, 0), 0) << c;
  }
  EXPECT_EQ(_SendMessage(edit, WM_CHAR, 'a', 0), 1);
  EXPECT_EQ(Shown(edit), u"a");
}

TEST_F(EditTypingTest, EnterReachesTheParentOnceAndTheDefaultElementToo) {
  const HGUI edit = MakeEdit();
  const HGUI button = Element(window_, 300, 170, 60, 20);
  _SetDefault(button);
  TypeText(u"ok");
  ClearLog();
  Key(kVkReturn);  // WM_KEYDOWN 13, then WM_CHAR 13
  const std::vector<Event> enters = Log().Events(WM_APP_EDIT_ENTER, parent_);
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_EQ(enters[0].wParam, 0u);
  // Here lParam is the Edit's id, not its handle as in WM_COMMAND.
  EXPECT_EQ(enters[0].lParam, kEditId);
  EXPECT_EQ(Messages(button, {WM_APP_DEFAULT}).size(), 1u);
  EXPECT_EQ(Messages(edit, {WM_KEYDOWN, WM_CHAR}), (std::vector<unsigned>{WM_KEYDOWN, WM_CHAR}));
  EXPECT_EQ(Shown(edit), u"ok");
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(EditTypingTest, TabMovesTheFocusToTheNextEditAndTheParentHearsOfBoth) {
  const HGUI first = MakeEdit();
  // Made without taking the focus, so the first Edit still has it when Tab is pressed.
  const HGUI second = MakeEdit(0, 120, 22, false, 10, 50);
  ClearLog();
  Key(kVkTab);
  EXPECT_EQ(Rec(window_)->focusElement, second);
  const std::vector<Event> lost = Log().Events(WM_APP_EDIT_KILLFOCUS, parent_);
  const std::vector<Event> got = Log().Events(WM_APP_EDIT_SETFOCUS, parent_);
  ASSERT_EQ(lost.size(), 1u);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(lost[0].lParam, kEditId);
  EXPECT_EQ(ERecord(first)->caretOn, 0);
  TypeText(u"2");
  EXPECT_EQ(Shown(second), u"2");
  EXPECT_EQ(Shown(first), u"");
}

TEST_F(EditTypingTest, TheCaretBlinksWhileFocusedAndStopsWhenTheFocusGoes) {
  const HGUI edit = MakeEdit();
  const EditRecord* e = ERecord(edit);
  // The blink's phase at this point is read, not assumed; 500 ms flips it once and the next 500 ms
  // flips it back.
  const int before = e->caretOn;
  driver().advance(500);
  EXPECT_EQ(e->caretOn, 1 - before);
  driver().advance(500);
  EXPECT_EQ(e->caretOn, before);
  const HGUI other = MakeEdit(0, 120, 22, true, 10, 50);
  EXPECT_EQ(e->caretOn, 0);
  driver().advance(1000);
  EXPECT_EQ(e->caretOn, 0);
  EXPECT_NE(ERecord(other), nullptr);
}

TEST_F(EditTypingTest, ALongTextScrollsTheViewByEachCharacterPastTheVisibleWidth) {
  const HGUI edit = MakeEdit(0, 60);
  const EditRecord* e = ERecord(edit);
  const int visible = 60 - 1;
  int caretX = 0, scroll = 0;
  for (char16_t c : std::u16string(u"0123456789\u4e2d\u6587abcdef")) {
    TypeText(std::u16string(1, c));
    caretX += Width(edit, c);
    // The test compares the caret's distance from the text's start, not its place in the view, so
    // once past 58 each further character scrolls by its full width. With characters 8 wide, the
    // caret at 56 scrolls nothing; at 64 the scroll becomes 8, at 72 it becomes 16, and the caret
    // stays at 56 in the view.
    if (visible - 1 < caretX) scroll += Width(edit, c);
    // ASSERT, because the expected values add up from character to character and one mismatch
    // would repeat in all that follow.
    ASSERT_EQ(e->caretX, caretX);
    ASSERT_EQ(e->element.scrollX, scroll);
  }
  EXPECT_GT(scroll, 0);
  EXPECT_LE(e->caretX - e->element.scrollX, visible);  // the caret stays in view

  // Back to the start: each step that would leave the view scrolls it to the character.
  for (int i = 0; i < 18; ++i) {
    // Eighteen Lefts match the eighteen characters typed, so the last one lands exactly on the
    // start.
    Key(kVkLeft);
    ASSERT_GE(e->caretX - e->element.scrollX, 0);
  }
  EXPECT_EQ(e->caretIndex, 0);
  EXPECT_EQ(e->element.scrollX, 0);
}

}  // namespace
}  // namespace kesto::tests
