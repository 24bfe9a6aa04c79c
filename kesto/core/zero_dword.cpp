// _ZeroDword: clears memory in whole 32-bit words.
#include <cstring>

#include "kesto/kesto.h"

extern "C" {

void KESTO_API _ZeroDword(void* address, unsigned int size) {
  if (!address || size == 0) return;
  // A size that is not a multiple of 4 clears up to the next whole word.
  std::memset(address, 0, (std::size_t{size} + 3) / 4 * 4);
}

}  // extern "C"
