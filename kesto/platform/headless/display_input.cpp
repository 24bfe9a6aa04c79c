// Mouse and keyboard input of the headless display: the input queue, the messages input turns
// into when it is taken, the key state and cursor it leaves, key translation, and leave and hover
// notification.
#include "kesto/platform/headless/display.h"
#include "kesto/platform/input_state.h"
#include "kesto/platform/key_translation.h"

namespace kesto::platform::headless {

namespace {

constexpr unsigned kWmSetCursor = 0x0020;
constexpr int kHitClient = 1;
constexpr unsigned kTrackCancel = 0x80000000u, kTrackQuery = 0x40000000u;
constexpr unsigned kHoverDefault = 0xFFFFFFFFu, kHoverDefaultMs = 400;
// The hover notification runs as a timer of no window, which no caller can set.
constexpr std::uint32_t kHoverTimer = 0x484F5652u;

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
      if (moved && target == tracked_ && trackHover_) restartHover();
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
  if (flags & kTrackQuery) return true;
  if (flags & kTrackCancel) {
    if (tracked_ == window) {
      if (flags & kTrackLeave) trackLeave_ = false;
      if (flags & kTrackHover) {
        trackHover_ = false;
        clock_.killTimer(0, kHoverTimer);
      }
      if (!trackLeave_ && !trackHover_) tracked_ = 0;
    }
    return true;
  }
  if (windowAt(cursor_) != window) {
    // The cursor is not over the window: it has left already.
    if (flags & kTrackLeave) postMessage(window, WM_MOUSELEAVE, 0, 0);
    return true;
  }
  if (tracked_ != window) {
    tracked_ = window;
    trackLeave_ = trackHover_ = false;
    clock_.killTimer(0, kHoverTimer);
  }
  if (flags & kTrackLeave) trackLeave_ = true;
  if (flags & kTrackHover) {
    trackHover_ = true;
    hoverMs_ = hoverMs == kHoverDefault ? kHoverDefaultMs : hoverMs;
    restartHover();
  }
  return true;
}

void Display::checkTracking() {
  if (!tracked_ || (!trackLeave_ && !trackHover_)) return;
  if (windowAt(cursor_) == tracked_) return;
  const WindowHandle left = tracked_;
  const bool notify = trackLeave_;
  tracked_ = 0;
  trackLeave_ = trackHover_ = false;
  clock_.killTimer(0, kHoverTimer);
  if (notify && find(left)) postMessage(left, WM_MOUSELEAVE, 0, 0);
}

void Display::restartHover() { clock_.setTimer(0, kHoverTimer, hoverMs_); }

void Display::hoverDue() {
  clock_.killTimer(0, kHoverTimer);
  if (!tracked_ || !trackHover_ || windowAt(cursor_) != tracked_) return;
  const Window& window = *find(tracked_);
  trackHover_ = false;
  const WindowHandle target = tracked_;
  if (!trackLeave_) tracked_ = 0;
  postMessage(target, WM_MOUSEHOVER, keys_.mouseKeyFlags(),
              packPoint(cursor_.x - window.rect.left, cursor_.y - window.rect.top));
}

}  // namespace kesto::platform::headless
