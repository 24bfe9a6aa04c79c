// What the wizard works through besides the toolkit: the installer's system layer (files, the
// package, the shell), the directory browser and the setup program's host (one setup at a time,
// its path, the console, the input queue). The program uses the build's own, made on first use;
// a test hands in its own before it runs the program.
#pragma once

#include "installer/system/directory_browser.h"
#include "installer/system/installer_system.h"
#include "installer/system/setup_host.h"

namespace installer {

InstallerSystem& WizardSystem();
DirectoryBrowser& WizardBrowser();
SetupHost& WizardHost();

// Null gives back the build's own. The caller keeps what it hands in alive while it is set.
void SetWizardSystem(InstallerSystem* system);
void SetWizardBrowser(DirectoryBrowser* browser);
void SetWizardHost(SetupHost* host);

}  // namespace installer
