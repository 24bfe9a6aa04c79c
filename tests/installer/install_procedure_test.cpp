// The install procedure over the real system layer in a fresh folder, with the package resource,
// the special folders and the shell requests stood in for by the recording layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "installer/install_procedure.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer::tests {
namespace {

using installer::INSTALL_BAD_DIRECTORY;
using installer::INSTALL_DONE;
using installer::INSTALL_FAILED;
using installer::INSTALL_NOTHING;
using installer::InstallFault;
using installer::InstallFromPackage;
using installer::InstallReport;

const char kMainProgram[] = "Orvik\\KORVANTA\\KORVANTA.exe";

PackageBytes GoodPackage() {
  return PackageBytes::header(2)
      .fileDirs(kMainProgram, true, "MZ-main")
      .file("Orvik\\KORVANTA\\readme.txt", "hello");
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
  std::u16string in(const std::string& name) const { return dir_.system() + u"\\" + ToUtf16(name); }
  std::string inUtf8(const std::string& name) const { return ToUtf8(in(name)); }

  TestDir dir_;
  std::unique_ptr<installer::InstallerSystem> real_;
  RecordingSystem system_;
};

TEST_F(Install, InstallsThePackageInOrderAndRecordsTheProgramPath) {
  ASSERT_EQ(InstallFromPackage(system_, in("Program Files\\"), true, true), INSTALL_DONE);

  EXPECT_EQ(dir_.read("Program Files/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");
  EXPECT_EQ(dir_.read("Program Files/Orvik/KORVANTA/readme.txt"), "hello");
  EXPECT_FALSE(dir_.exists("Program Files/tmppack.wkp"));
  const std::string program = inUtf8("Program Files\\Orvik\\KORVANTA\\KORVANTA.exe");
  EXPECT_EQ(ToUtf8(installer::InstalledProgramPath()), program);

  // The steps whose order matters: package, directory, current directory, temporary file,
  // unpack, removal, release, then the shortcuts and the pin after its shortcut.
  const std::string temporary = inUtf8("Program Files\\tmppack.wkp");
  std::vector<int> order = {
      system_.find("AcquirePackage"),
      system_.find("MakeDirectoryW " + inUtf8("Program Files")),
      system_.find("ChangeCurrentDirectory " + inUtf8("Program Files\\")),
      system_.find("OpenAlwaysW " + temporary),
      system_.find("OpenForReadA "),
      system_.find("OpenAlwaysTruncatedA Orvik\\KORVANTA\\KORVANTA.exe"),
      system_.find("RemoveFileW " + temporary),
      system_.find("ReleasePackage"),
      system_.find("SetPath " + program),
      system_.find("Save " + inUtf8("Desktop\\Talvo物流软件.lnk")),
      system_.find("Save " +
                   inUtf8("AppData\\Microsoft\\Internet Explorer\\Quick Launch\\Talvo物流软件.lnk")),
      system_.find("ShellRun taskbarpin, " +
                   inUtf8("AppData\\Microsoft\\Internet Explorer\\Quick Launch\\Talvo物流软件.lnk") +
                   ", 1"),
  };
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_GE(order[i], 0) << "step " << i << " missing";
    if (i > 0) {
      EXPECT_GT(order[i], order[i - 1]) << "step " << i << " out of order";
    }
  }
  // The package is handed over as an ANSI path of at most 360 bytes.
  EXPECT_GE(system_.find("ToAnsi " + temporary + ", 360"), 0);
}

TEST_F(Install, ADirectoryWithOrWithoutItsSeparatorGivesTheSameTemporaryFile) {
  ASSERT_EQ(InstallFromPackage(system_, in("a"), false, false), INSTALL_DONE);
  ASSERT_EQ(InstallFromPackage(system_, in("b\\"), false, false), INSTALL_DONE);
  EXPECT_GE(system_.find("OpenAlwaysW " + inUtf8("a\\tmppack.wkp")), 0);
  EXPECT_GE(system_.find("OpenAlwaysW " + inUtf8("b\\tmppack.wkp")), 0);
}

TEST_F(Install, DirectoryTextsOfOneAndTwoCharacters) {
  installer::InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, u"", true, true, &report), INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(report.fault, InstallFault::kEmptyDirectory);
  EXPECT_EQ(InstallFromPackage(system_, u"x", true, true), INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(InstallFromPackage(system_, std::u16string(u"x\0yz", 4), true, true),
            INSTALL_BAD_DIRECTORY);  // the text ends at its first zero
  EXPECT_EQ(system_.find("MakeDirectoryW"), -1);
  EXPECT_EQ(system_.count("AcquirePackage"), system_.count("ReleasePackage"));
}

// Texts that would make folders and write files somewhere the text does not say, or with names
// Windows does not take, are refused before anything is asked of the disk.
TEST_F(Install, DirectoriesThatAreNotFullPathsOrHoldInvalidCharactersAreRefusedFirst) {
  struct Case {
    std::u16string text;
    InstallFault fault;
  };
  const Case cases[] = {
      {u"ab", InstallFault::kNotAbsolute},  // two characters, relative
      {u"Talvo\\", InstallFault::kNotAbsolute},
      {u"D:Talvo", InstallFault::kNotAbsolute},  // the drive's own current folder
      {u"\\Talvo", InstallFault::kNotAbsolute},  // the current drive's root
      {u"\\\\server\\share\\Talvo", InstallFault::kNotAbsolute},
      {u"1:\\Talvo", InstallFault::kNotAbsolute},
      {u"D:\\bad|name", InstallFault::kInvalidCharacters},
      {u"D:\\a:b\\", InstallFault::kInvalidCharacters},
      {u"D:\\what?", InstallFault::kInvalidCharacters},
      {u"D:\\tab\there", InstallFault::kInvalidCharacters},
      {u"D:\\\u0E01dir", InstallFault::kInvalidCharacters},  // no form in code page 936
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    installer::InstallReport report;
    EXPECT_EQ(InstallFromPackage(system_, c.text, true, true, &report), INSTALL_BAD_DIRECTORY);
    EXPECT_EQ(report.fault, c.fault);
  }
  EXPECT_EQ(system_.find("MakeDirectoryW"), -1);
  EXPECT_EQ(system_.find("freeSpace"), -1);
  EXPECT_EQ(system_.find("ChangeCurrentDirectory"), -1);
  EXPECT_EQ(system_.count("AcquirePackage"), system_.count("ReleasePackage"));

  // "/" separates as "\" does.
  std::u16string forward = in("fwd/sub");
  for (char16_t& c : forward) {
    if (c == u'\\') c = u'/';
  }
  EXPECT_EQ(InstallFromPackage(system_, forward, false, false), INSTALL_DONE);
  EXPECT_EQ(dir_.read("fwd/sub/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");
}

TEST_F(Install, WithoutAPackageNothingHappensEvenForAnEmptyDirectory) {
  system_.package.reset();  // the test executable carries no "PACK" resource
  EXPECT_EQ(InstallFromPackage(system_, u"", true, true), INSTALL_NOTHING);
  EXPECT_EQ(InstallFromPackage(system_, in("p"), true, true), INSTALL_NOTHING);
  EXPECT_EQ(system_.log, (std::vector<std::string>{"AcquirePackage", "AcquirePackage"}));
}

struct FlagCase {
  bool desktop;
  bool quickLaunch;
  int shortcuts;
  bool pin;
};

TEST_F(Install, ShortcutsAndPinFollowTheFlags) {
  const std::string desktopLink = inUtf8("Desktop\\Talvo物流软件.lnk");
  const std::string quickLink =
      inUtf8("AppData\\Microsoft\\Internet Explorer\\Quick Launch\\Talvo物流软件.lnk");
  for (FlagCase c : {FlagCase{false, false, 0, false}, FlagCase{true, false, 1, false},
                     FlagCase{false, true, 1, true}, FlagCase{true, true, 2, true}}) {
    system_.log.clear();
    ASSERT_EQ(InstallFromPackage(system_, in("f"), c.desktop, c.quickLaunch), INSTALL_DONE);
    EXPECT_EQ(system_.count("Save "), c.shortcuts);
    EXPECT_EQ(system_.find("Save " + desktopLink) >= 0, c.desktop);
    EXPECT_EQ(system_.find("Save " + quickLink) >= 0, c.quickLaunch);
    EXPECT_EQ(system_.count("ShellRun"), c.pin ? 1 : 0);
    EXPECT_EQ(system_.find("ShellRun taskbarpin, " + desktopLink), -1);
  }
}

TEST_F(Install, ADirectoryThatCannotBeMadeGivesNothingAndACorrectedOneWorks) {
  dir_.write("file", "in the way");
  InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, in("file\\sub\\"), true, true, &report),
            INSTALL_NOTHING);
  EXPECT_EQ(report.fault, InstallFault::kNotWritable);
  EXPECT_EQ(system_.find("OpenForReadA"), -1);
  EXPECT_EQ(system_.count("AcquirePackage"), system_.count("ReleasePackage"));

  EXPECT_EQ(InstallFromPackage(system_, in("sub\\"), true, true), INSTALL_DONE);
  EXPECT_EQ(dir_.read("sub/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");
}

TEST_F(Install, DirectoriesTooLongForThePathsAreRefusedBeforeAnythingIsMade) {
  const std::u16string base = in("");  // ends with the separator
  // The temporary path must fit 259 characters: the directory with its separator 248.
  std::u16string tooLong = base + std::u16string(248 - base.size(), u'd');
  InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, tooLong, false, false, &report), INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(report.fault, InstallFault::kTooDeep);
  // Its ANSI form must fit 360 bytes with its terminator: 180 two-byte characters do not.
  EXPECT_EQ(InstallFromPackage(system_, base + std::u16string(180, u'物'), false, false, &report),
            INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(report.fault, InstallFault::kTooDeep);
  // A character the ANSI code page cannot write would name another file.
  EXPECT_EQ(InstallFromPackage(system_, base + u"\u0E01dir", false, false, &report),
            INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(report.fault, InstallFault::kInvalidCharacters);
  EXPECT_EQ(system_.find("MakeDirectoryW"), -1);
  EXPECT_EQ(system_.count("AcquirePackage"), system_.count("ReleasePackage"));
}

TEST_F(Install, ADirectoryTooDeepForTheProgramPathIsRefusedBeforeAnythingIsMade) {
  // A directory of 232 characters: the temporary path fits, the program path would not.
  const std::u16string base = in("");
  std::u16string directory = base + std::u16string(232 - base.size(), u'd') + u"\\";
  InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, directory, false, false, &report), INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(report.fault, InstallFault::kTooDeep);
  EXPECT_EQ(system_.find("MakeDirectoryW"), -1);
  EXPECT_EQ(system_.count("AcquirePackage"), system_.count("ReleasePackage"));

  std::u16string fits = base + std::u16string(231 - base.size(), u'e') + u"\\";
  EXPECT_EQ(InstallFromPackage(system_, fits, false, false), INSTALL_DONE);
  EXPECT_EQ(installer::InstalledProgramPath().size(), 259u);
}

TEST_F(Install, APackageThatDoesNotInstallWholeFailsAndMakesNoShortcuts) {
  ASSERT_EQ(InstallFromPackage(system_, in("first"), false, false), INSTALL_DONE);
  const std::u16string before = installer::InstalledProgramPath();

  system_.package = PackageBytes::header(2)
                        .fileDirs(kMainProgram, true, "MZ-main")
                        .file("Orvik\\KORVANTA\\empty.txt", "")  // a zero-size file stops
                        .bytes();
  system_.log.clear();
  EXPECT_EQ(InstallFromPackage(system_, in("second"), true, true), INSTALL_FAILED);
  EXPECT_EQ(dir_.read("second/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");  // no rollback
  EXPECT_FALSE(dir_.exists("second/tmppack.wkp"));
  EXPECT_GE(system_.find("ReleasePackage"), 0);
  EXPECT_EQ(system_.find("CreateShellLink"), -1);
  EXPECT_EQ(system_.find("ShellRun"), -1);
  EXPECT_EQ(installer::InstalledProgramPath(), before);

  // A package that cannot even be read fails the same way; no file call was at fault.
  system_.package = std::vector<std::uint8_t>{'W', 'K', 'P', 0};
  InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, in("third"), true, true, &report), INSTALL_FAILED);
  EXPECT_EQ(report.fault, InstallFault::kDamagedPackage);
}

// The temporary package is open, unshared, while it is unpacked: a record named like it can
// neither replace nor cut it, on Windows as natively, and the install fails.
TEST_F(Install, ARecordNamedLikeTheTemporaryPackageCannotReplaceIt) {
  const PackageBytes packages[] = {
      PackageBytes::header(2).fileDirs(kMainProgram, true, "MZ").file("tmppack.wkp", "x"),
      PackageBytes::header(2).fileDirs(kMainProgram, true, "MZ").fileDirs("tmppack.wkp", false, ""),
  };
  for (const PackageBytes& package : packages) {
    system_.package = package.bytes();
    InstallReport report;
    EXPECT_EQ(InstallFromPackage(system_, in("Program Files"), false, false, &report),
              INSTALL_FAILED);
    EXPECT_EQ(report.fault, InstallFault::kFileInUse);
    EXPECT_EQ(ToUtf8(report.file), "tmppack.wkp");
    EXPECT_FALSE(dir_.exists("Program Files/tmppack.wkp"));
  }
}

TEST_F(Install, EachCompletedInstallSetsTheProgramPath) {
  ASSERT_EQ(InstallFromPackage(system_, in("one"), false, false), INSTALL_DONE);
  ASSERT_EQ(InstallFromPackage(system_, in("two"), false, false), INSTALL_DONE);
  EXPECT_EQ(ToUtf8(installer::InstalledProgramPath()),
            inUtf8("two\\Orvik\\KORVANTA\\KORVANTA.exe"));

  installer::RunInstalledProgram(system_);
  EXPECT_EQ(system_.log.back(),
            "ShellRun open, " + inUtf8("two\\Orvik\\KORVANTA\\KORVANTA.exe") + ", 5");
}

// The package's longest name must fit below the folder within 259 characters, whatever record
// writes it; the folder is judged against it before anything is made.
TEST_F(Install, AFolderTooDeepForThePackagesLongestNameIsRefusedBeforeAnythingIsMade) {
  const std::string longName = "Orvik\\KORVANTA\\" + std::string(150, 'n') + ".txt";
  const PackageBytes packages[] = {
      GoodPackage().file(longName, "x"),
      GoodPackage().fileDirs(longName, true, "x"),
      GoodPackage().ini(longName, "s", "k", "v"),
  };
  const std::u16string base = in("");  // ends with the separator
  for (const PackageBytes& package : packages) {
    std::vector<std::uint8_t> bytes = package.bytes();
    bytes[4] = 3;  // three records
    system_.package = bytes;
    system_.log.clear();
    // 259 characters in all fit, 260 do not.
    const std::size_t room = 259 - longName.size();
    const std::u16string deep = base + std::u16string(room - base.size(), u'd') + u"\\";
    InstallReport report;
    EXPECT_EQ(InstallFromPackage(system_, deep, false, false, &report), INSTALL_BAD_DIRECTORY);
    EXPECT_EQ(report.fault, InstallFault::kTooDeep);
    EXPECT_EQ(system_.find("MakeDirectoryW"), -1);
    const std::u16string fits = base + std::u16string(room - 1 - base.size(), u'f') + u"\\";
    EXPECT_EQ(InstallFromPackage(system_, fits, false, false), INSTALL_DONE);
  }
}

// The drive needs the package's size twice: the temporary package, then the files.
TEST_F(Install, TooLittleFreeSpaceIsRefusedBeforeAnythingIsMade) {
  const std::uint64_t needed = 2 * GoodPackage().size();
  system_.freeBytes = needed - 1;
  InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, in("new\\deeper"), false, false, &report),
            INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(report.fault, InstallFault::kDiskFull);
  EXPECT_EQ(report.bytesNeeded, needed);
  EXPECT_EQ(report.bytesFree, needed - 1);
  EXPECT_EQ(system_.find("MakeDirectoryW"), -1);
  EXPECT_FALSE(dir_.exists("new"));
  // The space is asked of the deepest folder along the path that exists: a volume mounted
  // there answers for itself.
  EXPECT_GE(system_.find("freeSpace " + inUtf8("new\\deeper\\")), 0);
  EXPECT_GE(system_.find("freeSpace " + inUtf8("new\\")), 0);
  EXPECT_GE(system_.find("freeSpace " + ToUtf8(dir_.system()) + "\\"), 0);

  system_.freeBytes = needed;
  EXPECT_EQ(InstallFromPackage(system_, in("new\\deeper"), false, false), INSTALL_DONE);
}

TEST_F(Install, ADriveThatIsNotThereIsRefusedBeforeAnythingIsMade) {
  InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, u"Q:\\Talvo\\", true, true, &report),
            INSTALL_BAD_DIRECTORY);
  EXPECT_EQ(report.fault, InstallFault::kNoDrive);
  EXPECT_EQ(system_.find("MakeDirectoryW"), -1);
}

// A disk that fills up during the install: the file being written is deleted rather than left
// cut, the temporary package goes, what was written before stays, and no shortcut is made.
TEST_F(Install, ADiskThatFillsUpLeavesNoCutFile) {
  const std::uint64_t package = GoodPackage().size();
  struct Case {
    std::uint64_t writable;
    std::string file;  // the file the disk filled up in
  };
  const Case cases[] = {
      {10, "tmppack.wkp"},
      {package + 3, kMainProgram},                       // "MZ-" of "MZ-main"
      {package + 7 + 2, "Orvik\\KORVANTA\\readme.txt"},  // "he" of "hello"
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string folder = "full" + std::to_string(n++);
    system_.writableBytes = c.writable;
    system_.log.clear();
    InstallReport report;
    EXPECT_EQ(InstallFromPackage(system_, in(folder), true, true, &report), INSTALL_FAILED);
    EXPECT_EQ(report.fault, InstallFault::kDiskFull);
    EXPECT_EQ(ToUtf8(report.file), c.file);
    std::string unix = c.file;
    std::replace(unix.begin(), unix.end(), '\\', '/');
    EXPECT_FALSE(dir_.exists(folder + "/" + unix));
    EXPECT_FALSE(dir_.exists(folder + "/tmppack.wkp"));
    if (c.file != kMainProgram && c.file != "tmppack.wkp") {
      EXPECT_EQ(dir_.read(folder + "/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");  // no rollback
    }
    EXPECT_EQ(system_.find("CreateShellLink"), -1);
  }
}

// A file of the package held open by a running program: the install fails and names it; once
// the program lets go, the same folder installs.
TEST_F(Install, AFileInUseIsNamedAndTheSameFolderInstallsOnceItIsFree) {
  ASSERT_EQ(InstallFromPackage(system_, in("app"), false, false), INSTALL_DONE);
  char held[520] = {};
  bool lossy = false;
  ASSERT_GT(system_.ToAnsi(in("app\\Orvik\\KORVANTA\\readme.txt"), held, 520, &lossy), 0);
  std::unique_ptr<installer::SystemFile> running = real_->OpenForReadA(held);
  ASSERT_TRUE(running);
  InstallReport report;
  EXPECT_EQ(InstallFromPackage(system_, in("app"), false, false, &report), INSTALL_FAILED);
  EXPECT_EQ(report.fault, InstallFault::kFileInUse);
  EXPECT_EQ(ToUtf8(report.file), "Orvik\\KORVANTA\\readme.txt");
  running.reset();
  EXPECT_EQ(dir_.read("app/Orvik/KORVANTA/readme.txt"), "hello");  // untouched
  EXPECT_EQ(InstallFromPackage(system_, in("app"), false, false), INSTALL_DONE);
}

// Each attempt starts from the current directory the one before found: a refused or failed
// attempt puts it back, so a later attempt is judged alone.
TEST_F(Install, ARefusedOrFailedAttemptLeavesTheCurrentDirectoryAsItWas) {
  std::u16string start;
  ASSERT_TRUE(system_.QueryCurrentDirectory(&start));
  dir_.write("blocked", "a file where a folder must be made");
  system_.package = PackageBytes::header(2)
                        .fileDirs(kMainProgram, true, "MZ-main")
                        .file("Orvik\\KORVANTA\\empty.txt", "")
                        .bytes();
  const std::u16string attempts[] = {
      in("blocked\\sub"),                                            // cannot be made
      in("failing"),                                                  // a record fails
      in("") + std::u16string(240 - in("").size(), u'd'),              // too deep
      u"Q:\\Talvo",                                                  // no drive
  };
  for (const std::u16string& attempt : attempts) {
    EXPECT_NE(InstallFromPackage(system_, attempt, false, false), INSTALL_DONE);
    std::u16string now;
    ASSERT_TRUE(system_.QueryCurrentDirectory(&now));
    EXPECT_EQ(now, start);
  }
  // And a completed install leaves it at the installation folder, as the program path says.
  system_.package = GoodPackage().bytes();
  ASSERT_EQ(InstallFromPackage(system_, in("done"), false, false), INSTALL_DONE);
  std::u16string now;
  ASSERT_TRUE(system_.QueryCurrentDirectory(&now));
  EXPECT_EQ(now, in("done"));
}

#ifndef _WIN32
// Natively drive D: is a folder of the test, so the default directory and a drive root can be
// used as typed.
TEST_F(Install, TheDefaultDirectoryAndADriveRoot) {
  ASSERT_EQ(InstallFromPackage(system_, u"D:\\Program Files\\", false, false), INSTALL_DONE);
  EXPECT_GE(system_.find("OpenAlwaysW D:\\Program Files\\tmppack.wkp"), 0);
  EXPECT_EQ(installer::InstalledProgramPath(), u"D:\\Program Files\\Orvik\\KORVANTA\\KORVANTA.exe");
  EXPECT_EQ(dir_.read("drive_d/Program Files/Orvik/KORVANTA/KORVANTA.exe"), "MZ-main");

  // A drive and a colon are a directory; its current directory keeps its separator, so two
  // follow the drive in the program path.
  ASSERT_EQ(InstallFromPackage(system_, u"D:", false, false), INSTALL_DONE);
  EXPECT_EQ(installer::InstalledProgramPath(), u"D:\\\\Orvik\\KORVANTA\\KORVANTA.exe");
}
#endif

}  // namespace
}  // namespace installer::tests
