// Mouse and keyboard input of the headless display: the input queue, the messages input turns
// into when it is taken, the cursor it leaves, typing by the US layout, and the posting of leave
// and hover notification. The records, the key state and the tracking rules are the ones the
// Windows test session uses too (kesto/platform/simulation/scripted_input.h, input_state.h,
// mouse_tracking.h).
#include "kesto/platform/headless/display.h"
#include "kesto/platform/simulation/input_state.h"
#include "kesto/platform/simulation/key_translation.h"

namespace kesto::platform::headless {

namespace {

constexpr unsigned kWmSetCursor = 0x0020;
constexpr int kHitClient = 1;

}  // namespace

// ---- Queueing ----

void Display::queueInput(const ScriptedInput& input) { input_.push_back(input); }

void Display::injectMouseMove(KPOINT screen) { queueInput(ScriptedInput::move(screen)); }

void Display::injectButton(KPOINT screen, int button, bool down) {
  queueInput(ScriptedInput::press(screen, button, down));
}

void Display::injectWheel(KPOINT screen, int delta) {
  queueInput(ScriptedInput::wheel(screen, delta));
}

void Display::injectKey(int virtualKey, bool down) {
  queueInput(ScriptedInput::key(virtualKey, down));
}

void Display::injectCharacter(KCHAR ch) { queueInput(ScriptedInput::typed(ch)); }

// ---- State ----

short Display::keyState(int virtualKey) { return keys_.keyState(virtualKey); }

KPOINT Display::cursorPos() { return cursor_; }

// ---- Taking input ----

bool Display::inputMessage(const ScriptedInput& input, Message& message) {
  switch (input.kind) {
    case ScriptedInput::Kind::Move:
    case ScriptedInput::Kind::Button:
    case ScriptedInput::Kind::Wheel: {
      const bool moved = !samePoint(cursor_, input.screen);
      if (moved && input.kind != ScriptedInput::Kind::Move) {
        // A real mouse moves before it presses: the move comes first, the press stays queued.
        input_.push_front(input);
        return inputMessage(ScriptedInput::move(input.screen), message);
      }
      cursor_ = input.screen;
      const unsigned mouseMessage = noteMouseInput(input, keys_);
      checkTracking();
      const WindowHandle target = windowAt(cursor_);
      // Nothing under the cursor, or a disabled window, which swallows the input.
      if (!target || !find(target)->enabled) return false;
      if (moved) tracking_.cursorMoved(target);
      if (input.kind == ScriptedInput::Kind::Button && input.down && foreground_ != target) {
        activate(target, true);
        if (!find(target)) return false;
      }
      if (input.kind != ScriptedInput::Kind::Wheel) {
        sendMessage(target, kWmSetCursor, target,
                    static_cast<KLPARAM>(kHitClient | mouseMessage << 16));
        if (!find(target)) return false;
      }
      const KRECT& rect = find(target)->rect;
      message = keys_.mouseMessage(target, mouseMessage, cursor_, KPOINT{rect.left, rect.top},
                                   input.delta);
      return true;
    }
    case ScriptedInput::Kind::Key: {
      const KeyMessage key =
          keys_.keyStroke(input.virtualKey, input.down, scanCode(input.virtualKey));
      const WindowHandle target = focus_;
      if (!target || !find(target) || !find(target)->enabled) return false;
      message = Message{target, key.message, static_cast<KWPARAM>(input.virtualKey), key.lParam};
      return true;
    }
    case ScriptedInput::Kind::Character: {
      const WindowHandle target = focus_;
      if (!target || !find(target) || !find(target)->enabled) return false;
      message = Message{target, WM_CHAR, static_cast<KWPARAM>(input.character), 1};
      return true;
    }
  }
  return false;
}

void Display::translateMessage(const Message& message) {
  if (message.message != WM_KEYDOWN && message.message != kWmSysKeyDown) return;
  const int virtualKey = static_cast<int>(message.wParam & 0xFF);
  const KCHAR ch = typedCharacter(virtualKey, keys_.isDown(kVkShift), keys_.isDown(kVkControl));
  if (!ch) return;
  posted_.push_back(Message{message.window,
                            message.message == WM_KEYDOWN ? WM_CHAR : kWmSysChar,
                            static_cast<KWPARAM>(ch), message.lParam});
}

// ---- Leave and hover ----

bool Display::trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) {
  if (!find(window)) return false;
  if (tracking_.track(window, flags, hoverMs, windowAt(cursor_))) {
    postMessage(window, WM_MOUSELEAVE, 0, 0);
  }
  return true;
}

void Display::checkTracking() {
  if (!tracking_.watching()) return;
  const WindowHandle left = tracking_.cursorOver(windowAt(cursor_));
  if (left && find(left)) postMessage(left, WM_MOUSELEAVE, 0, 0);
}

void Display::hoverDue() {
  const WindowHandle target = tracking_.hoverDue(windowAt(cursor_));
  if (!target) return;
  const KRECT& rect = find(target)->rect;
  postMessage(target, WM_MOUSEHOVER, keys_.mouseKeyFlags(),
              packPoint(cursor_.x - rect.left, cursor_.y - rect.top));
}

}  // namespace kesto::platform::headless
