// The dialog's callback: on WM_CREATE it makes the two pages, each covering the whole dialog;
// page 2 hides itself and shows page 1 when it is made. Every message answers 0, so the dialog's
// own handling (moving by the background, the close button) always runs.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {

int KESTO_API InstallerDialogCallback(HGUI dialog, unsigned message, KWPARAM, KLPARAM) {
  if (message == WM_CREATE) {
    _Element(0, 0, _GetWidth(dialog), _GetHeight(dialog), dialog, ID_PAGE_INSTALL,
             &InstallPageCallback, 0);
    _Element(0, 0, _GetWidth(dialog), _GetHeight(dialog), dialog, ID_PAGE_FINISH,
             &FinishPageCallback, 0);
  }
  return 0;
}

}  // namespace installer
