// The client's 关于 dialog: a modal dialog over the main window with the program's icon, name and
// version, what it is for, and 确定 (the default button: Enter closes it too). Written against
// the toolkit's public header only.
#pragma once

#include "kesto/kesto.h"

namespace korvanta {

inline constexpr int kAboutWidth = 380, kAboutHeight = 210;

// Shows the dialog centred on `owner`, which it holds until it is closed.
void ShowAboutDialog(HGUI owner);

}  // namespace korvanta
