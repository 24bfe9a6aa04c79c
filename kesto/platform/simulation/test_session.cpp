// The session a test drives (test_session.h).
#include "kesto/platform/simulation/test_session.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace kesto::platform {

// Queues a test's input and timed actions for the message pump and keeps the session's own record
// of beeps, tray icons and the queued cursor. The pump is built on *port_, so port_ must stay
// declared before pump_: it is then constructed first and destroyed last. Mouse calls all pass
// through queueMouse(), while keys and characters go straight to the router.
TestSession::TestSession(std::unique_ptr<QueuePort> port, const char* owner,
                         const char* windows)
    : port_(std::move(port)), pump_(*port_, owner, windows) {}

void TestSession::resetSimulation(KPOINT cursor) {
  pump_.reset(cursor);
  // Must match the pump's cursor, or the next press would get a needless move or lack a needed
  // one.
  queuedCursor_ = cursor;
  beeps_.clear();
  dropTrayIcons();
}

bool TestSession::trayMouse(WindowHandle window, std::uint32_t id, unsigned mouseMessage) {
  const TrayEntry* icon = area_.find(window, id);
  if (!icon || !icon->callbackMessage) return false;
  return windowing().postMessage(window, icon->callbackMessage, id, mouseMessage);
}

void TestSession::schedule(std::uint32_t timeMs, std::function<void()> action) {
  pump_.clock().schedule(timeMs, std::move(action));
}

void TestSession::queueMouse(const ScriptedInput& input) {
  // After a move to (10,10), a press at (50,50) queues a move there and then the press; a release
  // at the same point queues just itself.
  if (input.kind != ScriptedInput::Kind::Move && !SamePoint(input.screen, queuedCursor_))
    pump_.router().queue(ScriptedInput::move(input.screen));
  queuedCursor_ = input.screen;
  pump_.router().queue(input);
}

void TestSession::mouseMove(KPOINT screen) { queueMouse(ScriptedInput::move(screen)); }

void TestSession::mouseButton(KPOINT screen, int button, bool down) {
  queueMouse(ScriptedInput::press(screen, button, down));
}

void TestSession::wheel(KPOINT screen, int delta) {
  queueMouse(ScriptedInput::wheel(screen, delta));
}

void TestSession::key(int virtualKey, bool down) {
  pump_.router().queue(ScriptedInput::key(virtualKey, down));
}

void TestSession::character(KCHAR ch) { pump_.router().queue(ScriptedInput::typed(ch)); }

// Saturated: a client point far out stays far out on the screen.
KPOINT TestSession::clientToScreen(WindowHandle window, int x, int y) {
  const KPOINT origin = port_->clientOrigin(window);
  // Added in 64 bits, so 2147483647 + 1 is clamped to 2147483647 instead of overflowing.
  auto add = [](int a, int b) {
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(a) + b, INT32_MIN, INT32_MAX));
  };
  return KPOINT{add(origin.x, x), add(origin.y, y)};
}

}  // namespace kesto::platform
