// The "..." button: the directory browser, titled "安装到", owned by the page's window and opened
// at the folder in the field when that folder exists. A chosen folder goes into the directory
// field as the platform gives it (without a trailing separator: the install adds one) and the
// page is repainted at once; a cancel changes nothing.
#include <string>

#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {

void BrowseForDirectory(HGUI page) {
  const HGUI field = _GetElement(page, ID_DIR_EDIT);
  KCHAR text[kDirectoryBuffer] = {};
  _GetText(field, text, kDirectoryBuffer);
  std::u16string path;
  if (!WizardBrowser().browse(_GetHWND(page), kBrowseTitle,
                              reinterpret_cast<const char16_t*>(text), &path)) {
    return;
  }
  _SetText(field, K(path.c_str()));
  _Redraw(page, REDRAW_WHOLE, 0, nullptr, nullptr);
}

}  // namespace installer
