// The text that the basic controls keep in a WideString after their element header: giving it
// to a new control, answering _GetText from it, and its length for painting and sizing.
#pragma once

#include "kesto/core/int_math.h"
#include "kesto/core/records.h"

namespace kesto {

// The Song face the controls name for their captions: 宋体.
inline constexpr KCHAR kSongFace[] = {0x5B8B, 0x4F53, 0};

// Gives a new control its text, in its constructor's own step (CreateControl): a new WideString
// holding a copy of `text`, or left without storage when `text` is null. False when memory runs
// out; the kind's releaseFields frees what was made.
bool GiveControlText(WideString** field, const KCHAR* text);

// The number of UTF-16 units before the terminating zero.
inline int TextUnits(const KCHAR* text) {
  int n = 0;
  while (text[n]) ++n;
  return n;
}

// The cell of one character of the static text and the label, size + size / 3 pixels, and
// `count` of them; saturated, as sizes come from outside.
inline int TextCell(int size) { return SaturateToInt(size + size / 3LL); }
inline int TextCells(std::int64_t count, int size) { return SaturateToInt(count * TextCell(size)); }

// Whether the text was ever given storage (a null caption leaves it without).
inline bool HasTextStorage(const WideString* text) { return text && text->chars; }

// The characters and their number; an empty text when there is no storage.
inline const KCHAR* TextChars(const WideString* text) {
  static const KCHAR kEmpty[1] = {0};
  return HasTextStorage(text) ? text->chars : kEmpty;
}
inline int TextLength(const WideString* text) {
  return HasTextStorage(text) ? static_cast<int>(text->length) : 0;
}

// _GetText's copy: at most count - 1 characters and a terminating zero, 1. A buffer of no room
// (count below 1) gets nothing written: 0.
int CopyControlText(const WideString* text, KCHAR* buffer, int count);

}  // namespace kesto
