// Element fonts: the font an element's text is drawn with, and character widths.
#include "kesto/core/element_lookup.h"

namespace pf = kesto::platform;
using namespace kesto;

extern "C" {

int KESTO_API _SetFont(HGUI element, int height, const KCHAR* face, KCOLOR color,
                       unsigned flags) {
  ElementRecord* e = LookupElement(element);
  if (!e || !face || height < 1) return 0;
  pf::LogicalFont logical;
  logical.height = height;
  logical.weight = (flags & 0x1) ? 700 : 400;
  logical.italic = (flags & 0x8) != 0;
  logical.underline = (flags & 0x2) != 0;
  logical.strikeOut = (flags & 0x4) != 0;
  logical.charSet = 134;
  // The face field holds 31 characters and a terminator; longer names are cut.
  for (int i = 0; i < 31 && face[i]; ++i) logical.face[i] = face[i];
  pf::Font font = pf::rendering().createFont(logical);
  if (!font) return 0;
  if (LookupElement(element) != e) {  // taken apart by code the platform ran meanwhile
    pf::rendering().deleteFont(font);
    return 0;
  }
  if (e->font) pf::rendering().deleteFont(e->font);
  e->font = font;
  e->fontColor = color;
  return 1;
}

int KESTO_API _GetFontSize(uintptr_t font, KCHAR character) {
  if (!Toolkit().started || !font) return 0;
  return pf::rendering().charWidth(reinterpret_cast<pf::Font>(font), character);
}

}  // extern "C"
