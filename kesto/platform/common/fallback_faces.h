// The face a GDI+ string is drawn in when its own face cannot be made (no such family is
// installed: a Windows without the Song face, a Wine prefix without a replacement for it), the
// same on both backends, so that no string goes undrawn because a face is missing:
//  1. text with CJK characters: the first of kCjkFallbackFaces that is installed;
//  2. other text: the first installed of kSansFallbackFaces, the faces GDI+'s generic sans-serif
//     family stands for;
//  3. either, when that fails too: the face GDI's font mapper chooses for the name, asked with
//     the Chinese character set for CJK text (under Wine that is what fontconfig offers).
// Header only, without platform headers.
#pragma once

namespace kesto::platform {

// The common Chinese faces of Windows, the sans faces first.
inline constexpr const char16_t* kCjkFallbackFaces[] = {u"Microsoft YaHei", u"SimHei", u"SimSun"};
// Windows' sans face, then Wine's and the usual one.
inline constexpr const char16_t* kSansFallbackFaces[] = {u"Microsoft Sans Serif", u"Tahoma",
                                                         u"Arial"};

// Whether a UTF-16 unit belongs to CJK text: the CJK radicals, punctuation, kana, Bopomofo and
// ideographs (U+2E80 to U+9FFF), Hangul syllables, compatibility ideographs and forms, the full-
// and half-width forms, and the high surrogates of the supplementary ideographs (U+20000 on).
constexpr bool IsCjkUnit(char16_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0xD840 && c <= 0xD8BF);
}

// Whether any of the first `length` units of `text` is CJK. `Unit` is the backend's KCHAR.
template <typename Unit>
bool HasCjkText(const Unit* text, int length) {
  for (int i = 0; text && i < length; ++i)
    if (IsCjkUnit(static_cast<char16_t>(text[i]))) return true;
  return false;
}

}  // namespace kesto::platform
