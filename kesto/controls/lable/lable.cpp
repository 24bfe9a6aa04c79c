// The label: constructor, kind descriptor, class callback, painter and text.
//
// Messages handled: WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP,
// WM_APP_RCLICK (hand cursor), WM_APP_CLICK (WM_COMMAND to the parent, then the hand cursor) and
// WM_APP_DRAW; everything else is ignored and every message answers 0. Sent to the parent:
// WM_COMMAND (id, handle), delivered at once.
#include "kesto/controls/lable/lable.h"

#include "kesto/controls/common/control_text.h"
#include "kesto/core/delivery.h"
#include "kesto/core/element.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

constexpr int kUnderline = 4;

LableRecord* LookupLable(HGUI h) {
  ElementRecord* e = LookupElement(h);
  return e && e->kind == KIND_LABLE ? reinterpret_cast<LableRecord*>(e) : nullptr;
}

void HandCursor() { platform::windowing().setCursor(platform::kCursorHand); }

void PaintLable(const LableRecord& l, HGUI draw) {
  _TextOut(draw, 0, 0, TextChars(l.text), TextLength(l.text), kSongFace, l.fontSize,
           CurrentTheme().fontColor, kUnderline);
}

int KESTO_API LableCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  LableRecord* l = LookupLable(self);
  if (!l) return 0;
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_APP_RCLICK:
      HandCursor();
      break;
    case WM_APP_CLICK:
      // The parent may destroy the label (or itself) here; only the cursor is set afterwards.
      DeliverMessage(l->element.parent, WM_COMMAND, static_cast<KWPARAM>(l->element.id),
                     static_cast<KLPARAM>(self));
      HandCursor();
      break;
    case WM_APP_DRAW:
      PaintLable(*l, static_cast<HGUI>(wParam));
      break;
  }
  return 0;
}

void ReleaseLable(ElementRecord* record) {
  DestroyWideString(&reinterpret_cast<LableRecord*>(record)->text);
}

int GetLableText(HGUI, ElementRecord* record, KCHAR* buffer, int count) {
  return CopyControlText(reinterpret_cast<LableRecord*>(record)->text, buffer, count);
}

// The new text, and the width it needs; the caller asks for the repaint.
int SetLableText(HGUI, ElementRecord* record, const KCHAR* text) {
  auto* l = reinterpret_cast<LableRecord*>(record);
  if (!WideStringAssign(l->text, text)) return 0;
  l->element.right = AddSat(l->element.left, LableWidth(TextLength(l->text), l->fontSize));
  return 1;
}

}  // namespace

const ElementKind kLableKind{.kind = KIND_LABLE,
                             .name = "Lable",
                             .recordSize = sizeof(LableRecord),
                             .classCallback = &LableCallback,
                             .releaseFields = &ReleaseLable,
                             .getText = &GetLableText,
                             .setText = &SetLableText};

}  // namespace kesto

using namespace kesto;

extern "C" HGUI KESTO_API _Lable(int x, int y, const KCHAR* text, HGUI parent, int id, int size) {
  if (!Toolkit().started || !text) return 0;
  const int length = TextUnits(text);
  return CreateControl<LableRecord>(kLableKind,
                                    {x, y, LableWidth(length, size), TextCell(size), parent, id},
                                    [text, size](HGUI, LableRecord& l) {
                                      l.fontSize = size;  // _SetText sizes the label by it
                                      return GiveControlText(&l.text, text);
                                    });
}
