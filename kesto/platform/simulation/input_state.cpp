// The key state of scripted input and the mouse and key messages it makes.
#include "kesto/platform/simulation/input_state.h"

#include <algorithm>

namespace kesto::platform {

namespace {

// Keeps a down and a toggled flag for each virtual key and builds message parameters from them.
// noteKey records each change; keyStroke calls it before composing its message, while mouseMessage
// only reads. A button must therefore be noted before its mouse message is made, or the flags will
// not show it.
constexpr KWPARAM kMkLButton = 0x1, kMkRButton = 0x2, kMkShift = 0x4, kMkControl = 0x8,
                  kMkMButton = 0x10;
constexpr int kVkLShift = 0xA0, kVkRShift = 0xA1, kVkLControl = 0xA2, kVkRControl = 0xA3,
              kVkLMenu = 0xA4, kVkRMenu = 0xA5;

constexpr unsigned kButtonDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr unsigned kButtonUp[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr int kButtonKey[3] = {kVkLButton, kVkRButton, kVkMButton};

}  // namespace

KLPARAM PackPoint(int x, int y) {
  // The 16-bit casts keep a negative x from spilling into the high word: (-1, 2) packs to
  // 0x0002FFFF.
  return static_cast<KLPARAM>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(x)) |
                              static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16);
}

bool SamePoint(KPOINT a, KPOINT b) { return a.x == b.x && a.y == b.y; }

// The button indexes the table unchecked, so callers must pass 0 to 2.
int ButtonKey(int button) { return kButtonKey[button]; }

unsigned ButtonMessage(int button, bool down) {
  return down ? kButtonDown[button] : kButtonUp[button];
}

void InputState::clear() {
  std::fill(std::begin(down_), std::end(down_), false);
  std::fill(std::begin(toggled_), std::end(toggled_), false);
}

short InputState::keyState(int virtualKey) const {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  // 0x8000 becomes the sign bit of the short, so a key that is down reads as negative.
  const unsigned state = (down_[virtualKey] ? 0x8000u : 0u) | (toggled_[virtualKey] ? 1u : 0u);
  return static_cast<short>(state);
}

void InputState::noteKey(int virtualKey, bool down) {
  const auto set = [&](int key) {
    // Compared before down_ is overwritten: press, repeat, release, press toggles twice, not three
    // times.
    if (down && !down_[key]) toggled_[key] = !toggled_[key];
    down_[key] = down;
  };
  set(virtualKey);
  // mouseKeyFlags and keyStroke look only at the plain modifiers, so without these lines a left
  // Shift would set no kMkShift.
  if (virtualKey == kVkLShift || virtualKey == kVkRShift) set(kVkShift);
  if (virtualKey == kVkLControl || virtualKey == kVkRControl) set(kVkControl);
  if (virtualKey == kVkLMenu || virtualKey == kVkRMenu) set(kVkMenu);
}

KWPARAM InputState::mouseKeyFlags() const {
  KWPARAM flags = 0;
  if (down_[kVkLButton]) flags |= kMkLButton;
  if (down_[kVkRButton]) flags |= kMkRButton;
  if (down_[kVkMButton]) flags |= kMkMButton;
  if (down_[kVkShift]) flags |= kMkShift;
  if (down_[kVkControl]) flags |= kMkControl;
  return flags;
}

KeyMessage InputState::keyStroke(int virtualKey, bool down, unsigned scanCode) {
  // Must be read before noteKey overwrites it; it tells a repeat from a first press.
  const bool wasDown = down_[virtualKey];
  noteKey(virtualKey, down);
  // Alt is looked up after noteKey, so the Alt press itself already takes the system form. F10
  // takes that form too, but without Alt it leaves bit 29 clear.
  const bool system = down_[kVkMenu] || virtualKey == kVkF10;
  // For scan code 0x1E without Alt, the first press gives 0x001E0001, a repeat 0x401E0001 and the
  // release 0xC01E0001.
  std::uint32_t lParam = 1u | scanCode << 16;
  if (down_[kVkMenu]) lParam |= 1u << 29;
  if (!down) {
    lParam |= 3u << 30;
  } else if (wasDown) {
    lParam |= 1u << 30;
  }
  KeyMessage key;
  key.message = down ? (system ? kWmSysKeyDown : WM_KEYDOWN) : (system ? kWmSysKeyUp : WM_KEYUP);
  key.lParam = static_cast<KLPARAM>(lParam);
  return key;
}

Message InputState::mouseMessage(WindowHandle window, unsigned message, KPOINT cursor,
                                 KPOINT origin, int wheelDelta) const {
  Message made{window, message, mouseKeyFlags(), 0};
  if (message == WM_MOUSEWHEEL) {
    // The delta keeps its sign as 16 bits in the high word: -120 with Control down gives
    // 0xFF880008.
    made.wParam = static_cast<KWPARAM>(
        static_cast<std::uint32_t>(made.wParam & 0xFFFF) |
        static_cast<std::uint32_t>(static_cast<std::uint16_t>(wheelDelta)) << 16);
    made.lParam = PackPoint(cursor.x, cursor.y);
  } else {
    made.lParam = PackPoint(cursor.x - origin.x, cursor.y - origin.y);
  }
  return made;
}

}  // namespace kesto::platform
