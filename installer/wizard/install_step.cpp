// The Install button: the directory field's text (at most 259 characters) and the two check
// boxes go to the install procedure. A refused directory shows the error message box and leaves
// page 1 as it was; a completed install hides page 1 and shows page 2. Anything else (no
// package, a folder that cannot be written, a package that did not install whole) leaves page 1
// as it was and shows nothing, so the user can correct the directory and press Install again.
#include <algorithm>
#include <string_view>

#include "installer/install_procedure.h"
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {

void InstallFromPage(HGUI page) {
  KCHAR text[kDirectoryBuffer] = {};
  _GetText(_GetElement(page, ID_DIR_EDIT), text, kDirectoryBuffer);
  const char16_t* begin = reinterpret_cast<const char16_t*>(text);
  const std::u16string_view directory(
      begin, static_cast<std::size_t>(std::find(begin, begin + kDirectoryBuffer, u'\0') - begin));
  const InstallResult result =
      InstallFromPackage(WizardSystem(), directory, _IsChecked(_GetElement(page, ID_DESKTOP_LINK)),
                         _IsChecked(_GetElement(page, ID_QUICKLAUNCH_LINK)));
  switch (result) {
    case INSTALL_BAD_DIRECTORY:
      _MessageBox(0, K(kBadDirectoryText), K(kMessageCaption), kBadDirectoryFlags);
      break;
    case INSTALL_DONE:
      _Show(page, 0);
      _Show(_GetElement(_GetParent(page), ID_PAGE_FINISH), 1);
      break;
    case INSTALL_NOTHING:
    case INSTALL_FAILED:
      break;
  }
}

}  // namespace installer
