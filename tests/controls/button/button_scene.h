/* Push buttons in each of their looks, built once for the control's tests, the controls gallery
 * and the pictures of the documentation. Written against the public header only: each look is
 * reached through the messages and operations an application or the window procedure uses. */
#ifndef KESTO_TESTS_BUTTON_SCENE_H
#define KESTO_TESTS_BUTTON_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/common/scene_window.h"

namespace kesto::tests::button_scene {

enum State {
  kNormal,          /* as made */
  kHovered,         /* the mouse over it */
  kPressed,         /* pressed on it */
  kReleased,        /* released on it, not as a click: drawn as hovered */
  kFocused,         /* the keyboard focus: a dotted frame */
  kHoveredFocused,
  kPressedFocused,
  kDisabled,        /* looks as kNormal */
  kDefault,         /* the window's default element; looks as kNormal */
  kStateCount
};

/* The reference picture of each state; states that look like another name that one. */
inline const char *PictureName(State state) {
  switch (state) {
    case kNormal: case kDisabled: case kDefault: return "button_normal";
    case kHovered: case kReleased: return "button_hovered";
    case kPressed: return "button_pressed";
    case kFocused: return "button_focused";
    case kHoveredFocused: return "button_hovered_focused";
    case kPressedFocused: return "button_pressed_focused";
    default: return "";
  }
}

inline const KCHAR *Caption() { return KTEXT("\u5B89\u88C5 OK"); } /* 安装 OK */

enum { kButtonWidth = 80, kButtonHeight = 24 };

/* A button of `parent` at (x, y) in `state`; 0 when it cannot be made. */
inline HGUI Add(HGUI parent, int x, int y, State state, int id = 1) {
  const HGUI b = _Button(x, y, kButtonWidth, kButtonHeight, Caption(), parent, id);
  if (!b) return 0;
  const KLPARAM centre = (kButtonHeight / 2) << 16 | kButtonWidth / 2;
  if (state == kFocused || state == kHoveredFocused || state == kPressedFocused) _SetFocus(b);
  if (state == kHovered || state == kHoveredFocused || state == kPressed ||
      state == kPressedFocused || state == kReleased)
    _SendMessage(b, WM_MOUSEMOVE, 0, centre);
  if (state == kPressed || state == kPressedFocused) _SendMessage(b, WM_LBUTTONDOWN, 1, centre);
  if (state == kReleased) _SendMessage(b, WM_LBUTTONUP, 0, centre);
  if (state == kDisabled) _Enable(b, 0);
  if (state == kDefault) _SetDefault(b);
  return b;
}

enum { kWidth = 100, kHeight = 44 };

/* A shown window at (x, y) holding one control in `state` at (10, 10). */
inline HGUI Build(int x, int y, State state, KCALLBACK windowCallback = 0) {
  return control_scene::SceneWindow(x, y, kWidth, kHeight, windowCallback, &Add, 10, 10,
                                    state);
}

}  // namespace kesto::tests::button_scene

#endif
