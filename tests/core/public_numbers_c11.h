/* The table public_numbers_c11.c makes: every Win32 number of kesto.h by name, as a strict C11
 * source that includes kesto.h alone sees it. */
#ifndef KESTO_TESTS_CORE_PUBLIC_NUMBERS_C11_H
#define KESTO_TESTS_CORE_PUBLIC_NUMBERS_C11_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct KestoNumber {
  const char *name;
  long value;
} KestoNumber;

extern const KestoNumber kKestoNumbersC11[];
extern const int kKestoNumberCountC11;

#ifdef __cplusplus
}
#endif

#endif /* KESTO_TESTS_CORE_PUBLIC_NUMBERS_C11_H */
