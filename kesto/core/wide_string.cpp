// The wide string: its buffer grows and shrinks in whole steps of 64 characters.
#include "kesto/core/wide_string.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace kesto {

namespace {

constexpr std::uint32_t kStep = 64;

// A buffer of `capacity` characters plus the terminator, holding the first `length` characters
// of `text` (which may be null when length is 0), terminated.
KCHAR* NewBuffer(std::uint32_t capacity, const KCHAR* text, std::uint32_t length) {
  auto* chars = static_cast<KCHAR*>(std::malloc((std::size_t{capacity} + 1) * sizeof(KCHAR)));
  if (!chars) return nullptr;
  if (length) std::memcpy(chars, text, length * sizeof(KCHAR));
  chars[length] = 0;
  return chars;
}

void Replace(WideString* string, KCHAR* chars, std::uint32_t capacity) {
  std::free(string->chars);
  string->chars = chars;
  string->capacity = capacity;
}

}  // namespace

WideString* NewWideString() {
  return static_cast<WideString*>(std::calloc(1, sizeof(WideString)));
}

int DestroyWideString(WideString** holder) {
  if (!holder || !*holder) return 0;
  std::free((*holder)->chars);
  std::free(*holder);
  *holder = nullptr;
  return 1;
}

int WideStringAssign(WideString* string, const KCHAR* text) {
  if (!string || !text) return 0;
  const auto length = static_cast<std::uint32_t>(std::char_traits<KCHAR>::length(text));
  const std::uint32_t capacity = (length / kStep + 1) * kStep;
  KCHAR* chars = NewBuffer(capacity, text, length);
  if (!chars) return 0;
  Replace(string, chars, capacity);
  string->length = length;
  return 1;
}

int WideStringInsert(WideString* string, std::uint32_t index, KCHAR character) {
  if (!string || character == 0 || index > string->length) return 0;
  if (string->length >= string->capacity) {
    const std::uint32_t capacity = string->capacity + kStep;
    KCHAR* chars = NewBuffer(capacity, string->chars, string->length);
    if (!chars) return 0;
    Replace(string, chars, capacity);
  }
  KCHAR* chars = string->chars;
  std::memmove(chars + index + 1, chars + index, (string->length - index) * sizeof(KCHAR));
  chars[index] = character;
  chars[++string->length] = 0;
  return 1;
}

int WideStringDelete(WideString* string, std::uint32_t index) {
  if (!string || index >= string->length) return 0;
  if (string->capacity >= kStep + string->length) {
    // A whole step is spare; when the smaller buffer cannot be had, delete in place.
    const std::uint32_t capacity = string->capacity - kStep;
    if (KCHAR* chars = NewBuffer(capacity, string->chars, string->length)) {
      Replace(string, chars, capacity);
    }
  }
  KCHAR* chars = string->chars;
  std::memmove(chars + index, chars + index + 1, (string->length - index - 1) * sizeof(KCHAR));
  chars[--string->length] = 0;
  return 1;
}

}  // namespace kesto
