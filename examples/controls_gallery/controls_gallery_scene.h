/* The controls gallery: one 500 x 410 window holding twenty controls, every basic control in
 * each of its looks. Static texts in Chinese and Latin at the top; push buttons normal, default,
 * disabled, hovered and with a Latin caption; check boxes unchecked, checked, hovered, disabled
 * and with a 16-point caption; labels in Chinese and Latin; and the six looks of the Edit (a
 * selection, password, digits only, read-only, scrolled past its start, focused with its caret).
 * Built once for the example program, its picture test, the pictures in docs/ and the repaint
 * benchmark. Written against the public header only; each look is reached through the messages
 * and operations an application or the window procedure uses (the controls' own scene headers). */
#ifndef KESTO_CONTROLS_GALLERY_SCENE_H
#define KESTO_CONTROLS_GALLERY_SCENE_H

#include "kesto/kesto.h"
#include "tests/controls/button/button_scene.h"
#include "tests/controls/check/check_scene.h"
#include "tests/controls/edit/edit_scene.h"
#include "tests/controls/lable/lable_scene.h"
#include "tests/controls/static/static_scene.h"

namespace controls_gallery {

/* The controls' own scene headers, beside their tests. */
namespace button_scene = kesto::tests::button_scene;
namespace check_scene = kesto::tests::check_scene;
namespace edit_scene = kesto::tests::edit_scene;
namespace lable_scene = kesto::tests::lable_scene;
namespace static_scene = kesto::tests::static_scene;

enum { kWidth = 500, kHeight = 410, kControlCount = 20 };

/* Fills `parent` with the twenty controls; 0 when one of them cannot be made. */
inline int AddControls(HGUI parent) {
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
  return made == kControlCount;
}

/* The gallery's window, shown at (x, y); 0 when it cannot be made. */
inline HGUI Build(int x, int y, KCALLBACK windowCallback = 0) {
  const HGUI w = _Window(x, y, kWidth, kHeight, KTEXT("Kesto controls"), 0, STYLE_SHOW,
                         windowCallback, 0);
  if (w && !AddControls(w)) {
    _DestroyHGUI(w);
    return 0;
  }
  return w;
}

}  // namespace controls_gallery

#endif /* KESTO_CONTROLS_GALLERY_SCENE_H */
