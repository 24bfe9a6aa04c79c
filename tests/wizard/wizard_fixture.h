// The fixture of the wizard's tests: the whole installer program, entry to exit, on the test
// driver. A test hands run() a script of steps that run inside the program's message loops one
// after another, kStepGap ms of virtual time apart (time enough for the paint tick and for an
// install to show its outcome), or as long after the step before as After() says: a step looks
// at the wizard as it is then and queues real input (clicks, drags, characters, keys) that the
// running loop takes after it. The program runs on the build's real system layer over a fresh
// folder (natively drive D:, the desktop and the application-data folder lie in it; the shell's
// requests are only recorded), with a scripted directory browser and a scripted setup host.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "installer/system/posix/scripted_directory_browser.h"
#include "installer/system/setup_system.h"
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"
#include "kesto/controls/message_box/message_box.h"
#include "kesto/platform/windowing.h"
#include "kesto/testing.h"
#include "tests/installer/support/test_system.h"
#include "tests/support/driver.h"
#include "tests/wizard/scripted_setup_host.h"

namespace installer::tests {

inline constexpr int kVkReturn = 13;
inline constexpr int kVkEscape = 27;
inline constexpr int kVkSpace = 32;
inline constexpr char16_t kBackspace = 8;
// Page 2's buttons take no press this long after the click on Install: a step that clicks them
// comes at least this long after the one that clicked Install.
inline constexpr unsigned kSettle = 600;

// The text of a window or control (up to 400 characters).
inline std::u16string TextOf(HGUI h) {
  std::vector<KCHAR> buffer(401, 0);
  _GetText(h, buffer.data(), static_cast<int>(buffer.size()));
  return std::u16string(reinterpret_cast<const char16_t*>(buffer.data()));
}

// The wizard as it is at one moment: the dialog, its pages and the message box open over it.
struct Wizard {
  HGUI dialog = 0, install = 0, finish = 0, box = 0;  // box: the message box in front
  int boxes = 0;                                      // message boxes open

  static Wizard find() {
    Wizard w;
    std::vector<HGUI> windows(static_cast<std::size_t>(KestoTestWindows(nullptr, 0)));
    windows.resize(static_cast<std::size_t>(
        KestoTestWindows(windows.data(), static_cast<int>(windows.size()))));
    for (HGUI h : windows) {  // the one in front first
      if (!_IsDialog(h)) continue;
      if (_GetElement(h, installer::ID_PAGE_INSTALL)) {
        w.dialog = h;
        w.install = _GetElement(h, installer::ID_PAGE_INSTALL);
        w.finish = _GetElement(h, installer::ID_PAGE_FINISH);
      } else {
        if (!w.box) w.box = h;
        ++w.boxes;
      }
    }
    return w;
  }
  // The message of the box open over the wizard.
  std::u16string boxText() const {
    const kesto::MessageBoxRecord* record = kesto::FindMessageBox(box);
    return record && record->text
               ? std::u16string(reinterpret_cast<const char16_t*>(record->text->chars))
               : u"";
  }
  HGUI control(int id) const { return _GetElement(install, id); }
  std::u16string field() const { return TextOf(control(installer::ID_DIR_EDIT)); }
  bool checked(int id) const { return _IsChecked(control(id)) != 0; }
  KRECT screenRect() const {
    KRECT r{};
    kesto::platform::windowing().windowRect(_GetHWND(dialog), r);
    return r;
  }
};

// Where the controls are, in the dialog's client points (the pages cover it from (0, 0)).
inline constexpr KPOINT kFieldEnd{420, 269};
inline constexpr KPOINT kBrowseButton{438, 269};
inline constexpr KPOINT kDesktopBox{59, 302};
inline constexpr KPOINT kQuickLaunchBox{59, 324};
inline constexpr KPOINT kInstallButton{375, 377};
inline constexpr KPOINT kRunButton{330, 377};
inline constexpr KPOINT kFinishButton{400, 377};
inline KPOINT CloseButton(HGUI dialog) { return KPOINT{_GetWidth(dialog) - 20, 10}; }

// One step of a script: what it does, and how long after the step before it runs.
struct Step {
  static constexpr unsigned kGap = 100;
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Step>>>
  Step(F act, unsigned after = kGap) : act(std::move(act)), after(after) {}
  std::function<void(const Wizard&)> act;
  unsigned after;
};
template <class F>
Step After(unsigned ms, F act) {
  return Step(std::move(act), ms);
}

class WizardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver().reset();
    real_ = MakeRealSystem(sandbox_);
    system_ = std::make_unique<RecordingSystem>(*real_);
    std::vector<std::uint8_t> package;
    ASSERT_TRUE(installer::ModulePackageBytes(&package)) << "the test carries no PACK 101";
    system_->package = std::move(package);
    // The shortcuts go into the folder on both builds; the shell's requests are only recorded.
    std::filesystem::create_directories(sandbox_.host() / "Desktop");
    std::filesystem::create_directories(sandbox_.host() / "AppData" / "Microsoft" /
                                        "Internet Explorer" / "Quick Launch");
    system_->folders[installer::SpecialFolder::Desktop] = sandboxPath(u"Desktop");
    system_->folders[installer::SpecialFolder::AppData] = sandboxPath(u"AppData");
    std::filesystem::create_directories(sandbox_.host() / "dl");
    std::filesystem::create_directories(sandbox_.host() / "Temp");
    host_.program = sandboxPath(u"dl\\setup.exe");
    host_.temporary = sandboxPath(u"Temp\\");
    installer::SetWizardSystem(system_.get());
    installer::SetWizardBrowser(&browser_);
    installer::SetWizardHost(&host_);
  }
  void TearDown() override {
    installer::SetWizardSystem(nullptr);
    installer::SetWizardBrowser(nullptr);
    installer::SetWizardHost(nullptr);
    driver().reset();
  }

  static kesto::tests::Driver& driver() { return kesto::tests::Driver::get(); }

  // The wizard with the script inside it; its exit code. A script that leaves the program
  // running fails through the driver's idle check, which ends the loop.
  int run(std::vector<Step> steps, const installer::WizardDefaults& defaults = {}) {
    schedule(std::move(steps));
    return installer::RunInstaller(defaults);
  }
  // The whole program as setup.exe runs it with `arguments`, the script inside it.
  int runSetup(const std::u16string& arguments, std::vector<Step> steps = {}) {
    schedule(std::move(steps));
    return installer::RunSetup(arguments);
  }

  // ---- What steps queue ----
  static void queueClick(HGUI window, KPOINT p) {
    const KHWND h = _GetHWND(window);
    driver().mouseMove(h, p.x, p.y);
    driver().mouseDown(h, p.x, p.y);
    driver().mouseUp(h, p.x, p.y);
  }
  static void queueDrag(HGUI window, KPOINT from, KPOINT to, int steps = 4) {
    const KHWND h = _GetHWND(window);
    driver().mouseMove(h, from.x, from.y);
    driver().mouseDown(h, from.x, from.y);
    for (int i = 1; i <= steps; ++i)
      driver().mouseMove(h, from.x + (to.x - from.x) * i / steps,
                         from.y + (to.y - from.y) * i / steps);
    driver().mouseUp(h, to.x, to.y);
  }
  static void queueText(HGUI window, const std::u16string& text) {
    for (char16_t unit : text) driver().character(_GetHWND(window), static_cast<KCHAR>(unit));
  }
  static void queueKey(int virtualKey) {
    driver().keyDown(0, virtualKey);
    driver().keyUp(0, virtualKey);
  }
  // A step that notes whether the wizard is still there on page 2, and ends it with 完成 if so.
  static Step finishOnPageTwo(bool* kept, unsigned after = Step::kGap) {
    return Step(
        [kept](const Wizard& w) {
          *kept = w.dialog != 0 && _IsVisible(w.finish);
          if (w.dialog) queueClick(w.dialog, kFinishButton);
        },
        after);
  }
  // A click at the end of the directory field, the old text rubbed out and the new typed.
  static void queueRetype(const Wizard& w, const std::u16string& text) {
    queueClick(w.dialog, kFieldEnd);
    queueText(w.dialog, std::u16string(w.field().size(), kBackspace));
    queueText(w.dialog, text);
  }

  // ---- The folder of the test ----
  // A path below the test's folder in the system layer's form.
  std::u16string sandboxPath(const std::u16string& relative) const {
    return sandbox_.system() + u"\\" + relative;
  }
  const TestDir& sandbox() const { return sandbox_; }
  RecordingSystem& system() { return *system_; }
  installer::ScriptedDirectoryBrowser& browser() { return browser_; }
  ScriptedSetupHost& host() { return host_; }

  // Every file and folder below the test's folder, relative, with "/".
  std::set<std::string> files() const {
    std::set<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(sandbox_.host(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      const std::u8string rel = it->path().lexically_relative(sandbox_.host()).generic_u8string();
      out.insert(std::string(rel.begin(), rel.end()));
    }
    return out;
  }
  // What the program made below the test's folder.
  std::vector<std::string> made() const {
    std::vector<std::string> out;
    const std::set<std::string> now = files();
    std::set_difference(now.begin(), now.end(), before_.begin(), before_.end(),
                        std::back_inserter(out));
    return out;
  }
  // The log lines of the system layer that start with `prefix`.
  std::vector<std::string> logged(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : system_->log)
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
  }

 private:
  void schedule(std::vector<Step> steps) {
    std::uint32_t at = driver().now();
    for (Step& step : steps) {
      at += step.after;
      driver().at(at, [act = std::move(step.act)] { act(Wizard::find()); });
    }
    before_ = files();
  }

  TestDir sandbox_;
  std::unique_ptr<installer::InstallerSystem> real_;
  std::unique_ptr<RecordingSystem> system_;
  installer::ScriptedDirectoryBrowser browser_;
  ScriptedSetupHost host_;
  std::set<std::string> before_;
};

}  // namespace installer::tests
