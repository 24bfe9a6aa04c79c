# The Talvo installer executable for a package.
#
#   talvo_add_setup(<target> PACKAGE <file.wkp> [DEPENDS <targets>...] [RESOURCES <list.rc>...])
#
# makes <target>, the wizard program carrying the package as its "PACK" resource 101 and
# resources/setup/setup.rc (icon group 102, "PNG" 103, the manifest and the version), plus any
# further resource lists. On Windows it is a WIN32 GUI executable (wWinMain, -municode, linked
# statically by the toolchain) whose resource section starts on a page boundary of the file
# (TalvoSetupLayout.cmake, after the link), so that its start does not grow with the package;
# natively the same program on the headless backend, its resources in the module-resource
# table. DEPENDS names the targets that make the package.
#
#   talvo_setup_resources(<target> PACKAGE <file.wkp> [DEPENDS ...] [RESOURCES ...])
#
# gives an existing target (a test, say) the same resources.
#
# Both find their files from this file's own folder, so any directory (of this project or of one
# that adds it) can call them.

function(talvo_setup_resources target)
  cmake_parse_arguments(S "" "PACKAGE" "DEPENDS;RESOURCES" ${ARGN})
  if(NOT S_PACKAGE)
    message(FATAL_ERROR "talvo_setup_resources(${target}): PACKAGE <file.wkp> is required")
  endif()
  get_filename_component(package "${S_PACKAGE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
  if(package MATCHES "[\";\\]")
    message(FATAL_ERROR "talvo_setup_resources(${target}): the package path ${package} has a "
                        "quote, a semicolon or a backslash")
  endif()
  get_filename_component(setup_rc ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../resources/setup/setup.rc
                         ABSOLUTE)
  kesto_add_resources(${target} ${setup_rc} ${S_RESOURCES})

  # The package is made at build time, so it gets a list (or table) of its own that does not
  # look for the file when CMake runs.
  string(MAKE_C_IDENTIFIER "${target}" symbol)
  if(WIN32)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${symbol}_package.rc)
    file(GENERATE OUTPUT ${list} CONTENT "101 PACK \"${package}\"\n")
    target_sources(${target} PRIVATE ${list})
    set_source_files_properties(${list} PROPERTIES GENERATED TRUE OBJECT_DEPENDS "${package}")
  else()
    set(table ${CMAKE_CURRENT_BINARY_DIR}/${symbol}_package_resource.cpp)
    set(s "talvo_package_${symbol}")
    file(GENERATE OUTPUT ${table} CONTENT
"// The package resource (\"PACK\" 101) of ${target}, made by talvo_setup_resources; do not edit.
#include \"kesto/platform/headless/module_resources.h\"

__asm__(\".pushsection .rodata\\n\"
    \".balign 16\\n.globl ${s}_begin\\n.hidden ${s}_begin\\n${s}_begin:\\n\"
    \".incbin \\\"${package}\\\"\\n\"
    \".globl ${s}_end\\n.hidden ${s}_end\\n${s}_end:\\n\"
    \".popsection\\n\");

extern \"C\" const unsigned char ${s}_begin[], ${s}_end[];
namespace {
const kesto::platform::headless::ModuleResource kPackage[] = {
    {nullptr, 101, \"PACK\", 0, ${s}_begin, ${s}_end},
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};
const kesto::platform::headless::ModuleResourceTable kTable(kPackage, 1);
}  // namespace
")
    target_sources(${target} PRIVATE ${table})
    set_source_files_properties(${table} PROPERTIES GENERATED TRUE OBJECT_DEPENDS "${package}")
  endif()
  if(S_DEPENDS)
    add_dependencies(${target} ${S_DEPENDS})
  endif()
endfunction()

function(talvo_add_setup target)
  cmake_parse_arguments(S "" "PACKAGE" "DEPENDS;RESOURCES" ${ARGN})
  add_executable(${target} WIN32 ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/setup_main.cpp)
  target_link_libraries(${target} PRIVATE talvo_wizard)
  if(WIN32)
    target_link_options(${target} PRIVATE -municode)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} "-DIMAGE=$<TARGET_FILE:${target}>"
              "-DASSEMBLER=${CMAKE_C_COMPILER}" "-DOBJCOPY=${CMAKE_OBJCOPY}"
              -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TalvoSetupLayout.cmake
      VERBATIM)
  endif()
  talvo_setup_resources(${target} PACKAGE ${S_PACKAGE} DEPENDS ${S_DEPENDS}
                        RESOURCES ${S_RESOURCES})
endfunction()
