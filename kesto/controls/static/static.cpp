// The static text: constructor, kind descriptor, class callback and painter.
//
// Messages handled: WM_APP_DRAW only (the text at the element's top-left corner); every message
// answers 0. Sends nothing to its parent.
#include "kesto/controls/static/static.h"

#include "kesto/controls/common/control_text.h"
#include "kesto/core/element.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

void PaintStatic(const StaticRecord& s, HGUI draw) {
  _TextOut(draw, 0, 0, TextChars(s.text), TextLength(s.text), s.face, s.fontSize, s.color, 0);
}

int KESTO_API StaticCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  ElementRecord* e = LookupElement(self);
  if (e && e->kind == KIND_STATIC) PaintStatic(*reinterpret_cast<StaticRecord*>(e), static_cast<HGUI>(wParam));
  return 0;
}

void ReleaseStatic(ElementRecord* record) {
  DestroyWideString(&reinterpret_cast<StaticRecord*>(record)->text);
}

// The number of characters of a face that fits the field, or -1 for none or one too long.
int FaceLength(const KCHAR* face) {
  if (!face) return -1;
  int n = 0;
  while (n < kStaticFaceCapacity && face[n]) ++n;
  return n > 0 && n < kStaticFaceCapacity ? n : -1;
}

}  // namespace

const ElementKind kStaticKind{.kind = KIND_STATIC,
                              .name = "Static",
                              .recordSize = sizeof(StaticRecord),
                              .classCallback = &StaticCallback,
                              .releaseFields = &ReleaseStatic};

}  // namespace kesto

using namespace kesto;

// (length + 1) cells of size + size / 3 pixels wide, one cell high.
extern "C" HGUI KESTO_API _Static(int x, int y, const KCHAR* text, HGUI parent, int id,
                                  const KCHAR* face, int size, KCOLOR color) {
  if (!Toolkit().started || !text) return 0;
  const int faceLength = FaceLength(face);
  if (faceLength < 0) return 0;
  const int length = TextUnits(text);
  return CreateControl<StaticRecord>(
      kStaticKind, {x, y, TextCells(length + 1LL, size), TextCell(size), parent, id},
      [=](HGUI, StaticRecord& s) {
        for (int i = 0; i < faceLength; ++i) s.face[i] = face[i];
        s.color = color;
        s.fontSize = size;
        return GiveControlText(&s.text, text);
      });
}
