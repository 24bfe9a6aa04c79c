// The application callback of the wizard's controls: it answers nonzero for what the control
// must not do, and 0 to let the control's own handling run.
//  - Page 1: Esc acts as the close button (WM_CLOSE to the dialog); Space toggles a focused check
//    box as a click does. A key held down (repeating) does neither again.
//  - Page 2: the buttons take only the presses input_guard.h allows.
#include "installer/wizard/input_guard.h"
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {
int KESTO_API WizardControlCallback(HGUI control, unsigned message, KWPARAM wParam,
                                    KLPARAM lParam) {
  const HGUI page = _GetParent(control);
  if (_GetId(page) == ID_PAGE_FINISH) return PageTwoTakes(control, message, lParam) ? 0 : 1;
  // Page 1's controls keep the focus on page 2, hidden: their keys do nothing there.
  if (message != WM_KEYDOWN || (lParam & kKeyWasDown) != 0 || !_IsShow(page)) return 0;
  if (wParam == static_cast<KWPARAM>(kVkEscape)) {
    _SendMessage(_GetParent(page), WM_CLOSE, 0, 0);  // the dialog, and this control, may go
    return 1;
  }
  const int id = _GetId(control);
  if (wParam == static_cast<KWPARAM>(kVkSpace) &&
      (id == ID_DESKTOP_LINK || id == ID_QUICKLAUNCH_LINK)) {
    _SendMessage(control, WM_APP_CLICK, 0, 0);
    return 1;
  }
  return 0;
}

}  // namespace installer
