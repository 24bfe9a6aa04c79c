// Which font file a face name stands for, as the Windows test machine decides it: the Song
// face ("宋体", "SimSun", "NSimSun") is AR PL UMing CN there (the Wine prefix's replacement), and
// other names are looked up among the installed fonts (fontconfig, which Wine reads too).
#pragma once

#include <string>

namespace kesto::platform::headless {

// The Song face's replacement.
inline constexpr char kSongFamily[] = "AR PL UMing CN";

// A face name in UTF-8 with the Song face's names replaced.
std::string SubstitutedFamily(const std::string& face);

struct FaceFile {
  std::string path;
  int index = 0;  // within a collection
};

// GDI's choice for a logical font: the best match of the family, weight and slant, falling
// back to what the system has (GDI draws in some font whatever the name). Empty path when there
// are no fonts at all.
FaceFile MatchFace(const std::string& family, int weight, bool italic);

// GDI+'s: whether an installed family has this name (letter case aside); GdipCreateFontFamily-
// FromName fails otherwise.
bool FamilyInstalled(const std::string& family);

// The family a GDI+ string in `family` (substituted already) is set in: the family itself when
// it is installed, else its replacement by the rule of common/fallback_faces.h, where GDI's font
// mapper is fontconfig's best match for the Chinese language (the test machine's locale is
// Chinese). Empty when there are no fonts at all.
std::string StringFamily(const std::string& family, bool cjkText);

}  // namespace kesto::platform::headless
