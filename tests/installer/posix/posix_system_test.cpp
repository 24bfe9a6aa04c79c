// What the POSIX stand-in of the system layer keeps for the native build: the package from a
// file, resource updates as records, the Windows directory's stand-in for bare INI names.
#include <gtest/gtest.h>

#include "installer/install_procedure.h"
#include "installer/system/host_text.h"
#include "installer/system/posix/posix_system.h"
#include "installer/unpacker.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer::tests {
namespace {

// Keeps everything a test touches inside its scratch folder. That folder is the current directory,
// so a plain name such as "pkg.wkp" is the file dir.write just put there, and D: maps to
// "drive_d", which is made here so that the drive exists before an install.
installer::PosixSystem::Options OptionsFor(const TestDir& dir) {
  installer::PosixSystem::Options options;
  std::filesystem::create_directories(dir.host() / "drive_d");
  options.drives['D'] = (dir.host() / "drive_d").string();
  options.windowsFolder = (dir.host() / "Windows").string();
  options.currentDirectory = dir.host().string();
  return options;
}

TEST(PosixSystem, InstallsThePackageOfAFileAndReportsWindowsFormPaths) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.write("pack.wkp",
            PackageBytes::header(1).fileDirs("Orvik\\KORVANTA\\KORVANTA.exe", true, "MZ").str());
  system.SetPackageFile((dir.host() / "pack.wkp").string());
  // The target is a Windows path that the drive map turns into "drive_d/Program Files", where the
  // file is looked for below. The current directory is still reported in its Windows form, not as
  // the host folder behind it.
  ASSERT_EQ(installer::InstallFromPackage(system, u"D:\\Program Files", false, true),
            installer::INSTALL_DONE);
  EXPECT_EQ(dir.read("drive_d/Program Files/Orvik/KORVANTA/KORVANTA.exe"), "MZ");
  std::u16string current;
  ASSERT_TRUE(system.QueryCurrentDirectory(&current));
  EXPECT_EQ(current, u"D:\\Program Files");
  // Asserted, not expected, because the next lines index the first request. The pin must name the
  // link file the same install recorded, so the two are compared with each other and not with a
  // fixed path.
  ASSERT_EQ(system.shellRequests().size(), 1u);
  EXPECT_EQ(system.shellRequests()[0].verb, u"taskbarpin");
  EXPECT_EQ(system.shellRequests()[0].file, system.shortcuts().at(0).linkFile);
  EXPECT_EQ(system.shellRequests()[0].show, 1);
}

TEST(PosixSystem, KeepsResourceUpdatesOfAnExistingTargetAsRecords) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.write("target.exe", "MZ");
  // Only "target.exe" exists. The record for "missing.exe" leaves no update behind, yet the unpack
  // still completes: a resource record without its target does not stop the records around it.
  dir.write("pkg.wkp", PackageBytes::header(2)
                           .resource("target.exe", 7, "TALVODATA", "abc")
                           .resource("missing.exe", 8, "TALVODATA", "x")
                           .str());
  ASSERT_EQ(installer::UnpackPackage(system, "pkg.wkp"), installer::UNPACK_COMPLETE);
  ASSERT_EQ(system.resourceUpdates().size(), 1u);  // like BeginUpdateResource, only on a file
  const installer::ResourceUpdateRecord& r = system.resourceUpdates()[0];
  EXPECT_EQ(r.target, "target.exe");
  EXPECT_EQ(r.type, "TALVODATA");
  EXPECT_EQ(r.id, 7);
  EXPECT_EQ(r.language, 2052);
  // The three characters given to the builder come out as four bytes, the last one zero, so a size
  // taken from this data counts the terminator.
  EXPECT_EQ(r.data, (std::vector<std::uint8_t>{'a', 'b', 'c', 0}));
  EXPECT_EQ(dir.read("target.exe"), "MZ");
}

TEST(PosixSystem, AnIniNameWithoutAFolderGoesToTheWindowsDirectoryStandIn) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.write("pkg.wkp", PackageBytes::header(1).ini("talvo.ini", "S", "K", "V").str());
  ASSERT_EQ(installer::UnpackPackage(system, "pkg.wkp"), installer::UNPACK_COMPLETE);
  EXPECT_EQ(dir.read("Windows/talvo.ini"), "[S]\r\nK=V\r\n");
  EXPECT_FALSE(dir.exists("talvo.ini"));
}

TEST(PosixSystem, EditsAnIniFileInPlace) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.write("cfg.ini", "; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2");
  // The section is found whatever its case, and the new key goes before the blank line that
  // separates it from [B], not after it.
  EXPECT_TRUE(system.WriteIniEntryA("a", "z", "3", ".\\cfg.ini"));  // after the section's last key
  EXPECT_TRUE(system.WriteIniEntryA("B", "Y", "4", ".\\cfg.ini"));  // the key keeps its spelling
  EXPECT_TRUE(system.WriteIniEntryA("C", "w", "5", ".\\cfg.ini"));  // a new section at the end
  // "y=2" ended the file without a line break. The result has one after "y=4", so that "[C]"
  // starts on a line of its own.
  EXPECT_EQ(dir.read("cfg.ini"),
            "; comment\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=4\r\n[C]\r\nw=5\r\n");
}

TEST(PosixSystem, KeepsAnOpenFileUnsharedAsWindowsDoes) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.write("f.txt", "old");
  {
    // The file stays open as long as this pointer lives. The inner block ends it, which is what
    // lets the calls after the block succeed.
    std::unique_ptr<installer::SystemFile> held = system.OpenForReadA("f.txt");
    ASSERT_TRUE(held);
    EXPECT_FALSE(system.OpenForReadA("f.txt"));
    EXPECT_FALSE(system.CreateAlwaysA("f.txt"));
    EXPECT_FALSE(system.OpenAlwaysTruncatedA("f.txt"));
    EXPECT_FALSE(system.RemoveFileA("f.txt"));
    EXPECT_FALSE(system.WriteIniEntryA("S", "K", "V", ".\\f.txt"));
    EXPECT_FALSE(system.WriteResourceA("f.txt", "T", 1, 2052, "d", 2));
    EXPECT_FALSE(system.OpenAlwaysW(dir.system() + u"\\f.txt"));
    EXPECT_EQ(dir.read("f.txt"), "old");  // not cut by the refused opens
  }
  // The result is not kept, so the file is closed again before the next line. Held in a variable,
  // it would make the removal fail as the ones above do.
  EXPECT_TRUE(system.OpenAlwaysTruncatedA("f.txt"));  // once it is closed
  EXPECT_TRUE(system.RemoveFileA("f.txt"));
}

TEST(PosixSystem, NamesAreJudgedInTheirCodePageForm) {
  // In code page 500 (EBCDIC) the bytes 4B 4B 61 A7 are "../x", and E9 7A 61 ... "Z:/some/path":
  // the unpacker refuses them as it sees them after the conversion, and writes nothing.
  std::string probe;
  if (!installer::CodePageToUtf8("A", 500, &probe)) GTEST_SKIP() << "no code page 500 here";
  TestDir dir;
  std::filesystem::create_directories(dir.host() / "inst");
  installer::PosixSystem::Options options = OptionsFor(dir);
  options.codePage = 500;
  options.drives['Z'] = (dir.host() / "drive_z").string();  // so that Z: stays in the test
  std::filesystem::create_directories(dir.host() / "drive_z");
  // One level below the scratch folder, so that "../x", if it were followed, would land at "x" in
  // the scratch folder, where the check at the end can see it.
  options.currentDirectory = (dir.host() / "inst").string();
  installer::PosixSystem system(options);
  std::string packagePath;
  // The unpacker takes its path as bytes in the system's code page, so even the package's own name
  // has to be converted; plain ASCII bytes would name something else under 500.
  ASSERT_TRUE(installer::Utf8ToCodePage("pkg.wkp", 500, &packagePath));
  for (const std::string& name :
       {std::string("\x4B\x4B\x61\xA7"),
        std::string("\xE9\x7A\x61\xA2\x96\x94\x85\x61\x97\x81\xA3\x88")}) {
    dir.write("inst/pkg.wkp", PackageBytes::header(1).file(name, "ESC").str());
    EXPECT_EQ(installer::UnpackPackage(system, packagePath.c_str()), installer::UNPACK_STOPPED);
  }
  EXPECT_FALSE(dir.exists("x"));
  EXPECT_FALSE(dir.exists("drive_z/some/path"));
}

}  // namespace
}  // namespace installer::tests
