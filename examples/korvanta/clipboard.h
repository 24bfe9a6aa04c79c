// The clipboard as text, for 复制运单号: the system's on Windows (shared with other programs), the
// headless display's in the native build.
#pragma once

#include <string>

namespace korvanta {

bool CopyToClipboard(const std::u16string& text);
// What the clipboard holds as text, empty when it holds none.
std::u16string ClipboardText();

}  // namespace korvanta
