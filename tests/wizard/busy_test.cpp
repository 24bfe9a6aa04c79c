// The wizard around an install, with input queued from inside the install (as a person clicks
// while it runs): the wizard shows it is busy (the wait cursor, the Install button disabled and
// faded), input that came meanwhile is dropped whatever it aimed at, and page 2's buttons take no
// press within the double-click time of the click on Install, no click whose press they did not
// see, and no Enter held down from page 1.
#include "tests/wizard/wizard_fixture.h"

namespace installer::tests {
namespace {

constexpr int kCursorArrow = 32512, kCursorWait = 32514;
constexpr KPOINT kInstallFace{310, 370};  // on the Install button, off its caption

class WizardBusyTest : public WizardTest {
 protected:
  // What the wizard looked like while the install ran.
  struct During {
    bool ran = false;
    int cursor = 0;
    bool installEnabled = true, dialogEnabled = true;
    KCOLOR installFace = 0;
  };
  // Installs into the test's folder "Talvo" with a click on Install; `whileRunning` runs inside
  // the install, after During is filled in.
  Step clickInstall(During* during, std::function<void(const Wizard&)> whileRunning = {}) {
    return [this, during, whileRunning](const Wizard& w) {
      system().atAcquirePackage = [this, during, whileRunning] {
        const Wizard now = Wizard::find();
        during->ran = true;
        during->cursor = driver().cursorShape();
        during->installEnabled = _Enabled(now.control(installer::ID_INSTALL)) != 0;
        during->dialogEnabled = _Enabled(now.dialog) != 0;
        during->installFace = driver().pixel(_GetHWND(now.dialog), kInstallFace.x, kInstallFace.y);
        if (whileRunning) whileRunning(now);
      };
      queueRetype(w, sandboxPath(u"Talvo"));
      queueClick(w.dialog, kInstallButton);
    };
  }
};

TEST_F(WizardBusyTest, WhileTheInstallRunsTheWizardShowsItIsBusy) {
  During during;
  KCOLOR faceBefore = 0, faceAfter = 0;
  int cursorAfter = 0;
  const int exitCode = run({
      [&](const Wizard& w) {
        faceBefore = driver().pixel(_GetHWND(w.dialog), kInstallFace.x, kInstallFace.y);
      },
      clickInstall(&during),
      After(kSettle, [&](const Wizard& w) {
        EXPECT_TRUE(_IsVisible(w.finish));
        cursorAfter = driver().cursorShape();
        faceAfter = driver().pixel(_GetHWND(w.dialog), kInstallFace.x, kInstallFace.y);
        queueClick(w.dialog, kFinishButton);
      }),
  });
  ASSERT_TRUE(during.ran);
  EXPECT_EQ(during.cursor, kCursorWait);
  EXPECT_FALSE(during.installEnabled);
  EXPECT_FALSE(during.dialogEnabled);
  EXPECT_NE(during.installFace, faceBefore);  // painted faded before the install started
  EXPECT_EQ(cursorAfter, kCursorArrow);
  EXPECT_NE(faceAfter, during.installFace);  // page 2's ground there now
  EXPECT_EQ(exitCode, 0);
}

// Clicks on Install again (where page 2 has 完成), on 立即运行, on the close button, and Enter,
// all while the install runs: none of them does anything once it is done.
TEST_F(WizardBusyTest, InputThatCameWhileTheInstallRanIsDropped) {
  During during;
  bool pageTwoKept = false;
  const int exitCode = run({
      clickInstall(&during,
                   [](const Wizard& w) {
                     queueClick(w.dialog, kInstallButton);
                     queueClick(w.dialog, kRunButton);
                     queueClick(w.dialog, CloseButton(w.dialog));
                     queueKey(kVkReturn);
                   }),
      finishOnPageTwo(&pageTwoKept, kSettle),
  });
  ASSERT_TRUE(during.ran);
  EXPECT_TRUE(pageTwoKept);
  EXPECT_TRUE(logged("ShellRun open").empty());  // 立即运行 was not pressed
  EXPECT_EQ(exitCode, 0);
}

// The install is over before the second click of a double click arrives: that click lands on
// 完成, which takes no press within the double-click time of the click on Install.
TEST_F(WizardBusyTest, TheSecondClickOfADoubleClickOnInstallDoesNotFinish) {
  During during;
  bool pageTwoKept = false;
  const int exitCode = run({
      clickInstall(&during),
      After(200, [&](const Wizard& w) {
        ASSERT_TRUE(_IsVisible(w.finish));
        queueClick(w.dialog, kInstallButton);
        queueClick(w.dialog, kRunButton);
      }),
      finishOnPageTwo(&pageTwoKept, kSettle),
  });
  EXPECT_TRUE(pageTwoKept);
  EXPECT_TRUE(logged("ShellRun open").empty());
  EXPECT_EQ(exitCode, 0);
}

// A press on 完成 before the double-click time is over, released after it: the button did not
// take the press, so the release is no click.
TEST_F(WizardBusyTest, AReleaseWhosePressPageTwoDidNotTakeIsNoClick) {
  During during;
  bool pageTwoKept = false;
  const int exitCode = run({
      clickInstall(&during),
      After(400, [&](const Wizard& w) {
        const KHWND h = _GetHWND(w.dialog);
        driver().mouseMove(h, kFinishButton.x, kFinishButton.y);
        driver().mouseDown(h, kFinishButton.x, kFinishButton.y);
      }),
      After(200, [&](const Wizard& w) {
        driver().mouseUp(_GetHWND(w.dialog), kFinishButton.x, kFinishButton.y);
      }),
      finishOnPageTwo(&pageTwoKept),
  });
  EXPECT_TRUE(pageTwoKept);
  EXPECT_EQ(exitCode, 0);
}

// Enter pressed in the field installs; held down, it repeats on page 2 and presses nothing there.
TEST_F(WizardBusyTest, EnterHeldDownFromPageOneDoesNotFinish) {
  bool pageTwoKept = false;
  const int exitCode = run({
      [&](const Wizard& w) {
        queueRetype(w, sandboxPath(u"Talvo"));
        driver().keyDown(0, kVkReturn);
      },
      After(kSettle, [&](const Wizard&) { driver().keyDown(0, kVkReturn); }),  // a repeat
      [&](const Wizard& w) {
        pageTwoKept = w.dialog != 0 && _IsVisible(w.finish);
        driver().keyUp(0, kVkReturn);
        queueKey(kVkReturn);  // pressed anew: 完成
      },
  });
  EXPECT_TRUE(pageTwoKept);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(sandbox().exists("Talvo/Orvik/KORVANTA/KORVANTA.exe"));
}

// A refused install: one box, however often Install was clicked meanwhile, and afterwards the
// Install button looks and works as before.
TEST_F(WizardBusyTest, AfterAFailedInstallTheButtonIsBackAndTheClicksOfItsTimeAreGone) {
  KCOLOR faceBefore = 0, faceAfter = 0;
  int boxesSeen = 0;
  bool installedAfter = false;
  system().atAcquirePackage = [&] {
    const Wizard w = Wizard::find();
    queueClick(w.dialog, kInstallButton);
    queueKey(kVkReturn);
  };
  const int exitCode = run({
      [&](const Wizard& w) {
        faceBefore = driver().pixel(_GetHWND(w.dialog), kInstallFace.x, kInstallFace.y);
        queueRetype(w, u"Q:\\Talvo");
        queueClick(w.dialog, kInstallButton);
      },
      [&](const Wizard& w) {
        boxesSeen = w.boxes;
        system().atAcquirePackage = nullptr;
        queueKey(kVkReturn);
      },
      [&](const Wizard& w) {
        EXPECT_EQ(w.box, 0u);  // no second box
        faceAfter = driver().pixel(_GetHWND(w.dialog), kInstallFace.x, kInstallFace.y);
        queueRetype(w, sandboxPath(u"Talvo"));
        queueClick(w.dialog, kInstallButton);
      },
      After(kSettle, [&](const Wizard& w) {
        installedAfter = _IsVisible(w.finish) != 0;
        queueClick(w.dialog, kFinishButton);
      }),
  });
  EXPECT_EQ(boxesSeen, 1);
  EXPECT_EQ(faceAfter, faceBefore);
  EXPECT_TRUE(installedAfter);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace installer::tests
