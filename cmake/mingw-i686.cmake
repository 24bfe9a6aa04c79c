# Cross toolchain for the product: 32-bit Windows, MinGW-w64 with the posix thread model. A Kesto
# package for Windows installs it as <prefix>/share/kesto/mingw-i686.cmake: configured with
# that file (cmake --toolchain <prefix>/share/kesto/mingw-i686.cmake), an application finds the
# package with no other option.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

find_program(_kesto_mingw_gcc i686-w64-mingw32-gcc-posix NO_CACHE)
if(NOT _kesto_mingw_gcc)
  message(FATAL_ERROR "The 32-bit Windows cross compiler i686-w64-mingw32-gcc-posix is not on the "
                      "PATH. On Debian: apt-get install g++-mingw-w64-i686-posix "
                      "binutils-mingw-w64-i686 mingw-w64-tools")
endif()
unset(_kesto_mingw_gcc)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_OBJDUMP i686-w64-mingw32-objdump)

# Appended, so that a project can add its own roots (-DCMAKE_FIND_ROOT_PATH=<prefix> for
# packages installed elsewhere, as find_package(Kesto) from an installed prefix).
list(APPEND CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
# The installed copy's own prefix, which holds the package.
get_filename_component(_kesto_prefix "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
if(EXISTS "${_kesto_prefix}/lib/cmake/Kesto/KestoConfig.cmake"
   AND NOT _kesto_prefix IN_LIST CMAKE_FIND_ROOT_PATH)
  list(APPEND CMAKE_FIND_ROOT_PATH "${_kesto_prefix}")
endif()
unset(_kesto_prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The executables need nothing but system DLLs: the C and C++ runtimes and winpthread go in statically.
# --no-insert-timestamp: ld writes the link time into the PE header (and so into the header's
# checksum) unless told not to; without it the same sources never link to the same bytes. The
# export directory's time stamp is 0 either way, and windres writes none into the resources.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
