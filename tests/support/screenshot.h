// One check of what a window shows against a reference picture, for every test that looks at
// pixels, made by the testing kit's reference match (KestoTestMatchPicture): exact on the
// headless backend (which made the references), and under Wine at least 98 % of the pixels
// within 8 per channel (glyph and edge anti-aliasing differ a little).
//
// ExpectScreenshot(window, "draw/scenes/skin_idle") compares the window's client area with
// tests/draw/scenes/skin_idle.png. When the check fails, skin_idle_got.png (what was drawn) and
// skin_idle_err.png (red: beyond the tolerance, yellow: within it but not exact, faded: exact)
// are written beside the reference.
//
// Environment:
//   KESTO_RECORD_SCREENSHOTS=missing  records references that do not exist yet (headless only);
//   KESTO_RECORD_SCREENSHOTS=all      records every reference anew (headless only);
//   KESTO_SCREENSHOTS_GOT=<dir>       keeps every picture drawn as <dir>/<name's file>.png, to
//                                     compare the backends' pictures with each other.
#pragma once

#include <string>

#include "kesto/kesto.h"
#include "tests/support/driver.h"

namespace kesto::tests {

// "headless" or "win32".
const char* BackendName();
bool IsHeadless();

inline constexpr int kChannelTolerance = 8;
inline constexpr double kRequiredShare = 0.98;

// The reference path of a name (tests/<name>.png, through drive Z: under Wine).
std::string ReferencePath(const std::string& name);

// The check described above, as a gtest expectation. A scene known not to reach the share under
// Wine may name the share it does reach; the test says why beside it.
void ExpectScreenshot(HGUI window, const std::string& name, double requiredShare = kRequiredShare);
// The same for a picture made otherwise.
void ExpectPicture(const Picture& got, const std::string& name,
                   double requiredShare = kRequiredShare);

}  // namespace kesto::tests
