// setup.exe's command line as Windows hands it over (the arguments after the program's name).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "installer/wizard/command_line.h"
#include "tests/installer/support/test_system.h"

namespace installer::tests {
namespace {

struct Case {
  std::u16string arguments;
  bool unattended;
  bool help;
  std::optional<std::u16string> directory;
  std::optional<bool> desktop, quickLaunch;
  std::u16string notUnderstood;
};

TEST(SetupCommandLine, SwitchesAndTheFolderThatTakesTheRestOfTheLine) {
  const Case cases[] = {
      {u"/S", true, false, {}, {}, {}, u""},
      {u"  /s\t", true, false, {}, {}, {}, u""},
      {u"/?", false, true, {}, {}, {}, u""},
      {u"/S /DESKTOP=0 /QUICKLAUNCH=1", true, false, {}, false, true, u""},
      {u"/desktop=1 /quicklaunch=0", false, false, {}, true, false, u""},
      // /D= takes the rest of the line, spaces and what looks like switches included.
      {u"/S /D=C:\\Program Files\\Talvo /DESKTOP=0  ", true, false,
       u"C:\\Program Files\\Talvo /DESKTOP=0", {}, {}, u""},
      {u"/d=D:\\物流 软件", false, false, u"D:\\物流 软件", {}, {}, u""},
      {u"/D=\"D:\\Talvo\"", false, false, u"D:\\Talvo", {}, {}, u""},
      // Quoted whole, as programs pass an argument with spaces; what follows is still read.
      {u"/S \"/D=D:\\silent dir\" /DESKTOP=0", true, false, u"D:\\silent dir", false, {}, u""},
      {u"/D=", false, false, u"", {}, {}, u""},
      {u"\"/S\"", true, false, {}, {}, {}, u""},
      // What is not a switch is named, the first of them; the rest is still read.
      {u"/S /DESKTOP=2 /X", true, false, {}, {}, {}, u"/DESKTOP=2"},
      {u"-S", false, false, {}, {}, {}, u"-S"},
      {u"/SILENT /S", true, false, {}, {}, {}, u"/SILENT"},
      {u"/Dfolder", false, false, {}, {}, {}, u"/Dfolder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.arguments));
    const installer::SetupOptions o = installer::ParseSetupArguments(c.arguments);
    EXPECT_EQ(o.unattended, c.unattended);
    EXPECT_EQ(o.help, c.help);
    EXPECT_EQ(o.directory, c.directory);
    EXPECT_EQ(o.desktopLink, c.desktop);
    EXPECT_EQ(o.quickLaunchLink, c.quickLaunch);
    EXPECT_EQ(o.notUnderstood, c.notUnderstood);
  }
}

TEST(SetupCommandLine, BlanksAloneAreNoArguments) {
  EXPECT_TRUE(installer::NoArguments(u""));
  EXPECT_TRUE(installer::NoArguments(u" \t "));
  EXPECT_FALSE(installer::NoArguments(u" /S"));
}

}  // namespace
}  // namespace installer::tests
