// A growable UTF-16 string. Capacity changes in steps of 64 characters; the buffer holds
// capacity + 1 characters, the text is terminated at `length`.
#pragma once

#include <cstdint>

#include "kesto/kesto.h"

namespace kesto {

struct WideString {
  std::uint32_t length;
  std::uint32_t capacity;
  KCHAR* chars;
};

WideString* NewWideString();
int DestroyWideString(WideString** holder);
int WideStringAssign(WideString* string, const KCHAR* text);
int WideStringInsert(WideString* string, std::uint32_t index, KCHAR character);
int WideStringDelete(WideString* string, std::uint32_t index);

}  // namespace kesto
