// TEMPORARY: text drawing that draws nothing, so that the controls link until the real text
// drawing arrives; removed then.
#include "kesto/controls/common/text_stand_in.h"

extern "C" {
int KESTO_API _TextOut(HGUI, int, int, const KCHAR *text, int, const KCHAR *, int, KCOLOR, int) {
  return text ? 1 : 0;
}
int KESTO_API _TextOutEx(HGUI, const KRECT *, const KCHAR *text, int, unsigned int,
                         const KCHAR *, int, KCOLOR, int) {
  return text ? 1 : 0;
}
}
