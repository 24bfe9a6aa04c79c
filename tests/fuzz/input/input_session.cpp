#include "tests/fuzz/input/input_session.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "kesto/core/toolkit_state.h"
#include "kesto/platform/windowing.h"
#include "kesto/testing.h"
#include "tests/fuzz/interface/fuzz_support.h"

namespace kesto::tests {

InputSession* InputSession::current_ = nullptr;

Tally& InputSession::events() {
  static Tally tally("input events");
  return tally;
}

namespace {

char kName[] = "input fuzz";  // in the testing kit's failures

// What a person types or copies: Latin, Chinese, surrogate pairs, control characters.
const std::u16string& Typed(std::uint32_t pick) {
  static const std::u16string kTexts[] = {
      u"a",          u"Kesto 1",  u"\u7269\u6D41\u8F6F\u4EF6", u"\U00020000\U0001F600",
      u"0123456789", u"\r",       u"\t",                       u"\b",
      u"\x1B",       u"\xD83D",   u"\xDE00",                   u" -._",
      u"\u4E2D",     u"\U0001F69A\u6587x",
  };
  return kTexts[pick % (sizeof(kTexts) / sizeof(kTexts[0]))];
}

const std::u16string& Clipboard(std::uint32_t pick) {
  static const std::u16string kTexts[] = {
      u"",
      u"pasted",
      u"\u7B2C\u4E00\u884C\r\n\u7B2C\u4E8C\u884C",  // 第一行, 第二行
      u"12345",
      Repeat(u"\U0001F600\u7269z", 3000),
      u"\xD800tail",
  };
  return kTexts[pick % (sizeof(kTexts) / sizeof(kTexts[0]))];
}

const int kKeys[] = {VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT, VK_RIGHT, 0x26 /* up */,
                     0x28 /* down */,     0x24 /* home */,     0x23 /* end */,    0x21 /* page up */,
                     0x22 /* page down */, VK_DELETE, VK_BACK,  0x79 /* F10 */,  0x12 /* Alt */,
                     0x73 /* F4 */,       'A',       '7'};

bool IsLive(HGUI h) { return _GetResType(h) != 0; }

}  // namespace

InputSession::InputSession(Choices& in, std::uint64_t maxEvents, std::FILE* log)
    : in_(in), maxEvents_(maxEvents), log_(log) {}

InputSession::~InputSession() { current_ = nullptr; }

bool InputSession::more() const { return events_ < maxEvents_ && !in_.exhausted(); }

std::uint64_t InputSession::run() {
  current_ = this;
  KestoTestReset();
  // Every loop the stream opens, it closes: a loop left waiting is a fault.
  KestoTestSetFailureHandler(&AbortOnKitFailure, kName);
  if (_Kesto(nullptr) != 1) {
    std::fprintf(stderr, "input fuzz: _Kesto failed\n");
    std::abort();
  }
  // The stream runs as scripted actions, each queueing one event's input and the next action: so
  // it goes on inside whatever message loop its input starts (a message box, a window moved by
  // its caption) as a person's input would. The first makes the scene: its callbacks may open a
  // message box already.
  KestoTestAt(KestoTestNow(), &Drive, nullptr);
  for (std::uint64_t idle = 0; !finished_; ++idle) {
    if (idle > maxEvents_ + 1000) {
      std::fprintf(stderr, "input fuzz: the stream stopped\n");
      std::abort();
    }
    KestoTestAdvance(100);
  }
  KestoTestRunUntilIdle();
  _UnKesto();
  if (IsLive(window_)) {
    std::fprintf(stderr, "input fuzz: the window outlived _UnKesto\n");
    std::abort();
  }
  KestoTestReset();
  KestoTestSetFailureHandler(nullptr, nullptr);
  current_ = nullptr;
  return events_;
}

void InputSession::Drive(void*) {
  if (InputSession* s = current_; s && !s->finished_) s->drive();
}

void InputSession::drive() {
  if (!more()) {
    finish();
    return;
  }
  // The next action is scheduled first: what this one calls at once may open a message loop.
  const std::uint8_t what = in_.byte();
  const bool clock = what >= 225;
  const std::uint32_t wait =
      !clock ? in_.below(20) : in_.chance(80) ? in_.between(1, 60) : in_.between(60, 2000);
  KestoTestAt(KestoTestNow() + wait, &Drive, nullptr);
  if (!IsLive(window_)) makeScene();  // a callback destroyed the window: a new one
  event(what, wait);
}

// The stream's end: every button released (a window moved or sized by the mouse stops), every
// dialog left (message boxes) destroyed, until none is there.
void InputSession::finish() {
  // The next turn first: a callback of what this one destroys may open a loop (not a message
  // box any more, see react()).
  KestoTestAt(KestoTestNow() + 10, &Drive, nullptr);
  HGUI windows[32];
  const int n = std::min(KestoTestWindows(windows, 32), 32);
  bool dialogs = false;
  for (int i = 0; i < n; ++i) {
    if (_GetResType(windows[i]) != RES_DIALOG) continue;
    note("dialog %u destroyed at the stream's end", windows[i]);
    dialogs = true;
    _DestroyHGUI(windows[i]);
  }
  if (IsLive(window_)) {
    for (int button : {KTEST_LEFT, KTEST_RIGHT, KTEST_MIDDLE})
      KestoTestQueueMouse(window_, KTEST_MOUSE_UP, 1, 1, button);
  }
  if (!dialogs && ++finishing_ >= 3) finished_ = true;
}

// One window with every kind of control, each control's callback the session's.
void InputSession::makeScene() {
  controls_.clear();
  // Its callback may destroy it while it is made (then _Window answers 0): again.
  window_ = 0;
  for (int tries = 0; tries < 20 && !window_; ++tries) {
    window_ = _Window(40, 40, 640, 480, u"\u8F93\u5165 Fuzz", 0,
                      STYLE_SHOW | STYLE_RESIZABLE | STYLE_MOVABLE | STYLE_CLOSEBUTTON |
                          STYLE_MAXBUTTON | STYLE_MINBUTTON,
                      &Callback, 0);
  }
  if (!window_) {
    std::fprintf(stderr, "input fuzz: the scene's window could not be made\n");
    std::abort();
  }
  const HGUI page = _Element(0, 30, 640, 450, window_, 1, &Callback, 0);
  const HGUI group = _Element(10, 300, 180, 120, page, 15, &Callback, 0);
  const HGUI list = _List(200, 10, 260, 180, page, 9);
  _AddColumnToList(list, u"\u540D\u79F0", 120);  // 名称
  _AddColumnToList(list, u"Value", 100);
  for (int i = 0; i < 40; ++i) {
    _AddItemToList(list, i % 3 ? u"row" : u"\u884C \U0001F600", 0, i);
    _SetItemText(list, i, 1, u"0");
  }
  _SetLsitPageCount(list, 10);
  _EnableListPage(list, 1);
  const HGUI combo = _ComboBox(10, 250, 160, 24, page, 12, COMBO_EDITABLE | COMBO_DELETABLE);
  for (int i = 0; i < 8; ++i) _AddToCombo(combo, i % 2 ? u"\u4E00" : u"entry", i, 0);
  const HGUI slider = _Slider(470, 10, 16, 180, page, page, 10, 1);
  _SetSliderMaxPos(slider, 300);
  const HGUI bar = _SliderBar(200, 200, 200, 16, page, 11, 0);
  _SetSliderRange(bar, 100);
  const HGUI tile = _CreateImage(16, 16);
  const HGUI box = _FreeBox(200, 280, 260, 120, 48, 48, page, 19, FREEBOX_STYLE_BACKGROUND);
  for (int i = 0; i < 12; ++i) _AddToFreeBox(box, i % 2 ? u"\u5757" : u"tile", tile, i, 100 + i);
  _Pallet(window_, WM_APP_TRAY, tile, u"\u6258\u76D8 tray", 1);
  const HGUI made[] = {
      page,
      group,
      list,
      combo,
      slider,
      bar,
      box,
      _Button(10, 10, 80, 24, u"\u786E\u5B9A", page, 2),  // 确定
      _Check(10, 40, 120, 20, u"Check \u9009", page, 3, 0),
      _Edit(10, 70, 160, 24, page, 4, 0),
      _Edit(10, 100, 160, 24, page, 5, EDIT_STYLE_PASSWORD),
      _Edit(10, 130, 160, 24, page, 6, EDIT_STYLE_DIGITS),
      _Lable(10, 160, u"\u94FE\u63A5 link", page, 7, 12),
      _Static(10, 185, u"\u6587\u5B57", page, 8, u"\u5B8B\u4F53", 12, 0xFF000000),
      _MonthCal(480, 200, page, 13),
      _DateTime(200, 230, 140, 24, page, 14, 0),
      _Button(10, 10, 70, 24, u"In", group, 16),
      _Edit(10, 44, 150, 24, group, 17, 0),
      _Check(10, 80, 100, 20, u"Inner", group, 18, 1),
  };
  for (const HGUI h : made) {
    if (!h) continue;
    _RegisterCallback(h, &Callback);
    controls_.push_back(h);
  }
  _SetDefault(made[6]);
  KestoTestRunUntilIdle();
}

HGUI InputSession::liveControl() {
  for (int tries = 0; tries < 4 && !controls_.empty(); ++tries) {
    const HGUI h = controls_[in_.below(static_cast<std::uint32_t>(controls_.size()))];
    if (_IsElement(h)) return h;
  }
  return 0;
}

// Mostly the window in front (a message box, a pop-up, the scene's window); sometimes another.
HGUI InputSession::target() {
  HGUI windows[32];
  const int n = std::min(KestoTestWindows(windows, 32), 32);
  if (n > 0 && in_.chance(25)) return windows[in_.below(static_cast<std::uint32_t>(n))];
  if (const HGUI front = KestoTestActiveWindow()) return front;
  return window_;
}

// A client point of the window: on one of the scene's controls half of the time, anywhere in
// (and a little beyond) the client area otherwise.
void InputSession::pointAt(HGUI window, int& x, int& y) {
  KRECT client{0, 0, 200, 200};
  platform::windowing().clientRect(_GetHWND(window), client);
  const int width = std::max(1, client.right - client.left);
  const int height = std::max(1, client.bottom - client.top);
  const HGUI control = window == window_ && in_.chance(50) ? liveControl() : 0;
  if (control) {
    int left = 0, top = 0;
    for (HGUI h = control; _IsElement(h); h = _GetParent(h)) {
      left += _Get_X_Pos(h);
      top += _Get_Y_Pos(h);
    }
    x = left + in_.between(-2, std::max(2, _GetWidth(control) + 2));
    y = top + in_.between(-2, std::max(2, _GetHeight(control) + 2));
    return;
  }
  x = in_.between(-4, width + 4);
  y = in_.between(-4, height + 4);
}

void InputSession::note(const char* format, ...) {
  if (!log_) return;
  // Indented by the message boxes the event comes inside of.
  std::fprintf(log_, "%*s#%llu ", 4 * boxDepth_, "", static_cast<unsigned long long>(events_));
  va_list args;
  va_start(args, format);
  std::vfprintf(log_, format, args);
  va_end(args);
  std::fputc('\n', log_);
}

void InputSession::event(std::uint8_t what, std::uint32_t wait) {
  ++events_;
  events().add();
  const HGUI window = target();
  if (what < 130) {
    pointerEvent(window);
  } else if (what < 200) {
    keyEvent(window);
  } else if (what < 215) {
    windowEvent();
  } else if (what < 220) {
    trayEvent();
  } else if (what < 225) {
    const std::u16string& text = Clipboard(in_.byte());
    platform::windowing().setClipboardText(platform::KString(text.data(), text.size()));
    note("clipboard holds %zu units", text.size());
  } else {
    note("clock +%u ms", wait);
  }
}

void InputSession::pointerEvent(HGUI window) {
  int x = 0, y = 0;
  pointAt(window, x, y);
  const int button = in_.chance(75) ? KTEST_LEFT : in_.chance(70) ? KTEST_RIGHT : KTEST_MIDDLE;
  switch (in_.below(7)) {
    case 0:
      note("move to %d,%d of %u", x, y, window);
      KestoTestQueueMouse(window, KTEST_MOUSE_MOVE, x, y, button);
      break;
    case 1:
      note("press %d at %d,%d of %u", button, x, y, window);
      KestoTestQueueMouse(window, KTEST_MOUSE_DOWN, x, y, button);
      break;
    case 2:
      note("release %d at %d,%d of %u", button, x, y, window);
      KestoTestQueueMouse(window, KTEST_MOUSE_UP, x, y, button);
      break;
    case 3:
    case 4: {
      note("click %d at %d,%d of %u", button, x, y, window);
      KestoTestQueueMouse(window, KTEST_MOUSE_DOWN, x, y, button);
      KestoTestQueueMouse(window, KTEST_MOUSE_UP, x, y, button);
      if (in_.chance(20)) {  // a double click
        KestoTestQueueMouse(window, KTEST_MOUSE_DOWN, x, y, button);
        KestoTestQueueMouse(window, KTEST_MOUSE_UP, x, y, button);
      }
      break;
    }
    case 5: {
      int toX = 0, toY = 0;
      pointAt(window, toX, toY);
      const int steps = in_.between(1, 8);
      note("drag %d from %d,%d to %d,%d of %u in %d", button, x, y, toX, toY, window, steps);
      KestoTestQueueMouse(window, KTEST_MOUSE_DOWN, x, y, button);
      for (int i = 1; i <= steps; ++i) {
        KestoTestQueueMouse(window, KTEST_MOUSE_MOVE, x + (toX - x) * i / steps,
                            y + (toY - y) * i / steps, button);
      }
      KestoTestQueueMouse(window, KTEST_MOUSE_UP, toX, toY, button);
      break;
    }
    default: {
      const int notches = in_.chance(50) ? in_.between(-3, 3) : in_.between(-40, 40);
      note("wheel %d at %d,%d of %u", notches, x, y, window);
      KestoTestQueueWheel(window, x, y, notches * 120 + (in_.chance(10) ? in_.between(-60, 60) : 0));
      break;
    }
  }
}

void InputSession::keyEvent(HGUI window) {
  const std::uint8_t how = in_.byte();
  if (how < 110) {  // typed characters
    const std::u16string& text = Typed(in_.byte());
    note("type %zu units to %u", text.size(), window);
    for (const char16_t c : text) KestoTestQueueChar(window, static_cast<KCHAR>(c));
    return;
  }
  if (how < 150) {  // with Ctrl or Shift: copy, cut, paste, select all, selections
    static const int kWith[] = {'C', 'X', 'V', 'A', VK_LEFT, VK_RIGHT, 0x24, 0x23, VK_TAB};
    const int modifier = in_.chance(60) ? VK_CONTROL : VK_SHIFT;
    const int key = kWith[in_.below(sizeof(kWith) / sizeof(kWith[0]))];
    note("key %#x with %#x to %u", key, modifier, window);
    KestoTestQueueKey(window, modifier, 1);
    KestoTestQueueKey(window, key, 1);
    KestoTestQueueKey(window, key, 0);
    KestoTestQueueKey(window, modifier, 0);
    return;
  }
  const int key = kKeys[in_.below(sizeof(kKeys) / sizeof(kKeys[0]))];
  const int form = in_.below(4);  // a stroke, a press alone, a release alone, a repeat
  note("key %#x (%d) to %u", key, form, window);
  if (form != 2) KestoTestQueueKey(window, key, 1);
  if (form == 3) KestoTestQueueKey(window, key, 1);
  if (form != 1) KestoTestQueueKey(window, key, 0);
}

// The mouse on a tray icon: the shell's notification, dispatched at once.
void InputSession::trayEvent() {
  KTESTTRAYICON icons[8];
  const int n = std::min(KestoTestTrayIcons(icons, 8), 8);
  if (n <= 0) return;
  const KTESTTRAYICON& icon = icons[in_.below(static_cast<std::uint32_t>(n))];
  static const unsigned kMouse[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                    WM_RBUTTONDOWN, WM_RBUTTONUP};
  const unsigned mouse = kMouse[in_.below(6)];
  note("tray icon %u of %u hears %#x", icon.id, icon.window, mouse);
  KestoTestTrayMouse(icon.window, icon.id, mouse);
}

// The scene's window moved, resized, maximized, minimized or restored, or dragged by its caption
// or its corner.
void InputSession::windowEvent() {
  if (!IsLive(window_)) return;
  switch (in_.below(5)) {
    case 0: {
      const int x = in_.between(-200, 900), y = in_.between(-200, 700);
      const int width = in_.chance(85) ? in_.between(0, 1000) : in_.between(-50, 3000);
      const int height = in_.chance(85) ? in_.between(0, 800) : in_.between(-50, 3000);
      note("window to %d,%d %dx%d", x, y, width, height);
      _Move(window_, x, y, width, height, in_.below(2));
      break;
    }
    case 1: {
      static const int kCommands[] = {SW_MAXIMIZE, SW_MINIMIZE, SW_RESTORE, SW_HIDE, SW_SHOW};
      const int command = kCommands[in_.below(5)];
      note("window shown with %d", command);
      _Show(window_, command);
      break;
    }
    case 2: {
      const int dx = in_.between(-300, 300), dy = in_.between(-300, 300);
      note("window dragged by its caption by %d,%d", dx, dy);
      KestoTestQueueMouse(window_, KTEST_MOUSE_DOWN, 300, 8, KTEST_LEFT);
      KestoTestQueueMouse(window_, KTEST_MOUSE_MOVE, 300 + dx / 2, 8 + dy / 2, KTEST_LEFT);
      KestoTestQueueMouse(window_, KTEST_MOUSE_MOVE, 300 + dx, 8 + dy, KTEST_LEFT);
      KestoTestQueueMouse(window_, KTEST_MOUSE_UP, 300 + dx, 8 + dy, KTEST_LEFT);
      break;
    }
    case 3: {
      const int width = _GetWidth(window_), height = _GetHeight(window_);
      const int dx = in_.between(-700, 500), dy = in_.between(-500, 500);
      note("window resized by its corner by %d,%d", dx, dy);
      KestoTestQueueMouse(window_, KTEST_MOUSE_DOWN, width - 2, height - 2, KTEST_LEFT);
      KestoTestQueueMouse(window_, KTEST_MOUSE_MOVE, width - 2 + dx, height - 2 + dy, KTEST_LEFT);
      KestoTestQueueMouse(window_, KTEST_MOUSE_UP, width - 2 + dx, height - 2 + dy, KTEST_LEFT);
      break;
    }
    default: {
      const HGUI control = liveControl();
      note("control %u moved", control);
      _Move(control, in_.between(-20, 600), in_.between(-20, 440), in_.between(0, 300),
            in_.between(0, 200), 1);
      break;
    }
  }
}

}  // namespace kesto::tests
