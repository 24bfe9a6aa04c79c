// The push button: constructor, kind descriptor, class callback and text.
//
// Messages handled: WM_CREATE, WM_KILLFOCUS, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
// WM_MOUSELEAVE, WM_APP_CLICK, WM_APP_DEFAULT, WM_APP_DRAW; everything else is ignored and every
// message answers 0. Sent to the parent: WM_COMMAND (id, handle), posted on a click or on Enter.
#include "kesto/controls/button/button.h"

#include "kesto/controls/common/control_text.h"
#include "kesto/core/element.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

ButtonRecord* LookupButton(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_BUTTON ? reinterpret_cast<ButtonRecord*>(e) : nullptr;
}

// The look a message asks for, with the message's parameters kept in the request.
void Look(HGUI self, int reason, KWPARAM wParam, KLPARAM lParam) {
  _Redraw(self, reason, static_cast<int>(wParam), reinterpret_cast<void*>(lParam), nullptr);
}

// WM_CREATE may come again (sent by an application): the region it made before is replaced.
void OnCreate(ElementRecord& e) {
  e.focusEnabled = 1;
  platform::Rendering& rendering = platform::rendering();
  if (e.hitRegion) rendering.deleteRegion(e.hitRegion);
  e.hitRegion = rendering.createRoundRectRegion(0, 0, ElementWidth(e), ElementHeight(e), 3, 3);
}

// Entering shows the hovered look, or the pressed one when a button is already held.
void OnMouse(HGUI self, ElementRecord& e, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (e.mouseState == kButtonHovered) return;
      e.mouseState = kButtonHovered;
      Look(self, wParam ? kButtonPressed : kButtonHovered, wParam, lParam);
      return;
    case WM_LBUTTONDOWN:
      Look(self, kButtonPressed, wParam, lParam);
      return;
    case WM_LBUTTONUP:
      Look(self, kButtonReleased, wParam, lParam);
      return;
    case WM_MOUSELEAVE:
      e.mouseState = kButtonLeft;
      Look(self, kButtonLeft, wParam, lParam);
      return;
  }
}

// The command is posted: the parent sees it after the button has asked for its released look.
void OnClick(HGUI self, ElementRecord& e, KWPARAM wParam, KLPARAM lParam) {
  _PostMessage(e.parent, WM_COMMAND, static_cast<KWPARAM>(e.id), static_cast<KLPARAM>(self));
  Look(self, kButtonReleased, wParam, lParam);
}

int KESTO_API ButtonCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  ButtonRecord* b = LookupButton(self);
  if (!b) return 0;
  switch (message) {
    case WM_CREATE:
      OnCreate(b->element);
      break;
    case WM_KILLFOCUS:
      Look(self, REDRAW_WHOLE, wParam, lParam);
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSELEAVE:
      OnMouse(self, b->element, message, wParam, lParam);
      break;
    case WM_APP_CLICK:
    case WM_APP_DEFAULT:
      OnClick(self, b->element, wParam, lParam);
      break;
    case WM_APP_DRAW:
      PaintButton(*b, static_cast<HGUI>(wParam));
      break;
  }
  return 0;
}

void ReleaseButton(ElementRecord* record) {
  DestroyWideString(&reinterpret_cast<ButtonRecord*>(record)->text);
}

// A caption never given storage has no text to answer with.
int GetButtonText(HGUI, ElementRecord* record, KCHAR* buffer, int count) {
  const WideString* text = reinterpret_cast<ButtonRecord*>(record)->text;
  return HasTextStorage(text) ? CopyControlText(text, buffer, count) : 0;
}

int SetButtonText(HGUI, ElementRecord* record, const KCHAR* text) {
  return WideStringAssign(reinterpret_cast<ButtonRecord*>(record)->text, text);
}

}  // namespace

const ElementKind kButtonKind{.kind = KIND_BUTTON,
                              .name = "Button",
                              .recordSize = sizeof(ButtonRecord),
                              .classCallback = &ButtonCallback,
                              .releaseFields = &ReleaseButton,
                              .getText = &GetButtonText,
                              .setText = &SetButtonText};

}  // namespace kesto

using namespace kesto;

extern "C" HGUI KESTO_CDECL _Button(int x, int y, int width, int height, const KCHAR* caption,
                                    HGUI parent, int id) {
  return CreateControl<ButtonRecord>(kButtonKind, {x, y, width, height, parent, id},
                                     [caption](HGUI, ButtonRecord& b) {
                                       return GiveControlText(&b.text, caption);
                                     });
}
