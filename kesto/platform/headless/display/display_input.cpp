// Mouse and keyboard input of the headless display: the display's side of the input router
// (kesto/platform/simulation/input_routing.h, shared with the Windows test session), the mouse
// capture, and typing by the US layout.
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/simulation/key_translation.h"

namespace kesto::platform::headless {

// ---- The router's port ----

WindowHandle Display::Port::windowAt(KPOINT screen) {
  return static_cast<const Display&>(display_).windowAt(screen);
}
WindowHandle Display::Port::captureWindow() { return display_.capture_; }
bool Display::Port::isLive(WindowHandle window) { return display_.find(window) != nullptr; }
bool Display::Port::isEnabled(WindowHandle window) {
  const Window* w = display_.find(window);
  // A destroyed window counts as disabled.
  return w && w->enabled;
}
bool Display::Port::isForeground(WindowHandle window) { return display_.foreground_ == window; }
// The true makes the window's WM_ACTIVATE say that a click activated it.
void Display::Port::activateByClick(WindowHandle window) { display_.activate(window, true); }
KPOINT Display::Port::clientOrigin(WindowHandle window) {
  const Window* w = display_.find(window);
  // The client area starts at the window's own corner, as in clientRect(); a destroyed window
  // gives (0, 0).
  return w ? KPOINT{w->rect.left, w->rect.top} : KPOINT{0, 0};
}
WindowHandle Display::Port::focusWindow() { return display_.focus_; }
unsigned Display::Port::scanCode(int virtualKey) { return platform::ScanCode(virtualKey); }
LResult Display::Port::send(WindowHandle window, unsigned message, KWPARAM wParam,
                            KLPARAM lParam) {
  return display_.sendMessage(window, message, wParam, lParam);
}
void Display::Port::post(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  display_.postMessage(window, message, wParam, lParam);
}

// ---- Mouse capture ----

WindowHandle Display::setCapture(WindowHandle handle) {
  // Zero or an unknown handle leaves the present capture in place; only releaseCapture() gives it
  // up.
  if (!find(handle)) return 0;
  const WindowHandle previous = capture_;
  // Changed before the message, so a handler that asks for the capture sees the new holder.
  // Capturing again for the same window sends nothing.
  capture_ = handle;
  if (previous && previous != handle && find(previous))
    sendMessage(previous, kWmCaptureChanged, 0, static_cast<KLPARAM>(handle));
  return previous;
}

bool Display::releaseCapture() {
  const WindowHandle previous = capture_;
  // Cleared before the old holder is told; the call also succeeds when nothing was captured.
  capture_ = 0;
  if (previous && find(previous)) sendMessage(previous, kWmCaptureChanged, 0, 0);
  return true;
}

WindowHandle Display::capture() { return capture_; }

// ---- Typing ----

void Display::translateMessage(const Message& message) {
  if (message.message != WM_KEYDOWN && message.message != kWmSysKeyDown) return;
  const int virtualKey = static_cast<int>(message.wParam & 0xFF);
  // Shift and Control are read from the router's key state at the time of translation, not from
  // the message.
  const InputState& keys = pump().router().keys();
  const KCHAR ch = TypedCharacter(virtualKey, keys.isDown(kVkShift), keys.isDown(kVkControl));
  // Keys that type no character post nothing.
  if (!ch) return;
  // The character joins the end of the posted queue, behind messages already waiting, with the key
  // message's window and lParam. A system key yields a system character.
  posted_.push_back(Message{message.window,
                            message.message == WM_KEYDOWN ? WM_CHAR : kWmSysChar,
                            static_cast<KWPARAM>(ch), message.lParam});
}

}  // namespace kesto::platform::headless
