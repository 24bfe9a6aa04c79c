// Caption buttons and the window frame: what a window does for itself in place of a system
// caption and border. P is a client point.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// Caption button states: high 16 bits the button, low 16 bits hovered or pressed.
inline constexpr std::uint32_t kCaptionClose = 1, kCaptionMax = 2, kCaptionMin = 3;
inline constexpr std::uint32_t kCaptionHovered = 1, kCaptionPressed = 2;

// Window animation codes.
inline constexpr int kTickCaptionHeld = 0x83F3, kTickGlowClose = 0x83F4, kTickGlowMax = 0x83F5,
                     kTickGlowMin = 0x83F6, kTickGlowFade = 0x83F7;

// 1 when the move belongs to a caption button and goes no further.
int CaptionMouseMove(WindowRecord* window, HGUI self, int x, int y);
// 1 when the left press hit a caption button.
int CaptionLeftDown(WindowRecord* window, HGUI self, int x, int y);
// 1 when the left release hit a caption button (and carries it out after a press on it).
int CaptionLeftUp(WindowRecord* window, HGUI self, int x, int y);
// A mouse move on the background the callbacks left alone: drag the window, or resize cursors.
void FrameBackgroundMove(WindowRecord* window, int x, int y, KWPARAM keys);
// A left press on the background the callbacks left alone: resize from a border zone.
void FrameBackgroundPress(WindowRecord* window, int x, int y);
// The window's own animation timer.
void WindowAnimationTick(WindowRecord* window, HGUI self);

}  // namespace kesto
