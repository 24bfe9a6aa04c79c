// The native layer's INI editing, on the texts where it once differed from how Windows reads an
// INI file (each found by the INI writer's fuzz target): the entry must read back, and nothing
// else may change.
#include "installer/system/posix/ini_text.h"

#include <gtest/gtest.h>

#include <string>

namespace installer::tests {
namespace {

struct IniCase {
  const char* what;
  std::string content, section, key, value;
  unsigned codePage;
  std::string expected;
};

TEST(IniText, EditsAsWindowsReadsTheFile) {
  const IniCase cases[] = {
      {"names lose their blanks: the section and the key are found", "[S]\r\nK=1\r\n", " S\t",
       "\tK ", "2", 936, "[S]\r\nK=2\r\n"},
      {"a key without \"=\" is the key", "[S]\r\nKey\r\nL=1\r\n", "S", "key", "V", 936,
       "[S]\r\nKey=V\r\nL=1\r\n"},
      {"a CR alone ends a line", "[S]\rK=1\rL=2\r", "S", "L", "3", 936, "[S]\rK=1\rL=3\r"},
      {"the header's name ends at its last \"]\"", "[a]b]\r\nK=1\r\n", "a", "K", "2", 936,
       "[a]b]\r\nK=1\r\n[a]\r\nK=2\r\n"},
      {"a \"[\" without \"]\" is no header", "[S]\r\n[abc\r\n", "S", "K", "1", 936,
       "[S]\r\n[abc\r\nK=1\r\n"},
      {"a letter as second byte of a Chinese character keeps its case (丄 is not 乤)",
       "[\x81\x41]\r\nK=1\r\n", "\x81\x61", "K", "2", 936,
       "[\x81\x41]\r\nK=1\r\n[\x81\x61]\r\nK=2\r\n"},
      {"a \"]\" as second byte closes no header (乚)", "[\x81\x5d\r\n[T]\r\n", "\x81\x5d", "K", "1",
       936, "[\x81\x5d\r\n[T]\r\n[\x81\x5d]\r\nK=1\r\n"},
      {"in UTF-8 the same bytes are letters of their own", "[\xc3\x81]\r\nK=1\r\n", "\xc3\x81", "K",
       "2", 65001, "[\xc3\x81]\r\nK=2\r\n"},
      {"only the first section of a name counts", "[S]\r\nA=1\r\n[s]\r\nK=1\r\n", "S", "K", "2",
       936, "[S]\r\nA=1\r\nK=2\r\n[s]\r\nK=1\r\n"},
  };
  for (const IniCase& c : cases) {
    EXPECT_EQ(EditedIniText(c.content, c.section, c.key, c.value, c.codePage), c.expected)
        << c.what;
  }
}

}  // namespace
}  // namespace installer::tests
