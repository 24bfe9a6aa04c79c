// The geometry and the input of the system's move and size loops.
#include "kesto/platform/simulation/size_loop.h"

#include <algorithm>

namespace kesto::platform {

namespace {

// Works out where a window goes while it is dragged by its caption or a border. The hit code given
// at the start decides which edges follow the cursor, a corner moving two. rectAt() measures from
// the starting cursor and rectangle, not from the last step, so clamping leaves no drift. take()
// feeds it each move and reports the result as an Effect for the caller to apply.
bool DragsLeft(int hit) { return hit == kHitLeft || hit == kHitTopLeft || hit == kHitBottomLeft; }
bool DragsRight(int hit) {
  return hit == kHitRight || hit == kHitTopRight || hit == kHitBottomRight;
}
bool DragsTop(int hit) { return hit == kHitTop || hit == kHitTopLeft || hit == kHitTopRight; }
bool DragsBottom(int hit) {
  return hit == kHitBottom || hit == kHitBottomLeft || hit == kHitBottomRight;
}

}  // namespace

// The range test relies on the eight border codes being consecutive.
bool StartsMoveSizeLoop(int hitCode) {
  return hitCode == kHitCaption || (hitCode >= kHitLeft && hitCode <= kHitBottomRight);
}

// Negative minimums count as 0 and a maximum is raised to its minimum, since std::clamp needs its
// bounds in order.
SizeLoop::SizeLoop(int hitCode, KPOINT cursor, const KRECT& rect, const MinMaxInfo& limits)
    : hit_(hitCode),
      start_(cursor),
      startRect_(rect),
      minWidth_(std::max(limits.minTrackSize.x, 0)),
      minHeight_(std::max(limits.minTrackSize.y, 0)),
      maxWidth_(std::max(limits.maxTrackSize.x, minWidth_)),
      maxHeight_(std::max(limits.maxTrackSize.y, minHeight_)) {}

KRECT SizeLoop::rectAt(KPOINT cursor) const {
  const int dx = cursor.x - start_.x, dy = cursor.y - start_.y;
  const KRECT& start = startRect_;
  if (hit_ == kHitCaption) {
    return KRECT{start.left + dx, start.top + dy, start.right + dx, start.bottom + dy};
  }
  KRECT rect = start;
  if (DragsLeft(hit_)) {
    // The right edge stays fixed. From 100..300 with a minimum width of 150, dragging 80 to the
    // right asks for 120, gets 150, and left stops at 150.
    rect.left = rect.right - std::clamp(start.right - (start.left + dx), minWidth_, maxWidth_);
  }
  if (DragsRight(hit_)) {
    rect.right = rect.left + std::clamp(start.right + dx - start.left, minWidth_, maxWidth_);
  }
  if (DragsTop(hit_)) {
    rect.top = rect.bottom - std::clamp(start.bottom - (start.top + dy), minHeight_, maxHeight_);
  }
  if (DragsBottom(hit_)) {
    rect.bottom = rect.top + std::clamp(start.bottom + dy - start.top, minHeight_, maxHeight_);
  }
  return rect;
}

SizeLoop::Effect SizeLoop::take(const ScriptedInput& input, InputState& keys,
                                KPOINT& cursor) const {
  Effect effect;
  switch (input.kind) {
    case ScriptedInput::Kind::Character:
      break;
    case ScriptedInput::Kind::Key:
      keys.noteKey(input.virtualKey, input.down);
      if (input.down && input.virtualKey == kVkEscape) {
        // Escape needs a placement as well as an end, because earlier moves have already shifted
        // the window.
        effect.place = effect.ends = true;
        effect.rect = startRect_;
      }
      if (input.down && input.virtualKey == kVkReturn) effect.ends = true;
      break;
    case ScriptedInput::Kind::Move:
    case ScriptedInput::Kind::Button:
    case ScriptedInput::Kind::Wheel:
      cursor = input.screen;
      // The returned message goes unused; the call is for the button state, where the caller sees
      // the release.
      NoteMouseInput(input, keys);
      if (input.kind == ScriptedInput::Kind::Move) {
        effect.place = true;
        effect.rect = rectAt(cursor);
      }
      break;
  }
  return effect;
}

}  // namespace kesto::platform
