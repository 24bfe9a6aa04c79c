// Font files by face name, through fontconfig (font_faces.h).
#include "kesto/platform/headless/text/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <unordered_map>

namespace kesto::platform::headless {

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
  FcPatternAddInteger(pattern, FC_WEIGHT, weight > 550 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return found;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    found.path = reinterpret_cast<const char*>(file);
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
  FcFontSet* fonts = objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  const bool installed = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  if (objects) FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  answers.emplace(family, installed);
  return installed;
}

}  // namespace kesto::platform::headless
