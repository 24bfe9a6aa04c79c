/* Check boxes in each of their looks, built once for the control's tests, the controls gallery
 * and the pictures of the documentation. Written against the public header only. */
#ifndef KESTO_TESTS_CHECK_SCENE_H
#define KESTO_TESTS_CHECK_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/common/scene_window.h"

namespace kesto::tests::check_scene {

enum State {
  kUnchecked,
  kChecked,
  kHovered,        /* the mouse over it: an orange box frame */
  kHoveredChecked,
  kLargeCaption,   /* checked, its caption at 16 points instead of the theme's size */
  kDisabled,       /* checked; looks as kChecked */
  kStateCount
};

inline const char *PictureName(State state) {
  switch (state) {
    case kUnchecked: return "check_unchecked";
    case kChecked: case kDisabled: return "check_checked";
    case kHovered: return "check_hovered";
    case kHoveredChecked: return "check_hovered_checked";
    case kLargeCaption: return "check_large_caption";
    default: return "";
  }
}

/* 创建桌面快捷方式 (create a desktop shortcut) */
inline const KCHAR *Caption() { return KTEXT("\u521B\u5EFA\u684C\u9762\u5FEB\u6377\u65B9\u5F0F"); }

enum { kCheckWidth = 180, kCheckHeight = 22 };

inline HGUI Add(HGUI parent, int x, int y, State state, int id = 1) {
  const int checked = state == kChecked || state == kHoveredChecked || state == kLargeCaption ||
                      state == kDisabled;
  const HGUI c = _Check(x, y, kCheckWidth, kCheckHeight, Caption(), parent, id, checked);
  if (!c) return 0;
  if (state == kHovered || state == kHoveredChecked) _SendMessage(c, WM_MOUSEMOVE, 0, 0x00050005);
  if (state == kLargeCaption) _SetCheckFontSize(c, 16);
  if (state == kDisabled) _Enable(c, 0);
  return c;
}

enum { kWidth = 200, kHeight = 36 };

/* A shown window at (x, y) holding one control in `state` at (8, 7). */
inline HGUI Build(int x, int y, State state, KCALLBACK windowCallback = 0) {
  return control_scene::SceneWindow(x, y, kWidth, kHeight, windowCallback, &Add, 8, 7,
                                    state);
}

}  // namespace kesto::tests::check_scene

#endif
