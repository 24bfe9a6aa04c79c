// The static text (kind 11): a line of text in its own face, size and colour, sized from the
// text when it is made. It reacts to nothing but painting, sends nothing to its parent, and its
// text is fixed at creation (no _GetText, no _SetText).
#pragma once

#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

inline constexpr int kStaticFaceCapacity = 20;  // up to 19 characters and a terminator

struct StaticRecord {
  ElementRecord element;
  WideString* text;
  KCHAR face[kStaticFaceCapacity];
  KCOLOR color;           // ARGB
  std::int32_t fontSize;  // points
};

extern const ElementKind kStaticKind;

}  // namespace kesto
