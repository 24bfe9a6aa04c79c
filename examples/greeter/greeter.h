// The greeter: the "first window" of the toolkit's documentation (docs/api.md). A window with a
// heading, a label and a button; each click on the button greets once more and the label says
// how often. Written against the public header only.
#pragma once

#include "kesto/kesto.h"

namespace greeter {

inline constexpr int kWidth = 260, kHeight = 150;
inline constexpr int kGreetButton = 1, kLabel = 2, kHeading = 3;

// The window at (x, y) of the screen, shown; 0 when the toolkit is not started.
HGUI Open(int x, int y);
// The label whose text the button changes.
HGUI Label(HGUI window);

}  // namespace greeter
