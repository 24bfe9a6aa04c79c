/*
 * Supplies the wizard's system layer and directory browser: a pointer set from outside wins on
 * each call, otherwise a default object is built once and reused.
 */
#include "installer/wizard/wizard_services.h"

#include <memory>

#include "installer/system/setup_system.h"

namespace installer {
namespace {

InstallerSystem* chosenSystem = nullptr;
DirectoryBrowser* chosenBrowser = nullptr;

}  // namespace

InstallerSystem& WizardSystem() {
  if (chosenSystem) return *chosenSystem;
  // Built on the first call that finds no override, then kept until program exit.
  static const std::unique_ptr<InstallerSystem> own = MakeSetupSystem();
  return *own;
}

DirectoryBrowser& WizardBrowser() {
  if (chosenBrowser) return *chosenBrowser;
  static const std::unique_ptr<DirectoryBrowser> own = MakePlatformDirectoryBrowser();
  return *own;
}

void SetWizardSystem(InstallerSystem* system) { chosenSystem = system; }
void SetWizardBrowser(DirectoryBrowser* browser) { chosenBrowser = browser; }

}  // namespace installer
