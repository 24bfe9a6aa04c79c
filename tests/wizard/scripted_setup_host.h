// A setup host for the wizard's tests: it answers the single-instance claim as scripted, keeps
// what was written to the console and every request to bring another setup to the front, and
// gives the program's path and the temporary folder the test chose.
#pragma once

#include <string>
#include <vector>

#include "installer/system/setup_host.h"

namespace installer::tests {

class ScriptedSetupHost final : public installer::SetupHost {
 public:
  bool anotherSetupRuns = false;  // the claim is refused
  bool anotherWizardShows = true;  // ... and bringToFront finds its wizard
  std::u16string program;         // programPath()
  std::u16string temporary;       // temporaryFolder()
  std::vector<std::u16string> claims;
  std::vector<std::u16string> broughtToFront;
  std::u16string console;
  int discards = 0;

  bool claimSingleInstance(const std::u16string& name) override {
    claims.push_back(name);
    return !anotherSetupRuns;
  }
  bool bringToFront(const std::u16string& title) override {
    broughtToFront.push_back(title);
    return anotherWizardShows;
  }
  std::u16string programPath() override { return program; }
  std::u16string temporaryFolder() override { return temporary; }
  bool writeConsole(const std::u16string& text) override {
    console += text;
    return true;
  }
  void discardQueuedInput() override { ++discards; }
};

}  // namespace installer::tests
