// The Edit's clipboard: Ctrl+C copies the selection (the masks in password mode), Ctrl+X copies
// it and deletes it, Ctrl+V replaces the selection by the clipboard's text up to the length
// limit. None of them asks the parent or tells it; the digits-only rule does not apply to a
// paste. The clipboard is the system's, shared with other programs.
#include <algorithm>
#include <unordered_map>

#include "kesto/controls/edit/edit.h"
#include "kesto/core/int_math.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

using platform::KString;

bool Copy(const EditRecord* edit) {
  const int length = static_cast<int>(edit->text->length);
  const int from = std::clamp<int>(std::min(edit->selStart, edit->selEnd), 0, length);
  const int to = std::clamp<int>(std::max(edit->selStart, edit->selEnd), 0, length);
  if (to <= from) return false;
  return platform::windowing().setClipboardText(KString(edit->text->chars + from, to - from));
}

// The part of `clip` that fits under the limit, in whole characters: a pair that does not fit
// whole is left out, and so is everything after the first character that does not fit.
std::size_t FittingUnits(const EditRecord* edit, const KString& clip) {
  const long room = static_cast<long>(edit->maxLength) - ContentLength(edit);
  std::size_t units = 0;
  while (units < clip.size()) {
    const bool pair = IsHighSurrogate(clip[units]) && units + 1 < clip.size() &&
                      IsLowSurrogate(clip[units + 1]);
    const std::size_t next = units + (pair ? 2 : 1);
    if (static_cast<long>(next) > room) break;
    units = next;
  }
  return units;
}

KString Contents(const WideString* s) {
  return s->chars ? KString(s->chars, s->length) : KString();
}

// Puts `run` into `s` at `index` in one assignment.
bool InsertRun(WideString* s, int index, const KString& run) {
  KString whole = Contents(s);
  whole.insert(static_cast<std::size_t>(index), run);
  return WideStringAssign(s, whole.c_str()) != 0;
}

// Moves the caret over the `units` units just inserted at it, scrolling as each insertion
// does when the caret lies past the visible width.
void AdvanceOverInserted(EditRecord* edit, int units) {
  std::unordered_map<KCHAR, int> widths;  // a long paste repeats its characters
  const int visible = EditVisibleWidth(edit);
  for (int end = edit->caretIndex + units; edit->caretIndex < end;) {
    const int n = std::min(UnitsAt(edit->text, edit->caretIndex), end - edit->caretIndex);
    int w;
    if (n == 1) {
      const KCHAR c = edit->text->chars[edit->caretIndex];
      auto found = widths.find(c);
      w = found != widths.end() ? found->second : (widths[c] = EditWidthAt(edit, edit->caretIndex, 1));
    } else {
      w = EditWidthAt(edit, edit->caretIndex, n);
    }
    edit->caretIndex += n;
    edit->caretX = AddSat(edit->caretX, w);
    if (SubSat(visible, 1) < edit->caretX) edit->element.scrollX = AddSat(edit->element.scrollX, w);
  }
}

// Inserts the accepted part of a pasted text at the caret: the characters themselves, or in
// password mode the characters into the real text and one mask each into the text shown.
void InsertPasted(EditRecord* edit, const KString& run) {
  if (run.empty()) return;
  if (!IsPassword(edit)) {
    if (InsertRun(edit->text, edit->caretIndex, run))
      AdvanceOverInserted(edit, static_cast<int>(run.size()));
    return;
  }
  std::size_t characters = 0;
  for (std::size_t i = 0; i < run.size(); ++characters)
    i += IsHighSurrogate(run[i]) && i + 1 < run.size() && IsLowSurrogate(run[i + 1]) ? 2 : 1;
  const KString real = Contents(edit->realText);
  if (!InsertRun(edit->realText, RealIndex(edit, edit->caretIndex), run)) return;
  if (!InsertRun(edit->text, edit->caretIndex,
                 KString(characters, static_cast<KCHAR>(edit->maskChar)))) {
    WideStringAssign(edit->realText, real.c_str());
    return;
  }
  AdvanceOverInserted(edit, static_cast<int>(characters));
}

}  // namespace

void EditCopy(EditRecord* edit) { Copy(edit); }

void EditCut(HGUI self, EditRecord* edit) {
  // What the clipboard did not take is not deleted: it would be lost.
  if (!Copy(edit) || (edit->style & kEditReadOnly)) return;
  EditDeleteSelection(edit);
  EditRedraw(self, kEditRedrawWhole);
}

void EditPaste(HGUI self, EditRecord* edit) {
  KString clip;
  if (!platform::windowing().clipboardText(clip)) return;  // cannot be opened, or no text
  // Reading another program's clipboard data can run code of ours (a window asked to render
  // it); the Edit may be gone.
  if (!StillEdit(self, edit)) return;
  EditDeleteSelection(edit);
  InsertPasted(edit, clip.substr(0, FittingUnits(edit, clip)));
  EditRedraw(self, kEditRedrawWhole);
}

}  // namespace kesto
