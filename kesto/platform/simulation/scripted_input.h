// Scripted mouse and keyboard input: the records a test queues and a message loop takes in
// order, at screen points.
#pragma once

#include "kesto/platform/simulation/input_state.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

struct ScriptedInput {
  enum class Kind { Move, Button, Wheel, Key, Character } kind = Kind::Move;
  KPOINT screen{};     // Move, Button, Wheel
  int button = 0;      // Button: 0 left, 1 right, 2 middle
  bool down = false;   // Button, Key
  int delta = 0;       // Wheel
  int virtualKey = 0;  // Key: 0 to 255
  KCHAR character = 0;

  static ScriptedInput move(KPOINT screen);
  static ScriptedInput press(KPOINT screen, int button, bool down);  // the button kept to 0..2
  static ScriptedInput wheel(KPOINT screen, int delta);
  static ScriptedInput key(int virtualKey, bool down);  // the key kept to its low byte
  static ScriptedInput typed(KCHAR ch);

  bool isMouse() const { return kind == Kind::Move || kind == Kind::Button || kind == Kind::Wheel; }
};

// Notes what a mouse record does to the key state (a button goes down or up) and returns the
// message it makes: WM_MOUSEMOVE, the button's message or WM_MOUSEWHEEL.
unsigned NoteMouseInput(const ScriptedInput& input, InputState& keys);

}  // namespace kesto::platform
