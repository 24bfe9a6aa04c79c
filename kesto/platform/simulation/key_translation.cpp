// The US keyboard layout: what a key types and its scan code.
#include "kesto/platform/simulation/key_translation.h"

namespace kesto::platform {

namespace {

// Maps virtual keys to typed characters and scan codes with range arithmetic and small tables,
// keeping no state. TypedCharacter settles letters first, then everything under Control, and only
// then the digits, number pad, fixed keys and punctuation, so the later steps can assume Control
// is up. ScanCode covers a different set of keys: punctuation and number pad keys type characters
// but have scan code 0 here.
struct Punctuation {
  int virtualKey;
  char plain;
  char shifted;
};

constexpr Punctuation kPunctuation[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
    {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
    {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};

// Indexed by the digit itself, so it starts with the 0 key: Shift+2 reads index 2, '@'.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// Set-1 scan codes of the letter keys A to Z and the digit keys 0 to 9.
constexpr unsigned char kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22,
                                           0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31,
                                           0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16,
                                           0x2F, 0x11, 0x2D, 0x15, 0x2C};
// The 0 key comes first in the table although its code, 0x0B, follows that of 9, as on the
// keyboard's top row.
constexpr unsigned char kDigitScan[10] = {0x0B, 0x02, 0x03, 0x04, 0x05,
                                          0x06, 0x07, 0x08, 0x09, 0x0A};

}  // namespace

KCHAR TypedCharacter(int virtualKey, bool shift, bool control) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    // Control wins over Shift: Z gives 90 - 65 + 1 = 26 either way.
    if (control) return static_cast<KCHAR>(virtualKey - 'A' + 1);
    // The virtual key of a letter is its upper-case character, so Shift returns it unchanged.
    return static_cast<KCHAR>(shift ? virtualKey : virtualKey - 'A' + 'a');
  }
  // Past the letters, only Enter and backspace type anything with Control. Returning here keeps
  // Ctrl+1 from typing a digit.
  if (control) {
    if (virtualKey == 0x0D) return 0x0A;  // Ctrl+Enter types a line feed
    return virtualKey == 0x08 ? 0x7F : 0;
  }
  if (virtualKey >= '0' && virtualKey <= '9') {
    return static_cast<KCHAR>(shift ? kShiftedDigits[virtualKey - '0'] : virtualKey);
  }
  // Number pad digits ignore Shift: 0x65 gives '5'.
  if (virtualKey >= 0x60 && virtualKey <= 0x69) return static_cast<KCHAR>('0' + virtualKey - 0x60);
  switch (virtualKey) {
    case 0x08: return 0x08;  // backspace
    case 0x09: return 0x09;  // tab
    case 0x0D: return 0x0D;  // enter
    case 0x1B: return 0x1B;  // escape
    case 0x20: return ' ';
    case 0x6A: return '*';
    case 0x6B: return '+';
    case 0x6D: return '-';
    case 0x6E: return '.';
    case 0x6F: return '/';
    default: break;
  }
  // The last resort; a key not in the table either types nothing.
  for (const Punctuation& key : kPunctuation) {
    if (key.virtualKey == virtualKey) return static_cast<KCHAR>(shift ? key.shifted : key.plain);
  }
  return 0;
}

unsigned ScanCode(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return kLetterScan[virtualKey - 'A'];
  if (virtualKey >= '0' && virtualKey <= '9') return kDigitScan[virtualKey - '0'];
  switch (virtualKey) {
    case 0x08: return 0x0E;
    case 0x09: return 0x0F;
    case 0x0D: return 0x1C;
    // Plain Shift, Control and Alt answer with the codes of the left keys. The sided virtual keys,
    // 0xA0 to 0xA5, have no case and give 0.
    case 0x10: return 0x2A;
    case 0x11: return 0x1D;
    case 0x12: return 0x38;
    case 0x1B: return 0x01;
    case 0x20: return 0x39;
    // Set 1 gives these navigation keys the same codes as the number pad; the extended prefix that
    // tells them apart is not part of the result.
    case 0x21: return 0x49;  // page up
    case 0x22: return 0x51;  // page down
    case 0x23: return 0x4F;  // end
    case 0x24: return 0x47;  // home
    case 0x25: return 0x4B;  // left
    case 0x26: return 0x48;  // up
    case 0x27: return 0x4D;  // right
    case 0x28: return 0x50;  // down
    case 0x2D: return 0x52;  // insert
    case 0x2E: return 0x53;  // delete
    default: return 0;
  }
}

}  // namespace kesto::platform
