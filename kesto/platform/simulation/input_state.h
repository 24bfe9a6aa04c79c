// The state scripted mouse and keyboard input leaves behind, as GetKeyState reports it: which
// keys are down and which are toggled, the MK_* flags of mouse messages, and the messages a mouse
// button or a key stroke makes.
#pragma once

#include <cstdint>

#include "kesto/platform/windowing.h"

namespace kesto::platform {

inline constexpr unsigned kWmSysKeyDown = 0x0104, kWmSysKeyUp = 0x0105, kWmSysChar = 0x0106;
inline constexpr int kVkMButton = 0x04, kVkEscape = 0x1B, kVkMenu = 0x12, kVkF10 = 0x79;

// A point in a mouse message's lParam: x in the low word, y in the high word, 16 bits each.
KLPARAM PackPoint(int x, int y);
bool SamePoint(KPOINT a, KPOINT b);

// The virtual key of a mouse button (0 left, 1 right, 2 middle) and the message of its press or
// release.
int ButtonKey(int button);
unsigned ButtonMessage(int button, bool down);

// A key message: WM_KEYDOWN or WM_KEYUP, or their WM_SYSKEY* forms, with its lParam.
struct KeyMessage {
  unsigned message = 0;
  KLPARAM lParam = 0;
};

class InputState {
 public:
  void clear();

  // Virtual keys are 0 to 255.
  bool isDown(int virtualKey) const { return down_[virtualKey]; }
  bool isToggled(int virtualKey) const { return toggled_[virtualKey]; }
  // GetKeyState: 0x8000 while the key is down, bit 0 while it is toggled; 0 for keys out of range.
  short keyState(int virtualKey) const;

  // A press toggles a key that was up. The left and right modifier keys also count as the plain
  // one (VK_LSHIFT as VK_SHIFT, and so on).
  void noteKey(int virtualKey, bool down);

  // MK_LBUTTON, MK_RBUTTON, MK_MBUTTON, MK_SHIFT and MK_CONTROL of the keys down now.
  KWPARAM mouseKeyFlags() const;

  // Notes the key and returns its message. Alt held (or F10) makes the WM_SYSKEY* form; lParam
  // holds a repeat count of 1, the scan code, the context bit while Alt is down, and the previous
  // state and transition bits (a press of a key already down is a repeat).
  KeyMessage keyStroke(int virtualKey, bool down, unsigned scanCode);

  // The mouse message for the window under the cursor whose client area starts at `origin`: the
  // key flags, and the point in client coordinates (for WM_MOUSEWHEEL: the delta beside the flags
  // and the point on the screen).
  Message mouseMessage(WindowHandle window, unsigned message, KPOINT cursor, KPOINT origin,
                       int wheelDelta) const;

 private:
  bool down_[256] = {};
  bool toggled_[256] = {};
};

}  // namespace kesto::platform
