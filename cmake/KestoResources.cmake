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
# Statements that windres would compile into something else (ICON, BITMAP, DIALOG, ...) are
# refused with a message naming the line.

set(KESTO_RESOURCE_KEYWORDS ACCELERATORS ANICURSOR ANIICON BITMAP CURSOR DIALOG DIALOGEX
    DLGINCLUDE FONT FONTDIR HTML ICON LANGUAGE MENU MENUEX MESSAGETABLE PLUGPLAY STRINGTABLE
    TOOLBAR VERSIONINFO VXD)

# Reads one list into the caller's variables <prefix>_COUNT and, for i from 0, <prefix>_NAME_i,
# <prefix>_TYPE_i (each "id:N" or "text:WORD") and <prefix>_FILE_i (absolute).
function(_kesto_read_resource_list list prefix)
  get_filename_component(base "${list}" DIRECTORY)
  file(STRINGS "${list}" lines)
  set(count 0)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^//")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z0-9_]+)[ \t]+([A-Za-z0-9_]+|\"[^\"]+\")[ \t]+\"([^\"]+)\"[ \t]*(//.*)?$")
      message(FATAL_ERROR "${list}:${number}: expected NAME TYPE \"file\", got: ${line}")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(type "${CMAKE_MATCH_2}")
    set(file "${CMAKE_MATCH_3}")
    string(TOUPPER "${name}" name_upper)
    string(TOUPPER "${type}" type_upper)
    string(REPLACE "\"" "" type_upper "${type_upper}")
    foreach(word IN ITEMS "${name_upper}" "${type_upper}")
      if(word IN_LIST KESTO_RESOURCE_KEYWORDS)
        message(FATAL_ERROR "${list}:${number}: ${word} resources are not supported by the "
                            "native resource table; use a type of your own or RCDATA")
      endif()
    endforeach()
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
    if(file MATCHES "[\"\\\\]")
      message(FATAL_ERROR "${list}:${number}: the path ${file} has a quote or a backslash")
    endif()
    set(${prefix}_NAME_${count} "${name_key}" PARENT_SCOPE)
    set(${prefix}_TYPE_${count} "${type_key}" PARENT_SCOPE)
    set(${prefix}_FILE_${count} "${file}" PARENT_SCOPE)
    math(EXPR count "${count} + 1")
  endforeach()
  set(${prefix}_COUNT ${count} PARENT_SCOPE)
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
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list}")
    _kesto_read_resource_list("${list}" res)
    set(files "")
    if(res_COUNT GREATER 0)
      math(EXPR last "${res_COUNT} - 1")
      foreach(i RANGE ${last})
        list(APPEND files "${res_FILE_${i}}")
      endforeach()
    endif()

    if(WIN32)
      target_sources(${target} PRIVATE "${list}")
      set_source_files_properties("${list}" PROPERTIES OBJECT_DEPENDS "${files}")
      continue()
    endif()

    get_filename_component(stem "${list}" NAME_WE)
    string(MAKE_C_IDENTIFIER "${target}_${stem}" symbol)
    set(asm "")
    set(declarations "")
    set(entries "")
    if(res_COUNT GREATER 0)
      foreach(i RANGE ${last})
        set(s "kesto_resource_${symbol}_${i}")
        string(APPEND asm
          "    \".balign 16\\n.globl ${s}_begin\\n.hidden ${s}_begin\\n${s}_begin:\\n\"\n"
          "    \".incbin \\\"${res_FILE_${i}}\\\"\\n\"\n"
          "    \".globl ${s}_end\\n.hidden ${s}_end\\n${s}_end:\\n\"\n")
        string(APPEND declarations
          "extern \"C\" const unsigned char ${s}_begin[], ${s}_end[];\n")
        _kesto_resource_key("${res_NAME_${i}}" name_fields)
        _kesto_resource_key("${res_TYPE_${i}}" type_fields)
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
const kesto::platform::headless::ModuleResourceTable kTable(kResources, ${res_COUNT});
}  // namespace
")
    target_sources(${target} PRIVATE "${output}")
    set_source_files_properties("${output}" PROPERTIES GENERATED TRUE OBJECT_DEPENDS "${files}")
  endforeach()
endfunction()
