// The installer's wizard: the program entry, the dialog's callback and its two pages.
//
// The dialog (500 x 410) holds two plain elements covering it: page 1 (ID_PAGE_INSTALL) asks for
// the installation directory and the two shortcuts and runs the install; page 2 (ID_PAGE_FINISH,
// hidden until an install is done) reports success and can start the installed program. The
// install and the directory browser go through the services of wizard_services.h.
#pragma once

#include "kesto/kesto.h"

namespace installer {

// The program: starts the toolkit, loads the background picture, sets the theme, runs the
// dialog until it ends and stops the toolkit. Returns 0.
int RunInstaller();

// The background picture loaded at start ("PNG" 103); 0 when it is not loaded.
HGUI InstallerBackgroundPicture();

int KESTO_API InstallerDialogCallback(HGUI dialog, unsigned message, KWPARAM wParam,
                                      KLPARAM lParam);
int KESTO_API InstallPageCallback(HGUI page, unsigned message, KWPARAM wParam, KLPARAM lParam);
int KESTO_API FinishPageCallback(HGUI page, unsigned message, KWPARAM wParam, KLPARAM lParam);

// The pages' parts, each in its own file.
void CreateInstallPage(HGUI page);
void CreateFinishPage(HGUI page);
// The common ground of both pages on the draw surface: the theme colour, on page 1 lightened
// as a whole, the lighter band between the strips, the picture and the title.
void PaintPageBackground(HGUI page, HGUI surface, bool lightened);
// ID_BROWSE: the chosen folder into the directory field.
void BrowseForDirectory(HGUI page);
// ID_INSTALL: the install with the field's text and the two check boxes, and its outcome.
void InstallFromPage(HGUI page);

}  // namespace installer
