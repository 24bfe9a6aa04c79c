#include "installer/wizard/input_guard.h"

#include "installer/system/setup_host.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {
namespace {

bool busy = false;
bool settled = true;  // the double-click time of the click on Install is over
HGUI armed = 0;       // the page-2 button that saw the press of the click to come

int KESTO_API Settle(HGUI, int, HGUI timer) {
  _KillTimer2(timer);
  settled = true;
  return 0;
}

}  // namespace

void BeginBusy(HGUI page) {
  busy = true;
  settled = false;
  armed = 0;
  const HGUI install = _GetElement(page, ID_INSTALL);
  _Enable(install, 0);
  _SetTransparent(install, 0, kBusyAlpha, 0);
  _Redraw(install, REDRAW_WHOLE, 0, nullptr, nullptr);
  _Enable(_GetParent(page), 0);
  _SetTimer(page, kSettleTimer, kDoubleClickTime, &Settle);
}

void EndBusy(HGUI page) {
  busy = false;
  ShowBusyCursor(false);
  const HGUI install = _GetElement(page, ID_INSTALL);
  _Enable(install, 1);
  _SetTransparent(install, 0, 255, 0);
  _Redraw(install, REDRAW_WHOLE, 0, nullptr, nullptr);
  _Enable(_GetParent(page), 1);
}

bool WizardBusy() { return busy; }

bool PageTwoTakes(HGUI button, unsigned message, KLPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (!settled) return false;
      armed = button;
      return true;
    case WM_LBUTTONDBLCLK:
      return settled;
    case WM_APP_CLICK:
      if (armed != button) return false;
      armed = 0;
      return true;
    case WM_APP_DEFAULT:
      return settled && (lParam & kKeyWasDown) == 0;
    default:
      return true;
  }
}

void ResetInputGuard() {
  busy = false;
  settled = true;
  armed = 0;
}

}  // namespace installer
