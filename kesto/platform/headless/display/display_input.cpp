// Mouse and keyboard input of the headless display: queueing a test's input, the display's side
// of the input router (kesto/platform/simulation/input_routing.h, shared with the Windows test
// session), typing by the US layout, and leave and hover requests.
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/simulation/key_translation.h"

namespace kesto::platform::headless {

// ---- Queueing ----

void Display::queueInput(const ScriptedInput& input) { router_.queue(input); }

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

short Display::keyState(int virtualKey) { return router_.keys().keyState(virtualKey); }

KPOINT Display::cursorPos() { return router_.cursor(); }

// ---- The router's port ----

WindowHandle Display::Port::windowAt(KPOINT screen) {
  return static_cast<const Display&>(display_).windowAt(screen);
}
bool Display::Port::isLive(WindowHandle window) { return display_.find(window) != nullptr; }
bool Display::Port::isEnabled(WindowHandle window) {
  const Window* w = display_.find(window);
  return w && w->enabled;
}
bool Display::Port::isForeground(WindowHandle window) { return display_.foreground_ == window; }
void Display::Port::activateByClick(WindowHandle window) { display_.activate(window, true); }
KPOINT Display::Port::clientOrigin(WindowHandle window) {
  const Window* w = display_.find(window);
  return w ? KPOINT{w->rect.left, w->rect.top} : KPOINT{0, 0};
}
WindowHandle Display::Port::focusWindow() { return display_.focus_; }
unsigned Display::Port::scanCode(int virtualKey) { return platform::scanCode(virtualKey); }
LResult Display::Port::send(WindowHandle window, unsigned message, KWPARAM wParam,
                            KLPARAM lParam) {
  return display_.sendMessage(window, message, wParam, lParam);
}
void Display::Port::post(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  display_.postMessage(window, message, wParam, lParam);
}
void Display::Port::idleFailed(const std::string& text) { display_.failIdle(text); }

// ---- Typing ----

void Display::translateMessage(const Message& message) {
  if (message.message != WM_KEYDOWN && message.message != kWmSysKeyDown) return;
  const int virtualKey = static_cast<int>(message.wParam & 0xFF);
  const InputState& keys = router_.keys();
  const KCHAR ch = typedCharacter(virtualKey, keys.isDown(kVkShift), keys.isDown(kVkControl));
  if (!ch) return;
  posted_.push_back(Message{message.window,
                            message.message == WM_KEYDOWN ? WM_CHAR : kWmSysChar,
                            static_cast<KWPARAM>(ch), message.lParam});
}

// ---- Leave and hover ----

bool Display::trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) {
  return router_.trackMouseEvent(window, flags, hoverMs);
}

}  // namespace kesto::platform::headless
