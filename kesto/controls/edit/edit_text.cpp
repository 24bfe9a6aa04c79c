// The element text operations on an Edit: `_GetText` reads the text shown (the masks in
// password mode), `_GetPassword` the characters typed, and `_SetText` replaces the text (in
// password mode the real text, with one mask per character shown) and puts the caret, the
// selection and the view back to the start. No redraw is requested; the caller asks for one.
#include "kesto/controls/edit/edit.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

// Copies at most count - 1 units of `chars` and a terminator; a pair that does not fit whole
// stays out. 0 when there is no room even for the terminator.
int CopyOut(const KCHAR* chars, int length, KCHAR* buffer, int count) {
  if (count < 1) return 0;
  int n = length < count - 1 ? length : count - 1;
  if (n > 0 && n < length && IsHighSurrogate(chars[n - 1]) && IsLowSurrogate(chars[n])) --n;
  for (int i = 0; i < n; ++i) buffer[i] = chars[i];
  buffer[n] = 0;
  return 1;
}

int Characters(const KCHAR* text) {
  int count = 0;
  for (int i = 0; text[i]; ++count)
    i += IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]) ? 2 : 1;
  return count;
}

}  // namespace

int EditGetText(HGUI self, ElementRecord*, KCHAR* buffer, int count) {
  const EditRecord* edit = LookupEdit(self);
  if (!edit || !edit->text->chars) return 0;  // never given any storage
  return CopyOut(edit->text->chars, static_cast<int>(edit->text->length), buffer, count);
}

int EditGetPassword(HGUI self, ElementRecord*, KCHAR* buffer, int count) {
  const EditRecord* edit = LookupEdit(self);
  if (!edit) return 0;
  // No further than the characters behind the masks shown.
  const int length = RealIndex(edit, static_cast<int>(edit->text->length));
  return CopyOut(edit->realText->chars, edit->realText->chars ? length : 0, buffer, count);
}

int EditSetText(HGUI self, ElementRecord*, const KCHAR* text) {
  EditRecord* edit = LookupEdit(self);
  if (!edit) return 0;
  if (IsPassword(edit)) {
    // Both strings change or neither: the masks stay one per real character.
    const platform::KString masks(static_cast<std::size_t>(Characters(text)),
                                  static_cast<KCHAR>(edit->maskChar));
    const platform::KString oldReal =
        edit->realText->chars ? platform::KString(edit->realText->chars) : platform::KString();
    if (!WideStringAssign(edit->realText, text)) return 0;
    if (!WideStringAssign(edit->text, masks.c_str())) {
      WideStringAssign(edit->realText, oldReal.c_str());
      return 0;
    }
  } else if (!WideStringAssign(edit->text, text)) {
    return 0;
  }
  ForgetPendingUnit(edit);
  EditResetCaret(edit);
  return 1;
}

}  // namespace kesto
