// Page 1: the installation directory (an edit with "D:\Program Files\" and a "..." browse
// button), the desktop and Quick Launch check boxes and the Install button. Its free area lets
// presses through to the dialog, which moves; its controls stay clickable.
//
// Messages: WM_CREATE makes the controls; WM_COMMAND from ID_BROWSE and ID_INSTALL runs the
// browser and the install (browse_step.cpp, install_step.cpp); WM_APP_DRAW paints the page.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {

void CreateInstallPage(HGUI page) {
  _SetMousePenet(page, 1);
  _Static(50, 263, K(kDirectoryCaption), page, -1, K(kTextFace), kTextSize, _GetThemeFontColor());
  const HGUI edit = _Edit(130, 260, 295, 18, page, ID_DIR_EDIT, 0);
  _SetText(edit, K(kDefaultDirectory));
  _Button(426, 260, 24, 18, K(kBrowseCaption), page, ID_BROWSE);
  _Check(50, 293, 150, 18, K(kDesktopCaption), page, ID_DESKTOP_LINK, 1);
  _Check(50, 315, 150, 18, K(kQuickLaunchCaption), page, ID_QUICKLAUNCH_LINK, 0);
  _Button(300, 365, 150, 25, K(kInstallCaption), page, ID_INSTALL);
}

int KESTO_API InstallPageCallback(HGUI page, unsigned message, KWPARAM wParam, KLPARAM) {
  switch (message) {
    case WM_CREATE:
      CreateInstallPage(page);
      return 0;
    case WM_COMMAND:
      if (wParam == static_cast<KWPARAM>(ID_BROWSE)) {
        BrowseForDirectory(page);
      } else if (wParam == static_cast<KWPARAM>(ID_INSTALL)) {
        InstallFromPage(page);
      }
      return 0;
    case WM_APP_DRAW:
      PaintPageBackground(page, static_cast<HGUI>(wParam), true);
      return 1;
    default:
      return 0;
  }
}

}  // namespace installer
