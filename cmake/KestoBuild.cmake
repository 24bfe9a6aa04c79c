# Compiler settings shared by every project target. GoogleTest is added first so that
# these options, which are directory-wide, apply to our code only.

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

add_compile_options(-Wall -Wextra -Werror)

if(KESTO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # GoogleTest is built before the options above; it must still link with the runtime.
  foreach(t gtest gtest_main gmock gmock_main)
    target_compile_options(${t} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
  endforeach()
endif()

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(KESTO_CAIRO REQUIRED IMPORTED_TARGET cairo pangocairo pango pangoft2 fontconfig
                    freetype2 gdk-pixbuf-2.0)
endif()
