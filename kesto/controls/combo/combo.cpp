// The combo box (combo.h): constructor, descriptor, class callback, and the drop button's click
// that opens the drop-down or, while it is open, closes it.
//
// Handles: WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSELEAVE (the drop button's looks),
// WM_APP_DRAW, WM_APP_CLICK (open or close), WM_APP_POPUP_CLOSED (from its drop-down),
// WM_APP_SET_LIMIT (passed on to the edit); each answers 1, anything else 0.
// Sends: WM_COMMAND, WM_APP_COMBO_ADDED and WM_APP_COMBO_REMOVED to its parent from the
// drop-down (combo_drop_down.cpp).
#include "kesto/controls/combo/combo.h"

#include <algorithm>

#include "kesto/core/control_math.h"
#include "kesto/core/delivery.h"
#include "kesto/core/element.h"
#include "kesto/core/int_math.h"
#include "kesto/core/registry.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

constexpr int kHovered = 512, kPressed = 513, kReleased = 514, kLeft = 675;
constexpr int kItemHeight = 25, kDropMaxHeight = 100;
// Posted by the combo to itself when its drop-down closed under the mouse (ComboPopupClosed).
constexpr unsigned kComboSettle = 0x80C9;

void Look(HGUI self, int reason) { _Redraw(self, reason, 0, nullptr, nullptr); }

// The click's toggle: a click on the button while the drop-down is open first takes the focus
// from the drop-down, which closes and tells the combo; the mouse is on the button, so `dropped`
// stays 1 and the click that follows closes without opening again. A drop-down that closed
// under the mouse for another reason (Esc, a choice, the keyboard) must not swallow the next
// click: the combo posts itself a message, which arrives after the press of a click that took
// the focus, and clears `dropped` when no press reached it meanwhile.
void ComboPopupClosed(HGUI self, ComboRecord* c) {
  if (c->element.mouseState != kHovered) {
    c->dropped = 0;
    return;
  }
  c->closedUnderMouse = 1;
  _PostMessage(self, kComboSettle, 0, 0);
}

void Settle(ComboRecord* c) {
  if (c->closedUnderMouse) c->dropped = 0;
  c->closedUnderMouse = 0;
}

void OpenOrClose(HGUI self, ComboRecord* c) {
  Look(self, kReleased);
  if (c->dropped) {
    c->dropped = 0;
    return;
  }
  const std::int64_t count = ComboItemCount(c);
  if (count == 0 && !(c->style & kComboEditable)) return;
  c->dropped = 1;
  KRECT r{}, window{};
  if (!_GetElePosRc(self, &r) || !platform::windowing().windowRect(_GetHWND(self), window)) {
    c->dropped = 0;
    return;
  }
  std::int64_t height = std::min<std::int64_t>(count * c->itemHeight + 4, c->dropMaxHeight);
  if (c->style & kComboEditable) height += c->itemHeight;
  const KRECT anchor = Shifted(r, window.left, window.top);
  // A drop-down that cannot be made leaves the combo closed: the next click tries again.
  if (!OpenComboDropDown(self, anchor, c->dropWidth, SaturateToInt(height))) {
    if ((c = LookupCombo(self))) c->dropped = 0;
  }
}

int KESTO_API ComboClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  ComboRecord* c = LookupCombo(self);
  if (!c) return 0;
  switch (message) {
    case WM_MOUSEMOVE:
      if (c->element.mouseState != kHovered) {
        c->element.mouseState = kHovered;
        Look(self, wParam ? kPressed : kHovered);
      }
      return 1;
    case WM_LBUTTONDOWN:
      c->closedUnderMouse = 0;
      Look(self, kPressed);
      return 1;
    case WM_LBUTTONUP:
      Look(self, kReleased);
      return 1;
    case WM_MOUSELEAVE:
      c->element.mouseState = kLeft;
      Look(self, kLeft);
      return 1;
    case WM_APP_DRAW:
      PaintCombo(static_cast<HGUI>(wParam), c, reinterpret_cast<const KPAINTREQUEST*>(lParam));
      return 1;
    case WM_APP_CLICK:
      OpenOrClose(self, c);
      return 1;
    case WM_APP_POPUP_CLOSED:
      ComboPopupClosed(self, c);
      return 1;
    case kComboSettle:
      Settle(c);
      return 1;
    case WM_APP_SET_LIMIT:
      DeliverMessage(c->edit, WM_APP_SET_LIMIT, wParam, lParam);
      return 1;
    default:
      return 0;
  }
}

// _GetText and _SetText on a combo act on its edit.
int ComboGetText(HGUI, ElementRecord* record, KCHAR* buffer, int count) {
  return _GetText(reinterpret_cast<ComboRecord*>(record)->edit, buffer, count);
}
int ComboSetText(HGUI, ElementRecord* record, const KCHAR* text) {
  return _SetText(reinterpret_cast<ComboRecord*>(record)->edit, text);
}

}  // namespace

const ElementKind kComboBoxKind{.kind = KIND_COMBOBOX,
                                .name = "ComboBox",
                                .recordSize = sizeof(ComboRecord),
                                .classCallback = &ComboClassCallback,
                                .releaseFields = &ReleaseComboItems,
                                .getText = &ComboGetText,
                                .setText = &ComboSetText};

ComboRecord* LookupCombo(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_COMBOBOX ? reinterpret_cast<ComboRecord*>(e) : nullptr;
}

}  // namespace kesto

using namespace kesto;

extern "C" HGUI KESTO_API _ComboBox(int x, int y, int width, int height, HGUI parent, int id,
                                    unsigned int style) {
  return CreateControl<ComboRecord>(
      kComboBoxKind, {x, y, width, height, parent, id}, [=](HGUI self, ComboRecord& c) {
        c.itemHeight = kItemHeight;
        c.dropWidth = width;
        c.dropMaxHeight = kDropMaxHeight;
        c.style = style;
        c.element.tabStop = 1;
        c.element.focusEnabled = 1;
        c.items = NewPtrVector();
        if (!c.items) return false;
        // The edit covers the combo but the drop button, a square of the combo's height.
        const HGUI edit = _Edit(0, 0, SaturateToInt(std::int64_t{width} - height), height, self,
                                kComboEditId, style);
        ComboRecord* again = LookupCombo(self);
        if (!again || !edit) return false;
        again->edit = edit;
        return true;
      });
}
