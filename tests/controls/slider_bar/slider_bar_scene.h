/* The SliderBar's painted states in one window, for the scene test, the reference pictures and
 * the pictures in docs/: horizontal bars with the knob at the start, in between and at the end,
 * vertical bars at value 0 (the bottom) and higher, and a translucent bar. Written against the
 * public header only. */
#ifndef KESTO_TESTS_SLIDER_BAR_SCENE_H
#define KESTO_TESTS_SLIDER_BAR_SCENE_H

#include "kesto/kesto.h"

namespace kesto::tests::slider_bar_scene {

enum { kWidth = 260, kHeight = 140 };

/* A bar of the window with its range and value. */
inline HGUI Bar(HGUI w, int x, int y, int width, int height, int vertical, int range,
                int value) {
  const HGUI bar = _SliderBar(x, y, width, height, w, 0, vertical);
  _SetSliderRange(bar, range);
  _SetSliderBarPos(bar, value);
  return bar;
}

/* Builds the window at (x, y), shown; the caller paints it. */
inline HGUI Build(int x, int y) {
  const HGUI w = _Window(x, y, kWidth, kHeight, KTEXT("Slider bars"), 0, STYLE_SHOW, nullptr, 0);
  if (!w) return 0;
  Bar(w, 10, 10, 108, 15, 0, 200, 0);      /* the knob at the start */
  Bar(w, 10, 35, 108, 15, 0, 200, 100);    /* half way */
  Bar(w, 10, 60, 108, 15, 0, 200, 200);    /* at the end */
  Bar(w, 10, 85, 170, 20, 0, 1000, 330);   /* made 20 high: 15 */
  _SetTransparent(Bar(w, 10, 112, 170, 15, 0, 10, 7), 0, 110, 0);  /* translucent */
  Bar(w, 200, 10, 20, 120, 1, 100, 0);     /* vertical, made 20 wide, at the bottom */
  Bar(w, 230, 10, 15, 120, 1, 100, 65);
  return w;
}

}  // namespace kesto::tests::slider_bar_scene

#endif
