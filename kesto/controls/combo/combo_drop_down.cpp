// The combo box's drop-down (resource type 11): opened through the pop-up facility below the
// combo, built from the entries when it opens (a scroll bar when they do not fit, the add row
// with COMBO_EDITABLE), and its class callback: the entry under the mouse and its delete button,
// the wheel, the click that chooses or deletes, the plus button that adds.
//
// Handles: WM_CREATE (its children; 1 refuses the window when the scroll bar cannot be made),
// WM_MOUSEMOVE, WM_MOUSELEAVE, WM_MOUSEWHEEL, WM_APP_CLICK, WM_COMMAND (the plus button),
// WM_DESTROY and WM_APP_DRAW. The facility closes it on Esc and when it loses the focus.
// Sends: WM_COMMAND (a choice), WM_APP_COMBO_ADDED and WM_APP_COMBO_REMOVED to the combo's
// parent; WM_APP_POPUP_CLOSED to the combo when it goes.
#include <cstdlib>
#include <vector>

#include "kesto/controls/combo/combo.h"
#include "kesto/controls/edit/edit.h"
#include "kesto/controls/slider/slider.h"
#include "kesto/core/control_math.h"
#include "kesto/core/delivery.h"
#include "kesto/core/input.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

constexpr int kMoved = 512, kLeft = 675;  // the window's hover state (its backgroundPress)
constexpr int kWheelNotch = 120, kWheelStep = 2;

void Repaint(HGUI self) { _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr); }

int ClientWidth(HGUI self) { return _GetWidth(self); }

// The entry area's height: every entry and two pixels above and below.
std::int64_t ContentHeight(const ComboRecord* c) { return ComboItemCount(c) * c->itemHeight + 4; }

bool InDeleteButton(const ComboRecord* c, int cw, std::int64_t hot, int x, std::int64_t y) {
  if (hot < 0 || hot >= ComboItemCount(c)) return false;
  const KRECT d = ComboDeleteButton(c, cw, hot);
  return x >= d.left && x < d.right && y >= d.top && y < d.bottom;
}

// WM_CREATE may come again (sent by an application): what the first made stays, once.
int OnCreate(HGUI self, ComboDropDownRecord* d) {
  if (_GetElement(self, kDropDownEditId) || _GetElement(self, kDropDownSliderId)) return 0;
  const HGUI combo = d->popup.owner;
  const ComboRecord* c = LookupCombo(combo);
  if (!c) return 1;
  const std::int64_t content = ContentHeight(c);
  const int ih = c->itemHeight, cw = ClientWidth(self), ch = _GetHeight(self);
  const std::uint32_t style = c->style;
  const int maxHeight = c->dropMaxHeight;
  const bool editable = style & kComboEditable;
  if (editable) {
    const int top = SaturateToInt(content - 2);
    const HGUI edit =
        _Edit(2, top, cw - ih - 19, ih, self, kDropDownEditId, style | EDIT_STYLE_NOFRAME);
    const HGUI plus = _Button(cw - ih - 15, top, ih, ih, KTEXT(""), self, kDropDownAddId);
    if (plus) _RegisterCallback(plus, &PaintComboAddButton);
    // A drop-down without its add row is not made.
    if (!LookupComboDropDown(self) || !edit || !plus) return 1;
  }
  if (!editable && content <= maxHeight) return 0;
  const HGUI slider = _Slider(cw - kDropDownSliderWidth, 0, kDropDownSliderWidth, ch, self, self,
                              kDropDownSliderId, 1);
  if (!slider) return 1;
  _SetSliderMaxPos(slider, SaturateToInt(content - maxHeight));  // refused when it all fits
  return 0;
}

void OnMouseMove(HGUI self, ComboDropDownRecord* d, KLPARAM lParam) {
  const ComboRecord* c = LookupCombo(d->popup.owner);
  if (!c) return;
  const int x = PointX(lParam);
  const std::int64_t y = std::int64_t{PointY(lParam)} - d->popup.window.scrollY;
  const std::int64_t count = ComboItemCount(c);
  const std::int64_t i = std::min<std::int64_t>(y / c->itemHeight, count - 1);
  if (c->style & kComboDeletable) {
    const int on = InDeleteButton(c, ClientWidth(self), d->hotItem, x, y) ? 1 : 0;
    if (on != d->deleteHot) {
      d->deleteHot = on;
      Repaint(self);
    }
  }
  if (d->hotItem != i || d->popup.window.backgroundPress != kMoved) {
    d->hotItem = static_cast<std::int32_t>(i);
    d->popup.window.backgroundPress = kMoved;
    Repaint(self);
  }
}

// A notch away from the user (exactly 120) scrolls up by 2 pixels, any other delta down by 2.
void OnWheel(HGUI self, KWPARAM wParam) {
  const unsigned delta = static_cast<unsigned>((wParam >> 16) & 0xFFFF);
  ScrollSliderBy(_GetElement(self, kDropDownSliderId),
                 delta == kWheelNotch ? -kWheelStep : kWheelStep);
}

// A click deletes the hovered entry on its delete button, or else chooses it; then the
// drop-down closes. Every step that may run a callback is followed by looking things up again.
void OnClick(HGUI self, ComboDropDownRecord* d, KLPARAM lParam) {
  const HGUI combo = d->popup.owner;
  ComboRecord* c = LookupCombo(combo);
  if (!c) return ClosePopup(self);
  const std::int64_t hot = d->hotItem;
  const std::int64_t y = std::int64_t{PointY(lParam)} - d->popup.window.scrollY;
  const HGUI parent = c->element.parent;
  const auto id = static_cast<KWPARAM>(c->element.id);
  if ((c->style & kComboDeletable) &&
      InDeleteButton(c, ClientWidth(self), hot, PointX(lParam), y)) {
    _RemoveComboItem(combo, static_cast<int>(hot));
    DeliverMessage(parent, WM_APP_COMBO_REMOVED, id, static_cast<KLPARAM>(combo));
    return ClosePopup(self);
  }
  // The entry hovered last, as long as it is still there.
  if (const ComboItem* item = ComboItemAt(c, hot)) {
    _SetText(c->edit, item->text->chars);
    if (!(c = LookupCombo(combo))) return ClosePopup(self);
    if ((item = ComboItemAt(c, hot))) c->value = item->value;
    _Redraw(combo, REDRAW_WHOLE, 0, nullptr, nullptr);
    DeliverMessage(parent, WM_COMMAND, id, static_cast<KLPARAM>(combo));
  }
  ClosePopup(self);
}

// The plus button: the add row's text becomes a new entry.
void OnAdd(HGUI self, ComboDropDownRecord* d) {
  const HGUI combo = d->popup.owner;
  const HGUI edit = _GetElement(self, kDropDownEditId);
  const EditRecord* e = LookupEdit(edit);
  const ComboRecord* c = LookupCombo(combo);
  if (!e || !c || e->text->length == 0) return;
  std::vector<KCHAR> text(std::size_t{e->text->length} + 1, 0);
  if (!_GetText(edit, text.data(), static_cast<int>(text.size())) || !text[0]) return;
  const HGUI parent = c->element.parent;
  const auto id = static_cast<KWPARAM>(c->element.id);
  _AddToCombo(combo, text.data(), 0, 0);
  DeliverMessage(parent, WM_APP_COMBO_ADDED, id, static_cast<KLPARAM>(combo));
  ClosePopup(self);
}

}  // namespace

KRECT ComboDeleteButton(const ComboRecord* c, int cw, std::int64_t h) {
  const int ih = c->itemHeight;
  const std::int64_t top = ih * h;
  return KRECT{cw - ih - 11, SaturateToInt(top + 2), cw - 15, SaturateToInt(top + ih - 2)};
}

ComboDropDownRecord* LookupComboDropDown(HGUI h) {
  WindowRecord* w = LookupWindow(h);
  return w && w->resType == RES_COMBOLIST ? reinterpret_cast<ComboDropDownRecord*>(w) : nullptr;
}

HGUI OpenComboDropDown(HGUI combo, const KRECT& anchor, int width, int height) {
  auto* record = static_cast<ComboDropDownRecord*>(std::calloc(1, sizeof(ComboDropDownRecord)));
  if (!record) return 0;
  return OpenPopup(&record->popup, {.resType = RES_COMBOLIST,
                                    .owner = combo,
                                    .anchor = anchor,
                                    .width = width,
                                    .height = height,
                                    .classCallback = &ComboDropDownCallback});
}

int KESTO_API ComboDropDownCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  ComboDropDownRecord* d = LookupComboDropDown(self);
  if (!d) return 0;
  switch (message) {
    case WM_CREATE:
      return OnCreate(self, d);
    case WM_MOUSEMOVE:
      OnMouseMove(self, d, lParam);
      return 1;
    case WM_MOUSELEAVE:
      d->deleteHot = 0;
      d->popup.window.backgroundPress = kLeft;
      Repaint(self);
      return 1;
    case WM_MOUSEWHEEL:
      OnWheel(self, wParam);
      return 1;
    case WM_APP_CLICK:
      OnClick(self, d, lParam);
      return 1;
    case WM_COMMAND:
      if ((wParam & 0xFFFF) == kDropDownAddId) OnAdd(self, d);
      return 0;
    case WM_DESTROY:
      DeliverMessage(d->popup.owner, WM_APP_POPUP_CLOSED, 0, 0);
      return 1;
    case WM_APP_DRAW:
      PaintComboDropDown(self, static_cast<HGUI>(wParam),
                         reinterpret_cast<const KPAINTREQUEST*>(lParam));
      return 1;
    default:
      return 0;
  }
}

}  // namespace kesto
