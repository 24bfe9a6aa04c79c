// Replacements that keep libstdc++'s exception machinery out of a static MinGW program built with
// -fno-exceptions. libstdc++'s operator new (and the nothrow form, which calls it inside a try
// block) throws std::bad_alloc, and the containers' error paths call std::__throw_*; each of
// them pulls in the unwinder, the exception classes and the verbose terminate handler with the
// C++ demangler: about 150 KB. Here running out of memory or a container's length error ends the
// program at once, as -fno-exceptions code cannot catch them anyway.
//
// The guards of function-local statics are here too: libstdc++'s guard.o waits on a winpthread
// condition variable and throws on recursive initialisation, which brings winpthread, the
// exception classes and the unwinder (about 70 KB). These keep the same contract with a spin on
// the guard's second byte: one thread runs the initialiser, the others wait until its first byte
// is set (or the initialiser was abandoned).
//
// Measured in the installer benchmark's size table (bench/installer/run-bench). Every function of
// libstdc++'s functexcept.o is here: one left out would bring that object, and a second definition
// of the others, into the link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

extern "C" {
// The guard is 64 bits; the compiler tests the first byte (set once the object is made) before
// it calls __cxa_guard_acquire.
int __cxa_guard_acquire(long long* guard) {
  char* done = reinterpret_cast<char*>(guard);
  char* busy = done + 1;
  for (;;) {
    if (__atomic_load_n(done, __ATOMIC_ACQUIRE)) return 0;
    char expected = 0;
    if (__atomic_compare_exchange_n(busy, &expected, 1, false, __ATOMIC_ACQUIRE,
                                    __ATOMIC_RELAXED)) {
      if (!__atomic_load_n(done, __ATOMIC_ACQUIRE)) return 1;  // this thread makes the object
      __atomic_store_n(busy, 0, __ATOMIC_RELEASE);
      return 0;
    }
    __builtin_ia32_pause();
  }
}
void __cxa_guard_release(long long* guard) {
  char* done = reinterpret_cast<char*>(guard);
  __atomic_store_n(done, 1, __ATOMIC_RELEASE);
  __atomic_store_n(done + 1, 0, __ATOMIC_RELEASE);
}
void __cxa_guard_abort(long long* guard) {
  __atomic_store_n(reinterpret_cast<char*>(guard) + 1, 0, __ATOMIC_RELEASE);
}
}

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

namespace {
// No object is larger than half the address space: a larger request (an array new whose count
// overflowed asks for SIZE_MAX) is refused before malloc sees it.
void* Allocate(std::size_t size) {
  if (size > static_cast<std::size_t>(PTRDIFF_MAX)) return nullptr;
  return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  std::abort();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace std {
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
void __throw_invalid_argument(const char*) { std::abort(); }
void __throw_bad_cast() { std::abort(); }
void __throw_bad_exception() { std::abort(); }
void __throw_bad_typeid() { std::abort(); }
void __throw_domain_error(const char*) { std::abort(); }
void __throw_overflow_error(const char*) { std::abort(); }
void __throw_range_error(const char*) { std::abort(); }
void __throw_runtime_error(const char*) { std::abort(); }
void __throw_underflow_error(const char*) { std::abort(); }
}  // namespace std
