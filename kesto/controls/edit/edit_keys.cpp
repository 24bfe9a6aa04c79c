// The Edit's keyboard: keys (Enter to the parent, Left and Right, Delete) and typed characters
// (insertion under the length limit and the digits-only and password rules, Backspace, and
// Ctrl+C, Ctrl+X and Ctrl+V), with the parent asked before a typed change (EN_UPDATE, which it
// may refuse) and told after it (EN_CHANGE). Any callback may destroy the Edit; nothing is
// touched after it is gone.
#include "kesto/controls/edit/edit.h"
#include "kesto/core/delivery.h"

namespace kesto {

namespace {

constexpr KWPARAM kCtrlC = 3, kCtrlV = 22, kCtrlX = 24;
constexpr KWPARAM kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27;

// The high unit of a surrogate pair typed as two WM_CHAR messages waits here for its low unit,
// so that the pair is asked for, inserted and counted as one character. There is one keyboard
// focus, so one waiting unit is enough.
struct PendingUnit {
  const EditRecord* edit = nullptr;
  KCHAR unit = 0;
} pending;

KWPARAM CommandParam(const EditRecord* edit, unsigned code) {
  return static_cast<KWPARAM>((static_cast<std::uint32_t>(edit->element.id) & 0xFFFF) |
                              (code << 16));
}

bool ReadOnly(const EditRecord* edit) { return (edit->style & kEditReadOnly) != 0; }

// Backspace and Delete once the parent agreed: the selection goes, or else one character, and
// the parent hears of it.
void DeleteAndTell(HGUI self, EditRecord* edit, void (*deleteOne)(EditRecord*), int reason) {
  if (HasSelection(edit))
    EditDeleteSelection(edit);
  else
    deleteOne(edit);
  TellChange(self, edit);
  if (StillEdit(self, edit)) EditRedraw(self, reason);
}

int OnBackspace(HGUI self, EditRecord* edit) {
  const bool refused = AskUpdate(self, edit);  // asked even when there is nothing to delete
  if (!StillEdit(self, edit)) return 1;
  if (refused)
    EditRedraw(self, kEditRedrawChar);
  else
    DeleteAndTell(self, edit, &EditBackspace, kEditRedrawChar);
  return 1;
}

// A character to insert: one unit or a whole pair. Runs the typing rules and redraws.
int TypeCharacter(HGUI self, EditRecord* edit, const KCHAR* chars, int units) {
  if (HasSelection(edit)) EditDeleteSelection(edit);  // before the checks, without asking
  const bool digit = units == 1 && chars[0] >= '0' && chars[0] <= '9';
  const bool accepted = ContentLength(edit) + units <= edit->maxLength &&
                        (!(edit->style & kEditDigits) || digit);
  if (accepted) {
    const bool refused = AskUpdate(self, edit);
    if (!StillEdit(self, edit)) return 1;
    if (!refused) {
      const KCHAR mask = static_cast<KCHAR>(edit->maskChar);
      const bool inserted = IsPassword(edit) ? EditInsertChar(edit, &mask, 1, chars, units)
                                             : EditInsertChar(edit, chars, units, chars, units);
      if (inserted) {
        TellChange(self, edit);
        if (!StillEdit(self, edit)) return 1;
      }
    }
  }
  EditRedraw(self, kEditRedrawChar);
  return 1;
}

int OnControlCharacter(HGUI self, EditRecord* edit, KWPARAM character) {
  switch (character) {
    case kCtrlC:
      EditCopy(edit);
      break;
    case kCtrlX:
      EditCut(self, edit);
      break;
    case kCtrlV:
      if (!ReadOnly(edit)) EditPaste(self, edit);
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace

void ForgetPendingUnit(const EditRecord* edit) {
  if (pending.edit == edit) pending = {};
}

bool AskUpdate(HGUI self, EditRecord* edit) {
  return DeliverMessage(edit->element.parent, WM_COMMAND, CommandParam(edit, EN_UPDATE),
                        static_cast<KLPARAM>(self)) != 0;
}

void TellChange(HGUI self, EditRecord* edit) {
  DeliverMessage(edit->element.parent, WM_COMMAND, CommandParam(edit, EN_CHANGE),
                 static_cast<KLPARAM>(self));
}

int EditOnKeyDown(HGUI self, EditRecord* edit, KWPARAM key) {
  switch (key) {
    case VK_RETURN:
      DeliverMessage(edit->element.parent, WM_APP_EDIT_ENTER, 0, edit->element.id);
      break;
    case VK_LEFT:
    case VK_RIGHT:
      // With a selection the arrows do nothing; Shift plays no part.
      if (HasSelection(edit)) break;
      if (key == VK_LEFT)
        EditCaretLeft(edit);
      else
        EditCaretRight(edit);
      edit->caretOn = 1;
      EditRedraw(self, kEditRedrawCaret);
      break;
    case VK_DELETE:
      if (ReadOnly(edit) || AskUpdate(self, edit) || !StillEdit(self, edit)) break;
      DeleteAndTell(self, edit, &EditDeleteAtCaret, kEditRedrawWhole);
      break;
    default:
      break;
  }
  return 0;  // lets the window move the focus on Tab
}

int EditOnChar(HGUI self, EditRecord* edit, KWPARAM character) {
  const PendingUnit waiting = pending;
  pending = {};
  if (platform::windowing().keyState(platform::kVkControl) < 0)
    return OnControlCharacter(self, edit, character);
  if (ReadOnly(edit)) return 0;
  if (character == kBackspace) return OnBackspace(self, edit);
  if (character == kTab || character == kEnter || character == kEscape) return 0;
  // One UTF-16 unit per message; nothing else can be stored (a NUL ends the text).
  if (character == 0 || character > 0xFFFF) return 0;
  const auto unit = static_cast<KCHAR>(character);
  if (IsHighSurrogate(unit)) {
    pending = {edit, unit};  // inserted with its low unit
    return 1;
  }
  if (IsLowSurrogate(unit)) {
    if (waiting.edit != edit) return 0;  // half a pair: refused
    const KCHAR pair[2] = {waiting.unit, unit};
    return TypeCharacter(self, edit, pair, 2);
  }
  return TypeCharacter(self, edit, &unit, 1);
}

}  // namespace kesto
