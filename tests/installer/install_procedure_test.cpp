// The install procedure over the real system layer in a fresh folder, with the package resource,
// the special folders and the shell requests stood in for by the recording layer.
#include <gtest/gtest.h>

#include <string>

#include "installer/install_procedure.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer_test {
namespace {

using installer::INSTALL_BAD_DIRECTORY;
using installer::INSTALL_DONE;
using installer::INSTALL_FAILED;
using installer::INSTALL_NOTHING;
using installer::InstallFromPackage;

const char kMainProgram[] = "Orvik\\KORVANTA\\KORVANTA.exe";

PackageBytes GoodPackage() {
  return PackageBytes::Header(2)
      .FileDirs(kMainProgram, true, "MZ-main")
      .File("Orvik\\KORVANTA\\readme.txt", "hello");
}

class Install : public ::testing::Test {
 protected:
  Install() : real_(MakeRealSystem(dir_)), system_(*real_) {
    system_.package = GoodPackage().bytes();
    system_.folders[installer::SpecialFolder::Desktop] = dir_.system() + u"\\Desktop";
    system_.folders[installer::SpecialFolder::AppData] = dir_.system() + u"\\AppData";
    // A relative directory resolves against the folder of the test.
    system_.ChangeCurrentDirectory(dir_.system());
    system_.log.clear();
  }

  // The folder of the test in the system's form, with `name` appended after a separator.
  std::u16string In(const std::string& name) const { return dir_.system() + u"\\" + ToUtf16(name); }
  std::string InUtf8(const std::string& name) const { return ToUtf8(In(name)); }

  TestDir dir_;
  std::unique_ptr<installer::InstallerSystem> real_;
  RecordingSystem system_;
};

TEST_F(Install, InstallsThePackageInOrderAndRecordsTheProgramPath) {
  ASSERT_EQ(InstallFromPackage(system_, In("Program Files\\"), true, true), INSTALL_DONE);

  EXPECT_EQ(dir_.Read("Program Files/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");
  EXPECT_EQ(dir_.Read("Program Files/Orvik/KORVANTA/readme.txt"), "hello");
  EXPECT_FALSE(dir_.Exists("Program Files/tmppack.wkp"));
  const std::string program = InUtf8("Program Files\\Orvik\\KORVANTA\\KORVANTA.exe");
  EXPECT_EQ(ToUtf8(installer::InstalledProgramPath()), program);

  // The steps whose order matters: package, directory, current directory, temporary file,
  // unpack, removal, release, then the shortcuts and the pin after its shortcut.
  const std::string temporary = InUtf8("Program Files\\tmppack.wkp");
  std::vector<int> order = {
      system_.Find("AcquirePackage"),
      system_.Find("MakeDirectoryW " + InUtf8("Program Files")),
      system_.Find("ChangeCurrentDirectory " + InUtf8("Program Files\\")),
      system_.Find("OpenAlwaysW " + temporary),
      system_.Find("OpenForReadA "),
      system_.Find("OpenAlwaysTruncatedA Orvik\\KORVANTA\\KORVANTA.exe"),
      system_.Find("RemoveFileW " + temporary),
      system_.Find("ReleasePackage"),
      system_.Find("SetPath " + program),
      system_.Find("Save " + InUtf8("Desktop\\Talvo物流软件.lnk")),
      system_.Find("Save " +
                   InUtf8("AppData\\Microsoft\\Internet Explorer\\Quick Launch\\Talvo物流软件.lnk")),
      system_.Find("ShellRun taskbarpin, " +
                   InUtf8("AppData\\Microsoft\\Internet Explorer\\Quick Launch\\Talvo物流软件.lnk") +
                   ", 1"),
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_GE(order[i], 0) << "step " << i << " missing";
    if (i > 0) {
      EXPECT_GT(order[i], order[i - 1]) << "step " << i << " out of order";
    }
  }
  // The package is handed over as an ANSI path of at most 360 bytes.
  EXPECT_GE(system_.Find("ToAnsi " + temporary + ", 360"), 0);
}

TEST_F(Install, ADirectoryWithOrWithoutItsSeparatorGivesTheSameTemporaryFile) {
  ASSERT_EQ(InstallFromPackage(system_, In("a"), false, false), INSTALL_DONE);
  ASSERT_EQ(InstallFromPackage(system_, In("b\\"), false, false), INSTALL_DONE);
  EXPECT_GE(system_.Find("OpenAlwaysW " + InUtf8("a\\tmppack.wkp")), 0);
  EXPECT_GE(system_.Find("OpenAlwaysW " + InUtf8("b\\tmppack.wkp")), 0);
}

TEST_F(Install, DirectoryTextsOfOneAndTwoCharacters) {
  EXPECT_EQ(InstallFromPackage(system_, u"", true, true), INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(InstallFromPackage(system_, u"x", true, true), INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(InstallFromPackage(system_, std::u16string(u"x\0yz", 4), true, true),
            INSTALL_BAD_DIRECTORY);  // the text ends at its first zero
  EXPECT_EQ(system_.Find("MakeDirectoryW"), -1);
  EXPECT_EQ(system_.Count("AcquirePackage"), system_.Count("ReleasePackage"));

  // Two characters are taken. (A relative text names the temporary file again below the new
  // current directory, where it cannot be made: nothing is installed.)
  EXPECT_EQ(InstallFromPackage(system_, u"ab", false, false), INSTALL_NOTHING);
  EXPECT_GE(system_.Find("MakeDirectoryW ab"), 0);
}

TEST_F(Install, WithoutAPackageNothingHappensEvenForAnEmptyDirectory) {
  system_.package.reset();  // the test executable carries no "PACK" resource
  EXPECT_EQ(InstallFromPackage(system_, u"", true, true), INSTALL_NOTHING);
  EXPECT_EQ(InstallFromPackage(system_, In("p"), true, true), INSTALL_NOTHING);
  EXPECT_EQ(system_.log, (std::vector<std::string>{"AcquirePackage", "AcquirePackage"}));
}

struct FlagCase {
  bool desktop;
  bool quickLaunch;
  int shortcuts;
  bool pin;
};

TEST_F(Install, ShortcutsAndPinFollowTheFlags) {
  const std::string desktopLink = InUtf8("Desktop\\Talvo物流软件.lnk");
  const std::string quickLink =
      InUtf8("AppData\\Microsoft\\Internet Explorer\\Quick Launch\\Talvo物流软件.lnk");
  for (FlagCase c : {FlagCase{false, false, 0, false}, FlagCase{true, false, 1, false},
                     FlagCase{false, true, 1, true}, FlagCase{true, true, 2, true}}) {
    system_.log.clear();
    ASSERT_EQ(InstallFromPackage(system_, In("f"), c.desktop, c.quickLaunch), INSTALL_DONE);
    EXPECT_EQ(system_.Count("Save "), c.shortcuts);
    EXPECT_EQ(system_.Find("Save " + desktopLink) >= 0, c.desktop);
    EXPECT_EQ(system_.Find("Save " + quickLink) >= 0, c.quickLaunch);
    EXPECT_EQ(system_.Count("ShellRun"), c.pin ? 1 : 0);
    EXPECT_EQ(system_.Find("ShellRun taskbarpin, " + desktopLink), -1);
  }
}

TEST_F(Install, ADirectoryThatCannotBeMadeGivesNothingAndACorrectedOneWorks) {
  dir_.Write("file", "in the way");
  EXPECT_EQ(InstallFromPackage(system_, In("file\\sub\\"), true, true), INSTALL_NOTHING);
  EXPECT_EQ(system_.Find("OpenForReadA"), -1);
  EXPECT_EQ(system_.Count("AcquirePackage"), system_.Count("ReleasePackage"));

  EXPECT_EQ(InstallFromPackage(system_, In("sub\\"), true, true), INSTALL_DONE);
  EXPECT_EQ(dir_.Read("sub/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");
}

TEST_F(Install, DirectoriesTooLongForThePathsAreRefusedBeforeAnythingIsMade) {
  const std::u16string base = In("");  // ends with the separator
  // The temporary path must fit 259 characters: the directory with its separator 248.
  std::u16string tooLong = base + std::u16string(248 - base.size(), u'd');
  EXPECT_EQ(InstallFromPackage(system_, tooLong, false, false), INSTALL_BAD_DIRECTORY);
  // Its ANSI form must fit 360 bytes with its terminator: 180 two-byte characters do not.
  EXPECT_EQ(InstallFromPackage(system_, base + std::u16string(180, u'物'), false, false),
            INSTALL_BAD_DIRECTORY);
  // A character the ANSI code page cannot write would name another file.
  EXPECT_EQ(InstallFromPackage(system_, base + u"\u0E01dir", false, false),
            INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(system_.Find("MakeDirectoryW"), -1);
  EXPECT_EQ(system_.Count("AcquirePackage"), system_.Count("ReleasePackage"));
}

TEST_F(Install, ACurrentDirectoryTooLongForTheProgramPathIsRefused) {
  // A current directory of 232 characters: the temporary path fits, the program path would not.
  const std::u16string base = In("");
  std::u16string directory = base + std::u16string(232 - base.size(), u'd') + u"\\";
  EXPECT_EQ(InstallFromPackage(system_, directory, false, false), INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(system_.Find("OpenAlwaysW"), -1);
  EXPECT_EQ(system_.Count("AcquirePackage"), system_.Count("ReleasePackage"));

  std::u16string fits = base + std::u16string(231 - base.size(), u'e') + u"\\";
  EXPECT_EQ(InstallFromPackage(system_, fits, false, false), INSTALL_DONE);
  EXPECT_EQ(installer::InstalledProgramPath().size(), 259u);
}

TEST_F(Install, APackageThatDoesNotInstallWholeFailsAndMakesNoShortcuts) {
  ASSERT_EQ(InstallFromPackage(system_, In("first"), false, false), INSTALL_DONE);
  const std::u16string before = installer::InstalledProgramPath();

  system_.package = PackageBytes::Header(2)
                        .FileDirs(kMainProgram, true, "MZ-main")
                        .File("Orvik\\KORVANTA\\empty.txt", "")  // a zero-size file stops
                        .bytes();
  system_.log.clear();
  EXPECT_EQ(InstallFromPackage(system_, In("second"), true, true), INSTALL_FAILED);
  EXPECT_EQ(dir_.Read("second/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");  // no rollback
  EXPECT_FALSE(dir_.Exists("second/tmppack.wkp"));
  EXPECT_GE(system_.Find("ReleasePackage"), 0);
  EXPECT_EQ(system_.Find("CreateShellLink"), -1);
  EXPECT_EQ(system_.Find("ShellRun"), -1);
  EXPECT_EQ(installer::InstalledProgramPath(), before);

  // A package that cannot even be read fails the same way.
  system_.package = std::vector<std::uint8_t>{'W', 'K', 'P', 0};
  EXPECT_EQ(InstallFromPackage(system_, In("third"), true, true), INSTALL_FAILED);
}

// The temporary package is open, unshared, while it is unpacked: a record named like it can
// neither replace nor cut it, on Windows as natively, and the install fails.
TEST_F(Install, ARecordNamedLikeTheTemporaryPackageCannotReplaceIt) {
  const PackageBytes packages[] = {
      PackageBytes::Header(2).FileDirs(kMainProgram, true, "MZ").File("tmppack.wkp", "x"),
      PackageBytes::Header(2).FileDirs(kMainProgram, true, "MZ").FileDirs("tmppack.wkp", false, ""),
  };
  for (const PackageBytes& package : packages) {
    system_.package = package.bytes();
    EXPECT_EQ(InstallFromPackage(system_, In("Program Files"), false, false), INSTALL_FAILED);
    EXPECT_FALSE(dir_.Exists("Program Files/tmppack.wkp"));
  }
}

TEST_F(Install, EachCompletedInstallSetsTheProgramPath) {
  ASSERT_EQ(InstallFromPackage(system_, In("one"), false, false), INSTALL_DONE);
  ASSERT_EQ(InstallFromPackage(system_, In("two"), false, false), INSTALL_DONE);
  EXPECT_EQ(ToUtf8(installer::InstalledProgramPath()),
            InUtf8("two\\Orvik\\KORVANTA\\KORVANTA.exe"));

  installer::RunInstalledProgram(system_);
  EXPECT_EQ(system_.log.back(),
            "ShellRun open, " + InUtf8("two\\Orvik\\KORVANTA\\KORVANTA.exe") + ", 5");
}

#ifndef _WIN32
// Natively drive D: is a folder of the test, so the default directory and a drive root can be
// used as typed.
TEST_F(Install, TheDefaultDirectoryAndADriveRoot) {
  ASSERT_EQ(InstallFromPackage(system_, u"D:\\Program Files\\", false, false), INSTALL_DONE);
  EXPECT_GE(system_.Find("OpenAlwaysW D:\\Program Files\\tmppack.wkp"), 0);
  EXPECT_EQ(installer::InstalledProgramPath(), u"D:\\Program Files\\Orvik\\KORVANTA\\KORVANTA.exe");
  EXPECT_EQ(dir_.Read("drive_d/Program Files/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");

  // A drive and a colon are a directory; its current directory keeps its separator, so two
  // follow the drive in the program path.
  ASSERT_EQ(InstallFromPackage(system_, u"D:", false, false), INSTALL_DONE);
  EXPECT_EQ(installer::InstalledProgramPath(), u"D:\\\\Orvik\\KORVANTA\\KORVANTA.exe");
}
#endif

}  // namespace
}  // namespace installer_test
