// The fixture of the basic controls' behaviour tests: a window holding a page element (the
// parent the installer's controls have), controls whose application callback is the recording
// one, and what tests ask of a control: its latest look, its commands and its size.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

class ControlTest : public UiTest {
 protected:
  static constexpr int kWidth = 300, kHeight = 200;

  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(kWidth, kHeight);
    page_ = Element(window_, 0, 0, kWidth, kHeight);
    driver().runUntilIdle();
    ClearLog();
  }

  // The control, now also recorded (the recording callback answers 0, so the control's own
  // behaviour follows unless an On() action answers otherwise).
  HGUI Recorded(HGUI control) {
    EXPECT_NE(control, 0u);
    if (control) _RegisterCallback(control, Callback());
    return control;
  }

  // The reason of the control's latest repaint request: its look.
  int Look(HGUI control) { return ERec(control)->paintRequest.reason; }
  int MouseState(HGUI control) { return ERec(control)->mouseState; }

  // The WM_COMMANDs `parent` received, as (wParam, lParam).
  std::vector<Event> Commands(HGUI parent) const { return Log().Events(WM_COMMAND, parent); }
  void ExpectOneCommand(HGUI parent, HGUI control, int id) {
    const std::vector<Event> commands = Commands(parent);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, static_cast<KWPARAM>(id));
    EXPECT_EQ(commands[0].lParam, static_cast<KLPARAM>(control));
  }

  // What _GetText answers, at most count - 1 characters; "<none>" when it answers 0.
  static std::u16string TextOf(HGUI control, int count = 64) {
    std::vector<KCHAR> buffer(static_cast<std::size_t>(count) + 1, 'x');
    if (!_GetText(control, buffer.data(), count)) return u"<none>";
    std::u16string text;
    for (std::size_t i = 0; buffer[i]; ++i) text += static_cast<char16_t>(buffer[i]);
    return text;
  }

  // The parent of a control destroys the control, itself or the whole window when the control's
  // command arrives (a fresh window for each): the command came once, what was destroyed is gone,
  // and the paints asked for meanwhile go on without it. `make` builds the control in a page
  // over the whole window; `at` is where a click reaches it.
  void ExpectDestroyOnCommandIsSafe(const std::function<HGUI(HGUI page)>& make, KPOINT at) {
    for (int victim = 0; victim < 3; ++victim) {
      window_ = Window(kWidth, kHeight);
      page_ = Element(window_, 0, 0, kWidth, kHeight);
      const HGUI control = Recorded(make(page_));
      Pause();
      ClearLog();
      const HGUI target = victim == 0 ? control : victim == 1 ? page_ : window_;
      On(page_, WM_COMMAND, [target] {
        _DestroyHGUI(target);
        return 0;
      });
      Click(at.x, at.y);
      Paint();
      EXPECT_EQ(Commands(page_).size(), 1u) << victim;
      EXPECT_EQ(_IsElement(control), 0) << victim;
      EXPECT_EQ(_IsElement(page_), victim == 0 ? 1 : 0) << victim;
      EXPECT_EQ(_IsWindow(window_), victim == 2 ? 0 : 1) << victim;
    }
  }

  // Client points, the page lying over the whole client area.
  void MoveTo(int x, int y) { tests::MoveTo(window_, x, y); }
  void Press(int x, int y, int button = kLeftButton) { tests::Press(window_, x, y, button); }
  void Release(int x, int y, int button = kLeftButton) {
    tests::Release(window_, x, y, button);
  }
  void Click(int x, int y, int button = kLeftButton) { tests::Click(window_, x, y, button); }
  void Key(int virtualKey) { PressKey(window_, virtualKey); }
  // Past the double-click interval, so that the next press starts afresh.
  void Pause() { driver().advance(600); }

  HGUI window_ = 0, page_ = 0;
};

}  // namespace kesto::tests
