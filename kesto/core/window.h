// Toolkit windows: the one creation routine of windows, dialogs and popups, their release, and
// the built-in callbacks of plain windows and dialogs.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// Registers `record` (zero-filled, from std::calloc, at least a WindowRecord) under a new handle,
// creates its platform window of class "_gf_" and delivers WM_CREATE with `param`. From the call
// on the record belongs to the window: on any failure (a full registry, no platform window, no
// memory, WM_CREATE answered nonzero, or a callback that destroyed the window during WM_CREATE)
// it is freed and 0 is returned; otherwise the window procedure frees it on WM_DESTROY.
HGUI CreateToolkitWindow(WindowRecord* record, int x, int y, int width, int height,
                         const KCHAR* title, HGUI owner, unsigned flags, KCALLBACK classCallback,
                         KCALLBACK userCallback, KLPARAM param, int resType);

// Starts the destruction of the window's platform window, unless it has already begun. The
// window counts as going away from here on.
void DestroyToolkitWindow(WindowRecord* window);

// Whether `window` no longer names a window of its kind (`dialogOnly`: a dialog; otherwise any
// window-like object) or is going away: its end has been asked for, its WM_DESTROY has begun,
// or the toolkit is stopping. A message loop on such a window ends at once.
bool WindowGoingAway(HGUI window, bool dialogOnly);

// The thread's messages, got, translated and dispatched, until WindowGoingAway(window,
// dialogOnly). A quit message does not end it.
void RunMessageLoop(HGUI window, bool dialogOnly);

// Releases what a window owns: its toolkit timers, paint list, elements, tray icons and icon.
void ReleaseWindowContents(WindowRecord* window);

// Fills the window's background for WM_APP_DRAW on the draw surface `draw`.
void PaintWindowBackground(HGUI window, HGUI draw);

int KESTO_API WindowClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);
int KESTO_API DialogClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);

// The close item of the system menu arrives as WM_COMMAND with this wParam.
inline bool IsSystemClose(KWPARAM wParam) { return static_cast<std::int32_t>(wParam) == -3; }

}  // namespace kesto
