/* Static texts in Chinese and Latin, built once for the control's tests, the controls gallery
 * and the pictures of the documentation. Written against the public header only. */
#ifndef KESTO_TESTS_STATIC_SCENE_H
#define KESTO_TESTS_STATIC_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/common/scene_window.h"

namespace kesto::tests::static_scene {

enum State {
  kChinese,  /* Talvo物流软件 V3.1 in 12-point Song, the theme's text colour */
  kLatin,    /* a Windows path in 16-point Song, dark blue */
  kStateCount
};

inline const char *PictureName(State state) {
  return state == kChinese ? "static_chinese" : state == kLatin ? "static_latin" : "";
}

inline HGUI Add(HGUI parent, int x, int y, State state, int id = 1) {
  const KCHAR *song = KTEXT("\u5B8B\u4F53");
  if (state == kChinese)
    return _Static(x, y, KTEXT("Talvo\u7269\u6D41\u8F6F\u4EF6 V3.1"), parent, id, song, 12,
                   0xFF020202);
  return _Static(x, y, KTEXT("D:\\Program Files\\"), parent, id, song, 16,
                 0xFF1A3A8A);
}

enum { kWidth = 320, kHeight = 40 };

/* A shown window at (x, y) holding one control in `state` at (8, 8). */
inline HGUI Build(int x, int y, State state, KCALLBACK windowCallback = 0) {
  return control_scene::SceneWindow(x, y, kWidth, kHeight, windowCallback, &Add, 8, 8,
                                    state);
}

}  // namespace kesto::tests::static_scene

#endif
