# The Wine runner: a Windows program run under Wine the way the toolkit's users run it, in a
# private prefix with code page 936, the Song face, unmanaged windows, its own user folders and
# no menu builder (tools/wine-run.in says all it does). This file gives
#
#   kesto_add_wine_test(NAME <name> COMMAND <target> [<arg>...]
#                       [WORKING_DIRECTORY <dir>] [NO_FONT_REPLACEMENT])
#
# a test that runs the executable <target>: with the Windows toolchain under the runner, in a
# prefix of the build folder (<build>/wine, or KESTO_WINE_ROOT when the project sets it, so that
# several builds share one); NO_FONT_REPLACEMENT runs it in a second prefix without the Song
# face's replacement, as on a Windows that lacks the face. Natively the program runs as it is.
# KESTO_WINE_RUN names the runner (the global property of the same name too).
#
# In the toolkit's own tree the runner is configured into the toolkit's build folder as
# wine-run; an installed package has it as bin/kesto-wine-run (KestoConfig.cmake names it before
# it includes this file), and anyone may run that by hand: kesto-wine-run [--root DIR]
# [--no-font-replacement] PROGRAM.exe [ARGS...].
include_guard(GLOBAL)

if(WIN32)
  if(NOT KESTO_WINE_ROOT)
    set(KESTO_WINE_ROOT ${PROJECT_BINARY_DIR}/wine)
  endif()
  if(NOT KESTO_WINE_RUN)
    configure_file(${PROJECT_SOURCE_DIR}/tools/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
    set(KESTO_WINE_RUN ${PROJECT_BINARY_DIR}/wine-run)
  endif()
  set_property(GLOBAL PROPERTY KESTO_WINE_RUN ${KESTO_WINE_RUN})
  set_property(GLOBAL PROPERTY KESTO_WINE_ROOT ${KESTO_WINE_ROOT})
endif()

function(kesto_add_wine_test)
  cmake_parse_arguments(PARSE_ARGV 0 T "NO_FONT_REPLACEMENT" "NAME;WORKING_DIRECTORY" "COMMAND")
  if(NOT T_NAME OR NOT T_COMMAND)
    message(FATAL_ERROR "kesto_add_wine_test: NAME <name> COMMAND <target> [<arg>...] are needed")
  endif()
  list(POP_FRONT T_COMMAND program)
  if(NOT TARGET ${program})
    message(FATAL_ERROR "kesto_add_wine_test(${T_NAME}): ${program} is no executable target")
  endif()
  set(command $<TARGET_FILE:${program}> ${T_COMMAND})
  if(WIN32)
    get_property(runner GLOBAL PROPERTY KESTO_WINE_RUN)
    get_property(root GLOBAL PROPERTY KESTO_WINE_ROOT)
    set(options --root ${root})
    if(T_NO_FONT_REPLACEMENT)
      list(APPEND options --no-font-replacement)
    endif()
    set(command ${runner} ${options} ${command})
  endif()
  if(T_WORKING_DIRECTORY)
    add_test(NAME ${T_NAME} COMMAND ${command} WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  else()
    add_test(NAME ${T_NAME} COMMAND ${command})
  endif()
  if(WIN32)
    # The tests of one build share the runner's desktop, foreground window and cursor.
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK kesto_wine_desktop)
  endif()
endfunction()
