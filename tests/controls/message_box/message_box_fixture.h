// The fixture of the message box's tests. _MessageBox runs its own modal loop, so a test hands it
// a script: steps that run inside that loop one after another, kStepGap ms of virtual time apart,
// starting once the box is up. A step queues real input (QueueClick, QueueKey, ... never waiting
// for it: the box's loop takes it) or looks at the box; the box it gets is the innermost one
// open, 0 when none is. A box still open after the script ends the test through the driver's
// idle check.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "kesto/controls/message_box/message_box.h"
#include "kesto/platform/windowing.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

inline constexpr int kVkEnter = 13, kVkSpace = 32, kVkLeft = 37, kVkRight = 39;

class MessageBoxTest : public UiTest {
 protected:
  using Step = std::function<void(HGUI box)>;
  static constexpr unsigned kStepGap = 60;

  // Runs _MessageBox with the steps inside its loop; its result.
  int Run(HGUI owner, const KCHAR* text, unsigned flags, std::vector<Step> steps,
          const KCHAR* caption = KTEXT("Kesto test")) {
    Schedule(std::move(steps));
    const int result = _MessageBox(owner, text, caption, flags);
    EndScript();
    driver().runUntilIdle();
    return result;
  }
  // The steps, from kStepGap ms from now on, for a box that is about to open. A new script (or
  // EndScript) makes the steps of the one before do nothing when their time comes.
  void Schedule(std::vector<Step> steps) {
    const unsigned script = ++script_;
    std::uint32_t at = driver().now();
    for (Step& step : steps) {
      at += kStepGap;
      driver().at(at, [this, script, step = std::move(step)] {
        if (script == script_) step(OpenBox());
      });
    }
  }
  void EndScript() { ++script_; }

  // The innermost box open, found as a person finds it: the active window when it is a box,
  // else the top-most box; 0 when none is.
  static HGUI OpenBox() {
    const HGUI active = Driver::get().activeWindow();
    if (FindMessageBox(active)) return active;
    for (HGUI window : Driver::get().windows())
      if (FindMessageBox(window)) return window;
    return 0;
  }
  static MessageBoxRecord& Record(HGUI box) { return *FindMessageBox(box); }

  // ---- What steps queue ----
  void QueueKey(int virtualKey) {
    driver().keyDown(0, virtualKey);
    driver().keyUp(0, virtualKey);
  }
  void QueueMove(HGUI box, KPOINT p) { driver().mouseMove(_GetHWND(box), p.x, p.y); }
  void QueuePress(HGUI box, KPOINT p) { driver().mouseDown(_GetHWND(box), p.x, p.y); }
  void QueueRelease(HGUI box, KPOINT p) { driver().mouseUp(_GetHWND(box), p.x, p.y); }
  void QueueClick(HGUI box, KPOINT p) {
    QueueMove(box, p);
    QueuePress(box, p);
    QueueRelease(box, p);
  }

  // ---- Where things are, in the box's client coordinates ----
  static KPOINT PlaceCentre(HGUI box, int place) {
    const KRECT r = MessageBoxPlaceRect(_GetWidth(box), _GetHeight(box), place);
    return KPOINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  static KPOINT CloseButton(HGUI box) { return KPOINT{_GetWidth(box) - 20, 10}; }
  static KRECT ScreenRect(HGUI window) {
    KRECT r{};
    platform::windowing().windowRect(_GetHWND(window), r);
    return r;
  }

 private:
  unsigned script_ = 0;
};

}  // namespace kesto::tests
