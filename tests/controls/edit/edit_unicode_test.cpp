// Characters outside the Basic Multilingual Plane (emoji, rare CJK ideographs) are surrogate
// pairs of two UTF-16 units. The Edit keeps every pair whole: typing one (two WM_CHAR
// messages), caret moves, clicks, Backspace, Delete, selections, the length limit, the clipboard
// and password mode.
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"
#include "tests/controls/edit/edit_fixture.h"

namespace kesto::tests {
namespace {

const std::u16string kSmile = u"\U0001F600";  // 😀
const std::u16string kRare = u"\U00020000";   // 𠀀, CJK Extension B

class EditUnicodeTest : public EditTest {
 protected:
  // Whether no index of the Edit's state falls between the two units of a pair.
  static bool KeepsPairsWhole(HGUI edit) {
    const EditRecord* e = ERecord(edit);
    const std::u16string text = Shown(edit);
    for (int index : {e->caretIndex, e->selStart, e->selEnd}) {
      if (index > 0 && index < static_cast<int>(text.size()) &&
          IsHighSurrogate(static_cast<KCHAR>(text[index - 1])) &&
          IsLowSurrogate(static_cast<KCHAR>(text[index])))
        return false;
    }
    return true;
  }
  static std::u16string Clip() {
    platform::KString text;
    EXPECT_TRUE(platform::windowing().clipboardText(text));
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
  }
};

TEST_F(EditUnicodeTest, APairTypedAsTwoCharactersIsAskedForAndInsertedAsOne) {
  const HGUI edit = MakeEdit();
  TypeText(u"a" + kSmile + u"\u4e2d" + kRare);
  EXPECT_EQ(Shown(edit), u"a" + kSmile + u"\u4e2d" + kRare);
  EXPECT_EQ(ERecord(edit)->caretIndex, 6);
  EXPECT_EQ(_GetCaretPos(edit), Width(edit, Shown(edit)));
  EXPECT_EQ(Notifications().size(), 8u);  // one EN_UPDATE and one EN_CHANGE per character

  // Half a pair is not a character: a lone low unit is refused, a lone high one is forgotten
  // when something else follows it.
  ClearLog();
  EXPECT_EQ(_SendMessage(edit, WM_CHAR, kSmile[1], 0), 0);
  TypeText(std::u16string(1, kSmile[0]) + u"b");
  EXPECT_EQ(Shown(edit), u"a" + kSmile + u"\u4e2d" + kRare + u"b");
  EXPECT_EQ(Notifications(), (std::vector<unsigned>{EN_UPDATE, EN_CHANGE}));
  // Nor does a high unit carry over to another Edit, or past a change of focus.
  TypeText(std::u16string(1, kSmile[0]));
  const HGUI other = MakeEdit(0, 120, 22, true, 10, 50);
  TypeText(std::u16string(1, kSmile[1]));
  EXPECT_EQ(Shown(other), u"");
}

TEST_F(EditUnicodeTest, CaretMovesBackspaceAndDeleteTakePairsWhole) {
  const HGUI edit = MakeEdit();
  TypeText(u"a" + kSmile + u"b" + kRare);
  const EditRecord* e = ERecord(edit);
  Key(kVkLeft);
  EXPECT_EQ(e->caretIndex, 4);
  EXPECT_EQ(e->caretX, Width(edit, u"a" + kSmile + u"b"));
  Key(kVkLeft);
  Key(kVkLeft);
  EXPECT_EQ(e->caretIndex, 1);
  Key(kVkRight);
  EXPECT_EQ(e->caretIndex, 3);
  Key(kVkBack);
  EXPECT_EQ(Shown(edit), u"ab" + kRare);
  EXPECT_EQ(e->caretIndex, 1);
  EXPECT_EQ(e->caretX, Width(edit, u'a'));
  Key(kVkRight);
  Key(kVkDelete);
  EXPECT_EQ(Shown(edit), u"ab");
  Key(kVkBack);
  Key(kVkBack);
  Key(kVkBack);
  EXPECT_EQ(Shown(edit), u"");
  EXPECT_EQ(e->caretX, 0);
}

TEST_F(EditUnicodeTest, ClicksAndSelectionEndsNeverFallInsideAPair) {
  const HGUI edit = MakeEdit(0, 200, 22, false);
  SetText(edit, kSmile + u"\u4e2d" + kRare + kSmile + u"x");
  for (int x = 0; x < 60; ++x) {
    driver().advance(1000);
    const KPOINT p = At(edit, x, 10);
    Click(window_, p.x, p.y);
    ASSERT_TRUE(KeepsPairsWhole(edit)) << x;
  }
  for (int x = 0; x < 60; x += 3) {
    DragSelect(edit, 60 - x, {x});
    ASSERT_TRUE(KeepsPairsWhole(edit)) << x;
  }
  // The whole text selected and copied, then cut from the right end back to the start.
  DragSelect(edit, 0, {199});
  ASSERT_EQ(ERecord(edit)->selEnd, 8);
  Ctrl('C');
  EXPECT_EQ(Clip(), Shown(edit));
  DragSelect(edit, 199, {0});
  Ctrl('X');
  EXPECT_EQ(Shown(edit), u"");
  EXPECT_EQ(Clip(), kSmile + u"\u4e2d" + kRare + kSmile + u"x");
}

TEST_F(EditUnicodeTest, APairThatDoesNotFitUnderTheLimitWholeIsDropped) {
  const HGUI edit = MakeEdit();
  EXPECT_EQ(_SendMessage(edit, WM_APP_SET_LIMIT, 3, 0), 1);
  TypeText(u"ab" + kSmile);
  EXPECT_EQ(Shown(edit), u"ab");
  Key(kVkBack);
  TypeText(kSmile + u"c");
  EXPECT_EQ(Shown(edit), u"a" + kSmile);

  // A paste stops at the first character that does not fit, a pair included.
  SetText(edit, u"");
  ASSERT_TRUE(platform::windowing().setClipboardText(
      platform::KString(reinterpret_cast<const KCHAR*>((u"xy" + kRare + u"z").c_str()))));
  Ctrl('V');
  EXPECT_EQ(Shown(edit), u"xy");
  EXPECT_TRUE(KeepsPairsWhole(edit));
}

TEST_F(EditUnicodeTest, PasswordModeShowsOneMaskPerPairAndKeepsItsBothUnits) {
  const HGUI edit = MakeEdit(EDIT_STYLE_PASSWORD);
  TypeText(u"a" + kSmile + u"b");
  EXPECT_EQ(Shown(edit), u"\u25cf\u25cf\u25cf");
  EXPECT_EQ(Real(edit), u"a" + kSmile + u"b");
  KCHAR buffer[8] = {};
  EXPECT_EQ(_GetPassword(edit, buffer, 8), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(buffer)), u"a" + kSmile + u"b");
  Key(kVkLeft);
  Key(kVkBack);
  EXPECT_EQ(Real(edit), u"ab");
  EXPECT_EQ(Shown(edit), u"\u25cf\u25cf");
  TypeText(kRare);
  EXPECT_EQ(Real(edit), u"a" + kRare + u"b");
  Key(kVkDelete);
  EXPECT_EQ(Real(edit), u"a" + kRare);

  // The limit counts what was typed: a pair takes two of it behind its one mask.
  EXPECT_EQ(_SendMessage(edit, WM_APP_SET_LIMIT, 4, 0), 1);
  TypeText(kSmile);
  EXPECT_EQ(Real(edit), u"a" + kRare);
  TypeText(u"c");
  EXPECT_EQ(Real(edit), u"a" + kRare + u"c");

  EXPECT_EQ(_SendMessage(edit, WM_APP_SET_LIMIT, 300, 0), 1);
  SetText(edit, kSmile + u"z");
  EXPECT_EQ(Shown(edit), u"\u25cf\u25cf");
  EXPECT_EQ(Real(edit), kSmile + u"z");
  ASSERT_TRUE(platform::windowing().setClipboardText(
      platform::KString(reinterpret_cast<const KCHAR*>(kRare.c_str()))));
  Key(kVkRight);
  Ctrl('V');
  EXPECT_EQ(Real(edit), kSmile + kRare + u"z");
  EXPECT_EQ(Shown(edit), u"\u25cf\u25cf\u25cf");
}

TEST_F(EditUnicodeTest, AShortBufferGetsNoHalfPair) {
  const HGUI edit = MakeEdit();
  SetText(edit, u"a" + kSmile);
  KCHAR buffer[4] = {'x', 'x', 'x', 0};
  EXPECT_EQ(_GetText(edit, buffer, 3), 1);  // room for two units: 'a' and half a pair
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(buffer)), u"a");
  EXPECT_EQ(_GetText(edit, buffer, 4), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(buffer)), u"a" + kSmile);
}

// The caret stands where the drawn text ends: after every character, a pair among them, its
// distance from the text's start is the width the backend's DrawTextExW gives the text before it
// (DT_CALCRECT in the Edit's own font), so a pair is measured as it is drawn.
TEST_F(EditUnicodeTest, TheCaretAfterAPairStandsWhereTheDrawnTextEnds) {
  const HGUI edit = MakeEdit(0, 300);
  const std::u16string text = u"a" + kSmile + u"\u4e2d" + kRare + kSmile + u"b";
  TypeText(text);
  namespace pf = platform;
  const pf::Surface surface = pf::rendering().createSurface(300, 30);
  ASSERT_NE(surface, nullptr);
  pf::rendering().selectFont(surface, ERecord(edit)->element.font);
  const EditRecord* e = ERecord(edit);
  for (int characters = 7; characters >= 0; --characters) {
    SCOPED_TRACE(e->caretIndex);
    KRECT box{0, 0, 300, 30};
    const int before = e->caretIndex;
    if (before > 0)
      pf::textRendering().drawText(surface, reinterpret_cast<const KCHAR*>(text.c_str()), before,
                                   box, 0x400 | 0x800 | 0x20);  // DT_CALCRECT, NOPREFIX, SINGLELINE
    EXPECT_EQ(e->caretX, before > 0 ? box.right - box.left : 0);
    Key(kVkLeft);
  }
  pf::rendering().selectFont(surface, nullptr);
  pf::rendering().deleteSurface(surface);
}

}  // namespace
}  // namespace kesto::tests
