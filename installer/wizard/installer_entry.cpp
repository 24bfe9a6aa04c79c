// The program entry's work: start the toolkit on the executable's own module, load the
// background picture, set the installer's theme, run the 500 x 410 dialog until it ends (the
// finish page's buttons or the close button), stop the toolkit. When the toolkit cannot start,
// every later call does nothing and the program ends at once.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {
namespace {

HGUI backgroundPicture = 0;

}  // namespace

HGUI InstallerBackgroundPicture() { return backgroundPicture; }

int RunInstaller() {
  _Kesto(nullptr);
  backgroundPicture = _ImageResource(nullptr, KESTO_RESOURCE_ID(kBackgroundPictureId), K(u"PNG"));
  _SetThemeColor(kThemeColor);
  _SetThemeFontColor(kThemeFontColor);
  _SetThemeFontSize(kThemeFontSize);
  _DialogBox(kDialogWidth, kDialogHeight, 0, kDialogFlags, &InstallerDialogCallback, 0);
  _UnKesto();  // destroys the picture with everything else
  backgroundPicture = 0;
  return 0;
}

}  // namespace installer
