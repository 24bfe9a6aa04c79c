// Directories the installer cannot or must not take, typed into the field and installed with the
// Install button, each in a whole run of the program: the box names the cause, page 1 stays
// with the field as typed, nothing is written outside the chosen folder (nothing at all when
// the folder is refused), no temporary package is left, and the program always ends.
#include <string>

#include "tests/wizard/wizard_fixture.h"

namespace installer::tests {
namespace {

struct Outcome {
  std::u16string box;    // the error box's text; empty when none came up
  bool pageTwo = false;  // the install went on to page 2
  std::u16string field;  // the directory field afterwards
  int exitCode = -1;
};

class WizardBadInputTest : public WizardTest {
 protected:
  // Types `text` into the field, presses Install, answers a message box with Enter and ends the
  // program with the button of the page it is left on.
  Outcome install(const std::u16string& text) {
    Outcome o;
    o.exitCode = run({
        [&](const Wizard& w) {
          queueRetype(w, text);
          queueClick(w.dialog, kInstallButton);
        },
        [&](const Wizard& w) {
          if (w.box) {
            EXPECT_EQ(TextOf(w.box), u"Talvo物流软件");
            o.box = w.boxText();
            queueKey(kVkReturn);
          }
        },
        After(kSettle, [&](const Wizard& w) {
          EXPECT_EQ(w.box, 0u);
          o.pageTwo = _IsVisible(w.finish) != 0;
          EXPECT_NE(o.pageTwo, _IsVisible(w.install) != 0);
          o.field = w.field();
          queueClick(w.dialog, o.pageTwo ? kFinishButton : CloseButton(w.dialog));
        }),
    });
    EXPECT_EQ(o.exitCode, o.pageTwo ? 0 : 1);
    return o;
  }
  // Everything the run made lies below `folder` (relative to the test's folder).
  void expectMadeOnlyBelow(const std::string& folder) {
    for (const std::string& made : made()) {
      EXPECT_TRUE(made.rfind(folder + "/", 0) == 0 || made == folder ||
                  made == "Desktop/Talvo物流软件.lnk")
          << made;
    }
    EXPECT_FALSE(sandbox().exists(folder + "/tmppack.wkp"));
  }
};

// Refused before anything is made: each names its cause.
TEST_F(WizardBadInputTest, RefusedDirectoriesNameTheCauseAndMakeNothing) {
  struct Case {
    std::u16string text;
    std::u16string box;
  };
  const std::u16string base = sandboxPath(u"");
  ASSERT_LT(base.size(), 200u);
  const Case cases[] = {
      {u"Q:\\Talvo\\", u"找不到安装目录所在的磁盘  请选择其他安装目录!!"},
      {u"D:\\bad|name", u"安装目录中有不能使用的字符  目录名中不能有 * ? \" < > | : 等字符!!"},
      {u"Talvo", u"安装目录不是完整的路径  请输入以盘符开头的目录 (如 D:\\Talvo)!!"},
      {u"\\Talvo", u"安装目录不是完整的路径  请输入以盘符开头的目录 (如 D:\\Talvo)!!"},
      // A folder with no room for the package's longest name, 27 characters below it.
      {base + std::u16string(240 - base.size(), u'd'),
       u"安装目录太深, 放不下要安装的文件  请选择较短的安装目录!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    const Outcome o = install(c.text);
    EXPECT_EQ(o.box, c.box);
    EXPECT_FALSE(o.pageTwo);
    EXPECT_EQ(o.field, c.text);
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(logged("MakeDirectoryW").empty());
    EXPECT_TRUE(logged("Save ").empty());
    TearDown();
    SetUp();
  }
}

TEST_F(WizardBadInputTest, DirectoriesTooLongForTheFieldAreRefusedWithTheMessageBox) {
  // 259 characters: the field takes it whole, but the temporary package path does not fit;
  // 260 and 300 (the field's limit; more typed is not taken) are read as their first 259.
  for (const std::size_t length : {259u, 260u, 300u, 310u}) {
    SCOPED_TRACE(length);
    const std::u16string base = sandboxPath(u"");
    const std::u16string text = base + std::u16string(length - base.size(), u'd');
    const Outcome o = install(text);
    EXPECT_EQ(o.box, u"安装目录太深, 放不下要安装的文件  请选择较短的安装目录!!");
    EXPECT_FALSE(o.pageTwo);
    EXPECT_EQ(o.field, text.substr(0, 300));
    EXPECT_TRUE(made().empty());
    EXPECT_TRUE(logged("MakeDirectoryW").empty());
    TearDown();
    SetUp();
  }
}

TEST_F(WizardBadInputTest, AFolderThatCannotBeMadeSaysSo) {
  // A plain file where a folder of the path must be made.
  sandbox().write("blocked", "a file");
  const Outcome o = install(sandboxPath(u"blocked\\talvo"));
  EXPECT_EQ(o.box, u"无法写入安装目录  请选择其他安装目录!!");
  EXPECT_FALSE(o.pageTwo);
  EXPECT_EQ(o.field, sandboxPath(u"blocked\\talvo"));
  EXPECT_TRUE(made().empty());
  EXPECT_TRUE(logged("Save ").empty());
}

TEST_F(WizardBadInputTest, AFileNamedAsAPayloadFolderStopsTheInstallWithoutClaimingSuccess) {
  sandbox().write("target/Orvik", "not a folder");
  const Outcome o = install(sandboxPath(u"target"));
  EXPECT_EQ(o.box, u"无法写入文件 Orvik\\KORVANTA\\KORVANTA.exe  请选择其他安装目录!!");
  EXPECT_FALSE(o.pageTwo);  // the package did not install: no success page, no shortcuts
  EXPECT_EQ(o.field, sandboxPath(u"target"));
  EXPECT_EQ(sandbox().read("target/Orvik"), "not a folder");
  EXPECT_TRUE(logged("Save ").empty());
  expectMadeOnlyBelow("target");
}

TEST_F(WizardBadInputTest, TooLittleFreeSpaceIsRefusedWithTheSpaceNeeded) {
  // Twice the package: the temporary package, then the files. What is needed is rounded up,
  // what is free down, to whole megabytes from 10 MB and to tenths below. (The package is
  // padded to a size of its own; it is refused before it is read.)
  system().package->resize(5 * 1024 * 1024 + 512 * 1024 + 1);
  system().freeBytes = 9 * 1024 * 1024 + 1024 * 1024 / 10 - 1;
  const Outcome o = install(sandboxPath(u"small"));
  EXPECT_EQ(o.box, u"磁盘空间不足: 需要 12 MB, 只有 9.0 MB  请释放磁盘空间或选择其他安装目录!!");
  EXPECT_TRUE(made().empty());
}

TEST_F(WizardBadInputTest, ADiskThatFillsUpLeavesNoCutFileAndSaysSo) {
  system().writableBytes = system().package->size() + 1000;
  const Outcome o = install(sandboxPath(u"full"));
  EXPECT_EQ(o.box, u"磁盘空间不足  请释放磁盘空间或选择其他安装目录!!");
  EXPECT_FALSE(o.pageTwo);
  EXPECT_FALSE(sandbox().exists("full/Orvik/KORVANTA/KORVANTA.exe"));  // it was cut: deleted
  expectMadeOnlyBelow("full");
}

TEST_F(WizardBadInputTest, AFileInUseIsNamedAndTheFolderInstallsOnceItIsFree) {
  ASSERT_EQ(install(sandboxPath(u"app")).pageTwo, true);
  // The installed program runs: its file is held open without sharing.
  char held[520] = {};
  bool lossy = false;
  ASSERT_GT(system().ToAnsi(sandboxPath(u"app\\Orvik\\KORVANTA\\KORVANTA.exe"), held, 520, &lossy), 0);
  std::unique_ptr<installer::SystemFile> running = system().OpenForReadA(held);
  ASSERT_TRUE(running);
  const Outcome o = install(sandboxPath(u"app"));
  EXPECT_EQ(o.box,
            u"文件 Orvik\\KORVANTA\\KORVANTA.exe 正在使用中  请关闭正在运行的程序后再安装!!");
  EXPECT_FALSE(o.pageTwo);
  running.reset();
  EXPECT_TRUE(install(sandboxPath(u"app")).pageTwo);
}

TEST_F(WizardBadInputTest, ADirectoryWithChineseCharactersInstalls) {
  const Outcome o = install(sandboxPath(u"物流\\目标"));
  EXPECT_TRUE(o.box.empty());
  EXPECT_TRUE(o.pageTwo);
  EXPECT_TRUE(sandbox().exists("物流/目标/Orvik/KORVANTA/KORVANTA.exe"));
  EXPECT_TRUE(sandbox().exists("物流/目标/Orvik/KORVANTA/数据/运单模板.csv"));
  expectMadeOnlyBelow("物流");
  EXPECT_EQ(logged("Save ").size(), 1u);
}

}  // namespace
}  // namespace installer::tests
