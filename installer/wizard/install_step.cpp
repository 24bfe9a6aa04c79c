// The Install button: the directory field's text (at most 259 characters) and the two check
// boxes go to the install procedure, and its outcome shows: a completed install hides page 1
// and shows page 2; anything else shows a box owned by the wizard that names the cause, and
// leaves page 1 as it was, so the user can correct the directory and press Install again.
//
// The install runs in three steps, each on a timer of page 1 (input_guard.h has the rules):
//  1. the click: the wizard goes busy (its dialog takes no input, the button fades);
//  2. after the paint tick has shown that, the install, under the wait cursor;
//  3. on the next tick, which comes only after the input queued meanwhile has been taken (and
//     dropped), the outcome is posted to page 1 and shown from its callback.
#include <algorithm>
#include <string_view>

#include "installer/install_procedure.h"
#include "installer/system/setup_host.h"
#include "installer/wizard/failure_text.h"
#include "installer/wizard/input_guard.h"
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {
namespace {

// Longer than the 10 ms paint tick: the faded button is on screen before the install starts.
constexpr unsigned kStartDelay = 30;

InstallResult lastResult = INSTALL_NOTHING;
InstallReport lastReport;
bool completed = false;

int KESTO_API OutcomeDue(HGUI page, int, HGUI timer) {
  _KillTimer2(timer);
  _PostMessage(page, kInstallOutcomeMessage, 0, 0);
  return 0;
}

int KESTO_API StartInstall(HGUI page, int, HGUI timer) {
  _KillTimer2(timer);
  KCHAR text[kDirectoryBuffer] = {};
  _GetText(_GetElement(page, ID_DIR_EDIT), text, kDirectoryBuffer);
  const char16_t* begin = reinterpret_cast<const char16_t*>(text);
  const std::u16string_view directory(
      begin, static_cast<std::size_t>(std::find(begin, begin + kDirectoryBuffer, u'\0') - begin));
  ShowBusyCursor(true);
  lastResult =
      InstallFromPackage(WizardSystem(), directory, _IsChecked(_GetElement(page, ID_DESKTOP_LINK)),
                         _IsChecked(_GetElement(page, ID_QUICKLAUNCH_LINK)), &lastReport);
  WizardHost().discardQueuedInput();
  _SetTimer(page, kOutcomeTimer, 1, &OutcomeDue);
  return 0;
}

}  // namespace

void InstallFromPage(HGUI page) {
  if (WizardBusy()) return;
  BeginBusy(page);
  _SetTimer(page, kStartTimer, kStartDelay, &StartInstall);
}

void ShowInstallOutcome(HGUI page) {
  const HGUI dialog = _GetParent(page);
  EndBusy(page);
  _SetFocus(dialog);  // disabling it took the keyboard focus away
  if (lastResult == INSTALL_DONE) {
    completed = true;
    const HGUI finish = _GetElement(dialog, ID_PAGE_FINISH);
    _Show(page, 0);
    _Show(finish, 1);
    _SetDefault(_GetElement(finish, ID_FINISH));  // Enter on page 2 presses 完成
    return;
  }
  _MessageBox(dialog, K(FailureText(lastReport).c_str()), K(kMessageCaption), kBadDirectoryFlags);
  // A box closed by its close button leaves its owner disabled: the wizard takes input again.
  if (!_IsDialog(dialog)) return;
  _Enable(dialog, 1);
  _SetFocus(dialog);
  _SetFocus(_GetElement(page, ID_DIR_EDIT));
}

bool InstallCompleted() { return completed; }

void ResetInstallStep() {
  lastResult = INSTALL_NOTHING;
  lastReport = InstallReport{};
  completed = false;
  ResetInputGuard();
}

}  // namespace installer
