// What the user reads when an install does not complete: the cause in plain Chinese, in the
// form of the empty-field box ("what is wrong  what to do!!"). The wizard's error box and the
// unattended install's log say the same.
#pragma once

#include <string>

#include "installer/install_procedure.h"

namespace installer {

std::u16string FailureText(const InstallReport& report);

}  // namespace installer
