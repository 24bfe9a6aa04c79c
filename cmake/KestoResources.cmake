# kesto_add_resources(<target> <list.rc>...)
#
# Links module resources into an executable from resource lists. A list is a small .rc file that
# windres compiles as it is for the Windows build, and that is turned natively into a table of the
# same resources linked into the program (kesto/platform/headless/module_resources.h), so that
# FindResourceW's lookups (and _ImageResource) find the same bytes on both backends.
#
# A list holds one statement a line, `//` comments and blank lines:
#     NAME TYPE "file"
# NAME is a number (an integer identifier, 1 to 65535) or a word (a string name); TYPE is a
# number, a word, a quoted string or RCDATA (type 10). The file is taken relative to the list.
# Names and types that are strings are kept in capitals, as resource compilers keep them.
# A list may include others (#include "other.rc", relative to it). What is for Windows alone,
# where only its loader and shell read it (ICON, CURSOR, BITMAP, VERSIONINFO, DIALOG, MENU,
# STRINGTABLE, ... statements with their BEGIN ... END blocks, and #include <header>, #pragma),
# windres compiles and the native table leaves out.

# The functions keep no state in the scope that includes this file: they are called from other
# directories and from other projects (add_subdirectory, FetchContent, find_package), where that
# scope's variables are not seen.

# Appends the data resources of `list` and of the lists it includes to the caller's variables
# <prefix>_NAMES, <prefix>_TYPES (each "id:N" or "text:WORD") and <prefix>_FILES (absolute), the
# files of the statements the native table leaves out (icons, cursors, ...) to <prefix>_OTHERS,
# and every list read to <prefix>_LISTS.
function(_kesto_read_resource_list list prefix)
  # Statements of one line, and statements followed by a BEGIN ... END block, that the native
  # table leaves out.
  set(windows_resources ANICURSOR ANIICON BITMAP CURSOR DLGINCLUDE FONT FONTDIR HTML ICON
      MESSAGETABLE PLUGPLAY VXD)
  set(windows_blocks ACCELERATORS DIALOG DIALOGEX MENU MENUEX STRINGTABLE TOOLBAR VERSIONINFO)
  get_filename_component(base "${list}" DIRECTORY)
  list(APPEND ${prefix}_LISTS "${list}")
  file(STRINGS "${list}" lines)
  set(number 0)
  set(block -1)  # inside a left-out block: the depth of BEGIN ... END, -1 outside
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "[ \t]//.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^//")
      continue()
    endif()
    if(block GREATER -1)
      if(line MATCHES "^(BEGIN|{)")
        math(EXPR block "${block} + 1")
      elseif(line MATCHES "^(END|})")
        math(EXPR block "${block} - 1")
        if(block EQUAL 0)
          set(block -1)
        endif()
      endif()
      continue()
    endif()
    if(line MATCHES "^#include[ \t]+\"([^\"]+)\"")
      get_filename_component(included "${CMAKE_MATCH_1}" ABSOLUTE BASE_DIR "${base}")
      _kesto_read_resource_list("${included}" ${prefix})
      continue()
    endif()
    if(line MATCHES "^#" OR line MATCHES "^LANGUAGE[ \t]")
      continue()
    endif()
    if(line MATCHES "^([A-Za-z0-9_]+[ \t]+)?([A-Z]+)([ \t]|$)")
      if(CMAKE_MATCH_2 IN_LIST windows_blocks)
        set(block 0)
        continue()
      endif()
      if(CMAKE_MATCH_2 IN_LIST windows_resources AND CMAKE_MATCH_1)
        # windres still reads its file: a change to it must make the list again.
        if(line MATCHES "\"([^\"]+)\"$")
          get_filename_component(other "${CMAKE_MATCH_1}" ABSOLUTE BASE_DIR "${base}")
          list(APPEND ${prefix}_OTHERS "${other}")
        endif()
        continue()
      endif()
    endif()
    if(NOT line MATCHES "^([A-Za-z0-9_]+)[ \t]+([A-Za-z0-9_]+|\"[^\"]+\")[ \t]+\"([^\"]+)\"$")
      message(FATAL_ERROR "${list}:${number}: expected NAME TYPE \"file\", got: ${line}")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(type "${CMAKE_MATCH_2}")
    set(file "${CMAKE_MATCH_3}")
    string(TOUPPER "${name}" name_upper)
    string(TOUPPER "${type}" type_upper)
    string(REPLACE "\"" "" type_upper "${type_upper}")
    foreach(part name type)
      set(value "${${part}_upper}")
      if(part STREQUAL "type" AND value STREQUAL "RCDATA")
        set(value 10)
      endif()
      if(value MATCHES "^[0-9]+$")
        if(value LESS 1 OR value GREATER 65535)
          message(FATAL_ERROR "${list}:${number}: identifier ${value} is out of range")
        endif()
        set(${part}_key "id:${value}")
      else()
        set(${part}_key "text:${value}")
      endif()
    endforeach()
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${base}")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "${list}:${number}: ${file} does not exist")
    endif()
    if(file MATCHES "[\";\\]")
      message(FATAL_ERROR "${list}:${number}: the path ${file} has a quote, a semicolon or a "
                          "backslash")
    endif()
    list(APPEND ${prefix}_NAMES "${name_key}")
    list(APPEND ${prefix}_TYPES "${type_key}")
    list(APPEND ${prefix}_FILES "${file}")
  endforeach()
  if(block GREATER -1)
    message(FATAL_ERROR "${list}: a block has no END")
  endif()
  foreach(variable NAMES TYPES FILES OTHERS LISTS)
    set(${prefix}_${variable} "${${prefix}_${variable}}" PARENT_SCOPE)
  endforeach()
endfunction()

# The C++ initialiser fields of a name or type key: "text, id".
function(_kesto_resource_key key out)
  if(key MATCHES "^id:(.*)$")
    set(${out} "nullptr, ${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    string(REGEX REPLACE "^text:" "" text "${key}")
    set(${out} "\"${text}\", 0" PARENT_SCOPE)
  endif()
endfunction()

function(kesto_add_resources target)
  foreach(list IN LISTS ARGN)
    get_filename_component(list "${list}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    set(res_NAMES "")
    set(res_TYPES "")
    set(res_FILES "")
    set(res_OTHERS "")
    set(res_LISTS "")
    _kesto_read_resource_list("${list}" res)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${res_LISTS})
    list(LENGTH res_FILES count)

    if(WIN32)
      target_sources(${target} PRIVATE "${list}")
      set_source_files_properties("${list}" PROPERTIES
                                  OBJECT_DEPENDS "${res_LISTS};${res_FILES};${res_OTHERS}")
      continue()
    endif()

    get_filename_component(stem "${list}" NAME_WE)
    string(MAKE_C_IDENTIFIER "${target}_${stem}" symbol)
    set(asm "")
    set(declarations "")
    set(entries "")
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(i RANGE ${last})
        list(GET res_NAMES ${i} name)
        list(GET res_TYPES ${i} type)
        list(GET res_FILES ${i} file)
        set(s "kesto_resource_${symbol}_${i}")
        string(APPEND asm
          "    \".balign 16\\n.globl ${s}_begin\\n.hidden ${s}_begin\\n${s}_begin:\\n\"\n"
          "    \".incbin \\\"${file}\\\"\\n\"\n"
          "    \".globl ${s}_end\\n.hidden ${s}_end\\n${s}_end:\\n\"\n")
        string(APPEND declarations
          "extern \"C\" const unsigned char ${s}_begin[], ${s}_end[];\n")
        _kesto_resource_key("${name}" name_fields)
        _kesto_resource_key("${type}" type_fields)
        string(APPEND entries
          "    {${name_fields}, ${type_fields}, ${s}_begin, ${s}_end},\n")
      endforeach()
    endif()
    set(output "${CMAKE_CURRENT_BINARY_DIR}/${symbol}_resources.cpp")
    file(GENERATE OUTPUT "${output}" CONTENT
"// The module resources of ${target}, made by kesto_add_resources from
// ${list}; do not edit.
#include \"kesto/platform/headless/module_resources.h\"

__asm__(\".pushsection .rodata\\n\"
${asm}    \".popsection\\n\");

${declarations}
namespace {
const kesto::platform::headless::ModuleResource kResources[] = {
${entries}    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};
const kesto::platform::headless::ModuleResourceTable kTable(kResources, ${count});
}  // namespace
")
    target_sources(${target} PRIVATE "${output}")
    set_source_files_properties("${output}" PROPERTIES GENERATED TRUE OBJECT_DEPENDS "${res_FILES}")
  endforeach()
endfunction()
