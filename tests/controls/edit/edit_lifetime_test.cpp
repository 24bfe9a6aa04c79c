// The Edit against bad input and callbacks that destroy it: null texts, buffer sizes at and past
// the ends, an Edit destroyed by its parent's EN_UPDATE or EN_CHANGE handler or while a mouse
// selection runs, and _SetText on a scrolled Edit. Natively the sanitizers show that nothing is
// touched after it is freed.
#include "tests/controls/edit/edit_fixture.h"

namespace kesto::tests {
namespace {

class EditLifetimeTest : public EditTest {};

TEST_F(EditLifetimeTest, NullTextsAndBuffersOfEverySizeGetADefinedAnswer) {
  const HGUI edit = MakeEdit();
  KCHAR buffer[8] = {'x', 'x', 'x', 0};
  EXPECT_EQ(_GetText(edit, buffer, 8), 0);  // no storage yet
  EXPECT_EQ(_SetText(edit, nullptr), 0);
  EXPECT_EQ(_GetText(edit, nullptr, 8), 0);
  EXPECT_EQ(_GetPassword(edit, nullptr, 8), 0);
  SetText(edit, u"abc");
  const struct {
    int count;
    int result;
    std::u16string text;
  } cases[] = {{-1, 0, u"xxx"}, {0, 0, u"xxx"}, {1, 1, u""}, {3, 1, u"ab"}, {8, 1, u"abc"}};
  for (const auto& c : cases) {
    KCHAR out[8] = {'x', 'x', 'x', 0};
    EXPECT_EQ(_GetText(edit, out, c.count), c.result) << c.count;
    EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(out)), c.text) << c.count;
  }
  SetText(edit, u"");
  EXPECT_EQ(_GetText(edit, buffer, 8), 1);  // storage now, and empty
  EXPECT_EQ(buffer[0], 0);

  EXPECT_EQ(_GetCaretPos(parent_), 0);
  EXPECT_EQ(_GetCaretPos(0), 0);
  EXPECT_EQ(_Edit(0, 0, 10, 10, 0, 1, 0), 0u);  // no parent
  _UnKesto();
  EXPECT_EQ(_Edit(0, 0, 10, 10, window_, 1, 0), 0u);
  EXPECT_EQ(_GetCaretPos(edit), 0);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

// The parent destroys the Edit inside one of its notifications.
TEST_F(EditLifetimeTest, AnEditDestroyedByItsParentsNotificationIsLeftAlone) {
  const struct {
    const char* what;
    unsigned code;
    std::function<void()> act;
  } cases[] = {
      {"typing, EN_UPDATE", EN_UPDATE, [this] { TypeText(u"x"); }},
      {"typing, EN_CHANGE", EN_CHANGE, [this] { TypeText(u"x"); }},
      {"Backspace, EN_UPDATE", EN_UPDATE, [this] { Key(kVkBack); }},
      {"Backspace, EN_CHANGE", EN_CHANGE, [this] { Key(kVkBack); }},
      {"Delete, EN_UPDATE", EN_UPDATE, [this] { Key(kVkDelete); }},
      {"Delete, EN_CHANGE", EN_CHANGE, [this] { Key(kVkDelete); }},
      {"password typing", EN_UPDATE, [this] { TypeText(u"x"); }},
  };
  for (const auto& c : cases) {
    const bool password = std::string(c.what).starts_with("password");
    const HGUI edit = MakeEdit(password ? EDIT_STYLE_PASSWORD : 0);
    SetText(edit, u"abc");
    Key(kVkRight);
    On(parent_, WM_COMMAND, [this, edit, code = c.code] {
      if (Log().Events(WM_COMMAND, parent_).back().wParam >> 16 == code) _DestroyHGUI(edit);
      return -1;  // the actions of the earlier cases stay and must not answer
    });
    ClearLog();
    c.act();
    Paint();
    EXPECT_EQ(LookupEdit(edit), nullptr) << c.what;
    EXPECT_EQ(Notifications().back(), c.code) << c.what;
    EXPECT_EQ(Rec(window_)->focusElement, 0u) << c.what;
  }
}

TEST_F(EditLifetimeTest, AnEditDestroyedDuringAMouseSelectionLeavesTheWindowTakingMouseMoves) {
  const HGUI edit = MakeEdit(0, 200);
  SetText(edit, u"abcdef");
  const KPOINT p = At(edit, 5, 10);
  Driver& d = driver();
  d.mouseMove(Hwnd(window_), p.x, p.y);
  d.mouseDown(Hwnd(window_), p.x, p.y);
  d.runUntilIdle();
  d.advance(40);  // held: the window takes no mouse moves now
  ASSERT_EQ(Rec(window_)->trackingMode, 1);
  _DestroyHGUI(edit);
  d.advance(40);  // the dead Edit's timer tick
  d.mouseUp(Hwnd(window_), p.x, p.y);
  d.runUntilIdle();
  EXPECT_EQ(Rec(window_)->trackingMode, 0);
  ClearLog();
  MoveTo(window_, 200, 120);
  EXPECT_EQ(Messages(parent_, {WM_MOUSEMOVE}).size(), 1u);
}

TEST_F(EditLifetimeTest, SetTextOnAScrolledEditShowsTheNewTextFromItsStart) {
  const HGUI edit = MakeEdit(0, 60);
  TypeText(u"0123456789abcdefghij");
  EditRecord* e = ERecord(edit);
  ASSERT_GT(e->element.scrollX, 0);
  DragSelect(edit, 50, {10});
  ASSERT_TRUE(HasSelection(e));
  SetText(edit, u"new");
  EXPECT_EQ(e->caretIndex, 0);
  EXPECT_EQ(e->caretX, 0);
  EXPECT_EQ(e->selStart, 0);
  EXPECT_EQ(e->selEnd, 0);
  EXPECT_EQ(e->selStartX, 0);
  EXPECT_EQ(e->selEndX, 0);
  EXPECT_EQ(e->selecting, 0);
  EXPECT_EQ(e->element.scrollX, 0);  // the caret and the text's start are in view
  TypeText(u">");
  EXPECT_EQ(Shown(edit), u">new");
  EXPECT_EQ(e->caretX - e->element.scrollX, Width(edit, u'>'));
}

TEST_F(EditLifetimeTest, BackspaceNeverScrollsTheViewBeforeTheStartOfTheText) {
  // A wide character first, then narrow ones until the view scrolls by less than its width.
  const HGUI edit = MakeEdit(0, 40);
  EditRecord* e = ERecord(edit);
  TypeText(u"\u4e2d");
  while (e->element.scrollX == 0) TypeText(u"i");
  ASSERT_LT(e->element.scrollX, Width(edit, u'\u4e2d'));
  while (e->caretIndex > 1) Key(kVkLeft);
  ASSERT_GT(e->element.scrollX, 0);
  Key(kVkBack);  // takes the wide character away
  EXPECT_EQ(e->element.scrollX, 0);
  EXPECT_EQ(e->caretX, 0);
  EXPECT_EQ(Shown(edit).find(u'\u4e2d'), std::u16string::npos);
}

}  // namespace
}  // namespace kesto::tests
