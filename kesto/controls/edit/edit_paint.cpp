// The Edit's painter: the white field, the text from x = 2 - scrollX, the selection highlight
// over it, the caret while the Edit has the focus and no mouse selection, and the grey frame.
// Only the reasons the Edit gives its repaints paint (the whole Edit, a typed character, a caret
// change); any other reason draws nothing.
#include <algorithm>

#include "kesto/controls/edit/edit.h"
#include "kesto/core/int_math.h"

namespace kesto {

namespace {

constexpr KCHAR kSquareIdeograph = 0x5713;  // its width stands for the line height
constexpr KCOLOR kSelectionColor = 0x645064C8;
constexpr KCOLOR kFrameColor = 0x828282;
constexpr KCOLOR kCaretBlinkColor = 0x020202;
constexpr unsigned kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

}  // namespace

int PaintEdit(HGUI self, EditRecord* edit, HGUI draw, const KPAINTREQUEST* request) {
  const int reason = request ? request->reason : kEditRedrawWhole;
  if (reason != kEditRedrawWhole && reason != kEditRedrawChar && reason != kEditRedrawCaret)
    return 0;
  KRECT r{};
  _GetRect(self, &r);
  const KCOLOR alpha = static_cast<KCOLOR>(edit->element.alpha & 0xFF) << 24;
  const bool framed = !(edit->style & kEditNoFrame);
  if (framed) _FillRect(draw, &r, alpha | 0xFFFFFF);

  // In 64 bits: the scroll offset and the text's widths may lie anywhere in the int range.
  const std::int64_t scroll = edit->element.scrollX;
  if (edit->text->chars && edit->text->length) {
    KRECT textRect = r;
    textRect.left = SaturateToInt(r.left + 2 - scroll);
    _DrawText(draw, &textRect, edit->text->chars, -1, kTextFormat);  // element font and colour
  }

  if (HasSelection(edit)) {
    const int h = _GetFontSize(reinterpret_cast<uintptr_t>(edit->element.font), kSquareIdeograph);
    const int top = SaturateToInt((std::int64_t{r.bottom} - h) >> 1);
    const KRECT band{SaturateToInt(std::min(edit->selStartX, edit->selEndX) - scroll + 2), top,
                     SaturateToInt(std::max(edit->selStartX, edit->selEndX) - scroll + 2),
                     AddSat(top, h)};
    _FillRect(draw, &band, kSelectionColor);
  }

  if (!edit->selecting && edit->element.focused && edit->caretOn) {
    const int x = SaturateToInt(edit->caretX - scroll + 1);
    const KRECT caret{x, 2, AddSat(x, edit->caretWidth), AddSat(2, edit->caretHeight)};
    _FillRect(draw, &caret, alpha | (reason == kEditRedrawCaret ? kCaretBlinkColor : 0));
  }

  if (framed) _FrameRect(draw, &r, alpha | kFrameColor);
  return 0;
}

}  // namespace kesto
