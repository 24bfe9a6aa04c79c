/* The window of one control scene: shown at (x, y) on the theme background, holding one
 * control made by the scene's Add at (left, top). Public header only. */
#ifndef KESTO_TESTS_SCENE_WINDOW_H
#define KESTO_TESTS_SCENE_WINDOW_H

#include "kesto/kesto.h"

namespace kesto::tests::control_scene {

/* A 16 x 16 picture drawn by code into a blank image: a rounded square of one colour with a
 * white mark in it, for scenes whose controls show pictures (combo entries, menu rows). */
inline HGUI ScenePicture(KCOLOR color, KRECT mark) {
  const HGUI image = _CreateImage(16, 16);
  const KRECT whole{0, 0, 16, 16};
  _FillRound(image, &whole, color, 4);
  _FillRect(image, &mark, 0xFFFFFFFFu);
  return image;
}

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
