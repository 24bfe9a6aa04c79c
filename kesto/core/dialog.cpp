// Modal dialogs: _DialogBox runs its own loop until the dialog is gone; _EndDialog ends it with a
// value. One result word serves every dialog: opening a dialog resets it.
#include <cstdlib>

#include "kesto/core/delivery.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/core/window.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {
int dialogResult = 0;
}

int KESTO_API DialogClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  switch (message) {
    case WM_CLOSE:
      _DestroyHGUI(self);  // ends the dialog with 0
      return 1;
    case WM_COMMAND:
      // The system menu's close item asks through WM_CLOSE: the application may keep it open.
      if (IsSystemClose(wParam)) DeliverMessage(self, WM_CLOSE, 0, 0);
      return 0;
    case WM_APP_DRAW:
      PaintWindowBackground(self, static_cast<HGUI>(wParam));
      return 1;
    default:
      return 0;
  }
}

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _DialogBox(int width, int height, HGUI owner, unsigned int flags,
                         KCALLBACK callback, KLPARAM param) {
  dialogResult = 0;
  if (!Toolkit().started) return 0;
  auto* record = static_cast<WindowRecord*>(std::calloc(1, sizeof(WindowRecord)));
  const HGUI dialog = CreateToolkitWindow(record, 0, 0, width, height, nullptr, owner, flags,
                                          &DialogClassCallback, callback, param, RES_DIALOG);
  if (!dialog) return 0;
  if (const KHWND ownerHwnd = _GetHWND(owner)) platform::windowing().enableWindow(ownerHwnd, false);
  RunMessageLoop(dialog, true);
  return dialogResult;
}

int KESTO_API _EndDialog(HGUI dialog, int value) {
  if (!Toolkit().started || !_IsDialog(dialog)) return 0;
  WindowRecord* record = LookupWindow(dialog);
  platform::Windowing& windowing = platform::windowing();
  const KHWND ownerHwnd = record->ownerHwnd;
  // Going away from here: a loop that the owner's callback starts on the dialog ends at once.
  record->closing = 1;
  if (ownerHwnd) windowing.enableWindow(ownerHwnd, true);
  // The owner's callback heard WM_ENABLE there: it may have destroyed the owner, and the dialog
  // with it, or ended the dialog itself.
  record = LookupWindow(dialog);
  if (record && record->resType == RES_DIALOG) DestroyToolkitWindow(record);
  if (ownerHwnd) windowing.setForegroundWindow(ownerHwnd);
  dialogResult = value;
  return 1;
}

}  // extern "C"
