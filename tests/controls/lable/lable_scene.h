/* Labels (underlined link texts), built once for the control's tests, the controls gallery and
 * the pictures of the documentation. Written against the public header only. */
#ifndef KESTO_TESTS_LABLE_SCENE_H
#define KESTO_TESTS_LABLE_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/common/scene_window.h"

namespace kesto::tests::lable_scene {

enum State {
  kChinese,  /* 立即运行 (run now) at 12 points */
  kRetexted, /* made with a short text and given a longer Latin one by _SetText */
  kStateCount
};

inline const char *PictureName(State state) {
  return state == kChinese ? "lable_chinese" : state == kRetexted ? "lable_retexted" : "";
}

inline HGUI Add(HGUI parent, int x, int y, State state, int id = 1) {
  if (state == kChinese) return _Lable(x, y, KTEXT("\u7ACB\u5373\u8FD0\u884C"), parent, id, 12);
  const HGUI l = _Lable(x, y, KTEXT("Run"), parent, id, 12);
  if (l) _SetText(l, KTEXT("Run Talvo now"));
  return l;
}

enum { kWidth = 200, kHeight = 32 };

/* A shown window at (x, y) holding one control in `state` at (8, 8). */
inline HGUI Build(int x, int y, State state, KCALLBACK windowCallback = 0) {
  return control_scene::SceneWindow(x, y, kWidth, kHeight, windowCallback, &Add, 8, 8,
                                    state);
}

}  // namespace kesto::tests::lable_scene

#endif
