// setup.exe's program: what its command line asks for (command_line.h), and one setup at a
// time: a second one brings the first one's wizard to the front, or says that another setup runs
// when there is none to show. Without arguments nothing of the command line is read: the wizard
// runs.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {

int RunSetup(std::u16string_view arguments) {
  SetupOptions options;
  if (!NoArguments(arguments)) options = ParseSetupArguments(arguments);
  if (options.unattended) return RunUnattended(options);
  if (options.help || !options.notUnderstood.empty()) {
    ShowMessage(UsageText(options.notUnderstood), kUsageFlags);
    return options.notUnderstood.empty() ? kExitNotInstalled : kExitFailed;
  }
  if (!WizardHost().claimSingleInstance(kSingleInstanceName)) {
    // The other setup shows no wizard (it installs unattended, or is only starting): say so.
    if (!WizardHost().bringToFront(kWindowTitle)) {
      ShowMessage(kAnotherSetupText, kUsageFlags);
    }
    return kExitNotInstalled;
  }
  WizardDefaults defaults;
  if (options.directory) defaults.directory = *options.directory;
  if (options.desktopLink) defaults.desktopLink = *options.desktopLink;
  if (options.quickLaunchLink) defaults.quickLaunchLink = *options.quickLaunchLink;
  return RunInstaller(defaults);
}

}  // namespace installer
