// The input around an install. From the click on Install until the install's outcome shows,
// the wizard takes no input: its dialog is disabled, so that the system (and the test driver)
// drop the mouse and the keys aimed at it, and the host drops what was queued meanwhile; the
// Install button is drawn faded, and the wait cursor shows while the install runs. Page 2's
// buttons take no press within the double-click time of the click on Install (the second click
// of a double click), no click whose press they did not see, and no Enter held down from before.
#pragma once

#include "kesto/kesto.h"

namespace installer {

// At the click on Install (`page` is page 1).
void BeginBusy(HGUI page);
// Once the outcome is about to show: the dialog takes input again, the Install button looks as
// it did.
void EndBusy(HGUI page);
bool WizardBusy();
// Whether page 2's `button` takes `message` (with its lParam) now.
bool PageTwoTakes(HGUI button, unsigned message, KLPARAM lParam);
// A new wizard starts with nothing pending.
void ResetInputGuard();

}  // namespace installer
