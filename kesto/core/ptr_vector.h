// A growable vector of pointers or handles. Capacity changes in steps of 128 places; places after
// `count` are 0.
#pragma once

#include <cstdint>

namespace kesto {

struct PtrVector {
  std::uint32_t count;
  std::uint32_t capacity;
  std::uintptr_t* items;
};

PtrVector* NewPtrVector();
// Frees the items and the record and clears the holder; 1, or 0 when it was already null.
int DestroyPtrVector(PtrVector** holder);
// The new count (the 1-based position of the value), or 0 when memory is short.
std::uint32_t PtrVectorAppend(PtrVector* vector, std::uintptr_t value);
int PtrVectorRemoveAt(PtrVector* vector, std::uint32_t index);
int PtrVectorRemove(PtrVector* vector, std::uintptr_t value);

}  // namespace kesto
