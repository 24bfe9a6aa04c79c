// What setup.exe asks of the system besides files and its package: one installer at a time, its
// own path and the temporary folder (for its log), the console it was started from, and the
// input queued for its windows. The Windows calls are setup_host_win32.cpp; natively a stand-in
// (setup_host_posix.cpp) that locks a file and writes to standard output.
#pragma once

#include <memory>
#include <string>

namespace installer {

class SetupHost {
 public:
  virtual ~SetupHost() = default;
  // One installer at a time in the user's session, named by `name`: true when this process now
  // holds the claim (until it ends), false when another process holds it.
  virtual bool claimSingleInstance(const std::u16string& name) = 0;
  // Brings the top-level window titled `title` of another program, or the box it has open over
  // it, to the front; false when there is none. A window that is not there yet is waited for a
  // few seconds: a program started a moment before may not have shown it.
  virtual bool bringToFront(const std::u16string& title) = 0;
  // The program's own file and the user's temporary folder (with its trailing separator), in
  // the system layer's path form.
  virtual std::u16string programPath() = 0;
  virtual std::u16string temporaryFolder() = 0;
  // Writes text to the console the program was started from, or to its standard output when
  // that is a file or a pipe (as UTF-8); false when there is neither.
  virtual bool writeConsole(const std::u16string& text) = 0;
  // Drops the mouse and keyboard input queued for the program's windows and not yet taken.
  virtual void discardQueuedInput() = 0;
};

std::unique_ptr<SetupHost> MakeSetupHost();

// The wait cursor while `busy`, the arrow after it (through the toolkit's windowing contract,
// so that the test driver sees it on either backend).
void ShowBusyCursor(bool busy);

}  // namespace installer
