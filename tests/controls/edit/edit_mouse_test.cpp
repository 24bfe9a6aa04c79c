// The Edit's mouse: a click puts the caret on the nearest character boundary, a press and drag
// selects (in both directions, and past either edge with the text scrolling along), a double
// click only places the caret, and the focus comes with the press.
#include "tests/controls/edit/edit_fixture.h"

namespace kesto::tests {
namespace {

class EditMouseTest : public EditTest {
 protected:
  void ClickAt(HGUI edit, int x) {
    driver().advance(1000);  // no double click with the previous press
    const KPOINT p = At(edit, x, 10);
    Click(window_, p.x, p.y);
    driver().advance(40);  // the held-button timer's last tick
  }
};

TEST_F(EditMouseTest, AClickInTheLeftHalfOfACharacterPutsTheCaretBeforeItInTheRightHalfAfter) {
  const HGUI edit = MakeEdit(0, 200, 22, false);
  SetText(edit, u"W\u4e2di");
  const int w0 = Width(edit, u'W'), w1 = Width(edit, u'\u4e2d');
  const struct {
    int x;  // Edit coordinates; the text starts at x = 2
    int index;
  } cases[] = {
      {0, 0},
      {2 + w0 / 2, 0},
      {2 + w0 / 2 + 1, 1},
      {2 + w0 + w1 / 2, 1},
      {2 + w0 + w1 / 2 + 1, 2},
      {190, 3},
  };
  for (const auto& c : cases) {
    ClickAt(edit, c.x);
    EXPECT_EQ(ERecord(edit)->caretIndex, c.index) << c.x;
    EXPECT_EQ(ERecord(edit)->selStart, c.index) << c.x;
    EXPECT_EQ(ERecord(edit)->selEnd, c.index) << c.x;
    EXPECT_EQ(ERecord(edit)->selecting, 0) << c.x;
  }
  // The press gave the Edit the focus, and the parent heard of it once.
  EXPECT_EQ(Rec(window_)->focusElement, edit);
  EXPECT_EQ(Log().Events(WM_APP_EDIT_SETFOCUS, parent_).size(), 1u);
}

TEST_F(EditMouseTest, PressAndDragSelectsEitherWayAndTypingReplacesTheSelection) {
  const HGUI edit = MakeEdit(0, 200);
  SetText(edit, u"abcdef");
  const EditRecord* e = ERecord(edit);
  const int ab = Width(edit, u"ab"), abcd = Width(edit, u"abcd");

  DragSelect(edit, 2 + ab, {2 + ab + 3, 2 + abcd});
  EXPECT_EQ(e->selStart, 2);
  EXPECT_EQ(e->selEnd, 4);
  EXPECT_EQ(e->caretIndex, 4);  // the caret is at the moving end
  EXPECT_EQ(e->selStartX, ab);
  EXPECT_EQ(e->selEndX, abcd);
  EXPECT_EQ(e->selecting, 1);
  ClearLog();
  driver().advance(1000);
  EXPECT_EQ(Messages(edit, {WM_APP_CARET}).size(), 2u);
  EXPECT_EQ(e->caretOn, 0);  // hidden, and no blinking while the selection lasts
  TypeText(u"X");
  EXPECT_EQ(Shown(edit), u"abXef");
  EXPECT_EQ(e->selecting, 0);
  // Deleting the selection did not ask; inserting the character did.
  EXPECT_EQ(Notifications(), (std::vector<unsigned>{EN_UPDATE, EN_CHANGE}));

  // Right to left: the caret stays at the left end when the selection goes.
  SetText(edit, u"abcdef");
  DragSelect(edit, 2 + abcd, {2 + ab});
  EXPECT_EQ(e->selStart, 4);
  EXPECT_EQ(e->selEnd, 2);
  Key(kVkBack);
  EXPECT_EQ(Shown(edit), u"abef");
  EXPECT_EQ(e->caretIndex, 2);
  EXPECT_EQ(e->caretX, ab);
  EXPECT_EQ(e->selStart, e->selEnd);

  // A press and release in place selects nothing.
  DragSelect(edit, 2 + ab, {2 + ab});
  EXPECT_EQ(e->selecting, 0);
  EXPECT_EQ(e->selStart, e->selEnd);
  // Nor does a drag that ends where it began.
  DragSelect(edit, 2 + ab, {2 + abcd, 2 + ab});
  EXPECT_EQ(e->selecting, 0);
}

TEST_F(EditMouseTest, DraggingPastEitherEdgeScrollsTheTextOneCharacterPerBoundary) {
  const HGUI edit = MakeEdit(0, 60);
  SetText(edit, u"0123456789abcdefghij");
  const EditRecord* e = ERecord(edit);
  const KPOINT from = At(edit, 5, 10), past = At(edit, 80, 10);
  Driver& d = driver();
  d.mouseMove(Hwnd(window_), from.x, from.y);
  d.mouseDown(Hwnd(window_), from.x, from.y);
  d.runUntilIdle();
  d.advance(20);
  d.mouseMove(Hwnd(window_), past.x, past.y);
  d.runUntilIdle();
  int lastScroll = -1;
  for (int tick = 0; tick < 40 && e->caretIndex < 20; ++tick) {
    d.advance(20);  // held past the right edge: each tick scrolls further
    EXPECT_GT(e->element.scrollX, lastScroll);
    lastScroll = e->element.scrollX;
  }
  EXPECT_EQ(e->caretIndex, 20);
  EXPECT_EQ(e->selEnd, 20);
  EXPECT_LE(e->caretX - e->element.scrollX, 60 - 1);

  const KPOINT before = At(edit, -30, 10);
  d.mouseMove(Hwnd(window_), before.x, before.y);
  d.runUntilIdle();
  for (int tick = 0; tick < 40 && e->caretIndex > 0; ++tick) d.advance(20);
  EXPECT_EQ(e->caretIndex, 0);
  EXPECT_EQ(e->element.scrollX, 0);
  d.mouseUp(Hwnd(window_), before.x, before.y);
  d.runUntilIdle();
  d.advance(20);
  EXPECT_EQ(e->selStart, 0);  // pressed before the first character, back there again
  EXPECT_EQ(e->selecting, 0);
  EXPECT_EQ(Rec(window_)->trackingMode, 0);
}

TEST_F(EditMouseTest, ADoubleClickPlacesTheCaretAndSelectsNothing) {
  const HGUI edit = MakeEdit(0, 200, 22, false);
  SetText(edit, u"word pair");
  const KPOINT p = At(edit, 2 + Width(edit, u"wo") + 1, 10);
  DoubleClick(window_, p.x, p.y);
  driver().advance(40);
  EXPECT_EQ(Messages(edit, {WM_LBUTTONDOWN, WM_APP_CLICK, WM_LBUTTONDBLCLK}),
            (std::vector<unsigned>{WM_LBUTTONDOWN, WM_APP_CLICK, WM_LBUTTONDOWN,
                                   WM_LBUTTONDBLCLK, WM_APP_CLICK}));
  EXPECT_EQ(ERecord(edit)->caretIndex, 2);
  EXPECT_EQ(ERecord(edit)->selStart, ERecord(edit)->selEnd);
  EXPECT_EQ(ERecord(edit)->selecting, 0);
}

}  // namespace
}  // namespace kesto::tests
