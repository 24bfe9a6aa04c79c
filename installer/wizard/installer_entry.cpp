// The wizard's work: start the toolkit on the executable's own module, load the background
// picture, set the installer's theme, run the 500 x 410 dialog until it ends (the finish page's
// buttons, the close button or Esc), stop the toolkit. When the toolkit cannot start, every
// later call does nothing and the program ends at once, with nothing installed.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {
namespace {

HGUI backgroundPicture = 0;
WizardDefaults currentDefaults;

}  // namespace

HGUI InstallerBackgroundPicture() { return backgroundPicture; }
const WizardDefaults& CurrentWizardDefaults() { return currentDefaults; }

// The theme of the wizard and of its boxes.
void SetInstallerTheme() {
  _SetThemeColor(kThemeColor);
  _SetThemeFontColor(kThemeFontColor);
  _SetThemeFontSize(kThemeFontSize);
}

int RunInstaller(const WizardDefaults& defaults) {
  currentDefaults = defaults;
  ResetInstallStep();
  _Kesto(nullptr);
  backgroundPicture = _ImageResource(nullptr, KESTO_RESOURCE_ID(kBackgroundPictureId), K(u"PNG"));
  SetInstallerTheme();
  _DialogBox(kDialogWidth, kDialogHeight, 0, kDialogFlags, &InstallerDialogCallback, 0);
  _UnKesto();  // destroys the picture with everything else
  backgroundPicture = 0;
  return InstallCompleted() ? kExitInstalled : kExitNotInstalled;
}

}  // namespace installer
