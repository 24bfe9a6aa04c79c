// Code-page conversion and console checks on Windows.
#include <windows.h>

#include <io.h>
#include <stdio.h>

#include <string>

#include "installer/system/host_text.h"

namespace installer {
namespace {

bool ToWide(std::string_view text, unsigned codePage, std::wstring* out) {
  out->clear();
  // The conversion call returns 0 for zero-length input, which the check below would take for a
  // failure, so empty text succeeds here.
  if (text.empty()) return true;
  // The first call only measures and the second fills. The flag makes a malformed sequence fail
  // the conversion instead of being replaced.
  int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(),
                              static_cast<int>(text.size()), nullptr, 0);
  if (n <= 0) return false;
  out->resize(static_cast<std::size_t>(n));
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(),
                             static_cast<int>(text.size()), out->data(), n) == n;
}

bool FromWide(const std::wstring& text, unsigned codePage, std::string* out) {
  out->clear();
  if (text.empty()) return true;
  BOOL usedDefault = FALSE;
  bool utf = codePage == CP_UTF8;
  // CP_UTF8 accepts no used-default pointer, so lone surrogates are caught by the flag. For other
  // code pages, best-fit look-alikes are turned off so that an unmappable character sets
  // usedDefault.
  DWORD flags = utf ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
  int n = WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), nullptr,
                              0, nullptr, utf ? nullptr : &usedDefault);
  if (n <= 0 || usedDefault) return false;
  out->resize(static_cast<std::size_t>(n));
  n = WideCharToMultiByte(codePage, flags, text.data(), static_cast<int>(text.size()), out->data(),
                          n, nullptr, utf ? nullptr : &usedDefault);
  return n > 0 && !usedDefault;
}

}  // namespace

// UTF-16 is the pivot: E2 82 AC becomes the single unit 20AC, then byte 80 in code page 1252. If
// the first step fails, *out keeps its old contents.
bool Utf8ToCodePage(std::string_view utf8, unsigned codePage, std::string* out) {
  std::wstring wide;
  return ToWide(utf8, CP_UTF8, &wide) && FromWide(wide, codePage, out);
}

bool CodePageToUtf8(std::string_view text, unsigned codePage, std::string* out) {
  std::wstring wide;
  return ToWide(text, codePage, &wide) && FromWide(wide, CP_UTF8, out);
}

unsigned HostAnsiCodePage() { return GetACP(); }

bool StderrIsTerminal() { return _isatty(_fileno(stderr)) != 0; }

}  // namespace installer
