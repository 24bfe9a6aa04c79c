// The Edit control (element kind 3): its constructor `_Edit`, `_GetCaretPos`, the kind's
// descriptor and its class callback.
//
// Messages it handles: WM_CREATE (takes the focus and Tab stops), WM_SETFOCUS, WM_KILLFOCUS,
// WM_KEYDOWN (Enter, Left, Right, Delete), WM_CHAR (typing, Backspace, Ctrl+C, Ctrl+X,
// Ctrl+V), WM_LBUTTONDOWN and the held-button tick EDIT_TICK_SELECT (mouse selection),
// WM_MOUSEMOVE, WM_LBUTTONUP and WM_APP_CLICK (the I-beam cursor), WM_APP_CARET (the blink),
// WM_APP_SET_LIMIT and WM_APP_DRAW.
//
// Messages it sends its parent: WM_COMMAND (id | EN_UPDATE << 16, handle) before a typed change,
// which a nonzero answer refuses, and WM_COMMAND (id | EN_CHANGE << 16, handle) after it;
// WM_APP_EDIT_ENTER (0, id) on Enter; WM_APP_EDIT_SETFOCUS and WM_APP_EDIT_KILLFOCUS (0, id).
#include "kesto/controls/edit/edit.h"

#include "kesto/core/element.h"
#include "kesto/core/element_lookup.h"

namespace kesto {

namespace {

void ReleaseEditFields(ElementRecord* record) {
  auto* edit = reinterpret_cast<EditRecord*>(record);
  ForgetPendingUnit(edit);
  DestroyWideString(&edit->text);
  DestroyWideString(&edit->realText);
}

void NotifyParent(const EditRecord* edit, unsigned message) {
  DeliverMessage(edit->element.parent, message, 0, edit->element.id);
}

int OnCaretBlink(HGUI self, EditRecord* edit) {
  if (edit->selecting) return 1;
  edit->caretOn = 1 - edit->caretOn;
  EditRedraw(self, kEditRedrawCaret);
  return 1;
}

int OnKillFocus(HGUI self, EditRecord* edit) {
  edit->caretOn = 0;
  ForgetPendingUnit(edit);
  EditRedraw(self, kEditRedrawCaret);
  NotifyParent(edit, WM_APP_EDIT_KILLFOCUS);
  return 1;
}

}  // namespace

int KESTO_API EditClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  if (message == WM_CREATE) {
    if (ElementRecord* e = LookupElement(self)) e->focusEnabled = e->tabStop = 1;
    return 0;
  }
  EditRecord* edit = LookupEdit(self);
  if (!edit) return 0;
  switch (message) {
    case WM_SETFOCUS:
      NotifyParent(edit, WM_APP_EDIT_SETFOCUS);
      return 1;
    case WM_KILLFOCUS:
      return OnKillFocus(self, edit);
    case WM_KEYDOWN:
      return EditOnKeyDown(self, edit, wParam);
    case WM_CHAR:
      return EditOnChar(self, edit, wParam);
    case WM_LBUTTONDOWN:
      return EditOnPress(self, edit, lParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_APP_CLICK:
      EditSetIBeam();
      return 1;
    case WM_APP_CARET:
      return OnCaretBlink(self, edit);
    case WM_APP_SET_LIMIT:
      edit->maxLength = static_cast<std::int32_t>(wParam);  // a longer text stays as it is
      return 1;
    case kTickEditSelect:
      return EditOnSelectTick(self, edit, wParam);
    case WM_APP_DRAW:
      PaintEdit(self, edit, static_cast<HGUI>(wParam),
                reinterpret_cast<const KPAINTREQUEST*>(lParam));
      return 0;
    default:
      return 0;
  }
}

constexpr ElementTick kEditTicks[] = {{kTickEditSelect, TickRun::kHeldButton}};

const ElementKind kEditKind{.kind = KIND_EDIT,
                            .name = "Edit",
                            .recordSize = sizeof(EditRecord),
                            .classCallback = &EditClassCallback,
                            .releaseFields = &ReleaseEditFields,
                            .flags = kKindOwnsCaret,
                            .getText = &EditGetText,
                            .getPassword = &EditGetPassword,
                            .setText = &EditSetText,
                            .ticks = kEditTicks};

EditRecord* LookupEdit(HGUI h) {
  ElementRecord* e = LookupElement(h);
  if (!e || e->kind != KIND_EDIT) return nullptr;
  auto* edit = reinterpret_cast<EditRecord*>(e);
  return edit->text && edit->realText ? edit : nullptr;
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _Edit(int x, int y, int width, int height, HGUI parent, int id,
                     unsigned style) {
  return CreateControl<EditRecord>(kEditKind, {x, y, width, height, parent, id},
                                   [style, height](HGUI, EditRecord& edit) {
                                     edit.text = NewWideString();
                                     edit.realText = NewWideString();
                                     if (!edit.text || !edit.realText) return false;
                                     edit.style = style;
                                     edit.caretWidth = 1;
                                     edit.caretHeight = SubSat(height, 4);
                                     edit.maxLength = kDefaultMaxLength;
                                     edit.maskChar = kDefaultMask;
                                     return true;
                                   });
}

int KESTO_API _GetCaretPos(HGUI edit) {
  const ElementRecord* e = LookupElement(edit);
  return e && e->kind == KIND_EDIT ? reinterpret_cast<const EditRecord*>(e)->caretX : 0;
}

}  // extern "C"
