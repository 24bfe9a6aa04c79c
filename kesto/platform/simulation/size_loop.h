// The system's move and size loops, started by default processing of WM_NCLBUTTONDOWN on the
// caption or a border: while the left button stays down the window follows the cursor (moving)
// or the dragged edges do (sizing, kept between the minimum and maximum tracking sizes). The loop
// owns the mouse and the keyboard: the release or Enter ends it, Escape puts the window back.
#pragma once

#include "kesto/platform/simulation/input_state.h"
#include "kesto/platform/simulation/scripted_input.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

// The caption and the eight border hit codes start a loop.
bool StartsMoveSizeLoop(int hitCode);

class SizeLoop {
 public:
  // What a record taken while the loop runs does: `place` the window at `rect` (the cursor moved,
  // or Escape put the window back where it was), and whether it `ends` the loop (Escape, Enter).
  struct Effect {
    bool place = false;
    KRECT rect{};
    bool ends = false;
  };

  // A loop on a window at `rect` (screen coordinates) that starts with the cursor at `cursor`.
  SizeLoop(int hitCode, KPOINT cursor, const KRECT& rect, const MinMaxInfo& limits);

  // Where the window goes with the cursor at `cursor`: moved as a whole for the caption; for a
  // border the dragged edges move, each stopping where its side reaches a tracking size limit.
  KRECT rectAt(KPOINT cursor) const;

  // Notes the record's keys and buttons in `keys` and its point in `cursor`. A release of the
  // left button shows as !keys.isDown(kVkLButton) and ends the loop where the last move left it.
  Effect take(const ScriptedInput& input, InputState& keys, KPOINT& cursor) const;

 private:
  int hit_;
  KPOINT start_;
  KRECT startRect_;
  int minWidth_, minHeight_, maxWidth_, maxHeight_;
};

}  // namespace kesto::platform
