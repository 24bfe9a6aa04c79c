// Scripted input routed to windows (input_routing.h).
#include "kesto/platform/simulation/input_routing.h"

namespace kesto::platform {

namespace {

// Resolves queued scripted input to window messages, one input at a time. Callers take an input
// and pass it to toMessage, which picks the target by capture or cursor for the mouse and by focus
// for keys and characters. Mouse and key input changes the cursor and key state before the target
// is checked, so input that reaches no window still counts. Activation and WM_SETCURSOR can
// destroy the target halfway, hence the repeated isLive checks.
constexpr unsigned kWmSetCursor = 0x0020;
constexpr int kHitClient = 1;

}  // namespace

void InputRouter::reset(KPOINT cursor) {
  input_.clear();
  tracking_.reset();
  keys_.clear();
  cursor_ = cursor;
}

bool InputRouter::take(ScriptedInput& input) {
  if (input_.empty()) return false;
  input = input_.front();
  input_.pop_front();
  return true;
}

bool InputRouter::toMessage(const ScriptedInput& input, Message& message) {
  switch (input.kind) {
    case ScriptedInput::Kind::Move:
    case ScriptedInput::Kind::Button:
    case ScriptedInput::Kind::Wheel:
      return routeMouse(input, message);
    case ScriptedInput::Kind::Key: {
      // Noted before the focus is looked at, so that a release with no focus window does not leave
      // the key down.
      const KeyMessage key =
          keys_.keyStroke(input.virtualKey, input.down, port_.scanCode(input.virtualKey));
      const WindowHandle target = port_.focusWindow();
      if (!target || !port_.isLive(target) || !port_.isEnabled(target)) return false;
      message = Message{target, key.message, static_cast<KWPARAM>(input.virtualKey), key.lParam};
      return true;
    }
    case ScriptedInput::Kind::Character: {
      const WindowHandle target = port_.focusWindow();
      if (!target || !port_.isLive(target) || !port_.isEnabled(target)) return false;
      // The lParam of 1 is a repeat count of one without a scan code; a character leaves the key
      // state alone.
      message = Message{target, WM_CHAR, static_cast<KWPARAM>(input.character), 1};
      return true;
    }
  }
  return false;
}

bool InputRouter::routeMouse(const ScriptedInput& input, Message& message) {
  const bool moved = !SamePoint(cursor_, input.screen);
  // With the cursor at (10, 10), a press at (50, 40) goes back to the front and a move to (50, 40)
  // is routed now. When the press is taken again the points agree, so it passes straight through.
  if (moved && input.kind != ScriptedInput::Kind::Move) {
    // A real mouse moves before it presses: the move comes first, the press stays queued.
    input_.push_front(input);
    return routeMouse(ScriptedInput::move(input.screen), message);
  }
  cursor_ = input.screen;
  const unsigned number = NoteMouseInput(input, keys_);
  // Needs the new cursor_, since it compares the tracked window with the one under the cursor now.
  checkTracking();
  // With the capture, the input is the capturing window's wherever the cursor is; it is not
  // asked for the cursor shape and a press activates nothing.
  const WindowHandle captured = port_.captureWindow();
  const WindowHandle target = captured ? captured : port_.windowAt(cursor_);
  // Nothing under the cursor, or a disabled window, which swallows the input.
  if (!target || !port_.isEnabled(target)) return false;
  if (moved) tracking_.cursorMoved(target);
  if (!captured && input.kind == ScriptedInput::Kind::Button && input.down &&
      !port_.isForeground(target)) {
    port_.activateByClick(target);
    if (!port_.isLive(target)) return false;
  }
  if (!captured && input.kind != ScriptedInput::Kind::Wheel) {
    // The low word is the hit code and the high word the mouse message: 0x0200 gives 0x02000001.
    port_.send(target, kWmSetCursor, target,
               static_cast<KLPARAM>(kHitClient | number << 16));
    if (!port_.isLive(target)) return false;
  }
  // The client origin is asked for last, so a window moved by the activation or WM_SETCURSOR still
  // gets the right client point.
  message = keys_.mouseMessage(target, number, cursor_, port_.clientOrigin(target),
                               input.delta);
  return true;
}

bool InputRouter::trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) {
  if (!port_.isLive(window)) return false;
  // When track reports true, the leave is posted at once instead of waiting for the next cursor
  // move.
  if (tracking_.track(window, flags, hoverMs, port_.windowAt(cursor_)))
    port_.post(window, WM_MOUSELEAVE, 0, 0);
  return true;
}

void InputRouter::checkTracking() {
  if (!tracking_.watching()) return;
  const WindowHandle left = tracking_.cursorOver(port_.windowAt(cursor_));
  if (left && port_.isLive(left)) port_.post(left, WM_MOUSELEAVE, 0, 0);
}

void InputRouter::windowGone(WindowHandle window) {
  if (tracking_.forget(window)) tracking_.cancelHover();
}

void InputRouter::hoverDue() {
  const WindowHandle target = tracking_.hoverDue(port_.windowAt(cursor_));
  if (!target) return;
  const KPOINT origin = port_.clientOrigin(target);
  // The point is relative to the client area: cursor (120, 90) and origin (100, 50) give (20, 40).
  port_.post(target, WM_MOUSEHOVER, keys_.mouseKeyFlags(),
             PackPoint(cursor_.x - origin.x, cursor_.y - origin.y));
}

}  // namespace kesto::platform
