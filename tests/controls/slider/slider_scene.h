/* The Slider's painted states in one window, for the scene test, the reference pictures and the
 * pictures in docs/: vertical and horizontal bars with thumbs of several lengths and places, each
 * state (normal, a hovered part framed in amber, a pressed part with its face inverted), a
 * translucent bar, and a panel whose content two own scroll bars have moved. Written against the
 * public header only: states come from the messages the bars handle. */
#ifndef KESTO_TESTS_SLIDER_SCENE_H
#define KESTO_TESTS_SLIDER_SCENE_H

#include "kesto/kesto.h"

namespace kesto::tests::slider_scene {

enum { kWidth = 400, kHeight = 250 };

inline KLPARAM Point(int x, int y) { return static_cast<KLPARAM>((y << 16) | (x & 0xFFFF)); }

/* A block of one colour, kept in its user data. */
inline int KESTO_API Block(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const KRECT r{0, 0, _GetWidth(self), _GetHeight(self)};
  _FillRect(static_cast<HGUI>(wParam), &r, static_cast<KCOLOR>(_GetUserData(self)));
  return 1;
}

/* A bar of the window that scrolls `sink`, with its range, moved by `step` along its track. */
inline HGUI Bar(HGUI w, HGUI sink, int x, int y, int width, int height, int vertical,
                int maxPos, int step) {
  const HGUI bar = _Slider(x, y, width, height, w, sink, 0, vertical);
  _SetSliderMaxPos(bar, maxPos);
  if (step) _SendMessage(bar, WM_APP_SCROLL, static_cast<KWPARAM>(step), 0);
  return bar;
}
/* The part under (x, y) hovered, or pressed. */
inline void Hover(HGUI bar, int x, int y) { _SendMessage(bar, WM_MOUSEMOVE, 0, Point(x, y)); }
inline void Pressed(HGUI bar, int x, int y) {
  Hover(bar, x, y);
  _Redraw(bar, WM_LBUTTONDOWN, 0, nullptr, nullptr);
}

enum { kPanelWidth = 210, kPanelHeight = 128 };

/* A panel of `parent` at (x, y) with its own two scroll bars, as a list has them, its content of
 * coloured blocks moved up and left by both; 0 when it cannot be made. */
inline HGUI ScrolledPanel(HGUI parent, int x, int y) {
  const HGUI panel = _Element(x, y, kPanelWidth, kPanelHeight, parent, 1, nullptr, 0);
  if (!panel) return 0;
  const KCOLOR colors[] = {0xFFD05050, 0xFF50A050, 0xFF5070D0, 0xFFD0A040, 0xFF9050B0};
  for (int i = 0; i < 5; ++i) {
    const HGUI block = _Element(8 + 24 * i, 8 + 36 * i, 90, 26, panel, 2 + i, &Block, 0);
    _SetUserData(block, static_cast<int>(colors[i]));
  }
  const HGUI down = _Slider(194, 0, 16, 112, panel, panel, 10, 1);
  _SetSliderMaxPos(down, 80);
  _SendMessage(down, WM_APP_SCROLL, 30, 0);
  const HGUI across = _Slider(0, 112, 194, 16, panel, panel, 11, 0);
  _SetSliderMaxPos(across, 60);
  _SendMessage(across, WM_APP_SCROLL, 25, 0);
  return panel;
}

/* Builds the window at (x, y), shown; the caller paints it. */
inline HGUI Build(int x, int y) {
  const HGUI w = _Window(x, y, kWidth, kHeight, KTEXT("Sliders"), 0, STYLE_SHOW, nullptr, 0);
  if (!w) return 0;
  /* The gallery's bars scroll a hidden element, so that nothing else moves. */
  const HGUI sink = _Element(0, 0, 1, 1, w, 0, nullptr, 0);
  _Show(sink, 0);

  Bar(w, sink, 10, 10, 17, 200, 1, 0, 0);     /* nothing hidden: the thumb fills the track */
  Bar(w, sink, 35, 10, 17, 200, 1, 50, 0);    /* 50 pixels hidden */
  Hover(Bar(w, sink, 60, 10, 17, 200, 1, 200, 20), 8, 60);        /* the thumb hovered */
  Hover(Bar(w, sink, 85, 10, 17, 200, 1, 2000, 70), 8, 192);      /* shortest, bottom arrow */
  Pressed(Bar(w, sink, 110, 10, 17, 200, 1, 200, 40), 8, 5);      /* the top arrow pressed */
  Pressed(Bar(w, sink, 135, 10, 17, 200, 1, 120, 40), 8, 100);    /* the thumb pressed */

  Bar(w, sink, 170, 10, 210, 17, 0, 100, 0);
  Hover(Bar(w, sink, 170, 35, 210, 17, 0, 50, 30), 200, 8);       /* the right arrow hovered */
  Pressed(Bar(w, sink, 170, 60, 210, 17, 0, 300, 60), 110, 8);    /* the thumb pressed */
  _SetTransparent(Bar(w, sink, 170, 85, 210, 17, 0, 80, 90), 0, 110, 0);  /* translucent */

  ScrolledPanel(w, 170, 112);
  return w;
}

}  // namespace kesto::tests::slider_scene

#endif
