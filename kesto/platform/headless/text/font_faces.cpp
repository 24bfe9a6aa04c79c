// Font files by face name, through fontconfig (font_faces.h).
#include "kesto/platform/headless/text/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <span>
#include <unordered_map>

#include "kesto/platform/common/fallback_faces.h"
#include "kesto/platform/common/utf8.h"

namespace kesto::platform::headless {

namespace {

// fontconfig's best match for the pattern, after its configured substitutions.
FcPattern* BestMatch(FcPattern* pattern) {
  // Both substitutions have to run before FcFontMatch, which expects a completed pattern. They
  // change the caller's pattern in place; the caller still destroys it, and also the separate
  // pattern returned here.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  return FcFontMatch(nullptr, pattern, &result);
}

// What GDI's font mapper gives for a name it does not know on a Chinese system: the best face
// for the Chinese language.
std::string MappedFamily(const std::string& family) {
  std::string found;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return found;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcPattern* match = BestMatch(pattern);
  FcPatternDestroy(pattern);
  if (!match) return found;
  FcChar8* name = nullptr;
  // The string belongs to the match, so it is copied into the result before the match is
  // destroyed.
  if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name)
    found = reinterpret_cast<const char*>(name);
  FcPatternDestroy(match);
  return found;
}

// Tries the family itself, then the fallback list for the kind of text in its order, and only then
// fontconfig's nearest face, which may have quite another name.
std::string ChooseStringFamily(const std::string& family, bool cjkText) {
  if (FamilyInstalled(family)) return family;
  const std::span<const char16_t* const> names =
      cjkText ? std::span<const char16_t* const>(kCjkFallbackFaces) : kSansFallbackFaces;
  for (const char16_t* name : names) {
    // The list's names pass through the Song replacement too, so a "SimSun" there would be tested
    // as "AR PL UMing CN".
    const std::string candidate = SubstitutedFamily(Utf16ToUtf8(name));
    if (FamilyInstalled(candidate)) return candidate;
  }
  return MappedFamily(family);
}

}  // namespace

// The comparison is exact, so "simsun" comes back unchanged; an empty name counts as the Song
// face.
std::string SubstitutedFamily(const std::string& face) {
  if (face == "\u5b8b\u4f53" || face == "SimSun" || face == "NSimSun" || face.empty())
    return kSongFamily;
  return face;
}

FaceFile MatchFace(const std::string& family, int weight, bool italic) {
  FaceFile found;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return found;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Only two weights are asked for: 550 still gives regular, 551 gives bold. GdiFont::build uses
  // the same limit to decide on a synthesised bold, so the two must change together.
  FcPatternAddInteger(pattern, FC_WEIGHT, weight > 550 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcPattern* match = BestMatch(pattern);
  FcPatternDestroy(pattern);
  if (!match) return found;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    found.path = reinterpret_cast<const char*>(file);
    // A match without an index leaves 0, the first face of the file.
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    found.index = index;
  }
  FcPatternDestroy(match);
  return found;
}

bool FamilyInstalled(const std::string& family) {
  // The fonts of the machine do not change while the toolkit runs: each answer is kept.
  static std::unordered_map<std::string, bool> answers;
  if (const auto known = answers.find(family); known != answers.end()) return known->second;
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return false;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  // FcFontList returns only fonts that fit the pattern, where FcFontMatch would offer a nearest
  // one, so an unknown name gives an empty set.
  FcFontSet* fonts = objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  const bool installed = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  if (objects) FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  answers.emplace(family, installed);
  return installed;
}

std::string StringFamily(const std::string& family, bool cjkText) {
  // Kept as FamilyInstalled's answers are.
  static std::unordered_map<std::string, std::string> chosen[2];
  // The two kinds of text have separate maps because one missing family can get a different
  // replacement for each.
  auto& answers = chosen[cjkText ? 1 : 0];
  if (const auto known = answers.find(family); known != answers.end()) return known->second;
  return answers.emplace(family, ChooseStringFamily(family, cjkText)).first->second;
}

}  // namespace kesto::platform::headless
