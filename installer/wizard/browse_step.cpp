// The "..." button: the directory browser, titled "安装到", owned by the page's window. A chosen
// folder goes into the directory field as the platform gives it (without a trailing separator:
// the install adds one) and the page is repainted at once; a cancel changes nothing.
#include <string>

#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {

void BrowseForDirectory(HGUI page) {
  std::u16string path;
  if (!WizardBrowser().Browse(_GetHWND(page), kBrowseTitle, &path)) return;
  _SetText(_GetElement(page, ID_DIR_EDIT), K(path.c_str()));
  _Redraw(page, REDRAW_WHOLE, 0, nullptr, nullptr);
}

}  // namespace installer
