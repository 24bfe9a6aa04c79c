// The toolkit's pop-up windows: menus, the combo box's drop-down and the date picker's. One place
// opens them, places them, keeps the one that is open and closes it, so that every kind behaves
// alike:
//
//   - open:   OpenPopup with a zero-filled record that begins with PopupRecord. The pop-up goes
//             below its anchor (a rectangle or a point in screen coordinates), left edges
//             aligned; when its bottom edge would be at or below the work area's it goes above
//             the anchor, when its right edge would be at or beyond the work area's it ends at
//             the anchor's right edge; then it is kept on the work area (of the owner's
//             monitor), and a pop-up larger than the work area is cut to it. It is a top-level
//             window owned by its owner's window, shown, activated and focused.
//   - one:    at most one pop-up is open: opening one closes the one before.
//   - close:  a pop-up closes when it loses the keyboard focus (a click on any other window
//             moves the focus, so a click outside closes it and then goes where it was aimed),
//             on Esc, when its owner (a window or an element) or anything holding the owner is
//             destroyed, when another pop-up opens and when the toolkit stops. It never outlives
//             its owner. A kind's class callback closes it for its own reasons (a choice) with
//             ClosePopup, also from inside its own callbacks; the record goes with the window.
//
// The window procedure hands a pop-up's messages to PopupWindowMessage first; the element and
// window destruction tell PopupOwnerGoing; a window's WM_DESTROY tells PopupWindowGone.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

// The beginning of every pop-up record: the window, then the object it belongs to.
struct PopupRecord {
  WindowRecord window;
  HGUI owner;  // the window or element the pop-up belongs to (0: none)
};

struct PopupRequest {
  int resType = 0;  // RES_POPUPMENU, RES_COMBOLIST, RES_DATELIST, ...
  HGUI owner = 0;   // a window or element, a platform window, or 0
  KRECT anchor{};   // screen coordinates; a point is an empty rectangle
  int width = 0, height = 0;
  KCALLBACK classCallback = nullptr;
  bool topmost = false;  // shown above every window that is not topmost (menus)
};

// Opens a pop-up for `record` (zero-filled with calloc, of the kind's size, at least a
// PopupRecord); from the call on the record belongs to the pop-up and is freed with it, or at
// once on failure. Closes the pop-up that is open first. The owner is stored before the
// window's WM_CREATE. 0 when the toolkit is not started, the owner names nothing (also when
// closing the previous pop-up destroyed it), or the window cannot be made or went while it was
// shown.
HGUI OpenPopup(PopupRecord* record, const PopupRequest& request);

// Where a pop-up of width x height goes for `anchor` on `area` (see above), and its size, cut to
// the area.
KRECT PlacePopup(const KRECT& anchor, int width, int height, const KRECT& area);

// The pop-up open now, 0 when none is.
HGUI OpenPopupWindow();
// The record of a pop-up window the facility opened, nullptr for anything else.
PopupRecord* LookupPopup(HGUI h);
// Starts the destruction of a pop-up's window (if it is one and it is not going already).
void ClosePopup(HGUI popup);

// ---- What the core tells the facility ----

// A pop-up window's message before the window procedure handles it: Esc and the loss of the
// keyboard focus close it. Nonzero when it was handled (the window may be gone then).
int PopupWindowMessage(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);
// h (a window or element) is being destroyed: the pop-up it owns, or one owned by an element
// inside it, is closed first.
void PopupOwnerGoing(HGUI h);
// A window's WM_DESTROY has begun: if it is the open pop-up, none is open any more.
void PopupWindowGone(HGUI window);
// The toolkit stops: nothing is open.
void ForgetPopups();

}  // namespace kesto
