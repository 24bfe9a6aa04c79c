/* What windows_first_c11.c makes: the Win32 numbers by name as a C11 source sees them when it
 * includes windows.h before kesto.h, and a message box asked from there. */
#ifndef KESTO_TESTS_CORE_WIN32_WINDOWS_FIRST_C11_H
#define KESTO_TESTS_CORE_WIN32_WINDOWS_FIRST_C11_H

#include "kesto/kesto.h"
#include "tests/core/public_numbers_c11.h"

#ifdef __cplusplus
extern "C" {
#endif

extern const KestoNumber kKestoNumbersAfterWindows[];
extern const int kKestoNumberCountAfterWindows;

/* _MessageBox(owner, ..., MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2). */
int KestoAskFromWindowsFirstC11(HGUI owner);

#ifdef __cplusplus
}
#endif

#endif /* KESTO_TESTS_CORE_WIN32_WINDOWS_FIRST_C11_H */
