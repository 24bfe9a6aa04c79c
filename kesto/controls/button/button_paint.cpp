// The push button's look. The face is a vertical gradient in a rounded rectangle of radius 3,
// white at the top to light grey at the bottom (turned upside down while pressed), the caption
// centred in 9-point Song, and the theme's border ring around it. Hovered, pressed and released
// buttons have an orange ring one pixel inside; a focused button a dotted frame inside the rings.
// A disabled button looks like an enabled one.
#include "kesto/controls/button/button.h"

#include "kesto/controls/common/control_text.h"
#include "kesto/core/element.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

constexpr int kCaptionPoints = 9;
constexpr unsigned kCentredOneLine = 0x1C;
constexpr KCOLOR kLight = 0xFFFFFF, kShade = 0xC8C8C8, kOrange = 0xFCC247,
                 kCaptionColor = 0x020202;

}  // namespace

void PaintButton(const ButtonRecord& button, HGUI draw) {
  const ElementRecord& e = button.element;
  const int reason = e.paintRequest.reason;
  const bool plain = reason == kButtonNormal || reason == kButtonLeft;
  const bool lit =
      reason == kButtonHovered || reason == kButtonReleased || reason == kButtonPressed;
  if (!plain && !lit) return;  // a look of no known reason draws nothing

  KRECT r{0, 0, ElementWidth(e), ElementHeight(e)};
  const KCOLOR top = ElementColor(e, reason == kButtonPressed ? kShade : kLight);
  const KCOLOR bottom = ElementColor(e, reason == kButtonPressed ? kLight : kShade);
  const KCOLOR border = CurrentTheme().borderColor;
  _GradientRound2(draw, &r, top, bottom, 3, 1);
  if (HasTextStorage(button.text))
    _TextOutEx(draw, &r, TextChars(button.text), TextLength(button.text), kCentredOneLine,
               kSongFace, kCaptionPoints, ElementColor(e, kCaptionColor), 0);
  _FrameRound(draw, &r, border, 3);
  if (plain) {
    if (!e.focused) return;
    _ShrinkRect(&r, 3);
    _FrameFocus(draw, &r, border);
    return;
  }
  _ShrinkRect(&r, 1);
  _FrameRound(draw, &r, ElementColor(e, kOrange), 3);
  if (!e.focused) return;
  _ShrinkRect(&r, 2);
  _FrameFocus(draw, &r, border);
}

}  // namespace kesto
