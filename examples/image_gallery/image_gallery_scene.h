/* The image gallery's window: a picture with alpha stretched over a checkered board and cropped
 * at full and half opacity, an animated GIF playing frame by frame on its own delays, an icon
 * recoloured three ways, and a row drawn from an image list with its selected entry raised.
 * Written against the public header only; the gallery program runs it with pictures from its
 * resources, the picture tests with the same pictures from files. */
#ifndef KESTO_IMAGE_GALLERY_SCENE_H
#define KESTO_IMAGE_GALLERY_SCENE_H

#include "kesto/kesto.h"

namespace image_gallery {

enum { kWidth = 520, kHeight = 330 };

/* The pictures the gallery shows. Build hands them to image lists and the window icon, the
 * holders that free them when the window goes: the caller releases none of them. */
struct Pictures {
  HGUI photo;     /* 450 x 263 with alpha */
  HGUI animation; /* an animated GIF */
  HGUI icons[3];  /* three copies of one icon: shown as it is and recoloured twice */
};

/* Panel ids. The animation panel's id is the frame it shows, from 0. */
enum { kPhotoPanel = 1, kCropPanel = 2, kIconPanel = 4, kListPanel = 5 };

inline HGUI DrawOf(KWPARAM wParam) { return static_cast<HGUI>(wParam); }

/* Each panel keeps what it shows in its user data: an image or an image list. The lists are the
 * window's; the images belong to the lists that hold them. */
inline HGUI Shown(HGUI panel) { return static_cast<HGUI>(_GetUserData(panel)); }

/* A board of 10-pixel squares behind pictures with alpha, and a rim. */
inline void Board(HGUI draw, HGUI panel) {
  const int w = _GetWidth(panel), h = _GetHeight(panel);
  for (int y = 0; y < h; y += 10) {
    for (int x = 0; x < w; x += 10) {
      const KRECT square{x, y, x + 10, y + 10};
      _FillRect(draw, &square, ((x + y) / 10) % 2 ? 0xFFD8D8D8 : 0xFFF8F8F8);
    }
  }
  const KRECT rim{0, 0, w, h};
  _FrameRect(draw, &rim, 0xFF6A7F94);
}

/* The photo stretched into the whole panel. */
inline int KESTO_API PhotoPanel(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  Board(DrawOf(wParam), self);
  _DrawImageEx(DrawOf(wParam), Shown(self), 0, 0, _GetWidth(self), _GetHeight(self));
  return 1;
}

/* The sun cut out at full size, and a strip of hills at half opacity scaled down. */
inline int KESTO_API CropPanel(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  Board(DrawOf(wParam), self);
  _DrawImageEx2(DrawOf(wParam), Shown(self), 10, 5, 300, 20, 120, 100);
  const KRECT strip{10, 60, 170, 100};
  _DrawImageEx3(DrawOf(wParam), Shown(self), &strip, 0, 150, 450, 113, 128);
  return 1;
}

/* The animation: each frame asks for the next after its own delay with a toolkit timer. */
inline int KESTO_API AnimationPanel(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message == WM_TIMER) {
    const int next = _GetId(self) + 1;
    _SetId(self, next >= _GetImageCount(Shown(self)) ? 0 : next);
    _Redraw(self, REDRAW_WHOLE, 0, 0, 0);
    return 1;
  }
  if (message != WM_APP_DRAW) return 0;
  Board(DrawOf(wParam), self);
  const int delay = _DrawAnimateEx(DrawOf(wParam), Shown(self), 18, 20, 64, 64, _GetId(self));
  if (delay > 0) _SetTimer(self, 1, static_cast<unsigned>(delay), 0);
  return 1;
}

/* The three icons side by side at twice their size. */
inline int KESTO_API IconPanel(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  Board(DrawOf(wParam), self);
  const HGUI list = Shown(self);
  for (int i = 0; i < 3; ++i) _DrawImageListEx(DrawOf(wParam), list, i, 0, 0);
  return 1;
}

/* The row: every entry of the list, the second one raised by 4 pixels as if selected. */
inline int KESTO_API ListPanel(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  Board(DrawOf(wParam), self);
  const HGUI list = Shown(self);
  for (int i = 0; _GetImage(list, i); ++i)
    _DrawImageListEx(DrawOf(wParam), list, i, 0, i == 1 ? -4 : 0);
  return 1;
}

/* The window destroys its two image lists when it goes; their entries and the window icon are
 * the holders of every picture, so the pictures go with them. */
inline int KESTO_API GalleryWindow(HGUI self, unsigned message, KWPARAM, KLPARAM) {
  if (message != WM_DESTROY) return 0;
  _DestroyImageList(Shown(_GetElement(self, kIconPanel)));
  _DestroyImageList(Shown(_GetElement(self, kListPanel)));
  return 0;
}

inline HGUI Panel(HGUI window, int x, int y, int w, int h, int id, KCALLBACK paint, HGUI shown) {
  const HGUI panel = _Element(x, y, w, h, window, id, paint, 0);
  _SetUserData(panel, static_cast<int>(shown));
  return panel;
}

/* Builds the window at (x, y) with the pictures; the caller runs it. */
inline HGUI Build(int x, int y, const Pictures& p) {
  const unsigned flags = STYLE_CLOSEBUTTON | STYLE_MINBUTTON | STYLE_FRAME | STYLE_MOVABLE |
                         STYLE_SHOW;
  const HGUI w = _Window(x, y, kWidth, kHeight, KTEXT("Kesto images"), 0, flags, &GalleryWindow,
                         0);
  if (!w) return 0;
  _SetIcon(w, p.animation, 1);

  _FillColor(p.icons[1], 0xFFD04020);
  _FillColor(p.icons[2], 0xFF3060C0);
  const HGUI icons = _ImageList();
  for (int i = 0; i < 3; ++i) _AddImageToList(icons, p.icons[i], 12 + 48 * i, 9, 32, 32, i);
  const HGUI row = _ImageList();
  _AddImageToList(row, p.photo, 8, 10, 56, 33, 1);
  _AddImageToList(row, p.animation, 72, 10, 33, 33, 2);
  _AddImageToList(row, p.photo, 113, 10, 56, 33, 3);

  Panel(w, 10, 30, 500, 120, kPhotoPanel, &PhotoPanel, p.photo);
  Panel(w, 10, 160, 180, 110, kCropPanel, &CropPanel, p.photo);
  Panel(w, 200, 160, 100, 110, 0, &AnimationPanel, p.animation);
  Panel(w, 310, 160, 200, 50, kIconPanel, &IconPanel, icons);
  Panel(w, 310, 220, 200, 50, kListPanel, &ListPanel, row);
  return w;
}

}  /* namespace image_gallery */

#endif
