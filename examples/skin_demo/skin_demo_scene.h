/* The skin demo's window: all three caption buttons, a rounded frame, nested elements and a few
 * primitives. Written against the public header only; the demo program runs it and the picture
 * tests render it. */
#ifndef KESTO_SKIN_DEMO_SCENE_H
#define KESTO_SKIN_DEMO_SCENE_H

#include "kesto/kesto.h"

namespace skin_demo {

enum { kWidth = 360, kHeight = 240 };

inline HGUI DrawOf(KWPARAM wParam) { return static_cast<HGUI>(wParam); }

/* A card: a vertical gradient with a rounded rim. */
inline int KESTO_API Card(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const KRECT r{0, 0, _GetWidth(self) - 1, _GetHeight(self) - 1};
  _GradientRound2(DrawOf(wParam), &r, 0xFFFDFDFD, 0xFFC8D8E8, 3, 1);
  _FrameRound(DrawOf(wParam), &r, 0xFF6A7F94, 3);
  return 1;
}

/* Shapes: a triangle, lines, a rounded fill, a dotted focus frame and dots. */
inline int KESTO_API Shapes(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const HGUI d = DrawOf(wParam);
  const KRECT all{0, 0, _GetWidth(self), _GetHeight(self)};
  _FillRect(d, &all, 0xFFFFFFFF);
  KPOINT a{10, 70}, b{50, 10}, c{90, 70};
  _DrawTriangle(d, &a, &b, &c, 0xC0E5533A);
  _DrawLine(d, 0, 80, 100, 80, 2, 0xFF2060A0);
  _DrawLine(d, 0, 0, 100, 90, 1, 0x802060A0);
  const KRECT pill{60, 30, 95, 50};
  _FillRound(d, &pill, 0xA015AAFA, 8);
  const KRECT focus{4, 4, 40, 24};
  _FrameFocus(d, &focus, 0xFF000000);
  for (int x = 70; x < 96; x += 3) _DrawDot(d, x, 60, 0xFF008000);
  return 1;
}

/* A translucent band that reaches past its parent on the right: it is clipped there. */
inline int KESTO_API Band(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const KRECT r{0, 0, _GetWidth(self), _GetHeight(self)};
  _GradientFill2(DrawOf(wParam), &r, 0xA0F0A030, 0x20F0A030, 0);
  _FrameRect(DrawOf(wParam), &r, 0xFFB07010);
  return 1;
}

/* Builds the window at (x, y); the caller shows and runs it. */
inline HGUI Build(int x, int y, KCALLBACK windowCallback) {
  const unsigned flags = STYLE_CLOSEBUTTON | STYLE_MAXBUTTON | STYLE_MINBUTTON | STYLE_ROUNDED |
                         STYLE_FRAME | STYLE_MOVABLE | STYLE_RESIZABLE | STYLE_SHOW;
  const HGUI w = _Window(x, y, kWidth, kHeight, KTEXT("Kesto"), 0, flags, windowCallback, 0);
  if (!w) return 0;
  const HGUI panel = _Element(16, 32, 200, 190, w, 1, nullptr, 0);  /* themed, framed */
  const HGUI card = _Element(10, 10, 180, 120, panel, 2, &Card, 0);
  _Element(30, 14, 110, 95, card, 3, &Shapes, 0);
  _Element(120, 140, 120, 30, panel, 4, &Band, 0);
  const HGUI side = _Element(232, 32, 112, 190, w, 5, &Card, 0);
  const HGUI inner = _Element(12, 20, 88, 60, side, 6, nullptr, 0);
  _SetTransparent(inner, 0, 128, 0);
  return w;
}

}  // namespace skin_demo

#endif
