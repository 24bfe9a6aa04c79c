// The installer program from start to exit with scripted input: what page 1 shows at start, the
// dialog moved by its background and not by a control, the directory browser, Install with an
// empty field and then with a corrected one, page 2's two buttons, closing on page 1, the error
// box modal over the wizard, and the exit codes.
// Reference pictures of both pages and of the error message box (tests/wizard/*.png); with
// KESTO_PICTURES=<dir> their pictures for docs/pictures/ are saved as
// <dir>/setup_<page>_<backend>.png.
#include <cstdlib>

#include "tests/support/screenshot.h"
#include "tests/wizard/wizard_fixture.h"

namespace installer::tests {
namespace {

// The sum of red, green and blue of a client pixel: larger is lighter.
int Lightness(HGUI window, int x, int y) {
  const KCOLOR c = kesto::tests::Driver::get().pixel(_GetHWND(window), x, y);
  return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
}

void Picture(HGUI window, const std::string& name) {
  kesto::tests::ExpectScreenshot(window, "wizard/" + name);
  if (const char* dir = std::getenv("KESTO_PICTURES")) {
    EXPECT_TRUE(kesto::tests::Driver::get().savePng(
        _GetHWND(window),
        std::string(dir) + "/" + name + "_" + kesto::tests::BackendName() + ".png"));
  }
}

using WizardFlowTest = WizardTest;

TEST_F(WizardFlowTest, PageOneStartsWithTheDefaultsAndTheCloseButtonEndsWithNothingWritten) {
  bool looked = false;
  int pageOneStrip = 0, pageOneBand = 0;
  const int exitCode = run({
      [&](const Wizard& w) {
        ASSERT_NE(w.dialog, 0u);
        looked = true;
        EXPECT_EQ(_GetWidth(w.dialog), 500);
        EXPECT_EQ(_GetHeight(w.dialog), 410);
        EXPECT_TRUE(_IsVisible(w.install));
        EXPECT_FALSE(_IsVisible(w.finish));
        EXPECT_EQ(w.field(), u"D:\\Program Files\\");
        EXPECT_TRUE(w.checked(installer::ID_DESKTOP_LINK));
        EXPECT_FALSE(w.checked(installer::ID_QUICKLAUNCH_LINK));
        // The window text, not drawn, names the installer for the taskbar and Alt+Tab.
        EXPECT_EQ(TextOf(w.dialog), u"Talvo物流软件 V3.1 安装程序");
        Picture(w.dialog, "setup_page1");
        // The band between the 60-pixel strips is lighter than they are.
        EXPECT_GT(Lightness(w.dialog, 10, 300), Lightness(w.dialog, 10, 30));
        EXPECT_GT(Lightness(w.dialog, 10, 300), Lightness(w.dialog, 10, 380));
        pageOneStrip = Lightness(w.dialog, 10, 30);
        pageOneBand = Lightness(w.dialog, 10, 300);
        queueClick(w.dialog, CloseButton(w.dialog));
      },
  });
  EXPECT_TRUE(looked);
  EXPECT_GT(pageOneStrip, 0);
  EXPECT_GT(pageOneBand, pageOneStrip);
  EXPECT_EQ(exitCode, 1);  // closed before installing
  EXPECT_TRUE(made().empty());
  EXPECT_TRUE(logged("AcquirePackage").empty());
  EXPECT_TRUE(logged("Save ").empty());
  EXPECT_EQ(Wizard::find().dialog, 0u);  // the toolkit is stopped: nothing is left
}

TEST_F(WizardFlowTest, DraggingThePageBackgroundMovesTheDialogAndDraggingAControlDoesNot) {
  KRECT start{}, afterBackground{}, afterControl{};
  std::u16string field;
  run({
      [&](const Wizard& w) {
        start = w.screenRect();
        queueDrag(w.dialog, {20, 200}, {50, 220});
      },
      [&](const Wizard& w) {
        afterBackground = w.screenRect();
        queueDrag(w.dialog, {200, 269}, {240, 299});  // across the directory field
      },
      [&](const Wizard& w) {
        afterControl = w.screenRect();
        field = w.field();
        queueClick(w.dialog, CloseButton(w.dialog));
      },
  });
  // The move follows the pointer once the drag has begun.
  EXPECT_GT(afterBackground.left, start.left);
  EXPECT_LE(afterBackground.left, start.left + 30);
  EXPECT_GT(afterBackground.top, start.top);
  EXPECT_LE(afterBackground.top, start.top + 20);
  EXPECT_EQ(afterBackground.right - afterBackground.left, 500);
  EXPECT_EQ(afterControl.left, afterBackground.left);
  EXPECT_EQ(afterControl.top, afterBackground.top);
  EXPECT_EQ(field, u"D:\\Program Files\\");
}

// The chooser opens at the folder in the field (it selects it when it exists).
TEST_F(WizardFlowTest, BrowsingPutsTheChosenFolderIntoTheFieldAndACancelChangesNothing) {
  browser().answer(std::nullopt);
  browser().answer(u"E:\\Apps\\Talvo");
  std::u16string afterCancel, afterChoice;
  run({
      [&](const Wizard& w) { queueClick(w.dialog, kBrowseButton); },
      [&](const Wizard& w) {
        afterCancel = w.field();
        queueClick(w.dialog, kBrowseButton);
      },
      [&](const Wizard& w) {
        afterChoice = w.field();
        queueClick(w.dialog, CloseButton(w.dialog));
      },
  });
  EXPECT_EQ(afterCancel, u"D:\\Program Files\\");
  EXPECT_EQ(afterChoice, u"E:\\Apps\\Talvo");
  ASSERT_EQ(browser().requests().size(), 2u);
  EXPECT_EQ(browser().requests()[0].title, u"安装到");
  EXPECT_NE(browser().requests()[0].owner, 0u);
  EXPECT_EQ(browser().requests()[0].start, u"D:\\Program Files\\");
  EXPECT_EQ(browser().requests()[1].start, u"D:\\Program Files\\");
  EXPECT_TRUE(made().empty());
}

TEST_F(WizardFlowTest, AnEmptyFieldShowsTheMessageBoxThenACorrectedOneInstallsAndFinishEnds) {
  const std::u16string target = sandboxPath(u"Talvo");
  int pageOneStrip = 0, pageOneBand = 0;  // to compare page 2 with
  HGUI boxSeen = 0;
  bool pageOneKept = false, pageTwoShown = false, boxGone = false;
  const int exitCode = run({
      [&](const Wizard& w) {
        pageOneStrip = Lightness(w.dialog, 10, 30);
        pageOneBand = Lightness(w.dialog, 10, 300);
        queueRetype(w, u"");
        queueClick(w.dialog, kInstallButton);
      },
      [&](const Wizard& w) {  // inside the message box's loop
        boxSeen = w.box;
        ASSERT_NE(w.box, 0u);
        EXPECT_EQ(TextOf(w.box), u"Talvo物流软件");
        EXPECT_EQ(w.boxText(), u"安装目录不正确  请正确设置安装目录!!");
        Picture(w.box, "setup_error");
        queueKey(kVkReturn);
      },
      [&](const Wizard& w) {
        boxGone = w.box == 0;
        pageOneKept = _IsVisible(w.install) && !_IsVisible(w.finish) && w.field().empty() &&
                      w.checked(installer::ID_DESKTOP_LINK) &&
                      !w.checked(installer::ID_QUICKLAUNCH_LINK);
        queueRetype(w, target);
        queueClick(w.dialog, kInstallButton);
      },
      After(kSettle, [&](const Wizard& w) {
        pageTwoShown = !_IsVisible(w.install) && _IsVisible(w.finish);
        Picture(w.dialog, "setup_page2");
        // Page 2 has the lighter band but not page 1's white layer over everything.
        EXPECT_GT(Lightness(w.dialog, 10, 300), Lightness(w.dialog, 10, 30));
        EXPECT_LT(Lightness(w.dialog, 10, 30), pageOneStrip);
        EXPECT_LT(Lightness(w.dialog, 10, 300), pageOneBand);
        queueClick(w.dialog, kFinishButton);
      }),
  });
  EXPECT_NE(boxSeen, 0u);
  EXPECT_TRUE(boxGone);
  EXPECT_TRUE(pageOneKept);
  EXPECT_TRUE(pageTwoShown);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(sandbox().exists("Talvo/Orvik/KORVANTA/KORVANTA.exe"));
  EXPECT_FALSE(sandbox().exists("Talvo/tmppack.wkp"));
  // The desktop shortcut only; no pin request, and finish starts nothing.
  ASSERT_EQ(logged("Save ").size(), 1u);
  EXPECT_EQ(logged("Save ")[0],
            "Save " + ToUtf8(sandboxPath(u"Desktop")) + "\\Talvo物流软件.lnk, remember");
  EXPECT_TRUE(logged("ShellRun").empty());
  for (const std::string& made : made()) {
    EXPECT_TRUE(made.rfind("Talvo", 0) == 0 || made == "Desktop/Talvo物流软件.lnk") << made;
  }
}

TEST_F(WizardFlowTest, RunNowStartsTheInstalledProgramAndEndsWithZero) {
  const std::u16string target = sandboxPath(u"App");
  const int exitCode = run({
      [&](const Wizard& w) {
        queueClick(w.dialog, kDesktopBox);      // off
        queueClick(w.dialog, kQuickLaunchBox);  // on
        queueRetype(w, target);
        queueClick(w.dialog, kInstallButton);
      },
      After(kSettle, [&](const Wizard& w) {
        EXPECT_TRUE(_IsVisible(w.finish));
        queueClick(w.dialog, kRunButton);
      }),
  });
  EXPECT_EQ(exitCode, 0);
  const std::string program = ToUtf8(target) + "\\Orvik\\KORVANTA\\KORVANTA.exe";
  const std::string quickLaunch =
      ToUtf8(sandboxPath(u"AppData")) + "\\Microsoft\\Internet Explorer\\Quick Launch\\Talvo物流软件.lnk";
  EXPECT_EQ(logged("Save "), std::vector<std::string>{"Save " + quickLaunch + ", remember"});
  EXPECT_EQ(logged("ShellRun"), (std::vector<std::string>{"ShellRun taskbarpin, " + quickLaunch + ", 1",
                                                          "ShellRun open, " + program + ", 5"}));
}

// The error box is owned by the wizard and modal: while it is up the wizard takes no click (its
// close button, a second Install), nothing stacks; once it is answered, by Enter or by its own
// close button, the wizard takes input again.
TEST_F(WizardFlowTest, TheErrorBoxIsModalOverTheWizardAndTheWizardWorksAfterIt) {
  int boxesAfterClicks = 0;
  bool dialogKept = false;
  KRECT boxRect{}, dialogRect{};
  const int exitCode = run({
      [&](const Wizard& w) {
        queueRetype(w, u"x");
        queueClick(w.dialog, kInstallButton);
      },
      [&](const Wizard& w) {
        ASSERT_NE(w.box, 0u);
        kesto::platform::windowing().windowRect(_GetHWND(w.box), boxRect);
        dialogRect = w.screenRect();
        queueClick(w.dialog, CloseButton(w.dialog));
        queueClick(w.dialog, kInstallButton);
      },
      [&](const Wizard& w) {
        boxesAfterClicks = w.boxes;
        dialogKept = w.dialog != 0;
        // Closed by its own close button this time.
        queueClick(w.box, KPOINT{_GetWidth(w.box) - 20, 10});
      },
      [&](const Wizard& w) {
        EXPECT_EQ(w.box, 0u);
        EXPECT_TRUE(_IsVisible(w.install));
        queueClick(w.dialog, CloseButton(w.dialog));
      },
  });
  EXPECT_EQ(boxesAfterClicks, 1);
  EXPECT_TRUE(dialogKept);
  // Centred on the wizard.
  EXPECT_NEAR(boxRect.left + boxRect.right, dialogRect.left + dialogRect.right, 2);
  EXPECT_NEAR(boxRect.top + boxRect.bottom, dialogRect.top + dialogRect.bottom, 2);
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(made().empty());
}

}  // namespace
}  // namespace installer::tests
