// Page 1: the installation directory (an edit with "D:\Program Files\" and a "..." browse
// button), the desktop and Quick Launch check boxes and the Install button. Its free area lets
// presses through to the dialog, which moves; its controls stay clickable. The field has the
// keyboard focus when the page opens, and Enter presses Install (the default element).
//
// Messages: WM_CREATE makes the controls; WM_COMMAND from ID_BROWSE and ID_INSTALL runs the
// browser and the install (browse_step.cpp, install_step.cpp); kInstallOutcomeMessage shows the
// install's outcome; WM_APP_DRAW paints the page.
#include <cstddef>

#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {
namespace {

constexpr KWPARAM kVkRight = 0x27;

// The caret to the end of the field's text, so that what is typed first goes after it (setting
// the text put it at the start): a Right key for each character.
void CaretToEnd(HGUI edit, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) _SendMessage(edit, WM_KEYDOWN, kVkRight, 0);
}

}  // namespace

void CreateInstallPage(HGUI page) {
  const WizardDefaults& defaults = CurrentWizardDefaults();
  _SetMousePenet(page, 1);
  _Static(50, 263, K(kDirectoryCaption), page, -1, K(kTextFace), kTextSize, _GetThemeFontColor());
  const HGUI edit = _Edit(130, 260, 295, 18, page, ID_DIR_EDIT, 0);
  _SetText(edit, K(defaults.directory.c_str()));
  const HGUI browse = _Button(426, 260, 24, 18, K(kBrowseCaption), page, ID_BROWSE);
  const HGUI desktop = _Check(50, 293, 150, 18, K(kDesktopCaption), page, ID_DESKTOP_LINK,
                              defaults.desktopLink ? 1 : 0);
  const HGUI quickLaunch = _Check(50, 315, 150, 18, K(kQuickLaunchCaption), page,
                                  ID_QUICKLAUNCH_LINK, defaults.quickLaunchLink ? 1 : 0);
  const HGUI install = _Button(300, 365, 150, 25, K(kInstallCaption), page, ID_INSTALL);
  for (HGUI control : {edit, browse, desktop, quickLaunch, install}) {
    _RegisterCallback(control, &WizardControlCallback);
  }
  _SetDefault(install);
  _SetFocus(edit);
  CaretToEnd(edit, defaults.directory.size());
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
    case kInstallOutcomeMessage:
      ShowInstallOutcome(page);
      return 1;
    case WM_APP_DRAW:
      PaintPageBackground(page, static_cast<HGUI>(wParam), true);
      return 1;
    default:
      return 0;
  }
}

}  // namespace installer
