// The wizard by keyboard: the directory field has the focus when page 1 opens, Enter in it
// presses 安装 and Enter on page 2 presses 完成, Space toggles a focused check box, and Esc on
// page 1 acts as the close button (and on page 2 does nothing).
#include "tests/wizard/wizard_fixture.h"

namespace installer_test {
namespace {

using WizardKeyboardTest = WizardTest;

TEST_F(WizardKeyboardTest, TheFieldHasTheFocusAndEnterInstallsThenFinishes) {
  const std::u16string target = Sandbox(u"Talvo");
  std::u16string typed;
  bool pageTwo = false;
  const int exitCode = Run({
      [&](const Wizard& w) {
        // No click: what is typed goes to the field, at the end of its text.
        QueueText(w.dialog, u"x");
      },
      [&](const Wizard& w) {
        typed = w.Field();
        QueueText(w.dialog, std::u16string(typed.size(), kBackspace) + target);
        QueueKey(kVkReturn);
      },
      After(kSettle, [&](const Wizard& w) {
        pageTwo = _IsVisible(w.finish) != 0;
        QueueKey(kVkReturn);
      }),
  });
  EXPECT_EQ(typed, u"D:\\Program Files\\x");
  EXPECT_TRUE(pageTwo);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(sandbox().Exists("Talvo/Orvik/KORVANTA/KORVANTA.exe"));
}

TEST_F(WizardKeyboardTest, SpaceTogglesAFocusedCheckBoxAndTypesInTheField) {
  std::vector<bool> desktop, quickLaunch;
  std::u16string field;
  auto note = [&](const Wizard& w) {
    desktop.push_back(w.Checked(installer::ID_DESKTOP_LINK));
    quickLaunch.push_back(w.Checked(installer::ID_QUICKLAUNCH_LINK));
  };
  Run({
      [&](const Wizard& w) {
        QueueText(w.dialog, u" ");  // the field has the focus: a space typed
      },
      [&](const Wizard& w) {
        field = w.Field();
        note(w);
        QueueClick(w.dialog, kDesktopBox);  // off, and focused
      },
      [&](const Wizard& w) {
        note(w);
        QueueKey(kVkSpace);  // on
      },
      [&](const Wizard& w) {
        note(w);
        QueueClick(w.dialog, kQuickLaunchBox);  // on, and focused
        QueueKey(kVkSpace);                     // off
        QueueKey(kVkSpace);                     // on
      },
      [&](const Wizard& w) {
        note(w);
        QueueClick(w.dialog, CloseButton(w.dialog));
      },
  });
  EXPECT_EQ(field, u"D:\\Program Files\\ ");
  EXPECT_EQ(desktop, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(quickLaunch, (std::vector<bool>{false, false, false, true}));
}

TEST_F(WizardKeyboardTest, EscOnPageOneClosesTheWizardWithNothingInstalled) {
  // From the field, and from a focused check box.
  for (const KPOINT* focus : {static_cast<const KPOINT*>(nullptr), &kDesktopBox}) {
    SCOPED_TRACE(focus ? "check box" : "field");
    bool stillOpen = false;
    const int exitCode = Run({
        [&](const Wizard& w) {
          if (focus) QueueClick(w.dialog, *focus);
          QueueKey(kVkEscape);
        },
        [&](const Wizard& w) {  // runs only if the wizard is still there
          stillOpen = true;
          QueueClick(w.dialog, CloseButton(w.dialog));
        },
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(Made().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(WizardKeyboardTest, EscOnPageTwoDoesNothing) {
  bool pageTwoKept = false;
  const int exitCode = Run({
      [&](const Wizard& w) {
        QueueRetype(w, Sandbox(u"Talvo"));
        QueueClick(w.dialog, kInstallButton);
      },
      After(kSettle, [&](const Wizard&) { QueueKey(kVkEscape); }),
      [&](const Wizard& w) {
        pageTwoKept = w.dialog != 0 && _IsVisible(w.finish);
        if (w.dialog) QueueClick(w.dialog, kFinishButton);
      },
  });
  EXPECT_TRUE(pageTwoKept);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace installer_test
