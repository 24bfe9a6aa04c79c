// The testing kit's C interface (kesto/testing.h): the session, time and scripted input, over
// the backend's session (session.h).
#include <cstdio>

#include "kesto/testing.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

// Only this file changes the count, and it only goes up: neither a new handler nor KestoTestReset
// sets it back, so a test that wants its own failures compares the count before and after.
struct FailureHandler {
  KTESTFAILURE handler = nullptr;
  void* data = nullptr;
  int count = 0;
};

// Built on the first call, so a failure can be counted whenever it comes, with no dependence on
// the order in which statics are set up.
FailureHandler& Failures() {
  static FailureHandler failures;
  return failures;
}

Session& S() { return Session::get(); }

// Only queues the event. The callers run the queue themselves, which lets KestoTestClick put both
// halves of a click in it before either is handled.
void QueueButton(HGUI window, int x, int y, int button, bool down) {
  S().mouseButton(WindowOf(window), x, y, button, down);
}

}  // namespace

// The count rises before the handler runs, so a handler that calls KestoTestFailureCount finds
// this failure included. The text handed over belongs to the caller's string: a handler that wants
// to keep it must copy it.
void ReportFailure(const std::string& text) {
  FailureHandler& f = Failures();
  ++f.count;
  if (f.handler) {
    f.handler(text.c_str(), f.data);
  } else {
    std::fprintf(stderr, "kesto testing: %s\n", text.c_str());
  }
}

}  // namespace kesto::testing

using namespace kesto::testing;

extern "C" {

void KestoTestReset(void) { S().reset(); }
const char* KestoTestBackend(void) { return S().backendName(); }

void KestoTestSetFailureHandler(KTESTFAILURE handler, void* data) {
  S();  // the session's hooks are in place before the first failure can come
  Failures().handler = handler;
  // Without a handler the data has no user and is dropped; failures then go to stderr again.
  Failures().data = handler ? data : nullptr;
}
int KestoTestFailureCount(void) { return Failures().count; }

uint32_t KestoTestNow(void) { return S().now(); }
void KestoTestAdvance(uint32_t ms) { S().advance(ms); }
void KestoTestRunUntilIdle(void) { S().runUntilIdle(); }
void KestoTestAt(uint32_t timeMs, KTESTACTION action, void* data) {
  // The data pointer is kept as it is, so what it points to must live until the action has run.
  if (action) S().schedule(timeMs, [action, data] { action(data); });
}

// Queues and returns without running anything, unlike KestoTestMove, KestoTestPress and
// KestoTestRelease. An action other than the three named here is ignored.
void KestoTestQueueMouse(HGUI window, int action, int x, int y, int button) {
  if (action == KTEST_MOUSE_MOVE) {
    S().mouseMove(WindowOf(window), x, y);
  } else if (action == KTEST_MOUSE_DOWN || action == KTEST_MOUSE_UP) {
    QueueButton(window, x, y, button, action == KTEST_MOUSE_DOWN);
  }
}
void KestoTestQueueWheel(HGUI window, int x, int y, int delta) {
  S().wheel(WindowOf(window), x, y, delta);
}
// The window is unused: keys and characters go to the window that has the focus.
void KestoTestQueueKey(HGUI, int virtualKey, int down) { S().key(virtualKey, down != 0); }
void KestoTestQueueChar(HGUI, KCHAR character) { S().character(character); }

void KestoTestMove(HGUI window, int x, int y) {
  S().mouseMove(WindowOf(window), x, y);
  S().runUntilIdle();
}
void KestoTestPress(HGUI window, int x, int y, int button) {
  QueueButton(window, x, y, button, true);
  S().runUntilIdle();
}
void KestoTestRelease(HGUI window, int x, int y, int button) {
  QueueButton(window, x, y, button, false);
  S().runUntilIdle();
}
void KestoTestClick(HGUI window, int x, int y, int button) {
  // Down and up are both queued before the run, so the release is already waiting while the press
  // is handled, even if handling the press runs a message loop of its own.
  QueueButton(window, x, y, button, true);
  QueueButton(window, x, y, button, false);
  S().runUntilIdle();
}
void KestoTestDrag(HGUI window, int fromX, int fromY, int toX, int toY, int steps, int button) {
  // Zero or fewer steps count as one, which also keeps the division in along() from dividing by
  // zero.
  if (steps < 1) steps = 1;
  const KHWND hwnd = WindowOf(window);
  S().mouseMove(hwnd, fromX, fromY);
  S().mouseButton(hwnd, fromX, fromY, button, true);
  // In 64 bits: each point lies between the two ends, but the travel times the step may not fit.
  auto along = [steps](int from, int to, int i) {
    // Multiplying before dividing keeps the fractions from adding up to an error: from 10 to 20 in
    // 4 steps gives 12, 15, 17 and 20. At i == steps the result is exactly the end point, so the
    // last move and the release share one place.
    return static_cast<int>(from + (static_cast<long long>(to) - from) * i / steps);
  };
  for (int i = 1; i <= steps; ++i) S().mouseMove(hwnd, along(fromX, toX, i), along(fromY, toY, i));
  S().mouseButton(hwnd, toX, toY, button, false);
  S().runUntilIdle();
}
void KestoTestWheel(HGUI window, int x, int y, int delta) {
  S().wheel(WindowOf(window), x, y, delta);
  S().runUntilIdle();
}
void KestoTestKeyDown(HGUI, int virtualKey) {
  S().key(virtualKey, true);
  S().runUntilIdle();
}
void KestoTestKeyUp(HGUI, int virtualKey) {
  S().key(virtualKey, false);
  S().runUntilIdle();
}
void KestoTestKey(HGUI, int virtualKey) {
  S().key(virtualKey, true);
  S().key(virtualKey, false);
  S().runUntilIdle();
}
void KestoTestText(HGUI, const KCHAR* text, int length) {
  if (!text) return;
  // A negative length reads up to the terminating zero; otherwise exactly that number of units is
  // sent, zeros among them included.
  for (int i = 0; length < 0 ? text[i] != 0 : i < length; ++i) S().character(text[i]);
  S().runUntilIdle();
}

}  // extern "C"
