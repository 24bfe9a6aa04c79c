// The headless display's system icons: stand-ins for the five icons of the system (application,
// hand, question, exclamation, asterisk), drawn by code into 32 x 32 pixels once, on first use.
// Their handles are what loadSystemIcon answers and what drawIcon draws; like the system's own
// icons they are shared and live as long as the process.
#pragma once

#include <cstdint>

#include "kesto/platform/windowing.h"

namespace kesto::platform::headless {

inline constexpr int kSystemIconSize = 32;

// The icon of a system icon number (kIcon*), 0 for another number.
IconHandle SystemIcon(int id);
// The 32 x 32 pixels of a system icon, straight (not premultiplied) 0xAARRGGBB, rows top-down;
// nullptr when the handle is no system icon.
const std::uint32_t* SystemIconPixels(IconHandle icon);

}  // namespace kesto::platform::headless
