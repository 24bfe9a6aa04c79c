/*
 * Hands out three services through accessors that check a replaceable pointer on every call and
 * fall back to a lazily built object.
 */
#include "installer/wizard/wizard_services.h"

#include <memory>

#include "installer/system/setup_system.h"

namespace installer {
namespace {

InstallerSystem* chosenSystem = nullptr;
DirectoryBrowser* chosenBrowser = nullptr;
SetupHost* chosenHost = nullptr;

}  // namespace

InstallerSystem& WizardSystem() {
  if (chosenSystem) return *chosenSystem;
  // Built once and kept until exit: an override only hides it, so clearing that brings back this
  // same object.
  static const std::unique_ptr<InstallerSystem> own = MakeSetupSystem();
  return *own;
}

DirectoryBrowser& WizardBrowser() {
  if (chosenBrowser) return *chosenBrowser;
  static const std::unique_ptr<DirectoryBrowser> own = MakePlatformDirectoryBrowser();
  return *own;
}

SetupHost& WizardHost() {
  if (chosenHost) return *chosenHost;
  static const std::unique_ptr<SetupHost> own = MakeSetupHost();
  return *own;
}

// Affects later WizardSystem() calls only; references already obtained still name the previous
// object.
void SetWizardSystem(InstallerSystem* system) { chosenSystem = system; }
void SetWizardBrowser(DirectoryBrowser* browser) { chosenBrowser = browser; }
void SetWizardHost(SetupHost* host) { chosenHost = host; }

}  // namespace installer
