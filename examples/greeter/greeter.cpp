// The greeter's window (greeter.h).
#include "greeter.h"

#include <string>

namespace greeter {

namespace {

// The label's text after `count` greetings.
std::u16string Greeting(int count) {
  std::u16string number;
  for (int n = count; n > 0 || number.empty(); n /= 10)
    number.insert(number.begin(), static_cast<char16_t>(u'0' + n % 10));
  std::u16string text = u"Hello! Greeted ";
  text += number;
  text += count == 1 ? u" time" : u" times";
  return text;
}

// The window's callback: the button's click arrives as WM_COMMAND with the button's id.
int KESTO_API OnWindow(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM) {
  if (message != WM_COMMAND || (wParam & 0xFFFF) != kGreetButton) return 0;
  const int count = _GetUserData(self) + 1;
  _SetUserData(self, count);
  const std::u16string text = Greeting(count);
  _SetText(Label(self), reinterpret_cast<const KCHAR*>(text.c_str()));
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);  // the label's width has changed
  return 1;
}

}  // namespace

HGUI Open(int x, int y) {
  const HGUI window = _Window(x, y, kWidth, kHeight, KTEXT("Greeter"), 0,
                              STYLE_CLOSEBUTTON | STYLE_MOVABLE | STYLE_FRAME | STYLE_SHOW,
                              &OnWindow, 0);
  if (!window) return 0;
  _Static(20, 30, KTEXT("Kesto \x4F60\x597D"), window, kHeading, KTEXT("\x5B8B\x4F53"), 16,
          0xFF20406A);
  _Lable(20, 64, KTEXT("Nobody greeted yet"), window, kLabel, 12);
  _Button(20, 100, 90, 28, KTEXT("Greet"), window, kGreetButton);
  return window;
}

HGUI Label(HGUI window) { return _GetElement(window, kLabel); }

}  // namespace greeter
