/* A C11 program that includes windows.h before kesto.h: the header still compiles (strict C11,
 * warnings as errors) and leaves windows.h's numbers in place, which this source records by
 * name; its declarations sit beside windows.h's. */
#include <windows.h>

#include "kesto/kesto.h"
#include "tests/core/win32/windows_first_c11.h"

#define KESTO_NUMBER(name) {#name, (long)(name)},
const KestoNumber kKestoNumbersAfterWindows[] = {
#include "tests/core/public_numbers.h"
};
#undef KESTO_NUMBER

const int kKestoNumberCountAfterWindows =
    (int)(sizeof kKestoNumbersAfterWindows / sizeof kKestoNumbersAfterWindows[0]);

int KestoAskFromWindowsFirstC11(HGUI owner) {
  return _MessageBox(owner, KTEXT("Save the changes?"), NULL,
                     MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
}
