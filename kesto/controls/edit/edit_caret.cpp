// The Edit's caret and text routines: inserting at the caret, Backspace, Delete, deleting the
// selection, moving the caret by one character and placing it at a pixel position. The caret is
// kept as a character index and as a pixel distance from the start of the text (the sum of the
// widths of the characters before it); the view scrolls by whole character widths.
//
// A character is one UTF-16 unit or a surrogate pair; every step here takes a pair whole, so the
// caret and the selection ends never fall between its two units.
#include <algorithm>

#include "kesto/controls/edit/edit.h"
#include "kesto/core/element.h"

namespace kesto {

namespace {

// The width of a character given as one unit or a pair, in the element's font. A pair is one
// glyph the font measures as a whole; its width comes from its two units the way the renderer
// lays them out.
int CharacterWidth(const EditRecord* edit, const KCHAR* c, int units) {
  const auto font = reinterpret_cast<uintptr_t>(edit->element.font);
  if (units == 1) return _GetFontSize(font, c[0]);
  return AddSat(_GetFontSize(font, c[0]), _GetFontSize(font, c[1]));
}

// Removes `units` units at `index`.
void RemoveUnits(WideString* s, int index, int units) {
  for (int i = 0; i < units; ++i) WideStringDelete(s, static_cast<std::uint32_t>(index));
}

// Removes the real characters behind the `count` masks that start at shown index `index`.
void RemoveReal(EditRecord* edit, int index, int count) {
  if (!IsPassword(edit)) return;
  const int from = RealIndex(edit, index);
  const int to = RealIndex(edit, index + count);
  RemoveUnits(edit->realText, from, to - from);
}

void ScrollBack(EditRecord* edit, int w) {
  // The view never scrolls back past the start of the text.
  if (edit->element.scrollX > 0) edit->element.scrollX = std::max(0, edit->element.scrollX - w);
}

int Length(const WideString* s) { return static_cast<int>(s->length); }

}  // namespace

int UnitsAt(const WideString* s, int index) {
  if (index < 0 || index >= Length(s)) return 0;
  const KCHAR* c = s->chars;
  return IsHighSurrogate(c[index]) && index + 1 < Length(s) && IsLowSurrogate(c[index + 1]) ? 2
                                                                                            : 1;
}

int UnitsBefore(const WideString* s, int index) {
  if (index <= 0 || index > Length(s)) return 0;
  const KCHAR* c = s->chars;
  return index >= 2 && IsLowSurrogate(c[index - 1]) && IsHighSurrogate(c[index - 2]) ? 2 : 1;
}

int ContentLength(const EditRecord* edit) {
  return Length(IsPassword(edit) ? edit->realText : edit->text);
}

int RealIndex(const EditRecord* edit, int index) {
  int real = 0;
  for (int shown = 0; shown < index && real < Length(edit->realText); ++shown)
    real += UnitsAt(edit->realText, real);
  return real;
}

int EditWidthAt(const EditRecord* edit, int index, int units) {
  if (units <= 0) return 0;
  return CharacterWidth(edit, edit->text->chars + index, units);
}

int EditVisibleWidth(const EditRecord* edit) { return SubSat(ElementWidth(edit->element), 1); }

bool EditInsertChar(EditRecord* edit, const KCHAR* shown, int shownUnits, const KCHAR* real,
                    int realUnits) {
  const int at = edit->caretIndex;
  int realAt = -1;
  if (IsPassword(edit)) {
    realAt = RealIndex(edit, at);
    for (int i = 0; i < realUnits; ++i) {
      if (!WideStringInsert(edit->realText, static_cast<std::uint32_t>(realAt + i), real[i])) {
        RemoveUnits(edit->realText, realAt, i);
        return false;
      }
    }
  }
  for (int i = 0; i < shownUnits; ++i) {
    if (!WideStringInsert(edit->text, static_cast<std::uint32_t>(at + i), shown[i])) {
      RemoveUnits(edit->text, at, i);
      if (realAt >= 0) RemoveUnits(edit->realText, realAt, realUnits);
      return false;
    }
  }
  const int w = CharacterWidth(edit, shown, shownUnits);
  edit->caretIndex += shownUnits;
  edit->caretX = AddSat(edit->caretX, w);
  // Measured from the start of the text, not from the scrolled view: past the visible width,
  // every insertion scrolls by the inserted character and the caret keeps its place on screen.
  if (SubSat(EditVisibleWidth(edit), 1) < edit->caretX)
    edit->element.scrollX = AddSat(edit->element.scrollX, w);
  return true;
}

void EditBackspace(EditRecord* edit) {
  const int units = UnitsBefore(edit->text, edit->caretIndex);
  if (units == 0) return;
  const int w = EditWidthAt(edit, edit->caretIndex - units, units);
  edit->caretIndex -= units;
  RemoveReal(edit, edit->caretIndex, 1);
  RemoveUnits(edit->text, edit->caretIndex, units);
  edit->caretX = SubSat(edit->caretX, w);
  ScrollBack(edit, w);
}

void EditDeleteAtCaret(EditRecord* edit) {
  const int units = UnitsAt(edit->text, edit->caretIndex);
  if (units == 0) return;
  RemoveReal(edit, edit->caretIndex, 1);
  RemoveUnits(edit->text, edit->caretIndex, units);
}

void EditDeleteSelection(EditRecord* edit) {
  const int length = Length(edit->text);
  const int start = std::clamp<int>(edit->selStart, 0, length);
  const int end = std::clamp<int>(edit->selEnd, 0, length);
  if (start < end) {
    // The caret is at the right end: Backspace back to the anchor.
    while (edit->caretIndex > start && UnitsBefore(edit->text, edit->caretIndex) > 0)
      EditBackspace(edit);
  } else if (end < start) {
    // The caret is at the left end and stays; the characters after it go, last first.
    for (int i = start; i > end;) {
      const int units = std::min(UnitsBefore(edit->text, i), i - end);
      const int w = EditWidthAt(edit, i - units, units);
      RemoveReal(edit, i - units, 1);
      RemoveUnits(edit->text, i - units, units);
      ScrollBack(edit, w);
      i -= units;
    }
  }
  edit->selStartX = edit->selEndX = edit->caretX;
  edit->selStart = edit->selEnd = edit->caretIndex;
  edit->selecting = 0;
}

void EditCaretLeft(EditRecord* edit) {
  const int units = UnitsBefore(edit->text, edit->caretIndex);
  if (units == 0) return;
  const int w = EditWidthAt(edit, edit->caretIndex - units, units);
  if (std::int64_t{edit->caretX} - edit->element.scrollX - w <= 0)
    edit->element.scrollX = SubSat(edit->caretX, w);
  edit->caretX = SubSat(edit->caretX, w);
  edit->caretIndex -= units;
}

void EditCaretRight(EditRecord* edit) {
  const int units = UnitsAt(edit->text, edit->caretIndex);
  if (units == 0) return;
  const int w = EditWidthAt(edit, edit->caretIndex, units);
  edit->caretX = AddSat(edit->caretX, w);
  edit->caretIndex += units;
  if (std::int64_t{EditVisibleWidth(edit)} - 1 < std::int64_t{edit->caretX} - edit->element.scrollX)
    edit->element.scrollX = AddSat(edit->element.scrollX, w);
}

void EditPlaceCaret(EditRecord* edit, int x) {
  const std::int64_t target = std::int64_t{x} + edit->element.scrollX - 2;
  if (edit->caretX < target) {
    for (int units; (units = UnitsAt(edit->text, edit->caretIndex)) > 0;) {
      const int w = EditWidthAt(edit, edit->caretIndex, units);
      if (edit->caretX + std::int64_t{w / 2} >= target) break;
      EditCaretRight(edit);
    }
  } else if (edit->caretX > target) {
    for (int units; (units = UnitsBefore(edit->text, edit->caretIndex)) > 0;) {
      const int w = EditWidthAt(edit, edit->caretIndex - units, units);
      if (target >= edit->caretX - std::int64_t{w / 2}) break;
      EditCaretLeft(edit);
    }
  }
}

void EditResetCaret(EditRecord* edit) {
  edit->caretX = edit->caretIndex = 0;
  edit->selStartX = edit->selEndX = 0;
  edit->selStart = edit->selEnd = 0;
  edit->selecting = 0;
  // With the caret at the start, the start of the text is in view.
  edit->element.scrollX = 0;
}

}  // namespace kesto
