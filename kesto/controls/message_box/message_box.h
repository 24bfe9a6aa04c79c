// The message box: the toolkit's stand-in for the system's MessageBoxW. It takes the same
// arguments and answers the same result codes, but it is a toolkit dialog (flags 933: centred on
// its owner or the screen, movable, a close button and a frame, shown at once) drawn in the
// theme's colours, with Chinese button labels, one of five system icons and a size worked out
// from its text. It runs modally inside _MessageBox and is no element kind.
//
// Its callback (the dialog's application callback) handles WM_CREATE, WM_CLOSE, WM_KEYDOWN,
// WM_KEYUP, WM_TIMER, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_APP_CLICK and WM_APP_DRAW;
// every other message answers 0 and goes on to the dialog's built-in callback (WM_DESTROY only
// tells the call that its dialog is gone). It sends nothing:
// the button pressed ends the dialog with its result code.
//
// Flags are the system's (MB_* in kesto.h): the button type (MB_TYPEMASK), the icon
// (MB_ICONMASK) and the default button (MB_DEFMASK).
#pragma once

#include <cstdint>

#include "kesto/core/records.h"

namespace kesto {

// One per _MessageBox call, living for the call.
struct MessageBoxRecord {
  WideString* text;          // a copy of the text; three blanks for none
  const KCHAR* caption;      // the caller's, not copied; null shows "Kesto"
  platform::IconHandle icon; // a shared system icon, or 0
  std::uint32_t flags;
  std::int32_t mouseState;   // 512 while the mouse merely hovers, 513 after a press on a place
  std::int32_t hoverButton;  // the place under the mouse: 0 none, 1 left, 2 middle, 3 right
  std::int32_t focusButton;  // the place Enter and Space act on, with the focus mark; 0 none
};

inline constexpr int kPlaceNone = 0, kPlaceLeft = 1, kPlaceMiddle = 2, kPlaceRight = 3;
inline constexpr int kNoResult = -1;
inline constexpr std::int32_t kBoxHovering = WM_MOUSEMOVE, kBoxPressed = WM_LBUTTONDOWN;

inline unsigned BoxType(std::uint32_t flags) { return flags & MB_TYPEMASK; }
inline bool BoxHasIconBits(std::uint32_t flags) { return (flags & MB_ICONMASK) != 0; }
// The types of three buttons (the others have one or two).
inline bool BoxHasThreeButtons(unsigned type) {
  return type == MB_ABORTRETRYIGNORE || type == MB_YESNOCANCEL || type == MB_CANCELTRYCONTINUE;
}

// The line height size / 3 + size of a font size; never above a million pixels, so that sums
// of it stay far from overflowing.
inline int BoxLineHeight(int fontSize) {
  const long long l = fontSize / 3 + static_cast<long long>(fontSize);
  return l < 1 ? 1 : l > 1000000 ? 1000000 : static_cast<int>(l);
}

// ---- Buttons (message_box_buttons.cpp) ----

// The place's rectangle in a dialog W wide and B high: 80 x 25 pixels from B - 35 to B - 10,
// right-aligned 20 pixels from the right edge with 10 pixels between places.
KRECT MessageBoxPlaceRect(int width, int bottom, int place);
// Whether the type draws the place: the right always, the middle for every type but 0, the left
// for types 2, 3 and 6.
bool MessageBoxPlaceDrawn(unsigned type, int place);
// The place's label and how far from the place's left edge it is drawn; null for none.
const KCHAR* MessageBoxLabel(unsigned type, int place, int& indent);
// The place whose rectangle holds the point (x low, y high 16 bits), drawn or not; 0 for none.
int MessageBoxHitButton(const KRECT& dialog, KLPARAM point);
// The result code of the place for the box's type; kNoResult for a place without one (every
// place of types 7 to 15, and place 0).
int MessageBoxResult(HGUI dialog, int place);
// Sets the starting focus from the type and the default-button bits.
void MessageBoxDefaultButton(HGUI dialog, std::uint32_t flags);
// Moves the focus one place left or right, wrapping among the places of the type.
void MessageBoxMoveFocus(HGUI dialog, bool leftward);

// ---- Size (message_box_size.cpp) ----

struct BoxSize {
  int width, height;
};
// The dialog's size for the text (null: none), the flags, the theme's font size and the screen's
// height.
BoxSize MessageBoxSize(const KCHAR* text, std::uint32_t flags, int fontSize, int screenHeight);

// ---- The open boxes (message_box.cpp) ----

// The record of the open box whose dialog is `dialog`, or nullptr.
MessageBoxRecord* FindMessageBox(HGUI dialog);
// Ends the box with the result code of the place, when it has one.
void EndMessageBox(HGUI dialog, int place);

// ---- Painting and input (message_box_paint.cpp, message_box_input.cpp) ----

void PaintMessageBox(HGUI dialog, const MessageBoxRecord& box, HGUI draw);
int OnMessageBoxMouse(HGUI dialog, MessageBoxRecord& box, unsigned message, KLPARAM lParam);
int OnMessageBoxKey(HGUI dialog, MessageBoxRecord& box, unsigned message, KWPARAM key);
int OnMessageBoxTimer(HGUI dialog, MessageBoxRecord& box, KWPARAM id);

int KESTO_API MessageBoxCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);

}  // namespace kesto
