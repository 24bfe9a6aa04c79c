// Scripted input for behaviour tests, in client points of a toolkit window: each helper is the
// testing kit's call that queues all of what a person would do and then lets everything it
// causes happen, so that a modal loop started on the way (a window moved by its caption) takes
// the rest of the input. Nothing waits on the wall clock: hovering moves the virtual clock.
#pragma once

#include <initializer_list>
#include <string_view>

#include "kesto/kesto.h"
#include "kesto/testing.h"
#include "tests/support/driver.h"

namespace kesto::tests {

inline constexpr int kLeftButton = KTEST_LEFT, kRightButton = KTEST_RIGHT,
                     kMiddleButton = KTEST_MIDDLE;

inline void MoveTo(HGUI window, int x, int y) { KestoTestMove(window, x, y); }
inline void Press(HGUI window, int x, int y, int button = kLeftButton) {
  KestoTestPress(window, x, y, button);
}
inline void Release(HGUI window, int x, int y, int button = kLeftButton) {
  KestoTestRelease(window, x, y, button);
}
// A press and a release in place.
inline void Click(HGUI window, int x, int y, int button = kLeftButton) {
  KestoTestClick(window, x, y, button);
}
inline void DoubleClick(HGUI window, int x, int y) {
  Click(window, x, y);
  Click(window, x, y);
}
// A move to `from`, a press, `steps` moves on the straight way to `to`, and the release there.
inline void Drag(HGUI window, KPOINT from, KPOINT to, int steps = 4, int button = kLeftButton) {
  KestoTestDrag(window, from.x, from.y, to.x, to.y, steps, button);
}
// The cursor rests at the point for `ms` of virtual time (past the system's 400 ms hover time).
inline void Hover(HGUI window, int x, int y, unsigned ms = 500) {
  MoveTo(window, x, y);
  KestoTestAdvance(ms);
}
// Each UTF-16 unit of the text arrives as WM_CHAR at the focus window, as typed characters do.
inline void Type(HGUI window, std::u16string_view text) {
  KestoTestText(window, reinterpret_cast<const KCHAR*>(text.data()), static_cast<int>(text.size()));
}
inline void KeyDown(HGUI window, int virtualKey) { KestoTestKeyDown(window, virtualKey); }
inline void KeyUp(HGUI window, int virtualKey) { KestoTestKeyUp(window, virtualKey); }
// A key stroke (down and up), with the modifier keys (VK_SHIFT 0x10, VK_CONTROL 0x11, VK_MENU
// 0x12) held around it, all queued before any is dispatched: PressKey(w, 'C', {0x11}) is Ctrl+C.
inline void PressKey(HGUI window, int virtualKey, std::initializer_list<int> modifiers = {}) {
  for (int m : modifiers) KestoTestQueueKey(window, m, 1);
  KestoTestQueueKey(window, virtualKey, 1);
  KestoTestQueueKey(window, virtualKey, 0);
  for (auto m = modifiers.end(); m != modifiers.begin();) KestoTestQueueKey(window, *--m, 0);
  KestoTestRunUntilIdle();
}

}  // namespace kesto::tests
