/* The controls gallery: every control Kesto has built, in one 820 x 410 window. On the left (500
 * x 410) the basic controls in each of their looks: static texts in Chinese and Latin; push
 * buttons normal, default, disabled, hovered and with a Latin caption; check boxes unchecked,
 * checked, hovered, disabled and with a 16-point caption; labels in Chinese and Latin; and the
 * six looks of the Edit (a selection, password, digits only, read-only, scrolled past its start,
 * focused with its caret), and below them a combo box showing a choice and a date picker (the
 * month calendar, 160 x 160, has pictures of its own). On the right a short list
 * with its pager, two horizontal slider bars and a vertical one, a panel scrolled by its own two
 * scroll bars (the Slider), and a button that opens a message box.
 * Built once for the example program, its picture test, the pictures in docs/ and the repaint
 * benchmark (which repaints the basic controls alone). Written against the public header only;
 * each look is reached through the messages and operations an application or the window
 * procedure uses (the controls' own scene headers, in tests/controls/<name>/). */
#ifndef KESTO_CONTROLS_GALLERY_SCENE_H
#define KESTO_CONTROLS_GALLERY_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/button/button_scene.h"
#include "tests/controls/calendar/calendar_scene.h"
#include "tests/controls/check/check_scene.h"
#include "tests/controls/combo/combo_scene.h"
#include "tests/controls/edit/edit_scene.h"
#include "tests/controls/lable/lable_scene.h"
#include "tests/controls/list/list_scene.h"
#include "tests/controls/slider/slider_scene.h"
#include "tests/controls/slider_bar/slider_bar_scene.h"
#include "tests/controls/static/static_scene.h"

namespace controls_gallery {

/* The controls' own scene headers, beside their tests. */
namespace button_scene = kesto::tests::button_scene;
namespace calendar_scene = kesto::tests::calendar_scene;
namespace check_scene = kesto::tests::check_scene;
namespace combo_scene = kesto::tests::combo_scene;
namespace edit_scene = kesto::tests::edit_scene;
namespace lable_scene = kesto::tests::lable_scene;
namespace list_scene = kesto::tests::list_scene;
namespace slider_scene = kesto::tests::slider_scene;
namespace slider_bar_scene = kesto::tests::slider_bar_scene;
namespace static_scene = kesto::tests::static_scene;

/* The basic controls' part of the window; the repaint benchmark has it alone. */
enum { kBasicWidth = 500, kBasicHeight = 410, kBasicControlCount = 20 };
enum { kWidth = 820, kHeight = 410 };

/* The button that opens the message box, and the box it opens. */
enum { kMessageBoxButtonId = 50, kMessageBoxButtonX = 730, kMessageBoxButtonY = 374 };
/* 是否保存修改？ (save the changes?) */
inline const KCHAR* MessageBoxText() { return KTEXT("\u662F\u5426\u4FDD\u5B58\u4FEE\u6539\uFF1F"); }
enum { kMessageBoxFlags = 0x24 }; /* MB_YESNO | MB_ICONQUESTION */

/* Fills `parent` with the twenty basic controls; 0 when one of them cannot be made. */
inline int AddBasicControls(HGUI parent) {
  int made = 0, id = 10;
  const auto count = [&](HGUI h) { made += h != 0; };
  count(static_scene::Add(parent, 20, 20, static_scene::kChinese, id++));
  count(static_scene::Add(parent, 250, 16, static_scene::kLatin, id++));

  const struct {
    int x, y;
    button_scene::State state;
  } buttons[] = {{20, 70, button_scene::kNormal},
                 {110, 70, button_scene::kDefault},
                 {200, 70, button_scene::kDisabled},
                 {20, 110, button_scene::kHovered}};
  for (const auto& b : buttons) count(button_scene::Add(parent, b.x, b.y, b.state, id++));
  count(_Button(110, 110, button_scene::kButtonWidth, button_scene::kButtonHeight,
                KTEXT("Browse..."), parent, id++));

  const check_scene::State checks[] = {check_scene::kUnchecked, check_scene::kChecked,
                                       check_scene::kHoveredChecked, check_scene::kDisabled,
                                       check_scene::kLargeCaption};
  for (int i = 0; i < 5; ++i) count(check_scene::Add(parent, 300, 56 + i * 26, checks[i], id++));

  count(lable_scene::Add(parent, 20, 170, lable_scene::kChinese, id++));
  count(lable_scene::Add(parent, 120, 170, lable_scene::kRetexted, id++));

  /* The Edits in two columns; the last, focused, shows its caret. */
  for (int s = 0; s < edit_scene::kStateCount; ++s)
    count(edit_scene::Make(parent, s % 2 ? 266 : 20, 230 + s / 2 * 50,
                           static_cast<edit_scene::State>(s)));
  return made == kBasicControlCount;
}

/* Fills `parent` with the basic controls, the combo box and the date picker below them and, right
 * of them, the list, the slider bars, the scrolled panel and the message box's button; 0 when one
 * of them cannot be made. */
inline int AddControls(HGUI parent) {
  if (!AddBasicControls(parent)) return 0;
  int made = 0;
  const auto count = [&](HGUI h) { made += h != 0; };
  count(combo_scene::Chosen(parent, 20, 372, 200));
  count(calendar_scene::Picker(parent, 266, 372, 154, 22, 60));
  count(list_scene::ShortList(parent, 510, 16, 40));
  count(slider_bar_scene::Bar(parent, 510, 218, 200, 15, 0, 200, 60));
  const HGUI translucent = slider_bar_scene::Bar(parent, 510, 243, 200, 15, 0, 10, 7);
  count(translucent);
  _SetTransparent(translucent, 0, 110, 0);
  count(slider_bar_scene::Bar(parent, 740, 218, 15, 140, 1, 100, 65));
  count(slider_scene::ScrolledPanel(parent, 510, 270));
  count(_Button(kMessageBoxButtonX, kMessageBoxButtonY, button_scene::kButtonWidth,
                button_scene::kButtonHeight, KTEXT("\u6D88\u606F\u6846..."), parent,
                kMessageBoxButtonId)); /* 消息框... (message box) */
  return made == 8;
}

/* The gallery window's callback: its button opens the message box over it. */
inline int KESTO_API Callback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_COMMAND || (wParam & 0xFFFF) != kMessageBoxButtonId) return 0;
  _MessageBox(self, MessageBoxText(), KTEXT("Kesto"), kMessageBoxFlags);
  return 1;
}

/* A window of `width` x `height` filled by `add`, shown at (x, y); 0 when it cannot be made. */
inline HGUI Window(int x, int y, int width, int height, int (*add)(HGUI)) {
  const HGUI w = _Window(x, y, width, height, KTEXT("Kesto controls"), 0, STYLE_SHOW, &Callback, 0);
  if (w && !add(w)) {
    _DestroyHGUI(w);
    return 0;
  }
  return w;
}

/* The gallery's window, shown at (x, y); 0 when it cannot be made. */
inline HGUI Build(int x, int y) { return Window(x, y, kWidth, kHeight, &AddControls); }

/* The basic controls alone in a window of their size, for the repaint benchmark. */
inline HGUI BuildBasic(int x, int y) {
  return Window(x, y, kBasicWidth, kBasicHeight, &AddBasicControls);
}

}  // namespace controls_gallery

#endif /* KESTO_CONTROLS_GALLERY_SCENE_H */
