# kesto_small_executable(TARGET): the compile and link options that keep a static MinGW (i686,
# GCC 12) executable small; the installer's setup.exe must fit 256 KB with the whole toolkit.
#
# Measured on the installer benchmark's bare GDI+ program (bench/installer, a 500 x 410 window
# painted with GDI+), in bytes; bench/installer/run-bench prints the table again:
#   -O2, static, not stripped                                 111,642
#   -O2 -s (strip the static runtime's symbols)                17,920   by far the largest saving
#   -Os -s                                                     17,408
#   + -ffunction-sections -fdata-sections -Wl,--gc-sections    16,896   (more on the toolkit, whose
#                                                                        unused functions go too)
#   + -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables 16,384
#   + -flto                                                    16,384   nothing more
# What the code uses costs more than any option (each beside the 16,896 row):
#   a std::vector (libstdc++'s operator new)                  251,392   operator new throws
#       std::bad_alloc, which brings the unwinder, the exception classes and the verbose terminate
#       handler with the C++ demangler; `new (std::nothrow)` calls the throwing one in a try block
#   the same, -fno-exceptions -fno-rtti and tools/setup-project/lean_runtime.cpp (operator new and
#       delete over malloc; std::__throw_* and the terminate handler abort)        17,920
#   printf (MinGW's C99 stdio; std::to_string and std::to_wstring use it)         46,080
#   std::cout (<iostream>: locales and facets)                                 1,084,416
#   std::mutex, std::thread: winpthread and std::system_error as well
# and, measured on setup.exe's stub (the whole toolkit exported, an empty package):
#   std::filesystem (path, absolute): its locale and exception code              about 1 MB
#   a function-local static with a constructor: libstdc++'s __cxa_guard_acquire waits on a
#       winpthread condition variable and throws on recursion (winpthread, the unwinder, the
#       exception classes)                                    about 70 KB; the lean runtime's guards
# The options below are safe for any target. -fno-exceptions -fno-rtti and the lean runtime change
# what the program does when memory runs out, so a product target takes them on purpose, with the
# libraries it links compiled the same way (options on a target do not reach its libraries; for
# --gc-sections to drop a library's unused functions, the library needs -ffunction-sections too).
function(kesto_small_executable target)
  target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections)
  target_link_options(${target} PRIVATE -s -Wl,--gc-sections)
endfunction()
