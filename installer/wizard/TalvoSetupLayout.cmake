# Lays out a linked setup.exe so that the Windows loader can map its resources instead of reading
# them: the raw data of the resource section is moved to a file offset that is a multiple of the
# page size (4096).
#
#   cmake -DIMAGE=<setup.exe> -DASSEMBLER=<gcc> -DOBJCOPY=<objcopy> -P TalvoSetupLayout.cmake
#
# Why: the package ("PACK" 101) is a resource, so the resource section is as large as the
# payload. Wine maps a section from the file only when its raw data starts on a page boundary,
# and otherwise reads all of it at load time: with ld's 512-byte file alignment, a 500 MiB
# payload took over a second before the first window. Raising the whole file alignment to 4096
# would pad every section (about 21 KB on the stub); here only the resource section moves, by
# less than a page. Windows maps images itself either way; the file stays a valid image (the
# section's offset is still a multiple of the file alignment, every later section moves by the
# same amount, and the header checksum is brought up to date).
#
# The new file is made by the toolchain itself, so the step needs no tool built for the host:
# an assembler file takes the image's bytes with .incbin around the changed header fields and the
# padding, and objcopy writes that data section out as the new image. An image that is already
# laid out so is left as it is; one that is signed (a certificate table) is refused.
cmake_minimum_required(VERSION 3.24)
foreach(variable IMAGE ASSEMBLER OBJCOPY)
  if(NOT ${variable})
    message(FATAL_ERROR "TalvoSetupLayout: give -D${variable}=...")
  endif()
endforeach()
set(kPage 4096)

# The little-endian value of `size` bytes at `offset` (an expression) of the image.
function(read_field offset size out)
  math(EXPR offset "${offset}")
  file(READ "${IMAGE}" bytes OFFSET ${offset} LIMIT ${size} HEX)
  set(value "")
  math(EXPR last "${size} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${bytes}" ${at} 2 byte)
    string(APPEND value "${byte}")
  endforeach()
  math(EXPR value "0x${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

function(fail why)
  message(FATAL_ERROR "TalvoSetupLayout: ${IMAGE}: ${why}")
endfunction()

file(SIZE "${IMAGE}" length)
read_field(0 2 mz)
if(NOT mz EQUAL 0x5A4D)
  fail("not a PE image")
endif()
read_field(60 4 pe)
read_field(${pe} 4 signature)
if(NOT signature EQUAL 0x4550)
  fail("not a PE image")
endif()
math(EXPR coff "${pe} + 4")
math(EXPR optional "${coff} + 20")
read_field(${coff}+2 2 sections)
read_field(${coff}+8 4 symbolTable)
read_field(${coff}+16 2 optionalSize)
read_field(${optional} 2 magic)
if(magic EQUAL 0x10B)
  math(EXPR directories "${optional} + 96")
elseif(magic EQUAL 0x20B)
  math(EXPR directories "${optional} + 112")
else()
  fail("an optional header of unknown kind")
endif()
math(EXPR checksumAt "${optional} + 64")
read_field(${checksumAt} 4 checksum)
read_field(${directories}+16 4 resourceRva)
read_field(${directories}+36 4 certificates)
read_field(${directories}+48 4 debugRva)
read_field(${directories}+52 4 debugSize)
if(NOT certificates EQUAL 0)
  fail("the image is signed; lay it out before signing it")
endif()
if(resourceRva EQUAL 0)
  return()  # no resources: nothing to map
endif()

# The section table: where each section's raw data lies, and which one holds the resources.
math(EXPR table "${optional} + ${optionalSize}")
set(resourceStart -1)
math(EXPR lastSection "${sections} - 1")
foreach(i RANGE ${lastSection})
  math(EXPR header "${table} + 40 * ${i}")
  read_field(${header}+8 4 virtualSize)
  read_field(${header}+12 4 virtualAddress)
  read_field(${header}+16 4 rawSize)
  read_field(${header}+20 4 rawStart)
  set(rva${i} ${virtualAddress})
  set(virtualSize${i} ${virtualSize})
  set(raw${i} ${rawStart})
  set(rawSize${i} ${rawSize})
  math(EXPR end "${virtualAddress} + ${virtualSize}")
  if(resourceRva GREATER_EQUAL virtualAddress AND resourceRva LESS end)
    set(resourceStart ${rawStart})
  endif()
endforeach()
if(resourceStart LESS 0)
  fail("no section holds the resource directory")
endif()
math(EXPR misalignment "${resourceStart} % ${kPage}")
if(misalignment EQUAL 0)
  return()
endif()
math(EXPR pad "${kPage} - ${misalignment}")
# The assembler gives its data section a size that is a multiple of 4, so a file of another
# length (one with a COFF symbol table at its end) ends with up to 3 zero bytes more, which
# nothing reads.
math(EXPR tail "(4 - (${length} + ${pad}) % 4) % 4")
math(EXPR newLength "${length} + ${pad} + ${tail}")

# The fields that hold file offsets at or past the resource section move by `pad`: the raw data
# of that section and of every later one, the COFF symbol table (an image that is not stripped)
# and the raw data of debug directory entries.
set(patches "")  # "offset=value" for every changed 32-bit field
foreach(i RANGE ${lastSection})
  if(rawSize${i} GREATER 0 AND raw${i} GREATER_EQUAL resourceStart)
    math(EXPR field "${table} + 40 * ${i} + 20")
    math(EXPR moved "${raw${i}} + ${pad}")
    list(APPEND patches "${field}=${moved}")
  endif()
endforeach()
if(symbolTable GREATER_EQUAL resourceStart)
  math(EXPR field "${coff} + 8")
  math(EXPR moved "${symbolTable} + ${pad}")
  list(APPEND patches "${field}=${moved}")
endif()
if(debugSize GREATER 0)
  set(debugAt -1)
  foreach(i RANGE ${lastSection})
    math(EXPR end "${rva${i}} + ${virtualSize${i}}")
    if(debugRva GREATER_EQUAL rva${i} AND debugRva LESS end)
      math(EXPR debugAt "${debugRva} - ${rva${i}} + ${raw${i}}")
    endif()
  endforeach()
  if(debugAt LESS 0)
    fail("no section holds the debug directory")
  endif()
  math(EXPR lastEntry "${debugSize} / 28 - 1")
  foreach(e RANGE ${lastEntry})
    math(EXPR field "${debugAt} + 28 * ${e} + 24")
    read_field(${field} 4 dataStart)
    if(dataStart GREATER_EQUAL resourceStart)
      math(EXPR moved "${dataStart} + ${pad}")
      # The entry itself may lie in a section that moves; its field is patched where it is now.
      list(APPEND patches "${field}=${moved}")
    endif()
  endforeach()
endif()

# The header checksum (when the linker wrote one): the sum of the file's 16-bit words, folded
# into 16 bits with end-around carries, plus the file's length. The padding is zeros at an even
# offset (and at the end), so only the changed words and the length change it: each old word
# goes out as its complement 0xFFFF - w, each new one comes in. Folded sums are equal modulo
# 0xFFFF, and a file that is not all zeros sums to 1 ... 0xFFFF.
if(NOT checksum EQUAL 0)
  math(EXPR sum "(${checksum} - ${length}) & 0xFFFFFFFF")
  foreach(patch IN LISTS patches)
    string(REPLACE "=" ";" patch "${patch}")
    list(GET patch 0 field)
    list(GET patch 1 value)
    read_field(${field} 4 old)
    math(EXPR sum "${sum} + (${value} & 0xFFFF) + (${value} >> 16)
                   + 0x1FFFE - (${old} & 0xFFFF) - (${old} >> 16)")
  endforeach()
  math(EXPR sum "${sum} % 0xFFFF")
  if(sum EQUAL 0)
    set(sum 0xFFFF)
  endif()
  math(EXPR newChecksum "(${sum} + ${newLength}) & 0xFFFFFFFF")
  list(APPEND patches "${checksumAt}=${newChecksum}")
endif()

# The new image as assembler data: the old bytes between the changed fields, the fields, the
# padding before the resource section, the rest. (The fields sort by their offsets written with
# as many digits.)
set(sorted "")
foreach(patch IN LISTS patches)
  string(REGEX MATCH "^[0-9]+" field "${patch}")
  string(LENGTH "${field}" digits)
  math(EXPR missing "12 - ${digits}")
  string(REPEAT "0" ${missing} zeros)
  list(APPEND sorted "${zeros}${patch}")
endforeach()
list(SORT sorted)
file(TO_CMAKE_PATH "${IMAGE}" image)
set(source "\t.section .data\n")
set(at 0)
foreach(patch IN LISTS sorted)
  string(REGEX MATCH "^0*([0-9]+)=([0-9]+)$" matched "${patch}")
  set(field ${CMAKE_MATCH_1})
  set(value ${CMAKE_MATCH_2})
  if(field LESS at)
    fail("overlapping header fields")
  endif()
  math(EXPR count "${field} - ${at}")
  string(APPEND source "\t.incbin \"${image}\", ${at}, ${count}\n\t.long ${value}\n")
  math(EXPR at "${field} + 4")
endforeach()
math(EXPR count "${resourceStart} - ${at}")
string(APPEND source "\t.incbin \"${image}\", ${at}, ${count}\n\t.fill ${pad}, 1, 0\n"
                     "\t.incbin \"${image}\", ${resourceStart}\n\t.fill ${tail}, 1, 0\n")
set(work "${IMAGE}.layout")
file(WRITE "${work}.s" "${source}")
execute_process(COMMAND "${ASSEMBLER}" -c -x assembler "${work}.s" -o "${work}.o"
                RESULT_VARIABLE assembled)
if(assembled EQUAL 0)
  execute_process(COMMAND "${OBJCOPY}" -O binary -j .data "${work}.o" "${work}.exe"
                  RESULT_VARIABLE copied)
endif()
file(REMOVE "${work}.s" "${work}.o")
if(NOT assembled EQUAL 0 OR NOT copied EQUAL 0)
  file(REMOVE "${work}.exe")
  fail("the assembler or objcopy failed")
endif()
file(SIZE "${work}.exe" made)
if(NOT made EQUAL newLength)
  file(REMOVE "${work}.exe")
  fail("the laid-out image has ${made} bytes, not ${newLength}")
endif()
file(CHMOD "${work}.exe" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
     WORLD_READ WORLD_EXECUTE)
file(RENAME "${work}.exe" "${IMAGE}")
