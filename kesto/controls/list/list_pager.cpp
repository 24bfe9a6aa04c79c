// The List's pager strip along the bottom-left corner: the previous and next buttons that report
// page requests to the parent (the list never changes the page itself), the page box that opens
// the page edit over itself and reports the number typed there once the edit loses the focus, and
// the strip's painting.
//
// Its rectangles, with H the list's height: previous button {0, H - 17, 50, H}, next button
// {150, H - 17, 200, H}, page box {70, H - 15, 110, H}, and the two arrow pairs {25, H - 16, 40,
// H} and {175, H - 16, 190, H}, where a press only closes the page edit.
#include <algorithm>

#include "kesto/controls/list/list_input.h"
#include "kesto/core/delivery.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr std::uint32_t kFace = 0x646464, kBoxFill = 0xE6E6E6;
constexpr KCOLOR kStripTop = 0xFFF0F0F0, kHotFill = 0x1E030303, kNumberColor = 0xFF020202;
constexpr KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体
constexpr int kNumberSize = 10;
constexpr unsigned kShowNoSize = pf::kSwpShowWindow | pf::kSwpNoSize;

bool InPrevious(const ListRecord* l, ListPoint p) {
  const std::int64_t h = ListHeight(l);
  return InBox(p.x, p.y, 0, h - 17, 50, h);
}
bool InNext(const ListRecord* l, ListPoint p) {
  const std::int64_t h = ListHeight(l);
  return InBox(p.x, p.y, 150, h - 17, 200, h);
}
bool InPageBox(const ListRecord* l, ListPoint p) {
  const std::int64_t h = ListHeight(l);
  return InBox(p.x, p.y, 70, h - 15, 110, h);
}
bool InArrows(const ListRecord* l, ListPoint p) {
  const std::int64_t h = ListHeight(l);
  return InBox(p.x, p.y, 25, h - 16, 40, h) || InBox(p.x, p.y, 175, h - 16, 190, h);
}

// A number in decimal, with a leading text of at most one character (the pager's "/").
struct Decimal {
  KCHAR chars[16];
  explicit Decimal(std::int32_t value, KCHAR lead = 0) {
    KCHAR digits[12];
    int n = 0;
    std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
      digits[n++] = static_cast<KCHAR>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude);
    int out = 0;
    if (lead) chars[out++] = lead;
    if (value < 0) chars[out++] = static_cast<KCHAR>('-');
    while (n) chars[out++] = digits[--n];
    chars[out] = 0;
  }
};

// The number at the start of a text, as the C library's wide atoi reads it: blanks, a sign, then
// decimal digits; 0 when there are none. Held within the range of int.
int ReadNumber(const KCHAR* text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  bool negative = false;
  if (*text == '-' || *text == '+') negative = *text++ == '-';
  std::int64_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    if (value > std::int64_t{1} << 32) value = std::int64_t{1} << 32;
  }
  return SaturateToInt(negative ? -value : value);
}

void Triangle(HGUI draw, KPOINT a, KPOINT b, KPOINT c, KCOLOR color) {
  _DrawTriangle(draw, &a, &b, &c, color);
}

}  // namespace

int ListPagerMouseMove(HGUI self, ListRecord* l, ListPoint p) {
  if (InPageBox(l, p)) pf::windowing().setCursor(pf::kCursorIBeam);
  const int button = InPrevious(l, p) ? 1 : InNext(l, p) ? 2 : 0;
  if (!button) return -1;
  if (l->pagerHot != button) {
    l->pagerHot = button;
    RedrawList(self);
  }
  return 1;
}

int ListPagerLeftDown(HGUI self, ListRecord* l, ListPoint p) {
  if (InArrows(l, p)) {
    HideChild(l->pageEdit);
  } else if (InPageBox(l, p) && LookupElement(l->pageEdit)) {
    // The page edit opens over the box, showing the current page, and takes the focus. It is a
    // child, moved with the list's content, so the content offset is taken off its place.
    const HGUI edit = l->pageEdit;
    const int x = SaturateToInt(70 - std::int64_t{l->element.scrollX});
    const int y = SaturateToInt(ListHeight(l) - l->element.scrollY - 15);
    _SetText(edit, Decimal(l->currentPage).chars);
    if (!LookupList(self)) return 1;
    _SetPos(edit, 0, x, y, 0, 0, kShowNoSize);
    if (!LookupList(self)) return 1;
    _Show(edit, SW_SHOWNORMAL);
    if (!LookupList(self)) return 1;
    _SetFocus(edit);
  }
  return 1;
}

int ListPagerClick(HGUI self, ListRecord* l, ListPoint p) {
  if (InPageBox(l, p)) return 1;
  const HGUI edit = l->pageEdit;
  unsigned request = 0;
  if (InPrevious(l, p)) request = WM_APP_LIST_PREV_PAGE;
  if (InNext(l, p)) request = WM_APP_LIST_NEXT_PAGE;
  if (request) {
    DeliverMessage(l->element.parent, request, static_cast<KWPARAM>(l->currentPage), l->element.id);
    if (!LookupList(self)) return 1;
  }
  HideChild(edit);
  return 1;
}

int ListOnPageEditEnter(HGUI self, ListRecord*) {
  // Taking the focus from the page edit makes it report the page (WM_APP_EDIT_KILLFOCUS).
  _SetFocus(self);
  return 0;
}

int ListOnPageEditKillFocus(HGUI self, ListRecord* l) {
  const HGUI edit = l->pageEdit;
  HideChild(edit);
  if (!(l = LookupList(self))) return 0;
  KCHAR typed[10] = {};
  _GetText(edit, typed, 10);
  DeliverMessage(l->element.parent, WM_APP_LIST_GOTO_PAGE,
                 static_cast<KWPARAM>(static_cast<std::uint32_t>(ReadNumber(typed))),
                 l->element.id);
  return 0;
}

void PaintListPager(HGUI draw, const ListRecord* l, std::uint32_t alpha, KCOLOR theme) {
  // The strip's rows lie just above the bottom edge; an edge near the end of the int range is
  // moved in far enough for them (nothing of them shows there).
  const int w = SaturateToInt(ListWidth(l));
  const int h = std::clamp(SaturateToInt(ListHeight(l)), INT32_MIN + 32, INT32_MAX);
  const int y0 = h - 16;
  const KCOLOR face = alpha | kFace;
  const KRECT strip{0, y0, w, h};
  _GradientFill2(draw, &strip, kStripTop, theme | 0x90000000u, 1);

  if (l->pagerHot == 2) {
    const KRECT next{150, h - 17, 200, h};
    _FillRect(draw, &next, kHotFill);
  }
  Triangle(draw, {183, y0 + 8}, {178, y0 + 3}, {178, y0 + 13}, face);
  Triangle(draw, {177, y0 + 8}, {172, y0 + 3}, {172, y0 + 13}, face);
  if (l->pagerHot == 1) {
    const KRECT previous{0, h - 17, 50, h};
    _FillRect(draw, &previous, kHotFill);
  }
  Triangle(draw, {26, y0 + 8}, {31, y0 + 3}, {31, y0 + 13}, face);
  Triangle(draw, {20, y0 + 8}, {25, y0 + 3}, {25, y0 + 13}, face);

  const KRECT box{70, y0 + 1, 110, h - 1};
  _FillRect(draw, &box, alpha | kBoxFill);
  _FrameRect(draw, &box, face);
  _TextOut(draw, 110, y0 + 2, Decimal(l->pageCount, '/').chars, -1, kSong, kNumberSize,
           kNumberColor, 0);
  _TextOut(draw, 70, y0 + 2, Decimal(l->currentPage).chars, -1, kSong, kNumberSize, kNumberColor,
           0);
}

}  // namespace kesto
