// The dialog's callback: on WM_CREATE it names the dialog's window (the taskbar and Alt+Tab show
// the installer by that name) and makes the two pages, each covering the whole dialog; page 2
// hides itself and shows page 1 when it is made. Esc with no control focused acts on page 1 as
// the close button does. Every other message answers 0, so the dialog's own handling (moving by
// the background, the close button) always runs.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {

int KESTO_API InstallerDialogCallback(HGUI dialog, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message == WM_CREATE) {
    _SetText(dialog, K(kWindowTitle));
    _Element(0, 0, _GetWidth(dialog), _GetHeight(dialog), dialog, ID_PAGE_INSTALL,
             &InstallPageCallback, 0);
    _Element(0, 0, _GetWidth(dialog), _GetHeight(dialog), dialog, ID_PAGE_FINISH,
             &FinishPageCallback, 0);
  } else if (message == WM_KEYDOWN && wParam == static_cast<KWPARAM>(kVkEscape) &&
             _IsShow(_GetElement(dialog, ID_PAGE_INSTALL))) {
    _SendMessage(dialog, WM_CLOSE, 0, 0);
    return 1;
  }
  return 0;
}

}  // namespace installer
