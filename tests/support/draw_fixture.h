// Drawing on a real paint: a window whose one element runs the test's drawing code with the
// draw surface of the paint, and pixels read back from the window.
#pragma once

#include <functional>

#include "tests/support/ui_fixture.h"

namespace kesto::tests {

class DrawTest : public UiTest {
 protected:
  static constexpr KCOLOR kBackground = 0xFF102030;

  // Paints `draw(surface)` inside an element at (ex, ey) of a 120 x 80 window.
  void PaintWith(std::function<void(HGUI)> draw, int ex = 0, int ey = 0, int ew = 120,
                 int eh = 80) {
    _SetThemeColor(kBackground);
    window_ = Window(120, 80);
    const HGUI e = Element(window_, ex, ey, ew, eh);
    On(e, WM_APP_DRAW, [this, draw] {
      draw(static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam));
      return 1;
    });
    Paint();
  }
  KCOLOR At(int x, int y) { return driver().pixel(Hwnd(window_), x, y); }

  HGUI window_ = 0;
};

}  // namespace kesto::tests
