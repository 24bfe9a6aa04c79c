# kesto_add_test(NAME SOURCES ... LIBS ...)
# One GoogleTest executable. Natively each test case becomes a ctest test; on Windows the
# executable is one ctest test run through the Wine runner (cmake/KestoWine.cmake, made the
# cross-compiling emulator of the project's own tests), because starting Wine once per test case
# would cost more than the tests.
include(GoogleTest)

if(WIN32)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KESTO_WINE_RUN})
endif()

function(kesto_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  if(WIN32)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()
