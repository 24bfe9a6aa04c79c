// A dialog that ends itself: its WM_CREATE posts it a message, and the handler of that message
// ends the dialog with 42. No input is needed; the program exits with 0 when _DialogBox returned
// the value.
#include "kesto/kesto.h"

namespace {

constexpr unsigned kFinish = 0x0401;
constexpr int kValue = 42;

int KESTO_API DialogCallback(HGUI self, unsigned int message, KWPARAM, KLPARAM) {
  if (message == WM_CREATE) {
    _PostMessage(self, kFinish, 0, 0);
  } else if (message == kFinish) {
    _EndDialog(self, kValue);
  }
  return 0;
}

}  // namespace

int main() {
  if (!_Kesto(nullptr)) return 1;
  const int value = _DialogBox(320, 200, 0, STYLE_CENTER | STYLE_CLOSEBUTTON | STYLE_SHOW,
                               &DialogCallback, 0);
  _UnKesto();
  return value == kValue ? 0 : 2;
}
