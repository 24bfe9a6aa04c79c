// The Edit's mouse: a left press places the caret at the nearest character boundary and starts
// the held-button timer; each tick while the button is held moves the selection's moving end to
// where the cursor now is (horizontally only), so dragging past either edge scrolls the text one
// character per boundary passed. Over the Edit the cursor is the I-beam.
#include "kesto/controls/edit/edit.h"
#include "kesto/core/input.h"
#include "kesto/core/object_timer.h"

namespace kesto {

namespace {

constexpr unsigned kSelectTickMs = 20;

}  // namespace

void EditSetIBeam() { platform::windowing().setCursor(platform::kCursorIBeam); }

int EditOnPress(HGUI self, EditRecord* edit, KLPARAM point) {
  EditSetIBeam();
  edit->pressPos = static_cast<std::int32_t>(point);
  EditPlaceCaret(edit, PointX(point));
  edit->selStartX = edit->selEndX = edit->caretX;
  edit->selStart = edit->selEnd = edit->caretIndex;
  edit->selecting = 0;
  edit->pressCursor = platform::windowing().cursorPos();
  StartObjectTimer(self, kSelectTickMs, kTickEditSelect, kEditRedrawWhole);
  edit->caretOn = 0;
  EditRedraw(self, kEditRedrawCaret);
  return 1;
}

int EditOnSelectTick(HGUI self, EditRecord* edit, KWPARAM held) {
  if (held) {
    const KPOINT cursor = platform::windowing().cursorPos();
    EditPlaceCaret(edit, PointX(edit->pressPos) + (cursor.x - edit->pressCursor.x));
    edit->selEndX = edit->caretX;
    edit->selEnd = edit->caretIndex;
    if (edit->selEnd != edit->selStart) edit->selecting = 1;
  } else if (edit->selEnd == edit->selStart) {
    edit->selecting = 0;
  }
  EditRedraw(self, kEditRedrawCaret);
  return 1;
}

}  // namespace kesto
