// setup.exe's program: what its command line asks for (command_line.h), and one setup at a
// time. Without arguments nothing of the command line is read: the wizard runs.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {

int RunSetup(std::u16string_view arguments) {
  SetupOptions options;
  if (!NoArguments(arguments)) options = ParseSetupArguments(arguments);
  if (options.unattended) return RunUnattended(options);
  if (options.help || !options.notUnderstood.empty()) {
    ShowUsage(options.notUnderstood);
    return options.notUnderstood.empty() ? kExitNotInstalled : kExitFailed;
  }
  if (!WizardHost().claimSingleInstance(kSingleInstanceName)) {
    WizardHost().bringToFront(kWindowTitle);
    return kExitNotInstalled;
  }
  WizardDefaults defaults;
  if (options.directory) defaults.directory = *options.directory;
  if (options.desktopLink) defaults.desktopLink = *options.desktopLink;
  if (options.quickLaunchLink) defaults.quickLaunchLink = *options.quickLaunchLink;
  return RunInstaller(defaults);
}

}  // namespace installer
