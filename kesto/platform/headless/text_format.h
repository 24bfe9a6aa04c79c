// DrawTextExW's formatting, worked out without drawing: the lines a text makes in a rectangle
// for a set of DT_* flags, where each one goes, and the prefix underline, as GDI lays them out.
//
// Flags followed: DT_LEFT, DT_CENTER, DT_RIGHT; DT_TOP, DT_VCENTER, DT_BOTTOM (the last two with
// DT_SINGLELINE only); DT_SINGLELINE; DT_WORDBREAK (at spaces; a word longer than the line stays
// whole unless DT_EDITCONTROL, which breaks it where it stops fitting); DT_EXPANDTABS (stops every
// eight average character widths; DT_TABSTOP's own tab size in the high byte is honoured);
// DT_NOCLIP; DT_EXTERNALLEADING; DT_CALCRECT; DT_NOPREFIX, DT_HIDEPREFIX, DT_PREFIXONLY (without
// DT_NOPREFIX "&x" draws x underlined and "&&" draws "&"); DT_END_ELLIPSIS. Fallbacks:
// DT_PATH_ELLIPSIS and DT_WORD_ELLIPSIS end the line with "..." as DT_END_ELLIPSIS does;
// DT_MODIFYSTRING is never followed (the caller's text is not written); DT_INTERNAL (the system
// font), DT_RTLREADING and DT_NOFULLWIDTHCHARBREAK are ignored; without DT_SINGLELINE a CR, LF
// or CR LF ends a line, with it they are left out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::platform::headless {

struct FormattedLine {
  std::u16string text;  // what is drawn (prefix marks and line ends removed, ellipsis added)
  int x = 0, top = 0;   // the pen origin's x and the line's top
  int width = 0;
  int underlineLeft = 0, underlineRight = 0;  // the prefix underline, x from left to right - 1
  bool underlined = false;
};

struct FormattedText {
  std::vector<FormattedLine> lines;
  int height = 0;    // DrawTextExW's answer
  int maxWidth = 0;  // the widest line
  KRECT calcRect{};  // the rectangle DT_CALCRECT gives
};

struct TextMeasure {
  int ascent = 0, descent = 0, externalLeading = 0, averageWidth = 0;
  // The width of characters without tabs.
  std::function<int(const char16_t* text, int length)> width;
};

FormattedText formatText(const KCHAR* text, int length, const KRECT& rect, unsigned format,
                         const TextMeasure& measure);

// The width of a line of the formatted text, tabs expanded when the format asks for it.
int lineWidth(const std::u16string& line, unsigned format, const TextMeasure& measure);

}  // namespace kesto::platform::headless
