// One run of the interface fuzzer over one input: the toolkit started on the headless display
// with one object of every kind, then, as the input says, calls of random exported functions,
// paints and the virtual clock in between, message loops that the input ends from inside; at
// the end the toolkit stopped, and every function held to its answer then.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "tests/fuzz/interface/arguments.h"
#include "tests/fuzz/interface/choices.h"
#include "tests/fuzz/interface/export_table.h"
#include "tests/fuzz/interface/fuzz_support.h"
#include "tests/fuzz/interface/object_pool.h"

namespace kesto::tests {

class InterfaceSession {
 public:
  static constexpr int kMaxCalls = 4000;      // per input, callbacks' calls included
  static constexpr int kMaxCallDepth = 3;     // calls made inside callbacks of calls
  static constexpr int kMaxLoopDepth = 2;     // message loops inside message loops

  explicit InterfaceSession(Choices& in);
  ~InterfaceSession();

  // The whole run: start, the input's calls, stop, the stopped checks.
  void run();

  // The session running now, or nullptr.
  static InterfaceSession* current() { return current_; }
  // Calls made by every session of the process while the toolkit ran, and while it was stopped
  // (the stopped checks above all).
  static Tally& runningCalls();
  static Tally& stoppedCalls();

  Choices& in() { return in_; }
  Arguments& args() { return args_; }
  ObjectPool& pool() { return pool_; }

  // One random row (only drawing rows when `drawing`); false when no call may be made now.
  bool callOne(bool drawing);
  // Runs a function that starts a message loop: before it starts, an action is scheduled that
  // makes calls inside the loop and then ends it (the window `loop`, or the dialog the function
  // opens when 0).
  int runLoop(HGUI loop, const std::function<int()>& start);
  // _UnKesto, made by a row: the session starts the toolkit again at its next step.
  int stop();

 private:
  struct LoopFrame {
    HGUI window = 0;               // 0: the dialog that appears
    std::vector<HGUI> dialogsBefore;
    bool done = false;             // the function returned: nothing more to do
    int forced = 0;                // windows destroyed to end it
  };

  void start(bool anyModule);
  void makeOneOfEach();
  void step();
  void checkStopped();
  static void InsideLoop(void* frame);
  static void EndLoop(void* frame);
  static void ForceEndLoop(void* frame);
  static void ReleaseButtons(void*);
  HGUI loopWindow(LoopFrame& frame);

  Choices& in_;
  ObjectPool pool_;
  Arguments args_;
  int calls_ = 0;
  int callDepth_ = 0;
  int loopDepth_ = 0;
  bool started_ = false;
  std::deque<LoopFrame> frames_;
  std::vector<const Export*> rows_, drawingRows_;

  static InterfaceSession* current_;
};

// The rows' way to the session running now.
int RunLoop(HGUI loop, const std::function<int()>& start);
int StopToolkit();

}  // namespace kesto::tests
