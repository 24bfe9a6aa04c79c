// Which names a package may write, judged as the file functions use them: after the conversion
// from the code page, with devices, climbing components, drives and zero bytes refused.
#include <gtest/gtest.h>

#include <clocale>
#include <cwctype>
#include <string>
#include <vector>

#include "installer/package_names.h"
#include "installer/system/host_text.h"

namespace installer::tests {
namespace {

using installer::JudgeNameBytes;
using installer::JudgeUsedName;
using installer::NameFault;

struct NameCase {
  std::u16string name;
  NameFault fault;
};

TEST(PackageNames, JudgesTheNameAsTheFileFunctionsUseIt) {
  const std::vector<NameCase> cases = {
      {u"a.txt", NameFault::kNone},
      {u"Orvik\\KORVANTA\\KORVANTA.exe", NameFault::kNone},
      {u".\\d.x\\..f.txt", NameFault::kNone},
      {u"物流\\说明.txt", NameFault::kNone},
      {u"", NameFault::kEmpty},
      {std::u16string(u"a\0b", 3), NameFault::kZeroByte},
      {u"\\evil.txt", NameFault::kAbsolute},
      {u"/evil.txt", NameFault::kAbsolute},
      {u"\\\\server\\share\\x", NameFault::kAbsolute},
      {u"C:evil.txt", NameFault::kAbsolute},
      {u"Z:/some/path", NameFault::kAbsolute},
      {u"..\\x", NameFault::kClimbs},
      {u"sub/../../x", NameFault::kClimbs},
      {u"...\\x", NameFault::kClimbs},
      {u". .\\x", NameFault::kClimbs},
      {u"a\\.. ", NameFault::kClimbs},
      // Devices: the name up to its first "." or ":", without trailing blanks, in any case.
      {u"CON", NameFault::kDevice},
      {u"con.txt", NameFault::kDevice},
      {u"Nul.tar.gz", NameFault::kDevice},
      {u"AUX .log", NameFault::kDevice},
      {u"prn.", NameFault::kDevice},
      {u"COM1", NameFault::kDevice},
      {u"com9 ", NameFault::kDevice},
      {u"LPT1:", NameFault::kDevice},
      {u"lpt9.log", NameFault::kDevice},
      {u"COM0", NameFault::kDevice},
      {u"COM\u00B9", NameFault::kDevice},
      {u"LPT\u00B3.txt", NameFault::kDevice},
      {u"CONOUT$", NameFault::kDevice},
      {u"sub\\AUX\\x.txt", NameFault::kDevice},
      {u"CON\\x.txt", NameFault::kDevice},
      // Not devices.
      {u"CONSOLE", NameFault::kNone},
      {u"COM10", NameFault::kNone},
      {u"COM", NameFault::kNone},
      {u"LPTX.txt", NameFault::kNone},
      {u"xCON", NameFault::kNone},
      {u" CON", NameFault::kNone},
      {u"con_1.txt", NameFault::kNone},
      {u"COM\u00B4", NameFault::kNone},
      // Characters no Windows file name holds, ":" past a drive among them (a stream).
      {u"a?b.txt", NameFault::kBadCharacter},
      {u"docs\\*.txt", NameFault::kBadCharacter},
      {u"a<b", NameFault::kBadCharacter},
      {u"a>b", NameFault::kBadCharacter},
      {u"say \"hi\"", NameFault::kBadCharacter},
      {u"a|b", NameFault::kBadCharacter},
      {u"tab\there", NameFault::kBadCharacter},
      {u"a\x1F", NameFault::kBadCharacter},
      {u"a.txt:hidden", NameFault::kBadCharacter},
      {u"sub\\a:b.txt", NameFault::kBadCharacter},
      // Windows drops a component's final dots and spaces; "." (this folder) stays.
      {u"trailing dot.", NameFault::kTrailingDot},
      {u"trailing space ", NameFault::kTrailingDot},
      {u"dir.\\x.txt", NameFault::kTrailingDot},
      {u" ", NameFault::kTrailingDot},
      {u".\\x.txt", NameFault::kNone},
      {u".hidden", NameFault::kNone},
      {u" leading space", NameFault::kNone},
      {u"odd #%&'()+,;=@[]^`{}~!$ name.txt", NameFault::kNone},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(JudgeUsedName(c.name), c.fault) << installer::Utf16ToUtf8(c.name);
  }
}

TEST(PackageNames, AZeroByteMakesTheFieldMalformedWhereverItIs) {
  EXPECT_EQ(JudgeNameBytes(std::string("..\0abc", 6), 936), NameFault::kZeroByte);
  EXPECT_EQ(JudgeNameBytes(std::string("ok.txt\0..\\..\\x", 14), 936), NameFault::kZeroByte);
}

TEST(PackageNames, TheSecondByteOfACharacterIsNoSeparator) {
  // In code page 936 the bytes 81 5C are one character, 乗: the name is one folder "乗.." and
  // a file in it, though its bytes read as ASCII would climb. (The folder's final dots are what
  // is wrong with it: Windows would make it as "乗".)
  EXPECT_EQ(JudgeNameBytes("\x81\x5C..\\x.txt", 936), NameFault::kTrailingDot);
  EXPECT_EQ(JudgeNameBytes("\x81\x5C..x\\x.txt", 936), NameFault::kNone);
  EXPECT_EQ(JudgeNameBytes("\x81\x5C\\..\\x.txt", 936), NameFault::kClimbs);
  EXPECT_EQ(JudgeNameBytes("\x81", 936), NameFault::kNotInCodePage);  // a lead byte alone
}

TEST(PackageNames, ACodePageThatTurnsBytesIntoPathSyntaxIsRefused) {
  for (unsigned cp : {936u, 1252u, 65001u}) EXPECT_TRUE(installer::CodePageKeepsAscii(cp)) << cp;
  // EBCDIC code pages (where this host knows them at all) do not keep ASCII.
  for (unsigned cp : {500u, 875u, 1026u, 1047u, 1140u}) {
    EXPECT_FALSE(installer::CodePageKeepsAscii(cp)) << cp;
  }
  EXPECT_FALSE(installer::CodePageKeepsAscii(4242));  // unknown

  // Judged after the conversion, "../x" and "Z:/some/path" in code page 500 are what they are.
  std::string utf8;
  if (!installer::CodePageToUtf8("A", 500, &utf8)) GTEST_SKIP() << "no code page 500 here";
  EXPECT_EQ(JudgeNameBytes("\x4B\x4B\x61\xA7", 500), NameFault::kClimbs);
  EXPECT_EQ(JudgeNameBytes("\xE9\x7A\x61\xA2\x96\x94\x85\x61\x97\x81\xA3\x88", 500),
            NameFault::kAbsolute);
}

TEST(PackageNames, FoldsCaseAsWindowsComparesNames) {
  EXPECT_EQ(installer::FoldNameCase(u"Readme.txt"), installer::FoldNameCase(u"README.TXT"));
  EXPECT_EQ(installer::FoldNameCase(u"Orvik\\数据\\ａｂ.txt"), u"ORVIK\\数据\\ＡＢ.TXT");
  EXPECT_EQ(installer::FoldNameCase(u"αβγ ёж ǎ ⅳ"), u"ΑΒΓ ЁЖ Ǎ Ⅳ");
  EXPECT_NE(installer::FoldNameCase(u"a.txt"), installer::FoldNameCase(u"b.txt"));
}

#ifndef _WIN32
// Every letter of code pages 936 and 1252 folds to the upper-case form the C library gives it.
TEST(PackageNames, FoldsEveryLetterOfTheCodePages) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  if (std::towupper(L'\u00E9') != L'\u00C9') GTEST_SKIP() << "no C.UTF-8 locale";
  for (unsigned codePage : {936u, 1252u}) {
    std::vector<std::string> characters;
    for (int b = 1; b < 0x100; ++b) characters.push_back(std::string(1, static_cast<char>(b)));
    if (codePage == 936) {
      for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
          characters.push_back({static_cast<char>(lead), static_cast<char>(trail)});
        }
      }
    }
    int compared = 0;
    for (const std::string& bytes : characters) {
      std::string utf8;
      if (!installer::CodePageToUtf8(bytes, codePage, &utf8)) continue;
      std::u16string c = installer::Utf8ToUtf16(utf8);
      if (c.size() != 1) continue;
      auto upper = static_cast<char16_t>(std::towupper(static_cast<wint_t>(c[0])));
      EXPECT_EQ(installer::FoldNameCase(c), std::u16string(1, upper))
          << "U+" << std::hex << static_cast<int>(c[0]) << " in code page " << std::dec << codePage;
      ++compared;
    }
    EXPECT_GT(compared, 200) << codePage;
  }
  std::setlocale(LC_CTYPE, "C");
}
#endif

}  // namespace
}  // namespace installer::tests
