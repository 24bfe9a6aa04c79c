/* The window of one control scene: shown at (x, y) on the theme background, holding one
 * control made by the scene's Add at (left, top). Public header only. */
#ifndef KESTO_TESTS_SCENE_WINDOW_H
#define KESTO_TESTS_SCENE_WINDOW_H

#include "kesto/kesto.h"

namespace kesto::tests::control_scene {

/* 0 when the window or the control cannot be made (nothing is left behind then). */
template <class State>
inline HGUI SceneWindow(int x, int y, int width, int height, KCALLBACK windowCallback,
                        HGUI (*add)(HGUI, int, int, State, int), int left, int top,
                        State state) {
  const HGUI w = _Window(x, y, width, height, KTEXT("Kesto"), 0, STYLE_SHOW, windowCallback, 0);
  if (w && !add(w, left, top, state, 1)) {
    _DestroyHGUI(w);
    return 0;
  }
  return w;
}

}  // namespace kesto::tests::control_scene

#endif
