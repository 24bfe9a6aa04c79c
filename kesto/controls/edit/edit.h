// The Edit control: a one-line text field drawn with the element's GDI font. It scrolls
// horizontally in whole characters, has a password mode (a mask character per character typed),
// a digits-only and a read-only mode, selection with the mouse, cut, copy and paste through the
// system clipboard, a blinking caret and a length limit.
//
// This header is the control's inside: the record, the descriptor, and the routines its files
// share (caret and text in edit_caret.cpp, keys and characters in edit_keys.cpp, the clipboard in
// edit_clipboard.cpp, the mouse in edit_mouse.cpp, painting in edit_paint.cpp, the element text
// operations in edit_text.cpp).
//
// Text is UTF-16. A character outside the Basic Multilingual Plane is a surrogate pair of two
// units; the caret, the selection ends, deletion, the length limit and the clipboard never
// split one. In password mode `text` shows one mask per character, so a pair in `realText`
// stands behind a single mask there.
#pragma once

#include <cstdint>

#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

struct EditRecord {
  ElementRecord element;
  WideString* text;      // the characters shown; masks in password mode
  KPOINT pressCursor;    // screen cursor position at the last left press
  WideString* realText;  // password mode: the characters typed; otherwise empty
  std::uint32_t style;
  std::int32_t caretX;   // pixels from the start of the text to the caret
  std::int32_t caretWidth;
  std::int32_t caretHeight;
  std::int32_t caretIndex;  // in UTF-16 units of `text`, always on a character boundary
  std::int32_t caretOn;     // blink phase: 1 = drawn
  std::int32_t selStartX, selEndX;
  std::int32_t selStart, selEnd;  // anchor and moving end; equal: no selection
  std::int32_t pressPos;          // element-local point of the last left press
  std::int32_t selecting;         // a mouse selection exists: no caret, no blinking
  std::int32_t maxLength;
  std::int32_t maskChar;
};

extern const ElementKind kEditKind;

// The held-button tick of a mouse selection (public name in kesto.h).
inline constexpr int kTickEditSelect = EDIT_TICK_SELECT;

// The kind's built-in behaviour: a short switch handing each message to its handler.
int KESTO_API EditClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);

// Style bits (public names in kesto.h).
inline constexpr std::uint32_t kEditPassword = EDIT_STYLE_PASSWORD;
inline constexpr std::uint32_t kEditDigits = EDIT_STYLE_DIGITS;
inline constexpr std::uint32_t kEditReadOnly = EDIT_STYLE_READONLY;
inline constexpr std::uint32_t kEditNoFrame = EDIT_STYLE_NOFRAME;

// Redraw reasons of the Edit: a whole repaint, a typed character, a caret change.
inline constexpr int kEditRedrawWhole = REDRAW_WHOLE;
inline constexpr int kEditRedrawChar = WM_CHAR;
inline constexpr int kEditRedrawCaret = WM_APP_CARET;

inline void EditRedraw(HGUI self, int reason) { _Redraw(self, reason, 0, nullptr, nullptr); }

inline constexpr int kDefaultMaxLength = 300;
inline constexpr KCHAR kDefaultMask = 0x25CF;  // a black circle

// The Edit under h, with both character vectors made; nullptr otherwise.
EditRecord* LookupEdit(HGUI h);
// Whether h still names the same Edit record after a callback ran.
inline bool StillEdit(HGUI h, const EditRecord* edit) {
  return edit && LookupEdit(h) == edit;
}

// Digits-only wins over password: such an Edit shows what is typed.
inline bool IsPassword(const EditRecord* edit) {
  return (edit->style & kEditPassword) && !(edit->style & kEditDigits);
}

// ---- UTF-16 characters (edit_caret.cpp) ----
inline bool IsHighSurrogate(KCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(KCHAR c) { return c >= 0xDC00 && c <= 0xDFFF; }
// Units of the character that starts at `index` (2 for a whole pair, else 1; 0 at the end).
int UnitsAt(const WideString* s, int index);
// Units of the character that ends at `index` (2 for a whole pair, else 1; 0 at the start).
int UnitsBefore(const WideString* s, int index);
// The number of units the content holds against the length limit: the characters typed (the
// real text in password mode, which holds both units of a pair behind its one mask).
int ContentLength(const EditRecord* edit);
// The real-text index of the character shown at `index` of `text` in password mode.
int RealIndex(const EditRecord* edit, int index);

// ---- Caret and text (edit_caret.cpp) ----
// Width of the `units` units at `index` of `text` in the element's font.
int EditWidthAt(const EditRecord* edit, int index, int units);
// Visible width for the scrolling rules: right - left - 1.
int EditVisibleWidth(const EditRecord* edit);
// Inserts one character (one unit or a pair) at the caret: the `shownUnits` units of `shown` go
// into `text`, and in password mode the `realUnits` units of `real` into `realText` beside it.
// The caret moves past it and the view scrolls as typing scrolls it. False when memory is short
// (nothing changed).
bool EditInsertChar(EditRecord* edit, const KCHAR* shown, int shownUnits, const KCHAR* real,
                    int realUnits);
void EditBackspace(EditRecord* edit);
void EditDeleteAtCaret(EditRecord* edit);
void EditDeleteSelection(EditRecord* edit);
void EditCaretLeft(EditRecord* edit);
void EditCaretRight(EditRecord* edit);
void EditPlaceCaret(EditRecord* edit, int x);
// Caret, selection and scroll back to the start of the text.
void EditResetCaret(EditRecord* edit);
inline bool HasSelection(const EditRecord* edit) { return edit->selStart != edit->selEnd; }

// ---- Notifications to the parent (edit_keys.cpp) ----
// WM_COMMAND with EN_UPDATE: true when the parent refuses the change. `self` may be gone after.
bool AskUpdate(HGUI self, EditRecord* edit);
void TellChange(HGUI self, EditRecord* edit);

// ---- Handlers of the class callback ----
int EditOnKeyDown(HGUI self, EditRecord* edit, KWPARAM key);
int EditOnChar(HGUI self, EditRecord* edit, KWPARAM character);
void EditCopy(EditRecord* edit);
void EditCut(HGUI self, EditRecord* edit);
void EditPaste(HGUI self, EditRecord* edit);
int EditOnPress(HGUI self, EditRecord* edit, KLPARAM point);
int EditOnSelectTick(HGUI self, EditRecord* edit, KWPARAM held);
void EditSetIBeam();
int PaintEdit(HGUI self, EditRecord* edit, HGUI draw, const KPAINTREQUEST* request);

// A half-typed surrogate pair: the high unit waits here for its low unit (edit_keys.cpp).
void ForgetPendingUnit(const EditRecord* edit);

// ---- The element text operations (edit_text.cpp) ----
int EditGetText(HGUI self, ElementRecord* record, KCHAR* buffer, int count);
int EditGetPassword(HGUI self, ElementRecord* record, KCHAR* buffer, int count);
int EditSetText(HGUI self, ElementRecord* record, const KCHAR* text);

}  // namespace kesto
