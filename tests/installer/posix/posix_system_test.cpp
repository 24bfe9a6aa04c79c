// What the POSIX stand-in of the system layer keeps for the native build: the package from a
// file, resource updates as records, the Windows directory's stand-in for bare INI names.
#include <gtest/gtest.h>

#include "installer/install_procedure.h"
#include "installer/system/posix_system.h"
#include "installer/unpacker.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer_test {
namespace {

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
  dir.Write("pack.wkp",
            PackageBytes::Header(1).FileDirs("Orvik\\KORVANTA\\KORVANTA.exe", true, "MZ").str());
  system.SetPackageFile((dir.host() / "pack.wkp").string());
  ASSERT_EQ(installer::InstallFromPackage(system, u"D:\\Program Files", false, true),
            installer::INSTALL_DONE);
  EXPECT_EQ(dir.Read("drive_d/Program Files/Orvik/KORVANTA/KORVANTA.exe"), "MZ");
  std::u16string current;
  ASSERT_TRUE(system.QueryCurrentDirectory(&current));
  EXPECT_EQ(current, u"D:\\Program Files");
  ASSERT_EQ(system.shellRequests().size(), 1u);
  EXPECT_EQ(system.shellRequests()[0].verb, u"taskbarpin");
  EXPECT_EQ(system.shellRequests()[0].file, system.shortcuts().at(0).linkFile);
  EXPECT_EQ(system.shellRequests()[0].show, 1);
}

TEST(PosixSystem, KeepsResourceUpdatesOfAnExistingTargetAsRecords) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.Write("target.exe", "MZ");
  dir.Write("pkg.wkp", PackageBytes::Header(2)
                           .Resource("target.exe", 7, "TALVODATA", "abc")
                           .Resource("missing.exe", 8, "TALVODATA", "x")
                           .str());
  ASSERT_EQ(installer::UnpackPackage(system, "pkg.wkp"), installer::UNPACK_COMPLETE);
  ASSERT_EQ(system.resourceUpdates().size(), 1u);  // like BeginUpdateResource, only on a file
  const installer::ResourceUpdateRecord& r = system.resourceUpdates()[0];
  EXPECT_EQ(r.target, "target.exe");
  EXPECT_EQ(r.type, "TALVODATA");
  EXPECT_EQ(r.id, 7);
  EXPECT_EQ(r.language, 2052);
  EXPECT_EQ(r.data, (std::vector<std::uint8_t>{'a', 'b', 'c', 0}));
  EXPECT_EQ(dir.Read("target.exe"), "MZ");
}

TEST(PosixSystem, AnIniNameWithoutAFolderGoesToTheWindowsDirectoryStandIn) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.Write("pkg.wkp", PackageBytes::Header(1).Ini("talvo.ini", "S", "K", "V").str());
  ASSERT_EQ(installer::UnpackPackage(system, "pkg.wkp"), installer::UNPACK_COMPLETE);
  EXPECT_EQ(dir.Read("Windows/talvo.ini"), "[S]\r\nK=V\r\n");
  EXPECT_FALSE(dir.Exists("talvo.ini"));
}

TEST(PosixSystem, EditsAnIniFileInPlace) {
  TestDir dir;
  installer::PosixSystem system(OptionsFor(dir));
  dir.Write("cfg.ini", "; comment\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2");
  EXPECT_TRUE(system.WriteIniEntryA("a", "z", "3", ".\\cfg.ini"));  // after the section's last key
  EXPECT_TRUE(system.WriteIniEntryA("B", "Y", "4", ".\\cfg.ini"));  // the key keeps its spelling
  EXPECT_TRUE(system.WriteIniEntryA("C", "w", "5", ".\\cfg.ini"));  // a new section at the end
  EXPECT_EQ(dir.Read("cfg.ini"),
            "; comment\r\n[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=4\r\n[C]\r\nw=5\r\n");
}

}  // namespace
}  // namespace installer_test
