// Shortcuts through the recording layer: what is set on the link object, COM around each call,
// and the failures that end the routine early.
#include <gtest/gtest.h>

#include "installer/shortcut.h"
#include "tests/installer/support/test_system.h"

#ifndef _WIN32
#include "installer/system/posix/posix_system.h"
#endif

namespace installer::tests {
namespace {

TEST(Shortcut, SetsTargetDescriptionNoArgumentsNoWorkingDirectoryAndSaves) {
  TestDir dir;
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  const std::u16string link = dir.system() + u"\\a.lnk";
  const std::u16string target = dir.system() + u"\\Orvik\\KORVANTA\\KORVANTA.exe";

  // Both calls write to one log that is not cleared between them, so the second must repeat the
  // whole sequence, with its own COM start and stop.
  EXPECT_EQ(installer::CreateShortcut(system, target, link), 0);
  EXPECT_EQ(installer::CreateShortcut(system, target, link), 0);  // over the first one

  // The order matters: the properties are set before the save, and both interfaces are released
  // before COM stops.
  const std::vector<std::string> once = {
      "ComInitialize",
      "CreateShellLink",
      "SetPath " + ToUtf8(target),
      "SetArguments (null)",
      "SetDescription Talvo物流软件",
      "SetWorkingDirectory \"\"",
      "QueryPersistFile",
      "Save " + ToUtf8(link) + ", remember",
      "ReleasePersistFile",
      "ReleaseShellLink",
      "ComUninitialize",
  };
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(system.log, twice);

#ifndef _WIN32
  const auto& records = static_cast<installer::PosixSystem&>(*real).shortcuts();
  // Saving over the same link adds a second record instead of replacing the first, hence index 1
  // for the later call.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].linkFile, link);
  EXPECT_EQ(records[1].target, target);
  EXPECT_EQ(records[1].description, u"Talvo物流软件");
  // Null arguments and an empty working directory both end up as no value in the record.
  EXPECT_FALSE(records[1].arguments.has_value());
  EXPECT_FALSE(records[1].workingDirectory.has_value());
#endif
}

TEST(Shortcut, WithoutALinkObjectOrItsFileInterfaceNothingIsSavedAndComStops) {
  TestDir dir;
  auto real = MakeRealSystem(dir);
  RecordingSystem system(*real);
  system.failCreateShellLink = true;
  // The result is 0 here too, as for a saved link, so only the log tells the cases apart. With no
  // link object there is nothing to release, and COM stops right away.
  EXPECT_EQ(installer::CreateShortcut(system, u"t", dir.system() + u"\\a.lnk"), 0);
  EXPECT_EQ(system.log,
            (std::vector<std::string>{"ComInitialize", "CreateShellLink", "ComUninitialize"}));

  system.failCreateShellLink = false;
  system.failQueryPersistFile = true;
  // The log only grows; without this the searches below would also see the first call's entries.
  system.log.clear();
  EXPECT_EQ(installer::CreateShortcut(system, u"t", dir.system() + u"\\a.lnk"), 0);
  EXPECT_EQ(system.find("Save"), -1);
  EXPECT_EQ(system.log.back(), "ComUninitialize");
  // The link object is released even though the save was skipped, and directly before COM stops:
  // in a log of nine calls it must stand at index 7.
  EXPECT_EQ(system.find("ReleaseShellLink"), static_cast<int>(system.log.size()) - 2);
}

}  // namespace
}  // namespace installer::tests
