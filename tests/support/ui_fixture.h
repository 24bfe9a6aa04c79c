// The fixture of tests that build windows, elements and controls: a started toolkit, windows and
// elements whose callbacks record every message in one log, actions that run inside a callback
// for one message (to destroy, redraw or answer nonzero there), and one paint tick. Control
// tests give their controls Callback() as the application callback to have them recorded too.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kesto/core/element.h"
#include "kesto/core/popup.h"
#include "kesto/core/registry.h"
#include "tests/support/message_log.h"
#include "tests/support/toolkit_fixture.h"

namespace kesto::tests {

class UiTest : public ToolkitTest {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    current_ = this;
  }
  void TearDown() override {
    actions_.clear();
    ToolkitTest::TearDown();
    current_ = nullptr;
  }

  // A shown window at (100, 100) whose callback records every message.
  HGUI Window(int width, int height, unsigned flags = 0) {
    const HGUI w = _Window(100, 100, width, height, nullptr, 0, flags | STYLE_SHOW, &Record, 0);
    EXPECT_NE(w, 0u);
    return w;
  }
  HGUI Element(HGUI parent, int x, int y, int width, int height, int id = 0) {
    const HGUI e = _Element(x, y, width, height, parent, id, &Record, 0);
    EXPECT_NE(e, 0u);
    return e;
  }
  // An element that paints itself in one colour (and records like every other).
  HGUI Painted(HGUI parent, int x, int y, int width, int height, KCOLOR color) {
    const HGUI e = Element(parent, x, y, width, height);
    colors_.push_back({e, color});
    return e;
  }

  // Runs `action` inside the callback of `self` when it receives `message`; its result, if not
  // -1, becomes the callback's answer.
  void On(HGUI self, unsigned message, std::function<int()> action) {
    actions_.push_back({self, message, std::move(action)});
  }

  // Stops the toolkit with whatever is open, as a program that ends does, and starts it again for
  // the fixture's own stop: no pop-up is held open and no window is left.
  void StopWithEverythingOpen() {
    ASSERT_EQ(_UnKesto(), 1);
    EXPECT_EQ(OpenPopupWindow(), 0u);
    ASSERT_EQ(_Kesto(nullptr), 1);
    EXPECT_EQ(OpenPopupWindow(), 0u);
    EXPECT_TRUE(driver().windows().empty());
  }

  KHWND Hwnd(HGUI h) { return _GetHWND(h); }
  WindowRecord* Rec(HGUI window) { return LookupWindow(window); }
  ElementRecord* ERec(HGUI element) { return LookupElement(element); }
  // One collection tick and everything it causes.
  void Paint() { driver().advance(10); }

  // The messages of `self` (all objects when 0) that are in `which` (all when empty).
  std::vector<unsigned> Messages(HGUI self, std::vector<unsigned> which = {}) const {
    return log_.Messages(self, which);
  }
  std::vector<Event> Events(unsigned message) const { return log_.Events(message); }
  const MessageLog& Log() const { return log_; }
  void ClearLog() { log_.Clear(); }

  // The recording callback, for objects made without the helpers above.
  static KCALLBACK Callback() { return &Record; }

  static KLPARAM Pt(int x, int y) { return static_cast<KLPARAM>((y << 16) | (x & 0xFFFF)); }

 private:
  struct Action {
    HGUI self;
    unsigned message;
    std::function<int()> run;
  };
  struct Color {
    HGUI self;
    KCOLOR color;
  };

  static int KESTO_API Record(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
    UiTest* t = current_;
    if (!t) return 0;
    t->log_.Add({self, message, wParam, lParam});
    for (const Action& a : t->actions_) {
      if (a.self == self && a.message == message) {
        const std::function<int()> run = a.run;  // the action may add or clear actions
        const int result = run();
        if (result != -1) return result;
      }
    }
    if (message == WM_APP_DRAW) {
      for (const Color& c : t->colors_) {
        if (c.self != self) continue;
        const KRECT r{0, 0, _GetWidth(self), _GetHeight(self)};
        _FillRect(static_cast<HGUI>(wParam), &r, c.color);
        return 1;
      }
    }
    return 0;
  }

  static inline UiTest* current_ = nullptr;
  MessageLog log_;
  std::vector<Action> actions_;
  std::vector<Color> colors_;
};

}  // namespace kesto::tests
