// The fixture of the Slider and SliderBar tests: a shown window holding a panel (an element whose
// content a scroll bar moves), bars whose messages are recorded like every other object's, the
// held-button tick on the virtual clock, and points given in a bar's own coordinates.
#pragma once

#include "kesto/controls/slider/slider.h"
#include "kesto/controls/slider_bar/slider_bar.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

class SliderFixture : public UiTest {
 protected:
  static constexpr int kTick = 20;  // the held-button period

  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(360, 340);
    panel_ = Element(window_, 10, 10, 200, 200, 1);
  }

  // A scroll bar with the recording callback and its range.
  HGUI Bar(HGUI parent, HGUI owner, int x, int y, int width, int height, bool vertical,
           int maxPos, int id = 7) {
    const HGUI s = _Slider(x, y, width, height, parent, owner, id, vertical);
    EXPECT_NE(s, 0u);
    _RegisterCallback(s, Callback());
    EXPECT_EQ(_SetSliderMaxPos(s, maxPos), 1);
    return s;
  }
  // The panel's own vertical scroll bar, 17 x 200 along its right edge: track 166.
  HGUI PanelBar(int maxPos) { return Bar(panel_, panel_, 183, 0, 17, 200, true, maxPos); }

  SliderRecord* S(HGUI s) { return LookupSlider(s); }
  SliderBarRecord* B(HGUI b) { return LookupSliderBar(b); }
  int Top(HGUI s) { return S(s)->thumb.top; }
  int Length(HGUI s) {
    const KRECT& t = S(s)->thumb;
    return S(s)->vertical ? t.bottom - t.top : t.right - t.left;
  }

  // A point of an element in its window's client coordinates.
  KPOINT At(HGUI element, int x, int y) {
    KRECT r{};
    _GetElePosRc(element, &r);
    return {r.left + x, r.top + y};
  }
  void MoveOn(HGUI element, int x, int y) {
    const KPOINT p = At(element, x, y);
    MoveTo(window_, p.x, p.y);
  }
  // The cursor moves to the point and the left button goes down there.
  void HoldOn(HGUI element, int x, int y) {
    const KPOINT p = At(element, x, y);
    MoveTo(window_, p.x, p.y);
    Press(window_, p.x, p.y);
  }
  void ReleaseOn(HGUI element, int x, int y) {
    const KPOINT p = At(element, x, y);
    Release(window_, p.x, p.y);
  }
  // The cursor moves with the button held: no message reaches the bar until the next tick.
  void DragTo(HGUI element, int x, int y) {
    const KPOINT p = At(element, x, y);
    driver().mouseMove(Hwnd(window_), p.x, p.y);
    driver().runUntilIdle();
  }
  void Ticks(int n = 1) { driver().advance(static_cast<unsigned>(kTick * n)); }

  // Delivered notifications of one kind to one object.
  std::size_t Count(HGUI self, unsigned message) { return Log().Events(message, self).size(); }

  HGUI window_ = 0, panel_ = 0;
};

}  // namespace kesto::tests
