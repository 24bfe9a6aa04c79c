// Page 2: "安装成功!" and the run-now and finish buttons. It starts hidden (it hides itself and
// shows page 1 when it is made) and is shown by a completed install; there is no way back.
// Enter presses 完成; the buttons take only presses made on this page (input_guard.h).
//
// Messages: WM_CREATE makes the buttons; WM_COMMAND: ID_RUN starts the installed program and
// ends the dialog, ID_FINISH ends it, and every command answers 1; WM_APP_DRAW paints the page.
#include "installer/install_procedure.h"
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {

void CreateFinishPage(HGUI page) {
  _SetMousePenet(page, 1);
  _Show(page, 0);
  _Show(_GetElement(_GetParent(page), ID_PAGE_INSTALL), 1);
  for (HGUI button : {_Button(300, 365, 60, 25, K(kRunCaption), page, ID_RUN),
                      _Button(370, 365, 60, 25, K(kFinishCaption), page, ID_FINISH)}) {
    _RegisterCallback(button, &WizardControlCallback);
  }
}

int KESTO_API FinishPageCallback(HGUI page, unsigned message, KWPARAM wParam, KLPARAM) {
  switch (message) {
    case WM_CREATE:
      CreateFinishPage(page);
      return 0;
    case WM_COMMAND:
      if (wParam == static_cast<KWPARAM>(ID_RUN)) {
        RunInstalledProgram(WizardSystem());  // a program that does not start is not reported
        _EndDialog(_GetParent(page), 0);
      } else if (wParam == static_cast<KWPARAM>(ID_FINISH)) {
        _EndDialog(_GetParent(page), 0);
      }
      return 1;
    case WM_APP_DRAW: {
      const HGUI surface = static_cast<HGUI>(wParam);
      PaintPageBackground(page, surface, false);
      _TextOut(surface, 50, 260, K(kSuccess), -1, K(kTextFace), kTextSize, _GetThemeFontColor(),
               0);
      return 1;
    }
    default:
      return 0;
  }
}

}  // namespace installer
