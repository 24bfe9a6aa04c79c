// Ends that come from inside callbacks: a dialog ended while its owner's callback destroys the
// owner or ends the dialog itself, the toolkit stopped from inside a callback (during a
// destruction too) and twice, message loops started on a window that is going away, and a
// second WM_CREATE sent to an object of every kind. Each case is a reproducer of a fault an
// interface fuzzer found; the sanitizers see to what is touched after it is freed and to what
// leaks.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

#include "kesto/core/popup.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/kesto.h"
#include "tests/core/constructors.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

constexpr unsigned kWmEnable = 0x000A;
constexpr unsigned kStart = 0x0401;

// A dialog callback given by the test: what the dialog does with each message.
std::function<int(HGUI, unsigned, KWPARAM, KLPARAM)> dialogAction;
HGUI dialogHandle = 0;

int KESTO_API DialogCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  if (message == WM_CREATE) dialogHandle = self;
  return dialogAction ? dialogAction(self, message, wParam, lParam) : 0;
}

class HardeningLifetimeTest : public UiTest {
 protected:
  void TearDown() override {
    dialogAction = nullptr;
    dialogHandle = 0;
    UiTest::TearDown();
  }

  // A dialog of `owner` whose callback posts itself kStart once it is made and runs `action`.
  int RunDialog(HGUI owner, std::function<int(HGUI, unsigned, KWPARAM, KLPARAM)> action) {
    dialogAction = [action](HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
      if (message == WM_CREATE) _PostMessage(self, kStart, 0, 0);
      return action(self, message, wParam, lParam);
    };
    return _DialogBox(200, 120, owner, STYLE_SHOW, &DialogCallback, 0);
  }

  // Runs `loop` and answers whether it came back without the virtual clock moving: a loop that
  // waited for anything would have moved it (or failed the test as idle).
  bool ReturnsAtOnce(const std::function<int()>& loop) {
    const std::uint32_t before = driver().now();
    loop();
    return driver().now() == before;
  }

  std::uint32_t UsedSlots() const { return Toolkit().started ? Toolkit().registry->used : 0; }
};

TEST_F(HardeningLifetimeTest, EndingADialogWhoseOwnerGoesOnWmEnable) {
  // The owner's callback destroys the owner when it is enabled again, and the dialog it owns
  // with it, inside _EndDialog.
  const HGUI owner = Window(300, 200);
  On(owner, kWmEnable, [owner] {
    if (_Enabled(owner)) _DestroyHGUI(owner);
    return -1;
  });
  const int result = RunDialog(owner, [](HGUI self, unsigned message, KWPARAM, KLPARAM) {
    if (message == kStart) {
      EXPECT_EQ(_EndDialog(self, 5), 1);
    }
    return 0;
  });
  EXPECT_EQ(result, 5);
  EXPECT_EQ(_IsWindow(owner), 0);
  EXPECT_EQ(_IsWindow(dialogHandle), 0);
  EXPECT_EQ(UsedSlots(), 0u);
}

TEST_F(HardeningLifetimeTest, EndingADialogWhoseOwnerEndsItOnWmEnable) {
  const HGUI owner = Window(300, 200);
  bool loopEndedAtOnce = false;
  On(owner, kWmEnable, [&, owner] {
    if (!_Enabled(owner)) return -1;
    // A loop on the dialog that is being ended ends at once; then the dialog is ended again.
    loopEndedAtOnce = ReturnsAtOnce([] { return _RunWindow(dialogHandle); });
    EXPECT_EQ(_EndDialog(dialogHandle, 9), 1);
    return -1;
  });
  int destroys = 0;
  const int result = RunDialog(owner, [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
    if (message == kStart) {
      EXPECT_EQ(_EndDialog(self, 5), 1);
    }
    if (message == WM_DESTROY) ++destroys;
    return 0;
  });
  // The dialog went once, in the inner call; the outer call stored its value last.
  EXPECT_EQ(result, 5);
  EXPECT_TRUE(loopEndedAtOnce);
  EXPECT_EQ(destroys, 1);
  EXPECT_EQ(_IsWindow(dialogHandle), 0);
  EXPECT_EQ(_IsWindow(owner), 1);
  EXPECT_EQ(_Enabled(owner), 1);
}

TEST_F(HardeningLifetimeTest, LoopsStartedOnAWindowThatIsGoingAwayEndAtOnce) {
  // From an element's WM_DESTROY while its window is destroyed.
  {
    const HGUI w = Window(300, 200);
    const HGUI e = Element(w, 10, 10, 50, 20);
    bool atOnce = false;
    On(e, WM_DESTROY, [&, w] {
      atOnce = ReturnsAtOnce([w] { return _RunWindow(w); });
      return -1;
    });
    _DestroyHGUI(w);
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(_IsWindow(w), 0);
  }
  // From the focus and activation messages a dialog's end sends: the dialog loses the focus,
  // its owner is activated and gets it.
  {
    const HGUI owner = Window(300, 200);
    int loops = 0, atOnce = 0;
    auto loopOnDialog = [&] {
      ++loops;
      atOnce += ReturnsAtOnce([] { return _RunWindow(dialogHandle); });
      atOnce += ReturnsAtOnce([] { return _RunWindow(dialogHandle); });
    };
    On(owner, WM_SETFOCUS, [&] {
      if (_IsWindow(dialogHandle)) loopOnDialog();
      return -1;
    });
    const int result = RunDialog(owner, [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
      if (message == WM_KILLFOCUS || message == platform::kWmActivateApp) loopOnDialog();
      if (message == kStart) _EndDialog(self, 3);
      return 0;
    });
    EXPECT_EQ(result, 3);
    EXPECT_GE(loops, 2);
    EXPECT_EQ(atOnce, 2 * loops);
  }
}

TEST_F(HardeningLifetimeTest, StoppingFromAnOwnedWindowsWmDestroyWhileItsOwnerGoes) {
  const HGUI owner = Window(300, 200);
  Element(owner, 10, 10, 40, 20);
  const HGUI owned = _Window(150, 150, 200, 100, nullptr, owner, STYLE_SHOW, UiTest::Callback(), 0);
  ASSERT_NE(owned, 0u);
  const KHWND ownerHwnd = Hwnd(owner);
  int stopped = -1;
  On(owned, WM_DESTROY, [&] {
    stopped = _UnKesto();
    return -1;
  });
  EXPECT_EQ(_DestroyHGUI(owner), 1);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(Toolkit().started, 0);
  EXPECT_FALSE(platform::windowing().isWindow(ownerHwnd));
  // Both records are freed (the leak checker holds the owner's), and the toolkit starts again.
  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_NE(Window(200, 100), 0u);
}

TEST_F(HardeningLifetimeTest, StoppingFromInsideCallbacksAndTwice) {
  const HGUI w = Window(300, 200);
  // Beside w, so that nothing in front of w takes the click whatever the stacking order is.
  const HGUI other = _Window(500, 100, 200, 100, nullptr, 0, STYLE_SHOW, UiTest::Callback(), 0);
  const HGUI button = _Button(10, 10, 60, 24, KTEXT("Stop"), w, 7);
  ASSERT_NE(button, 0u);
  _RegisterCallback(button, UiTest::Callback());
  _SetTimer(w, 1, 100, nullptr);
  HGUI madeWhileStopping = 1;
  int inner = -1, loops = 0, loopsAtOnce = 0;
  // While the toolkit stops, the window that gets the focus when `w` goes runs a loop on itself
  // and tries to make things; the button's WM_DESTROY stops the toolkit again.
  On(other, WM_SETFOCUS, [&, other] {
    ++loops;
    loopsAtOnce += ReturnsAtOnce([other] { return _RunWindow(other); });
    madeWhileStopping = _Element(0, 0, 10, 10, other, 1, nullptr, 0) |
                        _Window(0, 0, 50, 50, nullptr, 0, STYLE_SHOW, nullptr, 0);
    return -1;
  });
  On(button, WM_DESTROY, [&] {
    inner = _UnKesto();
    return -1;
  });
  // The button's parent stops the toolkit when the button is clicked, inside the window's loop.
  int outer = -1;
  On(w, WM_COMMAND, [&] {
    outer = _UnKesto();
    return -1;
  });
  _SetFocus(w);
  driver().mouseDown(Hwnd(w), 20, 20);
  driver().mouseUp(Hwnd(w), 20, 20);
  EXPECT_EQ(_RunWindow(w), 1);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(madeWhileStopping, 0u);
  EXPECT_GE(loops, 1);
  EXPECT_EQ(loopsAtOnce, loops);
  EXPECT_EQ(_UnKesto(), 0);  // already stopped
  EXPECT_EQ(_RunWindow(w), 0);
  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_EQ(_UnKesto(), 1);
  EXPECT_EQ(_UnKesto(), 0);
}

// The toolkit stopped from inside what each kind tells its parent or window, while the kind is
// still at work: a paint, a pop-up's choice or command, a tray icon's click, a timer.
struct StopCase {
  const char* name;
  unsigned message;  // whose callback stops the toolkit
  bool byParent;     // the parent element hears it, else the window
  HGUI (*make)(HGUI window, HGUI parent);
  void (*trigger)(HGUI window, HGUI made);
};

constexpr unsigned kTrayMessage = 0x0402;

void Repaint(HGUI window, HGUI) {
  _Redraw(window, REDRAW_WHOLE, 0, nullptr, nullptr);
  KestoTestAdvance(20);
}

// Opens the pop-up of `made`, then clicks at (x, y) of it.
void ClickInPopup(HGUI made, int x, int y) {
  _SendMessage(made, WM_APP_CLICK, 0, 0);
  KestoTestAdvance(20);
  const HGUI popup = OpenPopupWindow();
  MoveTo(popup, x, y);
  Click(popup, x, y);
  KestoTestAdvance(400);
}

const StopCase kStopCases[] = {
    {"element paint", WM_APP_DRAW, true, nullptr, &Repaint},
    {"free box item paint", WM_APP_FREEBOX_DRAWITEM, true,
     [](HGUI, HGUI parent) {
       const HGUI box = _FreeBox(0, 0, 200, 120, 40, 30, parent, 1, 0);
       for (int i = 0; i < 5; ++i) _AddToFreeBox(box, KTEXT("Item"), 0, i, i);
       return box;
     },
     &Repaint},
    {"combo choice", WM_COMMAND, true,
     [](HGUI, HGUI parent) {
       const HGUI combo = _ComboBox(10, 10, 120, 22, parent, 1, 0);
       for (int i = 0; i < 3; ++i) _AddToCombo(combo, KTEXT("Entry"), i, 0);
       return combo;
     },
     [](HGUI, HGUI combo) { ClickInPopup(combo, 20, 14); }},
    {"date picker day", WM_APP_CAL_DAY, true,
     [](HGUI, HGUI parent) { return _DateTime(10, 40, 120, 22, parent, 1, 0); },
     // Day cell 10 of the drop-down calendar, which stands at (1, 1) of it.
     [](HGUI, HGUI picker) { ClickInPopup(picker, 1 + 23 * 3 + 11, 1 + 50 + 17 + 8); }},
    {"menu command", WM_COMMAND, false, nullptr,
     [](HGUI window, HGUI) {
       const HGUI menu = _Menu(20, 0, KTEXT("Song"), 12, 0xFF000000);
       _AddMenuItem(menu, 0, KTEXT("Open"), 5, 0);
       KRECT r{};
       platform::windowing().windowRect(_GetHWND(window), r);
       _PopupMenu(menu, window, r.left + 100, r.top + 100);
       KestoTestAdvance(20);
       MoveTo(OpenPopupWindow(), 10, 10);
       Click(OpenPopupWindow(), 10, 10);
     }},
    {"tray click", kTrayMessage, false,
     [](HGUI window, HGUI) { return _Pallet(window, kTrayMessage, 0, KTEXT("Kesto"), 1); },
     [](HGUI window, HGUI pallet) { KestoTestTrayClick(window, pallet); }},
    {"timer", WM_TIMER, false, [](HGUI window, HGUI) { return _SetTimer(window, 1, 20, nullptr); },
     [](HGUI, HGUI) { KestoTestAdvance(60); }},
};

TEST_F(HardeningLifetimeTest, StoppingFromInsideWhatEachKindTellsItsParent) {
  std::vector<int> stopped(std::size(kStopCases), -1);
  for (std::size_t i = 0; i < std::size(kStopCases); ++i) {
    const StopCase& c = kStopCases[i];
    SCOPED_TRACE(c.name);
    const HGUI w = Window(300, 200);
    const HGUI parent = Element(w, 0, 0, 300, 200);
    const HGUI made = c.make ? c.make(w, parent) : 0;
    Paint();
    // Once: the handles name other objects after the next start.
    On(c.byParent ? parent : w, c.message, [&stopped, i] {
      if (stopped[i] == -1) stopped[i] = _UnKesto();
      return -1;
    });
    c.trigger(w, made);
    EXPECT_EQ(stopped[i], 1);
    EXPECT_EQ(Toolkit().started, 0);
    KestoTestAdvance(100);  // whatever the platform still had queued finds nothing
    ASSERT_EQ(_Kesto(nullptr), 1);
    EXPECT_EQ(OpenPopupWindow(), 0u);
  }
}

TEST_F(HardeningLifetimeTest, ASecondWmCreateGivesAButtonItsHitRegionOnce) {
  const HGUI w = Window(300, 200);
  const HGUI button = _Button(10, 10, 60, 24, KTEXT("OK"), w, 7);
  ASSERT_NE(button, 0u);
  _SendMessage(button, WM_CREATE, 0, 0);
  _SendMessage(button, WM_CREATE, 0, 0);
  // The region is the rounded one still: a click inside reaches the button's parent.
  Click(w, 30, 20);
  EXPECT_EQ(Log().Events(WM_COMMAND, w).size(), 1u);
}

// Sent again, WM_CREATE makes nothing twice: the object keeps the slots it took (the registry
// counts its children), and what it made the first time is freed with it (the leak checker).
TEST_F(HardeningLifetimeTest, ASecondWmCreateMakesNothingTwiceForAnyKind) {
  const HGUI w = Window(300, 200);
  const HGUI parent = Element(w, 0, 0, 300, 200);
  auto createAgain = [this](HGUI h) {
    const std::uint32_t used = UsedSlots();
    _SendMessage(h, WM_CREATE, 0, 0);
    _SendMessage(h, WM_CREATE, 0, 0);
    Paint();
    EXPECT_EQ(UsedSlots(), used);
  };
  for (const Constructor& c : kElementConstructors) {
    SCOPED_TRACE(c.name);
    const HGUI made = c.make(parent);
    createAgain(made);
    // Its pop-up too, where it has one.
    _SendMessage(made, WM_APP_CLICK, 0, 0);
    Paint();
    if (const HGUI popup = OpenPopupWindow()) {
      createAgain(popup);
      ClosePopup(popup);
    }
    _DestroyHGUI(made);
  }
  for (const Constructor& c : kObjectConstructors) {
    SCOPED_TRACE(c.name);
    const HGUI made = c.make(parent);
    createAgain(made);
    if (_IsImage(made)) {
      _ReleaseImage(made);
    } else {
      _DestroyHGUI(made);
    }
  }
  const HGUI menu = _Menu(20, 0, KTEXT("Song"), 12, 0xFF000000);
  _AddMenuItem(menu, 0, KTEXT("Open"), 1, 0);
  ASSERT_EQ(_PopupMenu(menu, w, 40, 40), 1);
  createAgain(OpenPopupWindow());
  ClosePopup(OpenPopupWindow());
  // A message box, sent WM_CREATE with no record and with one of another box, then answered.
  int type = 0;
  driver().at(driver().now() + 50, [&] {
    const HGUI box = KestoTestActiveWindow();
    type = _GetResType(box);
    createAgain(box);
    _SendMessage(box, WM_CREATE, 0, 1);
    KeyDown(box, VK_RETURN);
  });
  EXPECT_EQ(_MessageBox(w, KTEXT("Again"), KTEXT("Kesto"), MB_OK), IDOK);
  EXPECT_EQ(type, RES_DIALOG);
}

}  // namespace
}  // namespace kesto::tests
