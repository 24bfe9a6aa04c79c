// The depot cards (depot_cards.h).
#include "depot_cards.h"

#include <array>
#include <map>

#include "waybills.h"

namespace korvanta {

namespace {

const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体
constexpr KCOLOR kTextColor = 0xFF1F3B57, kLightText = 0xFFFEFEFE;
constexpr int kTitleHeight = 24, kZoomStripHeight = 36, kRadius = 6;

const char16_t* const kDepots[kDepotCount] = {u"北京", u"上海", u"广州", u"深圳", u"杭州",
                                              u"成都", u"武汉", u"西安", u"南京", u"重庆"};
const KCOLOR kRoofs[kDepotCount] = {0xFFC0392B, 0xFF2E86C1, 0xFF27AE60, 0xFF8E44AD, 0xFFD35400,
                                    0xFF16A085, 0xFFB7950B, 0xFF7F8C8D, 0xFFCB4335, 0xFF1F618D};

// How the waybills bound for each depot stand, counted once.
struct DepotCounts {
  int bound[kDepotCount] = {};
  int open[kDepotCount] = {};
};

const DepotCounts& Counts() {
  static const DepotCounts counts = [] {
    DepotCounts c;
    for (int i = 0; i < kWaybillCount; ++i) {
      const Waybill w = MakeWaybill(i);
      for (int d = 0; d < kDepotCount; ++d) {
        if (w.cells[kDestination] != kDepots[d]) continue;
        ++c.bound[d];
        if (w.cells[kStatus] != DeliveredStatus()) ++c.open[d];
      }
    }
    return c;
  }();
  return counts;
}

const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }

std::u16string Decimal(int value) {
  std::u16string text;
  for (int n = value < 0 ? 0 : value; n > 0 || text.empty(); n /= 10)
    text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
  return text;
}

std::u16string DepotName(int depot) { return std::u16string(kDepots[depot]) + u"仓"; }

// A depot's picture: a house with a roof in its own colour.
HGUI DepotPicture(KCOLOR roof) {
  const HGUI image = _CreateImage(40, 34);
  KPOINT top{20, 1}, left{1, 15}, right{39, 15};
  _DrawTriangle(image, &top, &left, &right, roof);
  const KRECT body{5, 15, 35, 33};
  _FillRect(image, &body, 0xFFF2E6D0);
  _FrameRect(image, &body, 0xFF8A6A40);
  const KRECT door{16, 22, 24, 33};
  _FillRect(image, &door, 0xFF8A6A40);
  const KRECT window{8, 19, 13, 24};
  _FillRect(image, &window, 0xFF85C1E9);
  return image;
}

// A card: the depot's picture over its name and the count of its waybills. Hovered cards get an
// amber rim; the dragged one a shadow and a warmer face.
void PaintCard(HGUI draw, const KFREEBOXITEM& item) {
  const KRECT t = *item.rect;
  const int w = t.right - t.left, h = t.bottom - t.top;
  const bool dragged = item.state == FREEBOX_ITEM_DRAGGED;
  const bool hovered = item.state == FREEBOX_ITEM_HOVERED;
  if (dragged) {
    const KRECT shadow{t.left + 3, t.top + 3, t.right + 3, t.bottom + 3};
    _FillRound(draw, &shadow, 0x50000000, kRadius);
  }
  _FillRound(draw, &t, dragged ? 0xFFFFF4D6 : hovered ? 0xFFEAF2FF : 0xFFFFFFFF, kRadius);
  _FrameRound(draw, &t, dragged || hovered ? 0xFFFCC247 : 0xFF9FB3D9, kRadius);
  // The picture above 16 pixels of name and 12 of count.
  const int ph = h - 38, pw = ph * 40 / 34;
  if (item.image) _DrawImageEx(draw, item.image, t.left + (w - pw) / 2, t.top + 4, pw, ph);
  const KRECT name{t.left, t.bottom - 32, t.right, t.bottom - 16};
  _TextOutEx(draw, &name, item.text, -1, 0x04 | 0x08 | 0x10, kSong, 12, kTextColor, 0);
  const std::u16string count = Decimal(item.value1) + u" 单";
  const KRECT below{t.left, t.bottom - 15, t.right, t.bottom - 3};
  _TextOutEx(draw, &below, K(count), -1, 0x04 | 0x08 | 0x10, kSong, 9, 0xFF6B7A90, 0);
}

// The box's ground: a pale rounded field.
void PaintGround(HGUI draw, const KRECT& box) {
  _FillRound(draw, &box, 0xFFE8EEF8, kRadius);
  _FrameRound(draw, &box, 0xFF9FB3D9, kRadius);
}

void ShowDepot(HGUI panel, int depot) {
  const DepotCounts& c = Counts();
  const std::u16string text = DepotName(depot) + u"\n发往" + kDepots[depot] + u"的运单 " +
                              Decimal(c.bound[depot]) + u" 条，其中未签收 " +
                              Decimal(c.open[depot]) + u" 条。";
  _MessageBox(_GetHWINDOW(panel), K(text), K(DepotName(depot)), 0x40);
}

// Each panel's depot pictures. The cards hold them: a box that replaces another takes its holds
// before the old one lets go, and the last box's end frees them.
std::map<HGUI, std::array<HGUI, kDepotCount>>& Pictures() {
  static std::map<HGUI, std::array<HGUI, kDepotCount>> pictures;
  return pictures;
}

// A box of cards of the zoom's size at the panel's place for it, holding the depots in `order`.
HGUI MakeBox(HGUI panel, int zoom, const std::vector<int>& order) {
  const int width = _GetWidth(panel);
  const int height = _GetHeight(panel) - kTitleHeight - kZoomStripHeight;
  const HGUI box = _FreeBox(0, kTitleHeight, width, height, CardWidth(zoom), CardHeight(zoom),
                            panel, kDepotBox, FREEBOX_STYLE_BACKGROUND);
  std::array<HGUI, kDepotCount>& pictures = Pictures()[panel];
  for (int depot : order) {
    if (!pictures[depot]) pictures[depot] = DepotPicture(kRoofs[depot]);
    _AddToFreeBox(box, K(DepotName(depot)), pictures[depot], Counts().bound[depot], depot);
  }
  return box;
}

// The zoom changed: the cards are made again in the size it asks for, in the order they have.
void Zoom(HGUI panel, int zoom) {
  if (_GetUserData(panel) == zoom) return;
  _SetUserData(panel, zoom);
  const HGUI old = _GetElement(panel, kDepotBox);
  std::vector<int> order;
  for (KFREEBOXITEMREF item = _FirstFreeBoxItem(old); item; item = _NextFreeBoxItem(old))
    order.push_back(_GetFreeBoxItemIdEx(item));
  const HGUI box = MakeBox(panel, zoom, order);
  _DestroyHGUI(old);
  _Redraw(box, REDRAW_WHOLE, 0, nullptr, nullptr);
}

int KESTO_API OnPanel(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      Pictures().erase(self);  // the box, gone before its panel, let the pictures go
      return 0;
    case WM_APP_DRAW:
      return 1;  // the window's ground shows through
    case WM_APP_FREEBOX_DRAWITEM:
      PaintCard(reinterpret_cast<const KFREEBOXPAINT*>(wParam)->draw,
                *reinterpret_cast<const KFREEBOXITEM*>(lParam));
      return 1;
    case WM_APP_FREEBOX_DRAWBACK:
      PaintGround(reinterpret_cast<const KFREEBOXPAINT*>(wParam)->draw,
                  *reinterpret_cast<const KRECT*>(lParam));
      return 1;
    case WM_APP_FREEBOX_DBLCLK:
      if (wParam < kDepotCount) ShowDepot(self, static_cast<int>(wParam));
      return 1;
    case WM_APP_SLIDERBAR_POS:
      if (lParam == kZoomBar) Zoom(self, static_cast<int>(wParam));
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int CardWidth(int zoom) { return 64 + zoom * 40 / kZoomRange; }
int CardHeight(int zoom) { return CardWidth(zoom) * 7 / 8 + 14; }

HGUI AddDepotCards(HGUI window, int x, int y, int width, int height, int id) {
  const HGUI panel = _Element(x, y, width, height, window, id, &OnPanel, 0);
  if (!panel) return 0;
  _SetMousePenet(panel, 1);
  _SetUserData(panel, kZoomStart);
  _Static(0, 4, KTEXT("各地仓库 · 拖动排序"), panel, kDepotTitle, kSong, 12, kLightText);
  std::vector<int> order;
  for (int d = 0; d < kDepotCount; ++d) order.push_back(d);
  MakeBox(panel, kZoomStart, order);
  _Static(0, height - 28, KTEXT("卡片大小"), panel, kZoomLabel, kSong, 12, kLightText);
  const HGUI bar = _SliderBar(74, height - 26, width - 80, 15, panel, kZoomBar, 0);
  _SetSliderRange(bar, kZoomRange);
  _SetSliderBarPos(bar, kZoomStart);
  return panel;
}

std::vector<std::u16string> DepotOrder(HGUI panel) {
  std::vector<std::u16string> names;
  const HGUI box = _GetElement(panel, kDepotBox);
  for (KFREEBOXITEMREF item = _FirstFreeBoxItem(box); item; item = _NextFreeBoxItem(box)) {
    const int id = _GetFreeBoxItemIdEx(item);
    if (id >= 0 && id < kDepotCount) names.push_back(DepotName(id));
  }
  return names;
}

}  // namespace korvanta
