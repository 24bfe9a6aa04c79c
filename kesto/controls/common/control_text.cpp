// The basic controls' text: storage given at creation and copies handed out.
#include "kesto/controls/common/control_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kesto/core/element.h"

namespace kesto {

HGUI GiveControlText(HGUI self, WideString** field, const KCHAR* text) {
  *field = NewWideString();
  if (*field && (!text || WideStringAssign(*field, text))) return self;
  // The field lies inside the control's record, so the string goes first, while the record still
  // exists; DestroyElementCommon then hands back the memory to free.
  DestroyWideString(field);
  std::free(DestroyElementCommon(self));
  return 0;
}

int CopyControlText(const WideString* text, KCHAR* buffer, int count) {
  if (count < 1) return 0;
  // One unit is kept for the zero: a 5-unit text with count 4 copies 3, and count 1 yields just
  // the zero.
  const int n = std::min(TextLength(text), count - 1);
  if (n > 0) std::memcpy(buffer, TextChars(text), static_cast<std::size_t>(n) * sizeof(KCHAR));
  buffer[n] = 0;
  return 1;
}

}  // namespace kesto
