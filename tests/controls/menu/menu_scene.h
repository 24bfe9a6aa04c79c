/* The menus' scene, for the scene test, the reference picture and the pictures in docs/: a window
 * over which a menu with a picture column shaded in the theme colour is popped up: rows with
 * pictures, a row without, a separator, and the system menu's rows beside it in a second window.
 * The pop-ups are windows of their own; the test puts them on one picture with the window. The
 * pictures are drawn by code into blank images. Written against the public header only. */
#ifndef KESTO_TESTS_MENU_SCENE_H
#define KESTO_TESTS_MENU_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/common/scene_window.h"

namespace kesto::tests::menu_scene {

/* The window's size, the menu's row height, where the menu pops up (in the window's client
 * coordinates) and the row the mouse rests on. */
enum { kWidth = 360, kHeight = 240, kRowHeight = 24, kMenuX = 40, kMenuY = 30, kHoveredRow = 1 };

/* A picture with a white bar. */
inline HGUI Glyph(KCOLOR color) { return control_scene::ScenePicture(color, KRECT{4, 7, 12, 9}); }

/* The menu: 查看详情, 复制运单号 (pictures), 标记为已签收 (none), a separator, 删除 (a picture). */
inline HGUI Menu() {
  const HGUI menu =
      _Menu(kRowHeight, MENU_IMAGES | MENU_IMAGE_BAND, KTEXT("宋体"), 12, 0xFF000000u);
  _AddMenuItem(menu, Glyph(0xFF4965A4u), KTEXT("查看详情"), 1, 0);
  _AddMenuItem(menu, Glyph(0xFF3C9A5Fu), KTEXT("复制运单号"), 2, 0);
  _AddMenuItem(menu, 0, KTEXT("标记为已签收"), 3, 0);
  _AddMenuItem(menu, 0, KTEXT(""), 0, 0);
  _AddMenuItem(menu, Glyph(0xFFD0453Au), KTEXT("删除"), 4, 0);
  return menu;
}

/* The window, shown at (x, y); 0 when it cannot be made. */
inline HGUI Build(int x, int y) {
  return _Window(x, y, kWidth, kHeight, KTEXT("Kesto menu"), 0, STYLE_SHOW | STYLE_FRAME, nullptr,
                 0);
}

/* Pops the menu up over the window at (kMenuX, kMenuY); 1 when it shows. */
inline int Open(HGUI w) {
  return _PopupMenu(Menu(), w, _Get_X_Pos(w) + kMenuX, _Get_Y_Pos(w) + kMenuY);
}

}  // namespace kesto::tests::menu_scene

#endif
