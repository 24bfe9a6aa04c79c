// Scripted input for behaviour tests, in client points of a toolkit window: each helper queues
// all of what a person would do through the test driver and then lets everything it causes
// happen, so that a modal loop started on the way (a window moved by its caption) takes the rest
// of the input. Nothing waits on the wall clock: hovering moves the virtual clock.
#pragma once

#include <initializer_list>
#include <string_view>

#include "kesto/kesto.h"
#include "tests/support/driver.h"

namespace kesto::tests {

inline constexpr int kLeftButton = 0, kRightButton = 1, kMiddleButton = 2;

inline void MoveTo(HGUI window, int x, int y) {
  Driver::get().mouseMove(_GetHWND(window), x, y);
  Driver::get().runUntilIdle();
}
inline void Press(HGUI window, int x, int y, int button = kLeftButton) {
  Driver::get().mouseDown(_GetHWND(window), x, y, button);
  Driver::get().runUntilIdle();
}
inline void Release(HGUI window, int x, int y, int button = kLeftButton) {
  Driver::get().mouseUp(_GetHWND(window), x, y, button);
  Driver::get().runUntilIdle();
}
// A press and a release in place.
inline void Click(HGUI window, int x, int y, int button = kLeftButton) {
  Driver::get().mouseDown(_GetHWND(window), x, y, button);
  Driver::get().mouseUp(_GetHWND(window), x, y, button);
  Driver::get().runUntilIdle();
}
inline void DoubleClick(HGUI window, int x, int y) {
  Click(window, x, y);
  Click(window, x, y);
}
// A press at `from`, `steps` moves on the straight way to `to`, and the release there.
inline void Drag(HGUI window, KPOINT from, KPOINT to, int steps = 4, int button = kLeftButton) {
  Driver& d = Driver::get();
  const KHWND h = _GetHWND(window);
  d.mouseMove(h, from.x, from.y);
  d.mouseDown(h, from.x, from.y, button);
  for (int i = 1; i <= steps; ++i)
    d.mouseMove(h, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
  d.mouseUp(h, to.x, to.y, button);
  d.runUntilIdle();
}
// The cursor rests at the point for `ms` of virtual time (past the system's 400 ms hover time).
inline void Hover(HGUI window, int x, int y, unsigned ms = 500) {
  MoveTo(window, x, y);
  Driver::get().advance(ms);
}
// Each UTF-16 unit of the text arrives as WM_CHAR at the focus window, as typed characters do.
inline void Type(HGUI window, std::u16string_view text) {
  for (char16_t unit : text) Driver::get().character(_GetHWND(window), static_cast<KCHAR>(unit));
  Driver::get().runUntilIdle();
}
inline void KeyDown(HGUI window, int virtualKey) {
  Driver::get().keyDown(_GetHWND(window), virtualKey);
  Driver::get().runUntilIdle();
}
inline void KeyUp(HGUI window, int virtualKey) {
  Driver::get().keyUp(_GetHWND(window), virtualKey);
  Driver::get().runUntilIdle();
}
// A key stroke (down and up), with the modifier keys (VK_SHIFT 0x10, VK_CONTROL 0x11, VK_MENU
// 0x12) held around it: PressKey(w, 'C', {0x11}) is Ctrl+C.
inline void PressKey(HGUI window, int virtualKey, std::initializer_list<int> modifiers = {}) {
  Driver& d = Driver::get();
  const KHWND h = _GetHWND(window);
  for (int m : modifiers) d.keyDown(h, m);
  d.keyDown(h, virtualKey);
  d.keyUp(h, virtualKey);
  for (auto m = modifiers.end(); m != modifiers.begin();) d.keyUp(h, *--m);
  d.runUntilIdle();
}

}  // namespace kesto::tests
