# kesto_add_test_dir(): every *_test.cpp of the current directory becomes a test executable that
# links the toolkit and the test driver; files under headless/ or win32/ only on that backend.
function(kesto_add_test_dir prefix)
  file(GLOB common CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB specific CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${KESTO_BACKEND}/*_test.cpp)
  if(NOT WIN32)
    # Native-only tests: posix/ (the headless/ folders still to be renamed are taken too).
    file(GLOB posix CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/posix/*_test.cpp)
    list(APPEND specific ${posix})
  endif()
  foreach(src ${common} ${specific})
    get_filename_component(stem ${src} NAME_WE)
    set(libs kesto)
    if(TARGET kesto_test_support)
      list(APPEND libs kesto_test_support)
    endif()
    kesto_add_test(${prefix}_${stem} SOURCES ${src} LIBS ${libs} ${ARGN})
  endforeach()
endfunction()
