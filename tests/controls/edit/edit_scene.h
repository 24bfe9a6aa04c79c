/* The Edit in each of its looks, built once for the Edit's picture tests, the controls gallery
 * and the pictures in docs/: plain with a selection, password, digits only, read-only, scrolled
 * past its start, and focused with its caret. Written against the public header only; the
 * contents arrive as they do in use, as typed characters and mouse messages sent to the Edit. */
#ifndef KESTO_TESTS_EDIT_SCENE_H
#define KESTO_TESTS_EDIT_SCENE_H

#include "kesto/kesto.h"

namespace kesto::tests::edit_scene {

enum State { kSelection, kPassword, kDigits, kReadOnly, kScrolled, kFocused, kStateCount };
enum { kEditWidth = 154, kEditHeight = 22, kRowHeight = 30 };

inline const char* Name(State state) {
  static const char* const names[] = {"edit_selection", "edit_password", "edit_digits",
                                      "edit_readonly",  "edit_scrolled", "edit_focused"};
  return names[state];
}

/* Each UTF-16 unit as a typed character. */
inline void Type(HGUI edit, const KCHAR* text) {
  for (; *text; ++text) _SendMessage(edit, WM_CHAR, static_cast<KWPARAM>(*text), 0);
}

/* A press at x (the Edit's own coordinates) and the held-button tick after a drag of `distance`
 * pixels to the right. The tick measures the drag as the view's scroll offset plus the cursor's
 * way; with the cursor resting, the offset stands for the way, and goes back to 0 after. */
inline void DragRight(HGUI edit, int x, int distance) {
  _SendMessage(edit, WM_LBUTTONDOWN, 0, static_cast<KLPARAM>((kEditHeight / 2) << 16 | x));
  _SetH_SliderPos(edit, distance);
  _SendMessage(edit, EDIT_TICK_SELECT, 1, 0);
  _SetH_SliderPos(edit, 0);
  _SendMessage(edit, EDIT_TICK_SELECT, 0, 0);
}

/* One Edit of the state at (x, y) in parent. */
inline HGUI Make(HGUI parent, int x, int y, State state) {
  static const unsigned styles[] = {0, EDIT_STYLE_PASSWORD, EDIT_STYLE_DIGITS,
                                    EDIT_STYLE_READONLY, 0, 0};
  const HGUI edit = _Edit(x, y, kEditWidth, kEditHeight, parent, 100 + state, styles[state]);
  if (!edit) return 0;
  switch (state) {
    case kSelection: {
      /* Talvo物流软件 V3.1, with 物流 selected. */
      Type(edit, KTEXT("Talvo"));
      const int from = _GetCaretPos(edit);
      Type(edit, KTEXT("\u7269\u6d41"));
      const int to = _GetCaretPos(edit);
      Type(edit, KTEXT("\u8f6f\u4ef6 V3.1"));
      DragRight(edit, 2 + from, to - from);
      break;
    }
    case kPassword:
      Type(edit, KTEXT("Talvo2024"));
      break;
    case kDigits:
      Type(edit, KTEXT("2024-06-01"));  /* only the digits go in */
      break;
    case kReadOnly:
      _SetText(edit, KTEXT("D:\\Program Files\\"));
      break;
    case kScrolled:
      Type(edit, KTEXT("D:\\Program Files\\Talvo\u7269\u6d41\u8f6f\u4ef6\\bin"));
      break;
    case kFocused:
      _SetText(edit, KTEXT("\u5b89\u88c5\u76ee\u5f55"));  /* 安装目录 */
      _SetFocus(edit);
      _SendMessage(edit, WM_KEYDOWN, 0x27, 0);  /* Right: the caret shows at once */
      break;
    default:
      break;
  }
  return edit;
}

/* Every state in a column, kRowHeight pixels apart, from (x, y) in parent. */
inline void MakeAll(HGUI parent, int x, int y) {
  for (int s = 0; s < kStateCount; ++s) Make(parent, x, y + s * kRowHeight, static_cast<State>(s));
}

}  // namespace kesto::tests::edit_scene

#endif /* KESTO_TESTS_EDIT_SCENE_H */
