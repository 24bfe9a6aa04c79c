# Compiler settings shared by every project target. They are directory-wide, so they apply to
# this project's targets only, also when it is a subproject of another.

add_compile_options(-Wall -Wextra)
# GCC 12 at -O2 and -O3 reports overlapping copies inside libstdc++'s own std::basic_string when
# a string is concatenated with operator+ (GCC bug 105651, fixed in GCC 13); the copies it names
# cannot happen. Its -Wrestrict is left out there, so that plain string code needs no rewording.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()
# Warnings stop the project's own builds; a user's build of the library is not stopped by a newer
# compiler's new warning.
if(KESTO_WERROR)
  add_compile_options(-Werror)
endif()

if(KESTO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
  # Reproducible executables (with the linker flag of cmake/mingw-i686.cmake): the compiler writes
  # source and build paths into debug information and __FILE__; mapped to fixed names, the same
  # sources build to the same bytes wherever the tree and the build folder lie. The build folder
  # comes last because it may lie inside the source tree: the last matching map wins.
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
                      $<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>)
else()
  # What the headless backend links: cairo draws, fontconfig finds font files, FreeType draws
  # the text, gdk-pixbuf (on GLib) decodes and saves pictures.
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(KESTO_CAIRO REQUIRED IMPORTED_TARGET cairo fontconfig freetype2 gdk-pixbuf-2.0
                    glib-2.0)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/KestoSmallExecutable.cmake)
