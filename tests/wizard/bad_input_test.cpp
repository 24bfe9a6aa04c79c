// Directories the installer cannot or must not take, typed into the field and installed with the
// Install button, each in a whole run of the program: what the page shows (the message box only
// for a refused directory), what is written (nothing outside the chosen folder, no temporary
// package left), and that the program always ends.
#include <string>

#include "tests/wizard/wizard_fixture.h"

namespace installer_test {
namespace {

struct Outcome {
  bool box = false;       // the error message box came up
  bool pageTwo = false;   // the install went on to page 2
  std::u16string field;   // the directory field afterwards
};

class WizardBadInputTest : public WizardTest {
 protected:
  // Types `text` into the field, presses Install, answers a message box with Enter and ends the
  // program with the button of the page it is left on.
  Outcome Install(const std::u16string& text) {
    Outcome o;
    const int exitCode = Run({
        [&](const Wizard& w) {
          QueueRetype(w, text);
          QueueClick(w.dialog, kInstallButton);
        },
        [&](const Wizard& w) {
          o.box = w.box != 0;
          if (w.box) {
            EXPECT_EQ(TextOf(w.box), u"Talvo物流软件");
            QueueKey(kVkReturn);
          }
        },
        [&](const Wizard& w) {
          EXPECT_EQ(w.box, 0u);
          o.pageTwo = _IsVisible(w.finish) != 0;
          EXPECT_NE(o.pageTwo, _IsVisible(w.install) != 0);
          o.field = w.Field();
          QueueClick(w.dialog, o.pageTwo ? kFinishButton : CloseButton(w.dialog));
        },
    });
    EXPECT_EQ(exitCode, 0);
    return o;
  }
  // Everything the run made lies below `folder` (relative to the test's folder).
  void ExpectMadeOnlyBelow(const std::string& folder) {
    for (const std::string& made : Made()) {
      EXPECT_TRUE(made.rfind(folder + "/", 0) == 0 || made == folder ||
                  made == "Desktop/Talvo物流软件.lnk")
          << made;
    }
    EXPECT_FALSE(sandbox().Exists(folder + "/tmppack.wkp"));
  }
};

TEST_F(WizardBadInputTest, ADriveThatDoesNotExistInstallsNothingAndShowsNothing) {
  const Outcome o = Install(u"Q:\\Talvo\\");
  EXPECT_FALSE(o.box);
  EXPECT_FALSE(o.pageTwo);
  EXPECT_EQ(o.field, u"Q:\\Talvo\\");
  EXPECT_TRUE(Made().empty());
  EXPECT_TRUE(Logged("Save ").empty());
}

TEST_F(WizardBadInputTest, AFolderThatCannotBeWrittenInstallsNothingAndShowsNothing) {
  // The process file system takes no new folders, whoever asks.
  const Outcome o = Install(u"Z:\\proc\\talvo-setup");
  EXPECT_FALSE(o.box);
  EXPECT_FALSE(o.pageTwo);
  EXPECT_EQ(o.field, u"Z:\\proc\\talvo-setup");
  EXPECT_TRUE(Made().empty());
  EXPECT_TRUE(Logged("Save ").empty());
}

TEST_F(WizardBadInputTest, AFileNamedAsAPayloadFolderStopsTheInstallWithoutClaimingSuccess) {
  sandbox().Write("target/Orvik", "not a folder");
  const Outcome o = Install(Sandbox(u"target"));
  EXPECT_FALSE(o.box);
  EXPECT_FALSE(o.pageTwo);  // the package did not install: no success page, no shortcuts
  EXPECT_EQ(o.field, Sandbox(u"target"));
  EXPECT_EQ(sandbox().Read("target/Orvik"), "not a folder");
  EXPECT_TRUE(Logged("Save ").empty());
  ExpectMadeOnlyBelow("target");
}

TEST_F(WizardBadInputTest, DirectoriesTooLongForThePathsAreRefusedWithTheMessageBox) {
  // 259 characters: the field takes it whole, but the temporary package path does not fit;
  // 260 and 300 (the field's limit; more typed is not taken) are read as their first 259.
  for (const std::size_t length : {259u, 260u, 300u, 310u}) {
    SCOPED_TRACE(length);
    const std::u16string base = Sandbox(u"");
    ASSERT_LT(base.size(), 200u);
    const std::u16string text = base + std::u16string(length - base.size(), u'd');
    const Outcome o = Install(text);
    EXPECT_TRUE(o.box);
    EXPECT_FALSE(o.pageTwo);
    EXPECT_EQ(o.field, text.substr(0, 300));
    EXPECT_TRUE(Made().empty());
    EXPECT_TRUE(Logged("MakeDirectoryW").empty());
    TearDown();
    SetUp();
  }
}

TEST_F(WizardBadInputTest, ADirectoryWithChineseCharactersInstalls) {
  const Outcome o = Install(Sandbox(u"物流\\目标"));
  EXPECT_FALSE(o.box);
  EXPECT_TRUE(o.pageTwo);
  EXPECT_TRUE(sandbox().Exists("物流/目标/Orvik/KORVANTA/KORVANTA.exe"));
  EXPECT_TRUE(sandbox().Exists("物流/目标/Orvik/KORVANTA/数据/运单模板.csv"));
  ExpectMadeOnlyBelow("物流");
  EXPECT_EQ(Logged("Save ").size(), 1u);
}

}  // namespace
}  // namespace installer_test
