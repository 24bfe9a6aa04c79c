// UTF-16 and UTF-8 conversions, for the places where the toolkit's and the installer's wide
// strings meet the host's UTF-8: face names for fontconfig, paths and texts of the native
// system layer. Ill-formed input becomes U+FFFD; a zero character ends the text.
#pragma once

#include <string>

namespace kesto::platform {

std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace kesto::platform
