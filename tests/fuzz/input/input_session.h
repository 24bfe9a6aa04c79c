// One run of the input fuzzer: one window holding every kind of control, driven by a stream of a
// person's input drawn from the choices (a seed, or a fuzz input's bytes): mouse moves, presses,
// releases, drags and wheel notches, keys and typed characters (Chinese and surrogate pairs
// among them), clipboard contents, the mouse on the tray icon, window moves and resizes, the
// clock's advances. The
// application's callbacks, at random moments, destroy the object they are called for, its
// parent, its window or a sibling, pop up menus, and open message boxes, inside of which the
// stream goes on (and closes them, or destroys them at its end). The same choices make the same run, so a run cut after its first N
// events is the run's prefix.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "kesto/kesto.h"
#include "tests/fuzz/interface/choices.h"
#include "tests/fuzz/interface/fuzz_support.h"

namespace kesto::tests {

class InputSession {
 public:
  static constexpr int kMaxBoxDepth = 2;   // message boxes inside message boxes
  static constexpr int kMaxReactDepth = 2;  // reactions inside callbacks of reactions

  // At most `maxEvents` events; each is printed to `log` when it is not null.
  InputSession(Choices& in, std::uint64_t maxEvents, std::FILE* log);
  ~InputSession();

  // The whole run: the scene, the events, the toolkit stopped. The events applied.
  std::uint64_t run();

  static InputSession* current() { return current_; }
  // Events applied by every session of the process.
  static Tally& events();
  // The callback of the window, the pages and every control.
  static int KESTO_API Callback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);

 private:
  bool more() const;
  void makeScene();
  static void Drive(void*);
  void drive();
  void finish();
  // One event (`what` chose its kind): its input queued, for the loop running to dispatch.
  void event(std::uint8_t what, std::uint32_t wait);
  void pointerEvent(HGUI window);
  void keyEvent(HGUI window);
  void windowEvent();
  void trayEvent();
  HGUI target();
  void pointAt(HGUI window, int& x, int& y);
  HGUI liveControl();
  void note(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // The callbacks' doings (input_reactions.cpp).
  void react(HGUI self, unsigned message);
  void openMessageBox(HGUI owner);
  void popUpMenu(HGUI owner);

  Choices& in_;
  std::uint64_t maxEvents_;
  std::FILE* log_;
  std::uint64_t events_ = 0;
  HGUI window_ = 0;
  std::vector<HGUI> controls_;  // what callbacks destroy; checked before use
  int boxDepth_ = 0;
  int finishing_ = 0;
  bool finished_ = false;
  int reacting_ = 0;

  static InputSession* current_;
};

}  // namespace kesto::tests
