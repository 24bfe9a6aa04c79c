// The pointer vector: grows and shrinks in whole steps of 128 places.
#include "kesto/core/ptr_vector.h"

#include <cstdlib>
#include <cstring>

namespace kesto {

namespace {
// Items sit in one zero-filled array that is replaced whenever the capacity changes. Both
// appending and removing can therefore move it, and a removal shifts later items down, so neither
// a pointer into the array nor an index may be kept across these calls.
constexpr std::uint32_t kStep = 128;
}

PtrVector* NewPtrVector() { return static_cast<PtrVector*>(std::calloc(1, sizeof(PtrVector))); }

int DestroyPtrVector(PtrVector** holder) {
  if (!holder || !*holder) return 0;
  std::free((*holder)->items);
  std::free(*holder);
  *holder = nullptr;
  return 1;
}

std::uint32_t PtrVectorAppend(PtrVector* vector, std::uintptr_t value) {
  if (!vector) return 0;
  if (vector->count + 1 <= vector->capacity) {
    vector->items[vector->count++] = value;
    return vector->count;
  }
  // Capacity 0 with count 0 gives 128; capacity 128 with count 128 gives 256.
  std::uint32_t capacity = vector->capacity;
  while (capacity <= vector->count) capacity += kStep;
  auto* items = static_cast<std::uintptr_t*>(std::calloc(capacity, sizeof(std::uintptr_t)));
  // The old array is still untouched here, so a failed append loses nothing.
  if (!items) return 0;
  if (vector->count) std::memcpy(items, vector->items, vector->count * sizeof(std::uintptr_t));
  items[vector->count] = value;
  std::free(vector->items);
  vector->items = items;
  vector->capacity = capacity;
  return ++vector->count;
}

int PtrVectorRemoveAt(PtrVector* vector, std::uint32_t index) {
  if (!vector || !vector->items || index >= vector->count) return 0;
  const std::uint32_t after = vector->count - index - 1;
  // With capacity 256 and count 129 the difference is 127, so the 128 items that remain exactly
  // fill the smaller array. The count test keeps the last item of a 128-place array from shrinking
  // it to no places at all.
  if (vector->capacity - vector->count >= kStep - 1 && vector->count >= 2) {
    // A whole step is spare: move into an array one step smaller.
    const std::uint32_t capacity = vector->capacity - kStep;
    auto* items = static_cast<std::uintptr_t*>(std::calloc(capacity, sizeof(std::uintptr_t)));
    if (!items) return 0;
    std::memcpy(items, vector->items, index * sizeof(std::uintptr_t));
    std::memcpy(items + index, vector->items + index + 1, after * sizeof(std::uintptr_t));
    std::free(vector->items);
    vector->items = items;
    vector->capacity = capacity;
    --vector->count;
    return 1;
  }
  std::memmove(vector->items + index, vector->items + index + 1, after * sizeof(std::uintptr_t));
  vector->items[--vector->count] = 0;
  return 1;
}

int PtrVectorRemove(PtrVector* vector, std::uintptr_t value) {
  if (!vector) return 0;
  // Only the first match goes; a duplicate further on stays.
  for (std::uint32_t i = 0; i < vector->count; ++i) {
    if (vector->items[i] == value) return PtrVectorRemoveAt(vector, i);
  }
  return 0;
}

}  // namespace kesto
