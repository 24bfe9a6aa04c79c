// The check box's look, drawn only for a repaint of the whole box (reason 15): the white rounded
// box, the tick while checked, the box's frame (orange while hovered, else grey) and the caption
// beside the box in the theme's face and colour.
#include "kesto/controls/check/check.h"
#include "kesto/controls/check/check_tick.h"
#include "kesto/controls/common/control_text.h"
#include "kesto/core/element.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

constexpr int kTickX = 2, kTickY = 3;
constexpr KCOLOR kBoxColor = 0xFFFFFFFF, kHoveredFrame = 0xFCC247, kFrame = 0x828282;

}  // namespace

void PaintCheck(const CheckRecord& check, HGUI draw) {
  const ElementRecord& e = check.element;
  if (e.paintRequest.reason != REDRAW_WHOLE) return;
  const KRECT box{0, 0, check.boxSize, check.boxSize};
  _FillRound(draw, &box, kBoxColor, 3);
  if (e.checked) DrawTick(draw, kTickX, kTickY);
  _FrameRound(draw, &box, ElementColor(e, e.mouseState == 512 ? kHoveredFrame : kFrame), 3);
  if (!HasTextStorage(check.text)) return;
  const Theme& theme = CurrentTheme();
  const KRECT caption{check.boxSize, 1, ElementWidth(e), ElementHeight(e)};
  _TextOutEx(draw, &caption, TextChars(check.text), TextLength(check.text), 0, theme.fontFace,
             check.fontSize ? check.fontSize : theme.fontSize, theme.fontColor, 0);
}

}  // namespace kesto
