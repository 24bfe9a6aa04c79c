// The clipboard (clipboard.h). The toolkit's public interface has no clipboard operation (its
// edits copy and paste on Ctrl+C and Ctrl+V), so this one file of the client goes through the
// toolkit's windowing contract, which both backends implement: CF_UNICODETEXT on Windows.
#include "clipboard.h"

#include "kesto/platform/windowing.h"

namespace korvanta {

bool CopyToClipboard(const std::u16string& text) {
  return kesto::platform::windowing().setClipboardText(
      kesto::platform::KString(text.begin(), text.end()));
}

std::u16string ClipboardText() {
  kesto::platform::KString text;
  if (!kesto::platform::windowing().clipboardText(text)) return {};
  return std::u16string(text.begin(), text.end());
}

}  // namespace korvanta
