// The check box: constructor, kind descriptor, class callback, caption and font size.
//
// Messages handled: WM_CREATE, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSELEAVE,
// WM_APP_CLICK, WM_APP_DRAW; everything else is ignored and every message answers 0. Sent to the
// parent: WM_COMMAND (id, handle), delivered at once after a click has toggled the box.
#include "kesto/controls/check/check.h"

#include "kesto/controls/common/control_text.h"
#include "kesto/core/delivery.h"
#include "kesto/core/element.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

constexpr int kBoxSize = 18;
constexpr int kHovered = 512, kLeft = 675;

CheckRecord* LookupCheck(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_CHECK ? reinterpret_cast<CheckRecord*>(e) : nullptr;
}

void Repaint(HGUI self) { _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr); }

void OnMouse(HGUI self, ElementRecord& e, unsigned message) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (e.mouseState == kHovered) return;
      e.mouseState = kHovered;
      Repaint(self);
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      Repaint(self);
      return;
    case WM_MOUSELEAVE:
      Repaint(self);
      e.mouseState = kLeft;
      return;
  }
}

// Toggles, then tells the parent at once; the parent may destroy the box (or itself) there, so
// nothing is touched afterwards.
void OnClick(HGUI self, ElementRecord& e) {
  e.checked = e.checked ? 0 : 1;
  Repaint(self);
  DeliverMessage(e.parent, WM_COMMAND, static_cast<KWPARAM>(e.id), static_cast<KLPARAM>(self));
}

int KESTO_API CheckCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  CheckRecord* c = LookupCheck(self);
  if (!c) return 0;
  switch (message) {
    case WM_CREATE:
      c->element.focusEnabled = 1;
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSELEAVE:
      OnMouse(self, c->element, message);
      break;
    case WM_APP_CLICK:
      OnClick(self, c->element);
      break;
    case WM_APP_DRAW:
      PaintCheck(*c, static_cast<HGUI>(wParam));
      break;
  }
  return 0;
}

void ReleaseCheck(ElementRecord* record) {
  DestroyWideString(&reinterpret_cast<CheckRecord*>(record)->text);
}

// A caption never given storage reads as empty.
int GetCheckText(HGUI, ElementRecord* record, KCHAR* buffer, int count) {
  return CopyControlText(reinterpret_cast<CheckRecord*>(record)->text, buffer, count);
}

}  // namespace

// The caption is fixed at creation: no _SetText.
const ElementKind kCheckKind{.kind = KIND_CHECK,
                             .name = "Check",
                             .recordSize = sizeof(CheckRecord),
                             .classCallback = &CheckCallback,
                             .releaseFields = &ReleaseCheck,
                             .getText = &GetCheckText};

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _Check(int x, int y, int width, int height, const KCHAR* caption, HGUI parent,
                      int id, int checked) {
  return CreateControl<CheckRecord>(kCheckKind, {x, y, width, height, parent, id},
                                    [caption, checked](HGUI, CheckRecord& c) {
                                      if (!GiveControlText(&c.text, caption)) return false;
                                      c.element.checked = checked ? 1 : 0;
                                      c.boxSize = kBoxSize;
                                      return true;
                                    });
}

int KESTO_API _SetCheckFontSize(HGUI check, int size) {
  CheckRecord* c = LookupCheck(check);
  if (!c) return 0;
  c->fontSize = size;
  return 1;
}

}  // extern "C"
