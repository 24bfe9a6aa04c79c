// The installer's wizard: the program entry, the dialog's callback and its two pages.
//
// The dialog (500 x 410) holds two plain elements covering it: page 1 (ID_PAGE_INSTALL) asks for
// the installation directory and the two shortcuts and runs the install; page 2 (ID_PAGE_FINISH,
// hidden until an install is done) reports success and can start the installed program. The
// install and the directory browser go through the services of wizard_services.h.
#pragma once

#include <string>
#include <string_view>

#include "installer/install_procedure.h"
#include "installer/wizard/command_line.h"
#include "kesto/kesto.h"

namespace installer {

// The program: with no arguments the wizard, as RunInstaller; otherwise the command line of
// command_line.h decides (the usage box, an unattended install, or the wizard preset by it).
// One setup runs at a time: a second one brings the first one's wizard to the front and ends.
// Returns the exit code (kExitInstalled, kExitNotInstalled, kExitFailed).
int RunSetup(std::u16string_view arguments);

// What page 1 starts with: the directory field and the two check boxes.
struct WizardDefaults {
  std::u16string directory = u"D:\\Program Files\\";
  bool desktopLink = true;
  bool quickLaunchLink = false;
};

// The wizard: starts the toolkit, loads the background picture, sets the theme, runs the
// dialog until it ends and stops the toolkit. Returns kExitInstalled after a completed install,
// kExitNotInstalled when the wizard was closed before one.
int RunInstaller(const WizardDefaults& defaults = WizardDefaults{});

// The install with no window at all (setup.exe /S): what it did goes to the log and to the
// console. Returns kExitInstalled or kExitFailed.
int RunUnattended(const SetupOptions& options);

// The usage of the command line, `notUnderstood` (when not empty) named first.
std::u16string UsageText(const std::u16string& notUnderstood);
// A message box of its own, with no wizard (the toolkit started and stopped around it).
void ShowMessage(const std::u16string& text, unsigned flags);

// The background picture loaded at start ("PNG" 103); 0 when it is not loaded.
HGUI InstallerBackgroundPicture();
// Page 1's defaults while the wizard runs.
const WizardDefaults& CurrentWizardDefaults();
// The installer's theme colours and font size (the wizard's and its boxes').
void SetInstallerTheme();

int KESTO_API InstallerDialogCallback(HGUI dialog, unsigned message, KWPARAM wParam,
                                      KLPARAM lParam);
int KESTO_API InstallPageCallback(HGUI page, unsigned message, KWPARAM wParam, KLPARAM lParam);
int KESTO_API FinishPageCallback(HGUI page, unsigned message, KWPARAM wParam, KLPARAM lParam);
// The application callback of every control of both pages: the keys of page 1 (Esc closes,
// Space toggles a check box) and the presses page 2's buttons take (input_guard.h).
int KESTO_API WizardControlCallback(HGUI control, unsigned message, KWPARAM wParam,
                                    KLPARAM lParam);

// The pages' parts, each in its own file.
void CreateInstallPage(HGUI page);
void CreateFinishPage(HGUI page);
// The common ground of both pages on the draw surface: the theme colour, on page 1 lightened
// as a whole, the lighter band between the strips, the picture and the title.
void PaintPageBackground(HGUI page, HGUI surface, bool lightened);
// ID_BROWSE: the chosen folder into the directory field.
void BrowseForDirectory(HGUI page);
// ID_INSTALL: the install with the field's text and the two check boxes, and its outcome.
void InstallFromPage(HGUI page);
// The outcome, once the input that came while the install ran is gone (install_step.cpp).
void ShowInstallOutcome(HGUI page);
// Whether an install of this run of the wizard completed; a new run starts with none.
bool InstallCompleted();
void ResetInstallStep();

}  // namespace installer
