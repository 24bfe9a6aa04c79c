// DrawTextExW's formatting, worked out without drawing, as Wine's user32 does it: the lines a
// text makes in a rectangle for a set of DT_* flags, the pieces ExtTextOutW draws of each and
// where, and the prefix underline.
//
// Flags followed: DT_LEFT, DT_CENTER, DT_RIGHT; DT_TOP, DT_VCENTER, DT_BOTTOM (the last two with
// DT_SINGLELINE only); DT_SINGLELINE (CR and LF are then characters of the line); DT_WORDBREAK
// (at the soft breaks of line_breaks.h; a word longer than the line stays whole, unless
// DT_EDITCONTROL, which breaks it where it stops fitting); DT_EXPANDTABS (stops every eight
// average character widths; without DRAWTEXTPARAMS, DT_TABSTOP's tab size is not read and its
// high byte counts as other flags, as in DrawTextExW); DT_NOCLIP; DT_EXTERNALLEADING;
// DT_CALCRECT (implies DT_NOCLIP); DT_NOPREFIX ("&x" draws x underlined, "&&" draws "&", a last
// "&" stays; with the Chinese code page 0x1E marks a prefix too and 0x1F drops itself and the
// next character); DT_END_ELLIPSIS and DT_WORD_ELLIPSIS ("..." replaces what does not fit);
// DT_EDITCONTROL (a line partly below the rectangle is the last). Lines of 1024 characters and
// more are cut there. Fallbacks: DT_PATH_ELLIPSIS is DT_END_ELLIPSIS; DT_MODIFYSTRING is never
// followed (the caller's text is not written); DT_HIDEPREFIX and DT_PREFIXONLY are ignored, as
// Wine ignores them; DT_INTERNAL, DT_RTLREADING and DT_NOFULLWIDTHCHARBREAK are ignored.
#pragma once

#include <string>
#include <vector>

#include "kesto/kesto.h"
#include "kesto/platform/headless/text/text_measure.h"

namespace kesto::platform::headless {

// One ExtTextOutW call: the text at (x, line top), clipped to the rectangle unless DT_NOCLIP.
struct TextPiece {
  std::u16string text;
  int x = 0;
};

struct FormattedLine {
  std::vector<TextPiece> pieces;
  int top = 0;
  // The prefix underline: a line of the text colour from underlineLeft to underlineRight - 1
  // on the row underlineY; none when underlineRight <= underlineLeft.
  int underlineLeft = 0, underlineRight = 0, underlineY = 0;
};

struct FormattedText {
  std::vector<FormattedLine> lines;
  int height = 0;    // DrawTextExW's answer
  KRECT calcRect{};  // the rectangle DT_CALCRECT gives
  bool clip = true;  // ETO_CLIPPED to the rectangle
};

// `length` is -1 for a NUL-terminated text.
FormattedText FormatText(const char16_t* text, int length, const KRECT& rect, unsigned format,
                         const TextMeasure& measure);

}  // namespace kesto::platform::headless
