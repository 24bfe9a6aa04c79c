// Scripted input records.
#include "kesto/platform/simulation/scripted_input.h"

#include <algorithm>

namespace kesto::platform {

// Builds input records, one factory for each kind, and turns mouse records into window messages. A
// factory fills the fields its kind uses and leaves the rest at their defaults. NoteMouseInput()
// changes the key state for button records alone.
ScriptedInput ScriptedInput::move(KPOINT screen) {
  ScriptedInput input;
  input.kind = Kind::Move;
  input.screen = screen;
  return input;
}

ScriptedInput ScriptedInput::press(KPOINT screen, int button, bool down) {
  ScriptedInput input;
  input.kind = Kind::Button;
  input.screen = screen;
  // Button 5 becomes 2 and -1 becomes 0.
  input.button = std::clamp(button, 0, 2);
  input.down = down;
  return input;
}

ScriptedInput ScriptedInput::wheel(KPOINT screen, int delta) {
  ScriptedInput input;
  input.kind = Kind::Wheel;
  input.screen = screen;
  input.delta = delta;
  return input;
}

ScriptedInput ScriptedInput::key(int virtualKey, bool down) {
  ScriptedInput input;
  input.kind = Kind::Key;
  // 0x141 becomes 0x41.
  input.virtualKey = virtualKey & 0xFF;
  input.down = down;
  return input;
}

ScriptedInput ScriptedInput::typed(KCHAR ch) {
  ScriptedInput input;
  input.kind = Kind::Character;
  input.character = ch;
  return input;
}

unsigned NoteMouseInput(const ScriptedInput& input, InputState& keys) {
  if (input.kind == ScriptedInput::Kind::Wheel) return WM_MOUSEWHEEL;
  // Whatever is neither wheel nor button gives WM_MOUSEMOVE, key records included, so callers pick
  // out mouse records first.
  if (input.kind != ScriptedInput::Kind::Button) return WM_MOUSEMOVE;
  keys.noteKey(ButtonKey(input.button), input.down);
  return ButtonMessage(input.button, input.down);
}

}  // namespace kesto::platform
