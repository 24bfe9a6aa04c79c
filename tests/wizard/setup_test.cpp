// setup's program as it starts: with no arguments the wizard (one setup at a time), with its
// command line the usage box, the wizard preset, or an unattended install with no window, its
// log and console output and its exit codes.
#include <string>

#include "tests/wizard/wizard_fixture.h"

namespace installer::tests {
namespace {

const std::u16string kTitle = u"Talvo物流软件 V3.1 安装程序";

class WizardSetupTest : public WizardTest {
 protected:
  // A step that notes that a window of the program came up (none does for /S).
  Step noteWindow(bool* shown) {
    return [shown](const Wizard& w) {
      *shown = w.dialog != 0 || w.box != 0;
      if (w.box) queueKey(kVkReturn);
      if (w.dialog) queueClick(w.dialog, CloseButton(w.dialog));
    };
  }
  // The log beside the program (dl\setup.log) in UTF-8, from the UTF-16 of the file and
  // without its byte-order mark; nullopt when the file is not there or has no mark.
  std::optional<std::string> readLog(const std::string& relative = "dl/setup.log") {
    std::optional<std::string> bytes = sandbox().read(relative);
    if (!bytes || bytes->size() % 2 != 0 || bytes->rfind("\xFF\xFE", 0) != 0) return std::nullopt;
    std::u16string text;
    for (std::size_t i = 2; i < bytes->size(); i += 2) {
      text += static_cast<char16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                    static_cast<unsigned char>((*bytes)[i + 1]) << 8);
    }
    return ToUtf8(text);
  }
};

TEST_F(WizardSetupTest, WithoutArgumentsTheWizardRunsAsTheOneSetup) {
  bool shown = false;
  EXPECT_EQ(runSetup(u"", {noteWindow(&shown)}), 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(host().claims, std::vector<std::u16string>{kTitle});
}

TEST_F(WizardSetupTest, ASecondSetupBringsTheFirstToTheFrontAndEnds) {
  host().anotherSetupRuns = true;
  bool shown = false;
  EXPECT_EQ(runSetup(u"", {noteWindow(&shown)}), 1);
  EXPECT_FALSE(shown);
  EXPECT_EQ(host().broughtToFront, std::vector<std::u16string>{kTitle});
  EXPECT_TRUE(made().empty());
}

// The other setup shows no wizard (an unattended one): this one says so in a box.
TEST_F(WizardSetupTest, ASecondSetupSaysSoWhenTheFirstShowsNoWizard) {
  host().anotherSetupRuns = true;
  host().anotherWizardShows = false;
  std::u16string text;
  bool wizard = true;
  EXPECT_EQ(runSetup(u"", {[&](const Wizard& w) {
              wizard = w.dialog != 0;
              text = w.boxText();
              queueKey(kVkReturn);
            }}),
            1);
  EXPECT_FALSE(wizard);
  EXPECT_EQ(text, u"另一个安装程序正在运行  请等它结束后再安装!!");
  EXPECT_TRUE(made().empty());
}

TEST_F(WizardSetupTest, TheSwitchesPresetTheWizard) {
  const std::u16string target = sandboxPath(u"with space\\Talvo 3");
  std::u16string field;
  bool desktop = true, quickLaunch = false;
  const int exitCode =
      runSetup(u"/desktop=0 /QUICKLAUNCH=1 /D=" + target + u"  ",
               {
                   [&](const Wizard& w) {
                     field = w.field();
                     desktop = w.checked(installer::ID_DESKTOP_LINK);
                     quickLaunch = w.checked(installer::ID_QUICKLAUNCH_LINK);
                     queueClick(w.dialog, kInstallButton);
                   },
                   After(kSettle, [&](const Wizard& w) { queueClick(w.dialog, kFinishButton); }),
               });
  EXPECT_EQ(field, target);
  EXPECT_FALSE(desktop);
  EXPECT_TRUE(quickLaunch);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(sandbox().exists("with space/Talvo 3/Orvik/KORVANTA/KORVANTA.exe"));
}

TEST_F(WizardSetupTest, QuestionMarkShowsTheUsageAndAnUnknownArgumentIsNamed) {
  struct Case {
    std::u16string arguments;
    std::u16string firstLine;
    int exitCode;
  };
  for (const Case& c : {Case{u"/?", u"用法: setup.exe [/S] [/DESKTOP=0|1] [/QUICKLAUNCH=0|1] [/D=目录]",
                             1},
                        Case{u"/X /?", u"无法识别的参数: /X", 2}}) {
    SCOPED_TRACE(ToUtf8(c.arguments));
    std::u16string text;
    const int exitCode = runSetup(c.arguments, {[&](const Wizard& w) {
                                    EXPECT_EQ(w.dialog, 0u);
                                    text = w.boxText();
                                    queueKey(kVkReturn);
                                  }});
    EXPECT_EQ(text.substr(0, text.find(u'\n')), c.firstLine);
    EXPECT_NE(text.find(u"/S 无界面安装并写日志 setup.log;"), std::u16string::npos);
    EXPECT_NE(text.find(u"退出代码: 0 安装成功, 1 未安装, 2 安装失败"), std::u16string::npos);
    EXPECT_EQ(exitCode, c.exitCode);
  }
  EXPECT_TRUE(host().claims.empty());
}

TEST_F(WizardSetupTest, AnUnattendedInstallShowsNoWindowAndLogsWhatItDid) {
  const std::u16string target = sandboxPath(u"silent dir");
  bool shown = false;
  EXPECT_EQ(runSetup(u"/S /D=" + target, {noteWindow(&shown)}), 0);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(sandbox().exists("silent dir/Orvik/KORVANTA/KORVANTA.exe"));
  // The wizard's defaults: the desktop shortcut, not the Quick Launch one.
  ASSERT_EQ(logged("Save ").size(), 1u);
  EXPECT_NE(logged("Save ")[0].find("Desktop"), std::string::npos);

  const std::string expected = "Talvo物流软件 V3.1 安装程序: 无界面安装 (/S)\r\n"
                               "安装目录: " + ToUtf8(target) + "\r\n"
                               "桌面快捷方式: 是\r\n"
                               "快速启动栏: 否\r\n"
                               "结果: 安装成功\r\n"
                               "主程序: " + ToUtf8(target) + "\\Orvik\\KORVANTA\\KORVANTA.exe\r\n"
                               "退出代码: 0\r\n";
  EXPECT_EQ(readLog(), expected);
  EXPECT_EQ(ToUtf8(host().console),
            expected + "日志: " + ToUtf8(sandboxPath(u"dl\\setup.log")) + "\r\n");
}

TEST_F(WizardSetupTest, AFailedUnattendedInstallEndsWithTwoAndNamesTheCause) {
  EXPECT_EQ(runSetup(u"/S /DESKTOP=0 /QUICKLAUNCH=1 /D=Q:\\Talvo"), 2);
  const std::optional<std::string> log = readLog();
  ASSERT_TRUE(log);
  EXPECT_NE(log->find("桌面快捷方式: 否\r\n快速启动栏: 是\r\n"), std::string::npos);
  EXPECT_NE(log->find("结果: 安装失败: 找不到安装目录所在的磁盘  请选择其他安装目录!!\r\n"),
            std::string::npos);
  EXPECT_NE(log->find("退出代码: 2\r\n"), std::string::npos);
  EXPECT_TRUE(made().size() == 1 && made()[0] == "dl/setup.log");
}

TEST_F(WizardSetupTest, TheLogGoesToTheTemporaryFolderWhenTheProgramsCannotBeWritten) {
  host().program = sandboxPath(u"gone\\setup.exe");  // a folder that is not there
  EXPECT_EQ(runSetup(u"/S /D=" + sandboxPath(u"t")), 0);
  EXPECT_FALSE(readLog());
  EXPECT_TRUE(readLog("Temp/setup.log"));
  EXPECT_NE(ToUtf8(host().console).find("日志: " + ToUtf8(sandboxPath(u"Temp\\setup.log"))),
            std::string::npos);
}

TEST_F(WizardSetupTest, AnUnattendedInstallWhileAnotherSetupRunsInstallsNothing) {
  host().anotherSetupRuns = true;
  EXPECT_EQ(runSetup(u"/S /D=" + sandboxPath(u"t")), 2);
  EXPECT_TRUE(host().broughtToFront.empty());  // no window of anyone's is touched
  EXPECT_FALSE(sandbox().exists("t"));
  ASSERT_TRUE(readLog());
  EXPECT_NE(readLog()->find("结果: 未安装, 另一个安装程序正在运行\r\n"), std::string::npos);
}

TEST_F(WizardSetupTest, AnUnattendedUsageGoesToTheConsole) {
  EXPECT_EQ(runSetup(u"/S /?"), 1);
  EXPECT_NE(host().console.find(u"用法: setup.exe"), std::u16string::npos);
  EXPECT_EQ(runSetup(u"/S /Y"), 2);
  EXPECT_NE(host().console.find(u"无法识别的参数: /Y"), std::u16string::npos);
  EXPECT_TRUE(host().claims.empty());
}

}  // namespace
}  // namespace installer::tests
