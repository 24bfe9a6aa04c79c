# What belongs to one build alone is named for it: win32/ and _win32 for the Windows build,
# posix/ and _posix for the native one. KESTO_OS is that name for this build.
if(WIN32)
  set(KESTO_OS win32)
else()
  set(KESTO_OS posix)
endif()

# kesto_add_test_dir(prefix [DIR folder] [LIBS ...]): every *_test.cpp of the folder (the current
# source directory by default) becomes a test executable <prefix>_<stem> that links the toolkit,
# the test support and the LIBS; files under its posix/ or win32/ only in that build.
function(kesto_add_test_dir prefix)
  cmake_parse_arguments(D "" "DIR" "LIBS" ${ARGN})
  if(NOT D_DIR)
    set(D_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB common CONFIGURE_DEPENDS ${D_DIR}/*_test.cpp)
  file(GLOB specific CONFIGURE_DEPENDS ${D_DIR}/${KESTO_OS}/*_test.cpp)
  foreach(src ${common} ${specific})
    get_filename_component(stem ${src} NAME_WE)
    set(libs kesto)
    if(TARGET kesto_test_support)
      list(APPEND libs kesto_test_support)
    endif()
    kesto_add_test(${prefix}_${stem} SOURCES ${src} LIBS ${libs} ${D_LIBS} ${D_UNPARSED_ARGUMENTS})
  endforeach()
endfunction()
