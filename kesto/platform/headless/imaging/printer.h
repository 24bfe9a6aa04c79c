// What the headless imaging backend offers tests beyond the imaging contract: its printer, which
// writes each printed document as a PDF file into a folder, and a count of its icons.
#pragma once

#include <string>

#include "kesto/kesto.h"

namespace kesto::platform::headless {

// The one printer of the headless display. CreateDCW succeeds for this device name while a print
// folder is set; the document goes to <folder>/<document name>.pdf (letters, digits, spaces,
// '.', '-' and '_' kept, anything else '_'; "-2", "-3", ... added when the file exists), one A4
// page with the picture at its top-left corner at 96 pixels to the inch.
inline constexpr KCHAR kPrinterName[] = KTEXT("Kesto PDF");

// An empty folder takes the printer away (the start state).
void SetPrintFolder(const std::string& folder);
const std::string& PrintFolder();

// Icons made (createIcon, or icon pictures) and not destroyed yet.
int LiveIconCount();

}  // namespace kesto::platform::headless
