// Which names a package may use. A package writes only inside the installation directory, and a
// name is judged in the form in which the file functions use it: after the conversion from the
// ANSI code page, where "\", "/" and "X:" are read. The bytes of a name field never hold a zero.
#pragma once

#include <string>
#include <string_view>

namespace installer {

enum class NameFault {
  kNone,
  kEmpty,
  kZeroByte,       // a zero inside the field: the name would end there
  kNotInCodePage,  // the bytes are not text in the code page
  kAbsolute,       // a drive ("C:"), or a leading "\" or "/" (root, UNC and device paths)
  kClimbs,         // a component that climbs: "..", and the forms Windows trims to it
  kDevice,         // a component that names a device: "CON", "nul.txt", "COM1 ", "LPT9.log"
  kBadCharacter,   // a character no Windows file name holds: < > " | ? *, a control character,
                   // or ":" past a drive (it would name a stream of the file)
  kTrailingDot,    // a component that ends in a dot or a space, which Windows drops from it
};

// Judges a name as the file functions use it (UTF-16, after the code-page conversion).
NameFault JudgeUsedName(std::u16string_view name);

// Judges the bytes of a name field as this host's conversion from `codePage` gives them.
NameFault JudgeNameBytes(std::string_view bytes, unsigned codePage);

// True when `codePage` is one this host knows and maps every ASCII byte (1 to 127) to the same
// character and back. Package names need it: in a code page such as 500 (EBCDIC) other bytes
// become "\", "/", ":" and ".", and the name a packager reads is not the one the system uses.
bool CodePageKeepsAscii(unsigned codePage);

// What the fault means, to finish "the name ..." in a message.
const char* DescribeNameFault(NameFault fault);

// The name as Windows compares file names: every letter in its upper-case form (the simple
// mapping of Latin, Greek, Cyrillic, Roman numerals, circled and full-width letters; other
// characters stay). Two names whose folded forms are equal name one file on Windows.
std::u16string FoldNameCase(std::u16string_view name);

}  // namespace installer
