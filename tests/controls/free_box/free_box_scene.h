/* The FreeBox's painted states, for the scene test, the reference pictures and the pictures in
 * docs/: depots flowing by rows in a rounded white box (pictures and plain tiles, one hovered),
 * and parcels flowing down the columns of a box longer than its view, with its scroll bar along
 * the bottom. The drag's picture is the rows box with an item taken by the mouse (the scene test
 * drives it). The pictures are drawn into blank images with the toolkit's own primitives.
 * Written against the public header only. */
#ifndef KESTO_TESTS_FREE_BOX_SCENE_H
#define KESTO_TESTS_FREE_BOX_SCENE_H

#include "kesto/kesto.h"

namespace kesto::tests::free_box_scene {

enum { kWidth = 360, kRowsHeight = 250, kColumnsHeight = 180, kItemWidth = 64, kItemHeight = 56 };

inline KLPARAM Point(int x, int y) { return static_cast<KLPARAM>((y << 16) | (x & 0xFFFF)); }

/* A depot: a house with a roof in `roof` and a door, below the 16 pixels the text takes. */
inline HGUI Depot(KCOLOR roof) {
  const HGUI image = _CreateImage(kItemWidth, kItemHeight);
  KPOINT top{32, 17}, left{10, 30}, right{54, 30};
  _DrawTriangle(image, &top, &left, &right, roof);
  const KRECT body{15, 30, 49, 53};
  _FillRect(image, &body, 0xFFF2E6D0);
  _FrameRect(image, &body, 0xFF8A6A40);
  const KRECT door{27, 39, 37, 53};
  _FillRect(image, &door, 0xFF8A6A40);
  return image;
}

/* A parcel: a brown box with its tape, below the text. */
inline HGUI Parcel(KCOLOR box) {
  const HGUI image = _CreateImage(kItemWidth, kItemHeight);
  const KRECT body{14, 20, 50, 52};
  _FillRound(image, &body, box, 3);
  const KRECT tape{29, 20, 35, 52};
  _FillRect(image, &tape, 0xFFF5DEB3);
  _FrameRound(image, &body, 0xFF6B4423, 3);
  return image;
}

inline HGUI Window(int x, int y, int height) {
  return _Window(x, y, kWidth, height, KTEXT("Kesto"), 0, STYLE_SHOW, nullptr, 0);
}

/* The depots by rows; item 5 (武汉仓) hovered. */
inline HGUI BuildRows(int x, int y) {
  const HGUI w = Window(x, y, kRowsHeight);
  if (!w) return 0;
  const HGUI box = _FreeBox(10, 10, 340, 230, kItemWidth, kItemHeight, w, 1,
                            FREEBOX_STYLE_ROUNDED | FREEBOX_STYLE_BACKGROUND |
                                FREEBOX_STYLE_ROUNDED_ITEMS);
  _SetFont(box, 12, KTEXT("宋体"), 0xFF1F3B57, 0);
  static const KCHAR* const kNames[] = {KTEXT("北京仓"), KTEXT("上海仓"), KTEXT("广州仓"),
                                        KTEXT("深圳仓"), KTEXT("成都仓"), KTEXT("武汉仓"),
                                        KTEXT("西安仓"), KTEXT("杭州仓"), KTEXT("南京仓")};
  static const KCOLOR kRoofs[] = {0xFFC0392B, 0xFF2E86C1, 0, 0xFF27AE60, 0, 0xFF8E44AD, 0, 0,
                                  0xFFD35400};
  for (int i = 0; i < 9; ++i) {
    _AddToFreeBox(box, kNames[i], kRoofs[i] ? Depot(kRoofs[i]) : 0, i, 100 + i);
  }
  /* The mouse over 武汉仓: item 5, the second of the second row. */
  _SendMessage(box, WM_MOUSEMOVE, 0, Point(84 + 30, 76 + 30));
  return w;
}

/* The parcels down the columns: two a column, more columns than the view holds. */
inline HGUI BuildColumns(int x, int y) {
  const HGUI w = Window(x, y, kColumnsHeight);
  if (!w) return 0;
  const HGUI box = _FreeBox(10, 10, 340, 160, kItemWidth, kItemHeight, w, 2,
                            FREEBOX_STYLE_BACKGROUND | FREEBOX_STYLE_COLUMNS);
  _SetFont(box, 12, KTEXT("宋体"), 0xFF1F3B57, 0);
  static const KCOLOR kBoxes[] = {0xFFB5835A, 0xFFA0522D, 0xFFCD853F};
  for (int i = 0; i < 14; ++i) {
    KCHAR text[8] = {'Y', 'D', static_cast<KCHAR>('0' + (i + 1) / 10),
                     static_cast<KCHAR>('0' + (i + 1) % 10), 0};
    _AddToFreeBox(box, text, i % 4 == 3 ? 0 : Parcel(kBoxes[i % 3]), i, 200 + i);
  }
  return w;
}

}  // namespace kesto::tests::free_box_scene

#endif
