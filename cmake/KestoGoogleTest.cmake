# GoogleTest for the project's tests, built from its sources (Debian's googletest package puts
# them in /usr/src/googletest; no prebuilt library serves the MinGW toolchain). It is added before
# cmake/KestoBuild.cmake so that the project's directory-wide options (warnings as errors) stay
# off it; the sanitizers it needs all the same.
set(KESTO_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source folder")
if(NOT EXISTS ${KESTO_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "The tests need GoogleTest's sources in KESTO_GOOGLETEST_SOURCE_DIR "
                      "(${KESTO_GOOGLETEST_SOURCE_DIR}): install Debian's googletest package, "
                      "or build without the tests (-DKESTO_BUILD_TESTS=OFF)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${KESTO_GOOGLETEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)

if(KESTO_SANITIZE)
  foreach(t gtest gtest_main gmock gmock_main)
    target_compile_options(${t} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
  endforeach()
endif()
