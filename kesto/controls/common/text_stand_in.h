// TEMPORARY: the declarations of the text drawing functions the controls paint with, until the
// text drawing arrives in kesto/kesto.h. Removed with text_stand_in.cpp when it does.
#pragma once

#include "kesto/kesto.h"

extern "C" {
KESTO_EXPORT int KESTO_API _TextOut(HGUI target, int x, int y, const KCHAR *text, int length,
                                    const KCHAR *face, int size, KCOLOR color, int style);
KESTO_EXPORT int KESTO_API _TextOutEx(HGUI target, const KRECT *rect, const KCHAR *text,
                                      int length, unsigned int flags, const KCHAR *face, int size,
                                      KCOLOR color, int style);
}
