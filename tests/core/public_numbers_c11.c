/* kesto.h in strict C11 (-std=c11 -pedantic-errors, warnings as errors), with no windows.h
 * before it: its Win32 numbers are its own definitions, recorded by name. */
#include "kesto/kesto.h"
#include "tests/core/public_numbers_c11.h"

#define KESTO_NUMBER(name) {#name, (long)(name)},
const KestoNumber kKestoNumbersC11[] = {
#include "tests/core/public_numbers.h"
};
#undef KESTO_NUMBER

const int kKestoNumberCountC11 = (int)(sizeof kKestoNumbersC11 / sizeof kKestoNumbersC11[0]);

/* Constant expressions in C: the masks hold the values of their groups. */
_Static_assert((MB_CANCELTRYCONTINUE & ~MB_TYPEMASK) == 0, "button types in MB_TYPEMASK");
_Static_assert(((MB_ICONHAND | MB_ICONQUESTION | MB_ICONEXCLAMATION | MB_ICONASTERISK |
                 MB_USERICON) & ~MB_ICONMASK) == 0, "icons in MB_ICONMASK");
_Static_assert(((MB_DEFBUTTON2 | MB_DEFBUTTON3) & ~MB_DEFMASK) == 0, "MB_DEFMASK");
