# KESTO_FUZZ: a build of the fuzz targets with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (Debian's clang). Everything the targets link is built with
# libFuzzer's coverage; tools/fuzz-images makes and runs such a build.
option(KESTO_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)
if(KESTO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KESTO_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
