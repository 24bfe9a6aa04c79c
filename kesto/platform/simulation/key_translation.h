// What the keys of a US keyboard type, and their set-1 scan codes: the keyboard layout of the
// headless display.
#pragma once

#include "kesto/kesto.h"

namespace kesto::platform {

// The character a press of the key types with the given modifiers; 0 when it types none.
// Control with a letter types the control character (Ctrl+C is 3), as Windows does.
KCHAR TypedCharacter(int virtualKey, bool shift, bool control);

// The key's scan code, 0 for keys without one here.
unsigned ScanCode(int virtualKey);

}  // namespace kesto::platform
