// A window destroyed from inside every message its procedure handles: by its own callback for
// the messages the window hears, and by its element's callback for those the procedure hands to
// an element. Each time the window and everything in it go, nothing is touched after it is
// freed, and the toolkit goes on (more input, timers and paints afterwards find nothing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/core/window.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

constexpr unsigned kPing = 0x0401;
constexpr unsigned kTrayMessage = 0x0402;
constexpr unsigned kWmEnable = 0x000A;

// The window, its element (at 10, 10, 100 x 40, taking the focus and Tab stops), a second
// element beside it and another window.
struct Scene {
  HGUI window, element, second, other;
};

struct Case {
  const char* name;
  bool byElement;  // the element's callback destroys the window, else the window's own
  unsigned message;
  std::function<void(const Scene&)> trigger;
};

void Pointer(const Scene& s, int x, int y) { MoveTo(s.window, x, y); }

const Case kCases[] = {
    // The window's own messages.
    {"size", false, WM_SIZE, [](const Scene& s) { _Move(s.window, 100, 100, 320, 220, 1); }},
    {"keydown", false, WM_KEYDOWN, [](const Scene& s) { KeyDown(s.window, 'A'); }},
    {"keyup", false, WM_KEYUP, [](const Scene& s) { KeyUp(s.window, 'A'); }},
    {"char", false, WM_CHAR, [](const Scene& s) { Type(s.window, u"a"); }},
    {"timer", false, WM_TIMER,
     [](const Scene& s) {
       _SetTimer(s.window, 1, 20, nullptr);
       KestoTestAdvance(60);
     }},
    {"mousemove", false, WM_MOUSEMOVE, [](const Scene& s) { Pointer(s, 250, 150); }},
    {"lbuttondown", false, WM_LBUTTONDOWN, [](const Scene& s) { Click(s.window, 250, 150); }},
    {"click", false, WM_APP_CLICK, [](const Scene& s) { Click(s.window, 250, 150); }},
    {"lbuttonup", false, WM_LBUTTONUP,
     [](const Scene& s) {
       Press(s.window, 250, 150);
       Release(s.window, 200, 120);
     }},
    {"rbuttondown", false, WM_RBUTTONDOWN,
     [](const Scene& s) { Click(s.window, 250, 150, kRightButton); }},
    {"rclick", false, WM_APP_RCLICK,
     [](const Scene& s) { Click(s.window, 250, 150, kRightButton); }},
    {"mbuttonup", false, WM_MBUTTONUP,
     [](const Scene& s) { Click(s.window, 250, 150, kMiddleButton); }},
    {"rbuttonup", false, WM_RBUTTONUP,
     [](const Scene& s) {
       Press(s.window, 250, 150, kRightButton);
       Release(s.window, 200, 120, kRightButton);
     }},
    {"mbuttondown", false, WM_MBUTTONDOWN,
     [](const Scene& s) { Click(s.window, 250, 150, kMiddleButton); }},
    {"rbuttondblclk", false, WM_RBUTTONDBLCLK,
     [](const Scene& s) {
       Click(s.window, 250, 150, kRightButton);
       Click(s.window, 250, 150, kRightButton);
     }},
    {"mbuttondblclk", false, WM_MBUTTONDBLCLK,
     [](const Scene& s) {
       Click(s.window, 250, 150, kMiddleButton);
       Click(s.window, 250, 150, kMiddleButton);
     }},
    // A menu's row clicked: the window hears its command while the menu's pop-up closes.
    {"menu command", false, WM_COMMAND,
     [](const Scene& s) {
       const HGUI menu = _Menu(20, 0, KTEXT("Song"), 12, 0xFF000000);
       _AddMenuItem(menu, 0, KTEXT("Open"), 5, 0);
       KRECT r{};
       platform::windowing().windowRect(_GetHWND(s.window), r);
       _PopupMenu(menu, s.window, r.left + 200, r.top + 100);
       KestoTestAdvance(20);
       const HGUI popup = KestoTestActiveWindow();
       MoveTo(popup, 10, 10);
       Click(popup, 10, 10);
     }},
    {"dblclk", false, WM_LBUTTONDBLCLK, [](const Scene& s) { DoubleClick(s.window, 250, 150); }},
    {"wheel", false, WM_MOUSEWHEEL,
     [](const Scene& s) { KestoTestWheel(s.window, 250, 150, 120); }},
    {"mouseleave", false, WM_MOUSELEAVE,
     [](const Scene& s) {
       Pointer(s, 250, 150);
       Pointer(s, 20, 20);  // from the background onto the element: the window is left
     }},
    {"sysmenu", false, WM_INITMENUPOPUP,
     [](const Scene& s) { platform::windowing().sendMessage(_GetHWND(s.window), 0x0313, 0, 0); }},
    {"posted", false, kPing,
     [](const Scene& s) {
       _PostMessage(s.window, kPing, 0, 0);
       KestoTestRunUntilIdle();
     }},
    {"sent", false, kPing, [](const Scene& s) { _SendMessage(s.window, kPing, 0, 0); }},
    {"paint", false, WM_APP_DRAW,
     [](const Scene& s) {
       _Redraw(s.window, REDRAW_WHOLE, 0, nullptr, nullptr);
       KestoTestAdvance(20);
     }},
    {"showwindow", false, WM_SHOWWINDOW, [](const Scene& s) { _Show(s.window, SW_HIDE); }},
    {"killfocus", false, WM_KILLFOCUS, [](const Scene& s) { _SetFocus(s.other); }},
    {"setfocus", false, WM_SETFOCUS,
     [](const Scene& s) {
       _SetFocus(s.other);
       _SetFocus(s.window);
     }},
    {"enable", false, kWmEnable,
     [](const Scene& s) {
       _Enable(s.window, 0);
       _Enable(s.window, 1);
     }},
    {"close", false, WM_CLOSE, [](const Scene& s) { Click(s.window, 280, 10); }},
    {"command", false, WM_COMMAND,
     [](const Scene& s) {
       _Button(200, 150, 60, 24, KTEXT("Go"), s.window, 9);
       Click(s.window, 220, 160);
     }},
    // A click on the window's tray icon: the window hears the icon's message.
    {"tray", false, kTrayMessage,
     [](const Scene& s) {
       const HGUI pallet = _Pallet(s.window, kTrayMessage, 0, KTEXT("Kesto"), 3);
       KestoTestTrayClick(s.window, pallet);
     }},
    {"destroy", false, WM_DESTROY, [](const Scene& s) { _DestroyHGUI(s.window); }},
    // What the procedure hands to the element.
    {"element mousemove", true, WM_MOUSEMOVE, [](const Scene& s) { Pointer(s, 20, 20); }},
    {"element mouseleave", true, WM_MOUSELEAVE,
     [](const Scene& s) {
       Pointer(s, 20, 20);
       Pointer(s, 250, 150);
     }},
    {"element lbuttondown", true, WM_LBUTTONDOWN, [](const Scene& s) { Click(s.window, 20, 20); }},
    {"element click", true, WM_APP_CLICK, [](const Scene& s) { Click(s.window, 20, 20); }},
    {"element setfocus", true, WM_SETFOCUS, [](const Scene& s) { Click(s.window, 20, 20); }},
    {"element rclick", true, WM_APP_RCLICK,
     [](const Scene& s) { Click(s.window, 20, 20, kRightButton); }},
    {"element dblclk", true, WM_LBUTTONDBLCLK,
     [](const Scene& s) { DoubleClick(s.window, 20, 20); }},
    {"element wheel", true, WM_MOUSEWHEEL,
     [](const Scene& s) {
       Pointer(s, 20, 20);
       KestoTestWheel(s.window, 20, 20, -120);
     }},
    {"element keydown", true, WM_KEYDOWN,
     [](const Scene& s) {
       _SetFocus(s.element);
       KeyDown(s.window, 'A');
     }},
    {"element char", true, WM_CHAR,
     [](const Scene& s) {
       _SetFocus(s.element);
       Type(s.window, u"a");
     }},
    {"element tab", true, WM_KILLFOCUS,
     [](const Scene& s) {
       _SetFocus(s.element);
       PressKey(s.window, VK_TAB);
     }},
    {"element default", true, WM_APP_DEFAULT,
     [](const Scene& s) {
       _SetDefault(s.element);
       PressKey(s.window, VK_RETURN);
     }},
    {"element paint", true, WM_APP_DRAW,
     [](const Scene& s) {
       _Redraw(s.element, REDRAW_WHOLE, 0, nullptr, nullptr);
       KestoTestAdvance(20);
     }},
    {"element timer", true, WM_TIMER,
     [](const Scene& s) {
       _SetTimer(s.element, 1, 20, nullptr);
       KestoTestAdvance(60);
     }},
    {"element move", true, WM_MOVE, [](const Scene& s) { _Move(s.element, 5, 5, 90, 30, 1); }},
    {"element size", true, WM_SIZE, [](const Scene& s) { _SetPos(s.element, 0, 5, 5, 90, 30, 0); }},
    {"element show", true, WM_SHOWWINDOW, [](const Scene& s) { _Show(s.element, SW_HIDE); }},
};

class HardeningDestroyInsideTest : public UiTest {
 protected:
  // A shown dialog of `owner` at (100, 100) whose callback records every message; no loop runs
  // for it, so that the cases drive it as they drive a window. Destroying it ends it.
  HGUI Dialog(HGUI owner) {
    auto* record = static_cast<WindowRecord*>(std::calloc(1, sizeof(WindowRecord)));
    const HGUI d = CreateToolkitWindow(record, 100, 100, 300, 200, nullptr, owner,
                                       STYLE_SHOW | STYLE_CLOSEBUTTON, &DialogClassCallback,
                                       UiTest::Callback(), 0, RES_DIALOG);
    _Enable(owner, 0);
    return d;
  }

  void Run(const Case& c, bool dialog) {
    SCOPED_TRACE(c.name);
    Scene s{};
    s.other = Window(200, 100);
    s.window = dialog ? Dialog(s.other) : Window(300, 200, STYLE_CLOSEBUTTON);
    s.element = Element(s.window, 10, 10, 100, 40, 1);
    s.second = Element(s.window, 120, 10, 60, 40, 2);
    for (const HGUI e : {s.element, s.second}) {
      _EnableFocus(e, 1);
      ERec(e)->tabStop = 1;
    }
    Paint();
    int heard = 0;
    On(c.byElement ? s.element : s.window, c.message, [&heard, w = s.window] {
      ++heard;
      _DestroyHGUI(w);
      return -1;
    });
    c.trigger(s);
    EXPECT_GE(heard, 1);
    EXPECT_EQ(_IsWindow(s.window), 0);
    EXPECT_EQ(_IsElement(s.element), 0);
    EXPECT_EQ(_IsElement(s.second), 0);
    // The toolkit goes on: input where the window was, time and paints. A dialog's end enabled
    // its owner again.
    Click(s.other, 20, 20);
    KestoTestAdvance(100);
    EXPECT_EQ(_IsWindow(s.other), 1);
    EXPECT_EQ(_Enabled(s.other), 1);
    _DestroyHGUI(s.other);
    EXPECT_EQ(Toolkit().registry->used, 0u);
    ClearLog();
  }
};

TEST_F(HardeningDestroyInsideTest, AWindowDestroyedInsideEachMessageGoesWithEverythingInIt) {
  for (const Case& c : kCases) Run(c, false);
}

TEST_F(HardeningDestroyInsideTest, ADialogEndedInsideEachMessageGoesWithEverythingInIt) {
  for (const Case& c : kCases) Run(c, true);
}

}  // namespace
}  // namespace kesto::tests
