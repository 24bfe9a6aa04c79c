// The test driver over the testing kit.
#include "tests/support/driver.h"

#include <gtest/gtest.h>

#include <utility>

#include "kesto/testing.h"

namespace kesto::tests {

namespace {

// Forwards time, input and screen queries to the testing kit's C functions and turns the kit's
// failure texts into GoogleTest failures. The one Driver registers Fail when get() first builds
// it. Scripted actions come back through Run, which recovers the std::function that at() stored,
// since the kit takes a plain function pointer and an untyped argument. The input calls queue
// messages, which advance or runUntilIdle then dispatches.
void Fail(const char* text, void*) { ADD_FAILURE() << text; }

void Run(void* action) { (*static_cast<std::function<void()>*>(action))(); }

}  // namespace

Driver::Driver() { KestoTestSetFailureHandler(&Fail, nullptr); }

Driver& Driver::get() {
  static Driver driver;
  return driver;
}

void Driver::reset() {
  // The kit goes first: it holds raw pointers to the stored actions, which must stay valid until
  // it has dropped its script.
  KestoTestReset();
  actions_.clear();
}

std::uint32_t Driver::now() { return KestoTestNow(); }
void Driver::advance(unsigned ms) { KestoTestAdvance(ms); }
void Driver::runUntilIdle() { KestoTestRunUntilIdle(); }
void Driver::at(std::uint32_t timeMs, std::function<void()> action) {
  // The vector may grow while an action runs, as when that action calls at() itself; a heap
  // allocation for each function keeps it at the address the kit was given.
  actions_.push_back(std::make_unique<std::function<void()>>(std::move(action)));
  KestoTestAt(timeMs, &Run, actions_.back().get());
}

void Driver::mouseMove(KHWND window, int x, int y) {
  KestoTestQueueMouse(window, KTEST_MOUSE_MOVE, x, y, KTEST_LEFT);
}
void Driver::mouseDown(KHWND window, int x, int y, int button) {
  KestoTestQueueMouse(window, KTEST_MOUSE_DOWN, x, y, button);
}
void Driver::mouseUp(KHWND window, int x, int y, int button) {
  KestoTestQueueMouse(window, KTEST_MOUSE_UP, x, y, button);
}
void Driver::wheel(KHWND window, int x, int y, int delta) {
  KestoTestQueueWheel(window, x, y, delta);
}
void Driver::keyDown(KHWND window, int virtualKey) { KestoTestQueueKey(window, virtualKey, 1); }
void Driver::keyUp(KHWND window, int virtualKey) { KestoTestQueueKey(window, virtualKey, 0); }
void Driver::character(KHWND window, KCHAR ch) { KestoTestQueueChar(window, ch); }

HGUI Driver::activeWindow() { return KestoTestActiveWindow(); }
std::vector<HGUI> Driver::windows() {
  // The call without a buffer gives the count that sizes the vector for the second call.
  std::vector<HGUI> found(static_cast<std::size_t>(KestoTestWindows(nullptr, 0)));
  KestoTestWindows(found.data(), static_cast<int>(found.size()));
  return found;
}

int Driver::cursorShape() { return KestoTestCursor(); }
std::vector<unsigned> Driver::beeps() {
  std::vector<unsigned> types(static_cast<std::size_t>(KestoTestBeeps(nullptr, 0)));
  KestoTestBeeps(types.data(), static_cast<int>(types.size()));
  return types;
}
KCOLOR Driver::pixel(KHWND window, int x, int y) { return KestoTestPixel(window, x, y); }
bool Driver::savePng(KHWND window, const std::string& path) {
  return KestoTestSaveWindowPng(window, path.c_str());
}
bool Driver::capture(KHWND window, Picture& picture) {
  // Captured into a local so that a failure leaves the caller's picture as it was.
  Picture got;
  if (!KestoTestCapture(window, &got)) return false;
  picture = std::move(got);
  return true;
}
bool Driver::savePng(const Picture& picture, const std::string& path) {
  return KestoTestSavePng(&picture, path.c_str());
}

}  // namespace kesto::tests
