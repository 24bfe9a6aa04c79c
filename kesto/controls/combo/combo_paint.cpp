// The combo box's painters: the drop button by the look the latest redraw asked for (the edit
// paints itself), the drop-down's entries (only those that show, so that a hundred thousand
// cost what a hundred do) with the hovered one and its delete button, and the add row's plus
// button.
#include "kesto/controls/combo/combo.h"
#include "kesto/core/element.h"
#include "kesto/core/int_math.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

constexpr KCOLOR kWhite = 0xFFFFFFFFu, kGrey = 0xFFC8C8C8u, kFrameGrey = 0xFF828282u,
                 kAmber = 0xFFFCC247u, kBlack = 0xFF000000u;
constexpr KCOLOR kHoverTop = 0x64235AC8u, kHoverBottom = 0x32235AC8u;
constexpr KCOLOR kSignFrame = 0xFF9696C8u;
constexpr unsigned kOneLineMiddle = 0x18;
const KCHAR kSongFace[] = {0x5B8B, 0x4F53, 0};

KRECT Inset(const KRECT& r, int dx, int dy) {
  return KRECT{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
}

// A white bar framed in blue-grey: the strokes of the plus and minus signs.
void Stroke(HGUI draw, const KRECT& r) {
  _FillRect(draw, &r, kWhite);
  _FrameRect(draw, &r, kSignFrame);
}

void PaintDeleteButton(HGUI draw, const ComboRecord* c, const KRECT& d, bool hot) {
  if (hot) {
    _GradientRound2(draw, &d, 0xFFFAFAFFu, 0xFFB4B4FFu, 3, 1);
    _FrameRect(draw, &d, ElementColor(c->element, 0x9696FFu));
  } else {
    _GradientRound2(draw, &d, 0xFFFFFFFFu, 0xFFC8C8FFu, 3, 1);
    _FrameRect(draw, &d, ElementColor(c->element, 0xB4B4FFu));
  }
  Stroke(draw, Inset(d, 3, 8));
}

void PaintEntry(HGUI draw, const ComboRecord* c, const ComboDropDownRecord* d, int cw,
                std::int64_t i, int y) {
  const ComboItem* item = ComboItemAt(c, i);
  const int ih = c->itemHeight;
  KRECT text{4, y, cw, y + ih};
  if (c->style & kComboImages) {
    if (item->image && _IsImage(item->image))
      _DrawImageEx(draw, item->image, 2, y + 1, ih - 2, ih - 2);
    text.left += ih + 4;
  }
  _TextOutEx(draw, &text, item->text->chars, -1, kOneLineMiddle, kSongFace, 12, kBlack, 0);
  if (i != d->hotItem) return;
  const KRECT hot{2, y, cw - 2, y + ih};
  _GradientRound2(draw, &hot, kHoverTop, kHoverBottom, 3, 1);
  _FrameRound(draw, &hot, kFrameGrey, 3);
  if (c->style & kComboDeletable) {
    PaintDeleteButton(draw, c, KRECT{cw - ih - 11, y + 2, cw - 15, y + ih - 2}, d->deleteHot);
  }
}

}  // namespace

void PaintCombo(HGUI draw, const ComboRecord* c, const KPAINTREQUEST* request) {
  if (!request) return;
  KCOLOR top = kWhite, bottom = kGrey, frame = kAmber;
  switch (request->reason) {
    case REDRAW_WHOLE:
    case 675:
      frame = kFrameGrey;
      break;
    case 512:
    case 514:
      break;
    case 513:
      top = kGrey;
      bottom = kWhite;
      break;
    default:
      return;
  }
  // Far sizes (a negative height among them) saturate rather than wrap.
  const KRECT place{c->element.left, c->element.top, c->element.right, c->element.bottom};
  const int w = WidthOf(place), h = HeightOf(place);
  const KRECT button{SubSat(w, h), 0, w, h};
  _GradientFill2(draw, &button, top, bottom, 1);
  // A downward arrow 11 wide and 6 high in the button's middle.
  const int bx = AddSat(button.left, (std::int64_t{h} - 11) >> 1);
  const int by = SaturateToInt((std::int64_t{h} - 6) >> 1);
  KPOINT tip{AddSat(bx, 5), AddSat(by, 6)}, left{bx, by}, right{AddSat(bx, 11), by};
  _DrawTriangle(draw, &tip, &left, &right, ElementColor(c->element, 0x828282u));
  _FrameRect(draw, &button, frame);
}

void PaintComboDropDown(HGUI self, HGUI draw, const KPAINTREQUEST* request) {
  const ComboDropDownRecord* d = LookupComboDropDown(self);
  const ComboRecord* c = d ? LookupCombo(d->popup.owner) : nullptr;
  if (!c || !request || request->reason != REDRAW_WHOLE) return;
  const int cw = _GetWidth(self), ch = _GetHeight(self), ih = c->itemHeight;
  const KRECT client{0, 0, cw, ch};
  _FillRect(draw, &client, kWhite);
  if ((c->style & kComboImages) && (c->style & kComboImageBand)) {
    const KRECT band{0, 0, ih + 1, ch};
    _FillRect(draw, &band, kGrey);
  }
  // Entry i lies at scrollY + 2 + i * ih: from the first whose bottom is below the top to the
  // last whose top is above the bottom.
  const std::int64_t origin = std::int64_t{d->popup.window.scrollY} + 2;
  const std::int64_t count = ComboItemCount(c);
  std::int64_t first = origin < 0 ? (-origin) / ih : 0;
  for (std::int64_t i = first; i < count; ++i) {
    const std::int64_t y = origin + i * ih;
    if (y >= ch) break;
    PaintEntry(draw, c, d, cw, i, static_cast<int>(y));
  }
  _FrameRect(draw, &client, kFrameGrey);
}

int KESTO_API PaintComboAddButton(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  if (message != WM_APP_DRAW) return 0;
  const auto* request = reinterpret_cast<const KPAINTREQUEST*>(lParam);
  const HGUI draw = static_cast<HGUI>(wParam);
  const KRECT r{4, 2, _GetWidth(self), _GetHeight(self) - 2};
  switch (request ? request->reason : 0) {
    case REDRAW_WHOLE:
    case 513:
    case 675:
      _GradientRound2(draw, &r, 0xFFFFFFFFu, 0xFFC8C8FFu, 3, 1);
      _FrameRect(draw, &r, 0xFFB4B4FFu);
      break;
    case 512:
    case 514:
      _GradientRound2(draw, &r, 0xFFFAFAFFu, 0xFFB4B4FFu, 3, 1);
      _FrameRect(draw, &r, 0xFF9696FFu);
      break;
    default:
      return 1;
  }
  // The plus: a bar across, a bar down, and their crossing cleared of the frame lines.
  Stroke(draw, Inset(r, 3, 8));
  Stroke(draw, Inset(r, 8, 3));
  const KRECT crossing = Inset(r, 8, 9);
  _FillRect(draw, &crossing, kWhite);
  return 1;
}

}  // namespace kesto
