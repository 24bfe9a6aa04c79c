// The message box's look, with L the line height of the theme's font size:
//  - the whole box in the theme colour, opaque, and its caption (at most 250 characters) in the
//    theme's face, size and font colour at (7, 7, W - 50, L + 7);
//  - a light grey, partly transparent band from L + 17 to 40 pixels above the bottom;
//  - the icon at (18, L + 37), the text centred vertically in (10, L + 27, W - 10, B - 50), 40
//    pixels further right beside an icon, wrapping as GDI+ wraps;
//  - the buttons from the right: a white to light grey face with a grey frame, a dotted focus
//    mark 2 pixels inside the focused one, an orange ring 1 pixel inside the hovered one, whose
//    label moves 1 pixel right while it is pressed; labels in 11-point Song.
// The dialog's skin (close button, frame) is drawn over it by the paint pipeline.
#include "kesto/controls/message_box/message_box.h"

#include "kesto/controls/common/control_text.h"
#include "kesto/core/element_lookup.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/platform/rendering.h"

namespace kesto {

namespace {

constexpr int kCaptionCharacters = 250;
constexpr KCOLOR kBand = 0x5AE6E6E6, kFaceTop = 0xFFFFFFFF, kFaceBottom = 0xFFC8C8C8,
                 kPlaceFrame = 0xFF828282, kFocusMark = 0xFF010101, kHoverRing = 0xFFFCC247,
                 kLabelColor = 0xFF020202;
constexpr int kLabelPoints = 11;
constexpr int kVertical = 1;           // gradient from the top down
constexpr unsigned kMiddle = 0x08;     // _TextOutEx: centred vertically
constexpr int kIconLeft = 18, kIconTop = 37, kTextBesideIcon = 40;

void DrawIcon(HGUI draw, platform::IconHandle icon, int x, int y) {
  const DrawSurface* d = LookupDraw(draw);
  if (!d || !icon) return;
  platform::rendering().drawIcon(d->surface, x + d->offsetX, y + d->offsetY, icon);
}

void DrawPlace(HGUI draw, const MessageBoxRecord& box, int width, int bottom, int place) {
  KRECT r = MessageBoxPlaceRect(width, bottom, place);
  _GradientFill2(draw, &r, kFaceTop, kFaceBottom, kVertical);
  _FrameRect(draw, &r, kPlaceFrame);
  if (box.focusButton == place) {
    KRECT mark = r;
    _ShrinkRect(&mark, 2);
    _FrameFocus(draw, &mark, kFocusMark);
  }
  int labelLeft = r.left;
  if (box.hoverButton == place) {
    KRECT ring = r;
    _ShrinkRect(&ring, 1);
    _FrameRect(draw, &ring, kHoverRing);
    if (box.mouseState != kBoxHovering) labelLeft = ring.left;  // pressed: one pixel right
  }
  int indent = 0;
  if (const KCHAR* label = MessageBoxLabel(BoxType(box.flags), place, indent))
    _TextOut(draw, labelLeft + indent, bottom - 30, label, -1, kSongFace, kLabelPoints,
             kLabelColor, 0);
}

}  // namespace

void PaintMessageBox(HGUI dialog, const MessageBoxRecord& box, HGUI draw) {
  KRECT r{};
  if (!_GetRect(dialog, &r)) return;
  const Theme& theme = CurrentTheme();
  const int width = r.right, bottom = r.bottom, line = BoxLineHeight(theme.fontSize);
  _FillRect(draw, &r, theme.themeColor | 0xFF000000u);

  KCHAR caption[kCaptionCharacters + 1] = {};
  _GetText(dialog, caption, kCaptionCharacters + 1);
  const KRECT captionBox{7, 7, width - 50, line + 7};
  _TextOutEx(draw, &captionBox, caption, -1, 0, theme.fontFace, theme.fontSize, theme.fontColor,
             0);

  const KRECT band{0, line + 17, width, bottom - 40};
  _FillRect(draw, &band, kBand);

  int textLeft = 10;
  if (box.icon) {
    DrawIcon(draw, box.icon, kIconLeft, line + kIconTop);
    textLeft += kTextBesideIcon;
  }
  const KRECT textBox{textLeft, line + 27, width - 10, bottom - 50};
  _TextOutEx(draw, &textBox, TextChars(box.text), TextLength(box.text), kMiddle, theme.fontFace,
             theme.fontSize, theme.fontColor, 0);

  for (int place : {kPlaceRight, kPlaceMiddle, kPlaceLeft})
    if (MessageBoxPlaceDrawn(BoxType(box.flags), place)) DrawPlace(draw, box, width, bottom, place);
}

}  // namespace kesto
