// The testing kit's session on either backend: time, input, beeps, the cursor and pixels through
// the platform's session interface.
#include "kesto/testing/session.h"

#include <utility>

#include "kesto/platform/simulation/test_session.h"

namespace kesto::testing {

// Keeps the name's pointer and a reference to the simulation, not copies, so both have to outlive
// the session.
Session::Session(const char* backendName, platform::TestSession& simulation)
    : backendName_(backendName), simulation_(simulation) {
  // The lambda captures nothing, so it does not depend on this object's lifetime. It leads message
  // loop failures to ReportFailure, where they are counted and handed on.
  simulation_.setIdleFailureHandler([](const std::string& text) { ReportFailure(text); });
}

void Session::reset() { simulation_.reset(); }

std::uint32_t Session::now() { return simulation_.clock().now(); }
void Session::advance(unsigned ms) { simulation_.advance(ms); }
void Session::runUntilIdle() { simulation_.runUntilIdle(); }
void Session::schedule(std::uint32_t timeMs, std::function<void()> action) {
  simulation_.schedule(timeMs, std::move(action));
}

// Callers give client points, while the simulation takes screen points. The conversion happens
// when the event is queued: for a client area starting at (100, 50), (5, 5) is queued as (105, 55)
// and stays there even if the window moves before the event is handled.
void Session::mouseMove(KHWND window, int x, int y) {
  simulation_.mouseMove(simulation_.clientToScreen(window, x, y));
}
void Session::mouseButton(KHWND window, int x, int y, int button, bool down) {
  simulation_.mouseButton(simulation_.clientToScreen(window, x, y), button, down);
}
void Session::wheel(KHWND window, int x, int y, int delta) {
  simulation_.wheel(simulation_.clientToScreen(window, x, y), delta);
}
// Takes no window, so a test that wants a certain window to get the key has to give it the focus
// first.
void Session::key(int virtualKey, bool down) { simulation_.key(virtualKey, down); }
void Session::character(KCHAR ch) { simulation_.character(ch); }

std::vector<unsigned> Session::beeps() { return simulation_.beeps(); }
int Session::cursorShape() { return simulation_.cursorShape(); }

// The point is passed on unconverted together with its window, unlike the points of mouse input.
KCOLOR Session::pixel(KHWND window, int x, int y) { return simulation_.pixel(window, x, y); }
bool Session::capture(KHWND window, Pixels& pixels) {
  return simulation_.capture(window, pixels);
}
bool Session::savePng(const Pixels& pixels, const std::string& path) {
  return simulation_.savePng(pixels, path);
}
bool Session::loadPng(const std::string& path, Pixels& pixels) {
  return simulation_.loadPng(path, pixels);
}

std::vector<KHWND> Session::windowsTopFirst() { return simulation_.windowsTopFirst(); }
KHWND Session::activeWindow() { return simulation_.activeWindow(); }

// Returned by value: a snapshot that does not follow icons added, changed or removed later.
std::vector<platform::TrayEntry> Session::trayIcons() {
  return simulation_.notificationArea().icons();
}
// False makes the kit's tray functions return 0 without running the queue.
bool Session::trayMouse(KHWND window, std::uint32_t id, unsigned mouseMessage) {
  return simulation_.trayMouse(window, id, mouseMessage);
}

}  // namespace kesto::testing
