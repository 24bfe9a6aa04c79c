// The Edit and the system clipboard: Ctrl+C, Ctrl+X and Ctrl+V round trips, what the modes do to
// them, pastes that stop at the limit (also a 10,000-character one), a clipboard without text,
// and an Edit destroyed while the clipboard is read.
#include "kesto/platform/forwarding_windowing.h"
#include "kesto/platform/windowing.h"
#include "tests/controls/edit/edit_fixture.h"

namespace kesto::tests {
namespace {

using platform::KString;

class EditClipboardTest : public EditTest {
 protected:
  static KString Clipboard() {
    KString text;
    EXPECT_TRUE(platform::windowing().clipboardText(text));
    return text;
  }
  static void PutOnClipboard(const std::u16string& text) {
    ASSERT_TRUE(platform::windowing().setClipboardText(
        KString(reinterpret_cast<const KCHAR*>(text.data()), text.size())));
  }
  static std::u16string Of(const KString& s) {
    return std::u16string(reinterpret_cast<const char16_t*>(s.data()), s.size());
  }
  // Selects the units [from, to) of the Edit's text with the mouse (a one-line text of
  // single-unit characters in a wide Edit).
  void Select(HGUI edit, int from, int to) {
    const std::u16string text = Shown(edit);
    DragSelect(edit, 2 + Width(edit, text.substr(0, from)),
               {2 + Width(edit, text.substr(0, to))});
    ASSERT_EQ(ERecord(edit)->selStart, from);
    ASSERT_EQ(ERecord(edit)->selEnd, to);
  }
};

TEST_F(EditClipboardTest, CopyCutAndPasteCarryTheSelectionWithoutAskingTheParent) {
  const HGUI edit = MakeEdit(0, 300);
  SetText(edit, u"Talvo\u7269\u6d41 V3.1");  // Talvo物流 V3.1
  Select(edit, 5, 7);
  Ctrl('C');
  EXPECT_EQ(Of(Clipboard()), u"\u7269\u6d41");
  EXPECT_EQ(Shown(edit), u"Talvo\u7269\u6d41 V3.1");

  Select(edit, 7, 0);  // right to left
  Ctrl('X');
  EXPECT_EQ(Of(Clipboard()), u"Talvo\u7269\u6d41");
  EXPECT_EQ(Shown(edit), u" V3.1");
  EXPECT_EQ(ERecord(edit)->caretIndex, 0);

  Key(kVkRight);
  Key(kVkRight);
  Key(kVkRight);
  Ctrl('V');  // pasted at the caret
  EXPECT_EQ(Shown(edit), u" V3Talvo\u7269\u6d41.1");
  EXPECT_EQ(ERecord(edit)->caretIndex, 10);
  EXPECT_EQ(_GetCaretPos(edit), Width(edit, u" V3Talvo\u7269\u6d41"));

  Select(edit, 0, 3);
  Ctrl('V');  // replaces the selection
  EXPECT_EQ(Shown(edit), u"Talvo\u7269\u6d41Talvo\u7269\u6d41.1");
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(EditClipboardTest, AParentRefusingEnUpdateDoesNotStopCutOrPaste) {
  const HGUI edit = MakeEdit(0, 300);
  On(parent_, WM_COMMAND, [] { return 1; });
  SetText(edit, u"abcdef");
  Select(edit, 1, 3);
  Ctrl('X');
  EXPECT_EQ(Shown(edit), u"adef");
  Ctrl('V');
  EXPECT_EQ(Shown(edit), u"abcdef");
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(EditClipboardTest, PasswordCopiesMasksReadOnlyOnlyCopiesAndDigitsOnlyPastesAnything) {
  const HGUI password = MakeEdit(EDIT_STYLE_PASSWORD, 300);
  TypeText(u"secret");
  Select(password, 0, 6);
  Ctrl('C');
  EXPECT_EQ(Of(Clipboard()), std::u16string(6, u'\u25cf'));
  PutOnClipboard(u"pw");
  Ctrl('V');
  EXPECT_EQ(Real(password), u"pw");
  EXPECT_EQ(Shown(password), u"\u25cf\u25cf");

  const HGUI readOnly = MakeEdit(EDIT_STYLE_READONLY, 300, 22, true, 10, 40);
  SetText(readOnly, u"fixed text");
  Select(readOnly, 0, 5);
  Ctrl('X');  // copies, deletes nothing
  EXPECT_EQ(Of(Clipboard()), u"fixed");
  EXPECT_EQ(Shown(readOnly), u"fixed text");
  Ctrl('V');
  EXPECT_EQ(Shown(readOnly), u"fixed text");

  const HGUI digits = MakeEdit(EDIT_STYLE_DIGITS, 300, 22, true, 10, 70);
  PutOnClipboard(u"a1\u4e00");
  Ctrl('V');
  EXPECT_EQ(Shown(digits), u"a1\u4e00");
}

TEST_F(EditClipboardTest, APasteStopsAtTheLimit) {
  const HGUI edit = MakeEdit();
  EXPECT_EQ(_SendMessage(edit, WM_APP_SET_LIMIT, 10, 0), 1);
  PutOnClipboard(u"0123456789abcdefghij");
  Ctrl('V');
  EXPECT_EQ(Shown(edit), u"0123456789");
  Key(kVkLeft);
  Ctrl('V');  // nothing fits
  EXPECT_EQ(Shown(edit), u"0123456789");
  EXPECT_EQ(ERecord(edit)->caretIndex, 9);

  // 10,000 characters into the default limit, then into a limit that takes them all.
  const HGUI big = MakeEdit(0, 120, 22, true, 10, 50);
  std::u16string huge;
  for (int i = 0; i < 10000; ++i) huge.push_back(static_cast<char16_t>(i % 2 ? u'\u4e2d' : u'a'));
  PutOnClipboard(huge);
  Ctrl('V');
  EXPECT_EQ(Shown(big), huge.substr(0, 300));
  EXPECT_EQ(_GetCaretPos(big), 150 * (Width(big, u'a') + Width(big, u'\u4e2d')));
  SetText(big, u"");
  EXPECT_EQ(_SendMessage(big, WM_APP_SET_LIMIT, 20000, 0), 1);
  Ctrl('V');
  EXPECT_EQ(Shown(big), huge);
  const EditRecord* e = ERecord(big);
  EXPECT_EQ(e->caretIndex, 10000);
  EXPECT_EQ(e->caretX, 5000 * (Width(big, u'a') + Width(big, u'\u4e2d')));
  EXPECT_LE(e->caretX - e->element.scrollX, 120 - 1);  // the end is in view
  EXPECT_GT(e->caretX - e->element.scrollX, 120 - 1 - Width(big, u'\u4e2d') - Width(big, u'a'));
}

TEST_F(EditClipboardTest, CtrlVWithNoTextOnTheClipboardChangesNothing) {
  const HGUI edit = MakeEdit(0, 300);
  SetText(edit, u"abc");
  Select(edit, 0, 2);
  Ctrl('V');  // the driver starts every test with an empty clipboard
  EXPECT_EQ(Shown(edit), u"abc");
  EXPECT_EQ(ERecord(edit)->selEnd, 2);  // the selection is still there
  Ctrl('C');
  Ctrl('Q');  // any other character with Ctrl does nothing
  EXPECT_EQ(Shown(edit), u"abc");
}

// Reading the clipboard can run code of the application (on Windows a window of its own asked
// to render delayed clipboard data); here that code destroys the Edit.
struct DestroyOnRead : platform::SteppingInWindowing {
  HGUI victim = 0;
  bool clipboardText(KString& text) override {
    _DestroyHGUI(victim);
    return inner().clipboardText(text);
  }
};

TEST_F(EditClipboardTest, AnEditDestroyedWhileTheClipboardIsReadIsNotTouched) {
  const HGUI edit = MakeEdit(0, 300);
  SetText(edit, u"abc");
  Select(edit, 0, 2);
  PutOnClipboard(u"pasted");
  {
    DestroyOnRead hook;
    hook.victim = edit;
    Ctrl('V');
    Paint();
  }
  EXPECT_EQ(LookupEdit(edit), nullptr);
  EXPECT_EQ(Rec(window_)->focusElement, 0u);
  TypeText(u"x");  // now goes to the window
  EXPECT_EQ(Log().Events(WM_CHAR, window_).size(), 1u);
}

}  // namespace
}  // namespace kesto::tests
