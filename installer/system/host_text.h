// Text and console helpers of the host platform, for the packager's tool and the native system
// layer.
#pragma once

#include <string>
#include <string_view>

#include "kesto/platform/common/utf8.h"

namespace installer {

// Converts UTF-8 text to the 8-bit code page `codePage` (936, 1252, 65001, ...). False when the
// text is not valid UTF-8, the code page is unknown, or a character has no form in it.
bool Utf8ToCodePage(std::string_view utf8, unsigned codePage, std::string* out);

// Converts text in code page `codePage` to UTF-8. False when it is not valid in that code page.
bool CodePageToUtf8(std::string_view text, unsigned codePage, std::string* out);

// UTF-16 to UTF-8 and back; ill-formed input becomes U+FFFD, a zero character ends the text.
using kesto::platform::Utf16ToUtf8;
using kesto::platform::Utf8ToUtf16;

// The code page the ANSI file functions of this build use: the system's on Windows, the
// stand-in's default (936) natively.
unsigned HostAnsiCodePage();

// True when standard error is a terminal (for progress lines).
bool StderrIsTerminal();

}  // namespace installer
