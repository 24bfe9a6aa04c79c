/*
 * Turns a stream of choices into call arguments. Mostly a first byte picks a class of value by
 * thresholds and later draws pick the value within it, so the amount of input an argument uses
 * depends on what was picked. Handles come from the pool and fall through to stranger values when
 * it has none to give. Texts and faces point into static tables and paths into a shared list,
 * while rectangles, points, buffers and paint requests are scratch blocks that last until
 * release() drops them. Once the input has run out, bytes read as 0 and chance() fails, so every
 * draw still gives a value.
 */
#include "tests/fuzz/interface/arguments.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "kesto/core/registry.h"
#include "tests/fuzz/interface/fuzz_support.h"
#include "tests/fuzz/interface/fuzz_callbacks.h"

namespace kesto::tests {

namespace {

// The element kinds plus windows, dialogs and popups. Sixteen entries divide a byte evenly, so
// holder() asks for each kind equally often.
const Kind kHolderKinds[] = {Kind::kWindow, Kind::kDialog, Kind::kElement, Kind::kButton,
                             Kind::kCheck,  Kind::kEdit,   Kind::kLable,   Kind::kList,
                             Kind::kSlider, Kind::kSliderBar, Kind::kStatic, Kind::kCombo,
                             Kind::kCalendar, Kind::kDatePicker, Kind::kFreeBox, Kind::kPopup};
const Kind kElementKinds[] = {Kind::kElement, Kind::kButton,    Kind::kCheck,  Kind::kEdit,
                              Kind::kLable,   Kind::kList,      Kind::kSlider, Kind::kSliderBar,
                              Kind::kStatic,  Kind::kCombo,     Kind::kCalendar, Kind::kDatePicker,
                              Kind::kFreeBox};

// The texts, made once: null is chosen apart.
const std::u16string& Text(std::uint32_t pick) {
  // Static, so the pointers text() gives out outlast any call and need no scratch block. The sixth
  // literal is cut in two because the b after \xDC00 is a hex digit and would be read as part of
  // the escape. Adding or moving an entry changes which text a saved input picks.
  static const std::u16string kTexts[] = {
      u"",
      u"OK",
      u"\u7269\u6D41\u8F6F\u4EF6 V3.1",                        // 物流软件 V3.1
      u"\U00020000\U0001F600\U0001F69A",                       // surrogate pairs
      u"\xD800",                                                // a lone high surrogate
      u"a\xDC00" u"b\xD83D",                                    // lone low, then a cut pair
      u"line one\r\nline two\ttab &x",
      u"0123456789",
      Repeat(u"\u5B8B\u4F53xy", 300),
      Repeat(u"W\U0001F600\u7269", 10000),  // 10,000 units, ends in the middle of a pair
      Repeat(u"m", 10000),
      std::u16string(40, u' '),
  };
  // The remainder keeps any byte in range: 20 % 12 is 8, the text repeated 300 times.
  return kTexts[pick % (sizeof(kTexts) / sizeof(kTexts[0]))];
}

// Shared by coord(), length(), index(), number() and fontSize(), so a value added here reaches all
// five and shifts what existing inputs pick.
const int kBoundaries[] = {0, 1, -1, 2, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, 32767,
                           32768, -32768, 65535, 65536, 1 << 24, -(1 << 24), 100000, 5000,
                           5001, 0x7FFF0000, -100000};

}  // namespace

// The thresholds cascade. When the pool answers 0, the same first byte passes the later tests too:
// how = 100 with no live object of the kind tries another kind, then one that went, and ends in
// kNothing. Only 250 and above reach the window handle. Each failed try has used input of its own.
HGUI Arguments::handle(Kind kind) {
  const std::uint8_t how = in_.byte();
  if (how < 160) {
    if (const HGUI h = pool_.live(kind, in_.byte())) return h;
  }
  if (how < 200) {  // another kind
    const Kind other = static_cast<Kind>(in_.below(kKindCount));
    if (const HGUI h = pool_.live(other, in_.byte())) return h;
  }
  if (how < 220) {
    if (const HGUI h = pool_.gone(in_.byte())) return h;
  }
  static const HGUI kNothing[] = {0, 5000, 5001, 0xFFFFFFFFu, 4999, 0x10000, 0x80000000u};
  if (how < 250) return kNothing[in_.below(sizeof(kNothing) / sizeof(kNothing[0]))];
  return static_cast<HGUI>(hwnd());  // a platform window handle where a handle is wanted
}

HGUI Arguments::holder() {
  return handle(kHolderKinds[in_.below(sizeof(kHolderKinds) / sizeof(kHolderKinds[0]))]);
}

HGUI Arguments::element() {
  return handle(kElementKinds[in_.below(sizeof(kElementKinds) / sizeof(kElementKinds[0]))]);
}

HGUI Arguments::any() { return handle(static_cast<Kind>(in_.below(kKindCount))); }

// About 70 in 100 ask the pool for a window or popup and translate it; a 0 from _GetHWND falls to
// the last line, which makes up a small number or any word.
KHWND Arguments::hwnd() {
  if (in_.chance(70)) {
    const HGUI w = pool_.live(in_.chance(80) ? Kind::kWindow : Kind::kPopup, in_.byte());
    if (const KHWND h = _GetHWND(w)) return h;
  }
  return static_cast<KHWND>(in_.chance(50) ? in_.below(64) : in_.word());
}

int Arguments::coord() {
  const std::uint8_t how = in_.byte();
  // The range has 641 values, more than a byte can index, so below() reads four bytes here: a word
  // of 1000 gives 1000 % 641 = 359, and -40 + 359 = 319.
  if (how < 200) return in_.between(-40, 600);
  return kBoundaries[in_.below(sizeof(kBoundaries) / sizeof(kBoundaries[0]))];
}

int Arguments::length() {
  const std::uint8_t how = in_.byte();
  if (how < 200) return in_.between(0, 320);
  // Fifteen of the 256 first bytes give a plain negative size, -1 to -400, apart from the extremes
  // in kBoundaries.
  if (how < 215) return -in_.between(1, 400);
  return kBoundaries[in_.below(sizeof(kBoundaries) / sizeof(kBoundaries[0]))];
}

int Arguments::index() {
  const std::uint8_t how = in_.byte();
  // Fifteen values, so one byte is enough: 17 % 15 = 2 gives index 0. An input that has run out
  // gives -2.
  if (how < 220) return in_.between(-2, 12);
  return kBoundaries[in_.below(sizeof(kBoundaries) / sizeof(kBoundaries[0]))];
}

int Arguments::number() {
  const std::uint8_t how = in_.byte();
  if (how < 100) return in_.between(-4, 300);
  if (how < 200) return kBoundaries[in_.below(sizeof(kBoundaries) / sizeof(kBoundaries[0]))];
  return static_cast<int>(in_.word());
}

int Arguments::fontSize() {
  const std::uint8_t how = in_.byte();
  if (how < 220) return in_.between(0, 40);
  return kBoundaries[in_.below(sizeof(kBoundaries) / sizeof(kBoundaries[0]))];
}

unsigned Arguments::flags() {
  const std::uint8_t how = in_.byte();
  if (how < 128) return in_.byte();
  // Exactly one bit set, so that high flags are also met alone and not just inside a random word.
  if (how < 200) return 1u << in_.below(32);
  return in_.word();
}

KCOLOR Arguments::color() {
  static const KCOLOR kColors[] = {0xFF000000, 0xFFFFFFFF, 0x80FF0000, 0x00000000, 0xFF2080C0};
  // The 5 must follow the length of kColors.
  return in_.chance(80) ? kColors[in_.below(5)] : in_.word();
}

float Arguments::real() {
  static const float kReals[] = {0.0f, 1.0f, -1.0f, 45.0f, 90.0f, 180.0f, 359.5f, 1e6f,
                                 -1e9f, 1e30f, 0.5f, 3.0e38f};
  if (in_.chance(90)) return kReals[in_.below(sizeof(kReals) / sizeof(kReals[0]))];
  const std::uint32_t bits = in_.word();  // any float, NaN and infinities included
  float f;
  static_assert(sizeof f == sizeof bits);
  // Copies the bits, since reading the word through a float pointer would break the aliasing
  // rules. 0x7F800000 becomes infinity, for one.
  __builtin_memcpy(&f, &bits, sizeof f);
  return f;
}

const KCHAR* Arguments::text() {
  if (in_.chance(8)) return nullptr;
  return reinterpret_cast<const KCHAR*>(Text(in_.byte()).c_str());
}

const KCHAR* Arguments::face() {
  static const std::u16string kFaces[] = {u"\u5B8B\u4F53", u"", u"No Such Face",
                                          u"WenQuanYi Zen Hei", Repeat(u"F", 40)};
  if (in_.chance(10)) return nullptr;
  // A tenth of the remaining draws take any text as a face name, which can again be null.
  if (in_.chance(10)) return text();
  return reinterpret_cast<const KCHAR*>(kFaces[in_.below(5)].c_str());
}

const KCHAR* Arguments::path() {
  if (in_.chance(10)) return text();
  if (in_.chance(5)) return nullptr;
  const std::vector<std::u16string>& paths = FuzzPaths();
  // The list must not be empty: below(0) answers 0, and paths[0] would then be out of range. The
  // pointer leads into the list's own string.
  return reinterpret_cast<const KCHAR*>(paths[in_.below(paths.size())].c_str());
}

const KCHAR* Arguments::writePath() {
  if (in_.chance(5)) return nullptr;
  const std::vector<std::u16string>& paths = FuzzPaths();
  // Counts the entries from kFirstWritablePath on, of which there must be at least one. With 10
  // paths and a first writable of 7, below(3) picks 7, 8 or 9. Free text is not offered as in
  // path(), so the toolkit is told to write to listed places alone.
  const auto writable = static_cast<std::uint32_t>(paths.size() - kFirstWritablePath);
  return reinterpret_cast<const KCHAR*>(paths[kFirstWritablePath + in_.below(writable)].c_str());
}

KRECT* Arguments::rect() {
  if (in_.chance(6)) return nullptr;
  KRECT* r = scratch<KRECT>(1);
  r->left = coord();
  r->top = coord();
  if (in_.chance(80)) {  // mostly a plain rectangle
    // In 64 bits, held to int: a far corner stays at the far end.
    const auto Offset = [](int from, int by) {
      // For example left = INT_MAX with by = 300 stays INT_MAX, where a sum in int would overflow.
      // Offsets from -4 also give empty and inverted rectangles.
      return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{from} + by, INT_MIN, INT_MAX));
    };
    r->right = Offset(r->left, in_.between(-4, 300));
    r->bottom = Offset(r->top, in_.between(-4, 300));
  } else {
    r->right = coord();
    r->bottom = coord();
  }
  return r;
}

KPOINT* Arguments::point() {
  if (in_.chance(5)) return nullptr;
  KPOINT* p = scratch<KPOINT>(1);
  p->x = coord();
  p->y = coord();
  return p;
}

KCHAR* Arguments::textBuffer(int& count) {
  // The count is settled before null is chosen, so a null buffer can come with a positive count.
  // The 0 to -3 branch is what an exhausted input takes.
  count = in_.chance(85) ? in_.between(0, 400) : in_.between(-3, 0);
  if (in_.chance(6)) return nullptr;
  // A negative count must not reach the cast, where it would become a huge size. For 0 or less,
  // scratch() still returns a non-null block of one byte.
  return scratch<KCHAR>(count > 0 ? static_cast<std::size_t>(count) : 0);
}

int* Arguments::intBuffer(int& count) {
  count = in_.chance(85) ? in_.between(0, 40) : in_.between(-3, 0);
  if (in_.chance(6)) return nullptr;
  return scratch<int>(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void* Arguments::bytes(unsigned& count) {
  count = in_.below(257);
  if (in_.chance(6)) return nullptr;
  // Rounded up to whole 32-bit words, so that a callee working in words may finish the last one: 5
  // bytes get 2 words, 8 bytes.
  return scratch<std::uint32_t>((count + 3) / 4);
}

unsigned Arguments::message() {
  static const unsigned kMessages[] = {
      WM_CREATE, WM_DESTROY, WM_MOVE, WM_SIZE, WM_SETFOCUS, WM_KILLFOCUS, WM_CLOSE,
      WM_SHOWWINDOW, WM_NOTIFY, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_COMMAND, WM_TIMER,
      WM_INITMENUPOPUP, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
      WM_RBUTTONDOWN, WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MOUSEWHEEL, WM_MOUSEHOVER,
      WM_MOUSELEAVE, 0x0006 /* WM_ACTIVATE */, 0x000A /* WM_ENABLE */, 0x0112 /* WM_SYSCOMMAND */,
      0x0020 /* WM_SETCURSOR */, 0x0084 /* WM_NCHITTEST */, 0x0313, WM_APP_DRAW, WM_APP_CLICK,
      WM_APP_RCLICK, WM_APP_CARET, WM_APP_POPUP_CLOSED, WM_APP_SCROLL_END_V,
      WM_APP_SCROLL_END_H, WM_APP_SCROLL, WM_APP_DEFAULT, WM_APP_SET_LIMIT,
      WM_APP_COMBO_ADDED, WM_APP_COMBO_REMOVED, WM_APP_SLIDERBAR_POS, WM_APP_LIST_NEXT_PAGE,
      WM_APP_LIST_PREV_PAGE, WM_APP_EDIT_ENTER, WM_APP_LIST_GOTO_PAGE, WM_APP_EDIT_KILLFOCUS,
      WM_APP_EDIT_SETFOCUS, WM_APP_TRAY, 0x83EB, 0x83EC, 0x83ED, 0x83EE, 0x83EF, 0x83F0,
      0x83F1, 0x83F2};
  if (in_.chance(92)) return kMessages[in_.below(sizeof(kMessages) / sizeof(kMessages[0]))];
  // The rest is split between numbers below 0x400, the system's own range, and any word at all.
  return in_.chance(50) ? in_.below(0x400) : in_.word();
}

KWPARAM Arguments::wParam(unsigned message) {
  if (message == WM_APP_DRAW || message == WM_TIMER || message == WM_APP_TRAY)
    return in_.chance(70) ? any() : static_cast<KWPARAM>(number());
  const std::uint8_t how = in_.byte();
  if (how < 150) return static_cast<KWPARAM>(in_.below(64));
  // Going through unsigned keeps -1 as 0xFFFFFFFF, with no sign extension should KWPARAM be wider.
  if (how < 200) return static_cast<KWPARAM>(static_cast<unsigned>(number()));
  return static_cast<KWPARAM>(in_.word());
}

KLPARAM Arguments::lParam(unsigned message) {
  // A message that carries an address gets a valid one or null: what the toolkit cannot check,
  // a caller must not get wrong.
  if (message == WM_APP_DRAW) {
    if (in_.chance(20)) return 0;
    // The request lives in scratch and goes with release(), so the message must be handled before
    // the call returns.
    auto* request = scratch<KPAINTREQUEST>(1);
    request->reason = in_.chance(50) ? REDRAW_WHOLE : number();
    request->value = number();
    return reinterpret_cast<KLPARAM>(request);
  }
  const std::uint8_t how = in_.byte();
  if (how < 100) return static_cast<KLPARAM>(in_.below(64));
  if (how < 180) {  // a point
    // Both halves are cut to 16 bits first, or a negative x would fill the half of y with ones: x
    // = -40 and y = 10 pack to 0x000AFFD8.
    const std::uint32_t x = static_cast<std::uint16_t>(coord());
    const std::uint32_t y = static_cast<std::uint16_t>(coord());
    return static_cast<KLPARAM>(x | y << 16);
  }
  if (how < 220) return static_cast<KLPARAM>(any());
  return static_cast<KLPARAM>(number());
}

// An exhausted input gets null, as chance() then fails.
KCALLBACK Arguments::callback() { return in_.chance(75) ? &FuzzCallback : nullptr; }

KTIMERPROC Arguments::timerProc() { return in_.chance(50) ? &FuzzTimerProc : nullptr; }

}  // namespace kesto::tests
