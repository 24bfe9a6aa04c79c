/* The combo box's scene, for the scene test, the reference picture and the pictures in docs/: a
 * window of three combos (one showing a choice, one with its drop button hovered, one pressed)
 * and a fourth with pictures, the picture band, the add row and delete buttons, whose drop-down
 * is opened. The drop-down is a window of its own below the combo; the test puts the two on one
 * picture. The pictures are drawn by code into blank images. Written against the public header
 * only; each look comes from the messages the combo handles. */
#ifndef KESTO_TESTS_COMBO_SCENE_H
#define KESTO_TESTS_COMBO_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/common/scene_window.h"

namespace kesto::tests::combo_scene {

enum { kWidth = 420, kHeight = 260 };
enum { kOpenX = 200, kOpenY = 20, kOpenWidth = 190, kComboHeight = 22, kOpenId = 4 };

inline KLPARAM Point(int x, int y) { return static_cast<KLPARAM>((y << 16) | (x & 0xFFFF)); }

/* A picture with a white dot. */
inline HGUI Badge(KCOLOR color) { return control_scene::ScenePicture(color, KRECT{6, 6, 10, 10}); }

/* The statuses of a waybill, each with its picture. */
inline HGUI AddStatuses(HGUI combo, int pictures) {
  const struct {
    const KCHAR* text;
    KCOLOR color;
  } entries[] = {{KTEXT("全部"), 0xFF4965A4u},
                 {KTEXT("运输中"), 0xFF3C9A5Fu},
                 {KTEXT("已签收"), 0xFF7A7A7Au},
                 {KTEXT("问题件"), 0xFFD0453Au}};
  int value = 0;
  for (const auto& e : entries) _AddToCombo(combo, e.text, value++, pictures ? Badge(e.color) : 0);
  return combo;
}

/* A combo of `parent` at (x, y) holding the statuses, 运输中 chosen; 0 when it cannot be made. */
inline HGUI Chosen(HGUI parent, int x, int y, int width) {
  const HGUI combo = AddStatuses(_ComboBox(x, y, width, kComboHeight, parent, 1, 0), 0);
  _SetText(combo, KTEXT("运输中"));
  return combo;
}

/* Builds the window at (x, y), shown, with its four combos; the caller opens the last one's
 * drop-down with Open and paints. 0 when it cannot be made. */
inline HGUI Build(int x, int y) {
  const HGUI w = _Window(x, y, kWidth, kHeight, KTEXT("Kesto combo"), 0, STYLE_SHOW, nullptr, 0);
  if (!w) return 0;
  const HGUI chosen = Chosen(w, 20, 20, 150);
  const HGUI hovered = AddStatuses(_ComboBox(20, 60, 150, kComboHeight, w, 2, 0), 0);
  _SendMessage(hovered, WM_MOUSEMOVE, 0, Point(140, 10));
  const HGUI pressed = AddStatuses(_ComboBox(20, 100, 150, kComboHeight, w, 3, 0), 0);
  _SendMessage(pressed, WM_MOUSEMOVE, 1, Point(140, 10));
  const HGUI open =
      AddStatuses(_ComboBox(kOpenX, kOpenY, kOpenWidth, kComboHeight, w, kOpenId,
                            COMBO_IMAGES | COMBO_IMAGE_BAND | COMBO_EDITABLE | COMBO_DELETABLE),
                  1);
  _SetText(open, KTEXT("已签收"));
  if (!chosen || !hovered || !pressed || !open) {
    _DestroyHGUI(w);
    return 0;
  }
  return w;
}

/* Opens the drop-down of the window's fourth combo, as a click on its button does. */
inline void Open(HGUI w) { _SendMessage(_GetElement(w, kOpenId), WM_APP_CLICK, 0, 0); }

}  // namespace kesto::tests::combo_scene

#endif
