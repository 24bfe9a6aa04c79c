// The wizard by keyboard: the directory field has the focus when page 1 opens, Enter in it
// presses 安装 and Enter on page 2 presses 完成, Space toggles a focused check box, and Esc on
// page 1 acts as the close button (and on page 2 does nothing).
#include "tests/wizard/wizard_fixture.h"

namespace installer::tests {
namespace {

using WizardKeyboardTest = WizardTest;

TEST_F(WizardKeyboardTest, TheFieldHasTheFocusAndEnterInstallsThenFinishes) {
  const std::u16string target = sandboxPath(u"Talvo");
  std::u16string typed;
  bool pageTwo = false;
  const int exitCode = run({
      [&](const Wizard& w) {
        // No click: what is typed goes to the field, at the end of its text.
        queueText(w.dialog, u"x");
      },
      [&](const Wizard& w) {
        typed = w.field();
        queueText(w.dialog, std::u16string(typed.size(), kBackspace) + target);
        queueKey(kVkReturn);
      },
      After(kSettle, [&](const Wizard& w) {
        pageTwo = _IsVisible(w.finish) != 0;
        queueKey(kVkReturn);
      }),
  });
  EXPECT_EQ(typed, u"D:\\Program Files\\x");
  EXPECT_TRUE(pageTwo);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(sandbox().exists("Talvo/Orvik/KORVANTA/KORVANTA.exe"));
}

TEST_F(WizardKeyboardTest, SpaceTogglesAFocusedCheckBoxAndTypesInTheField) {
  std::vector<bool> desktop, quickLaunch;
  std::u16string field;
  auto note = [&](const Wizard& w) {
    desktop.push_back(w.checked(installer::ID_DESKTOP_LINK));
    quickLaunch.push_back(w.checked(installer::ID_QUICKLAUNCH_LINK));
  };
  run({
      [&](const Wizard& w) {
        queueText(w.dialog, u" ");  // the field has the focus: a space typed
      },
      [&](const Wizard& w) {
        field = w.field();
        note(w);
        queueClick(w.dialog, kDesktopBox);  // off, and focused
      },
      [&](const Wizard& w) {
        note(w);
        queueKey(kVkSpace);  // on
      },
      [&](const Wizard& w) {
        note(w);
        queueClick(w.dialog, kQuickLaunchBox);  // on, and focused
        queueKey(kVkSpace);                     // off
        queueKey(kVkSpace);                     // on
      },
      [&](const Wizard& w) {
        note(w);
        queueClick(w.dialog, CloseButton(w.dialog));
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
    const int exitCode = run({
        [&](const Wizard& w) {
          if (focus) queueClick(w.dialog, *focus);
          queueKey(kVkEscape);
        },
        [&](const Wizard& w) {  // runs only if the wizard is still there
          stillOpen = true;
          queueClick(w.dialog, CloseButton(w.dialog));
        },
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(made().empty());
    TearDown();
    SetUp();
  }
}

TEST_F(WizardKeyboardTest, EscOnPageTwoDoesNothing) {
  bool pageTwoKept = false;
  const int exitCode = run({
      [&](const Wizard& w) {
        queueRetype(w, sandboxPath(u"Talvo"));
        queueClick(w.dialog, kInstallButton);
      },
      After(kSettle, [&](const Wizard&) { queueKey(kVkEscape); }),
      finishOnPageTwo(&pageTwoKept),
  });
  EXPECT_TRUE(pageTwoKept);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace installer::tests
