// The system's modal move and size loops of the headless display, started by default processing
// of WM_NCLBUTTONDOWN: while the left button stays down the window follows the cursor (moving) or
// the dragged edges do (sizing, never below the minimum tracking size); other messages, timers
// and scripted actions go on meanwhile. The release or Enter ends the loop, Escape puts the
// window back.
#include <algorithm>
#include <limits>

#include "kesto/platform/headless/display.h"

namespace kesto::platform::headless {

namespace {

constexpr unsigned kWmEnterSizeMove = 0x0231, kWmExitSizeMove = 0x0232;

bool dragsLeft(int hit) { return hit == kHitLeft || hit == kHitTopLeft || hit == kHitBottomLeft; }
bool dragsRight(int hit) {
  return hit == kHitRight || hit == kHitTopRight || hit == kHitBottomRight;
}
bool dragsTop(int hit) { return hit == kHitTop || hit == kHitTopLeft || hit == kHitTopRight; }
bool dragsBottom(int hit) {
  return hit == kHitBottom || hit == kHitBottomLeft || hit == kHitBottomRight;
}

// The rectangle of a size loop: `start` with the dragged edges moved by (dx, dy), each side kept
// between the minimum and maximum tracking sizes by stopping the dragged edge.
KRECT sizedRect(const KRECT& start, int hit, int dx, int dy, const MinMaxInfo& limits) {
  KRECT rect = start;
  const int minWidth = std::max(limits.minTrackSize.x, 0);
  const int minHeight = std::max(limits.minTrackSize.y, 0);
  const int maxWidth = std::max(limits.maxTrackSize.x, minWidth);
  const int maxHeight = std::max(limits.maxTrackSize.y, minHeight);
  if (dragsLeft(hit)) {
    rect.left = rect.right - std::clamp(start.right - (start.left + dx), minWidth, maxWidth);
  }
  if (dragsRight(hit)) {
    rect.right = rect.left + std::clamp(start.right + dx - start.left, minWidth, maxWidth);
  }
  if (dragsTop(hit)) {
    rect.top = rect.bottom - std::clamp(start.bottom - (start.top + dy), minHeight, maxHeight);
  }
  if (dragsBottom(hit)) {
    rect.bottom = rect.top + std::clamp(start.bottom + dy - start.top, minHeight, maxHeight);
  }
  return rect;
}

}  // namespace

LResult Display::moveSizeLoop(WindowHandle handle, int hitCode) {
  const Window* window = find(handle);
  if (!window || window->zoomed || window->minimized || !keys_.isDown(kVkLButton)) return 0;
  MinMaxInfo limits{};
  if (!queryMinMax(handle, limits)) return 0;
  sendMessage(handle, kWmEnterSizeMove, 0, 0);
  if (!find(handle)) return 0;

  const KPOINT start = cursor_;
  const KRECT startRect = find(handle)->rect;
  const auto follow = [&] {
    const int dx = cursor_.x - start.x;
    const int dy = cursor_.y - start.y;
    if (hitCode == kHitCaption) {
      placeWindow(handle, KRECT{startRect.left + dx, startRect.top + dy, startRect.right + dx,
                                startRect.bottom + dy});
    } else {
      placeWindow(handle, sizedRect(startRect, hitCode, dx, dy, limits));
    }
  };

  while (find(handle) && keys_.isDown(kVkLButton)) {
    Taken taken = take(std::numeric_limits<std::uint32_t>::max(), true);
    if (taken.kind == Taken::Kind::Failed || taken.kind == Taken::Kind::Nothing) break;
    if (taken.kind == Taken::Kind::Posted && taken.message.message == kWmQuit) {
      posted_.push_front(taken.message);  // for the loop that ends on it
      break;
    }
    if (taken.kind == Taken::Kind::Ran) continue;
    if (taken.kind != Taken::Kind::Input) {
      translateMessage(taken.message);
      dispatchMessage(taken.message);
      continue;
    }
    // The loop owns the mouse and the keyboard while it runs.
    const ScriptedInput& input = taken.input;
    if (input.kind == ScriptedInput::Kind::Character) continue;
    if (input.kind == ScriptedInput::Kind::Key) {
      keys_.noteKey(input.virtualKey, input.down);
      if (input.down && input.virtualKey == kVkEscape) {
        placeWindow(handle, startRect);
        break;
      }
      if (input.down && input.virtualKey == kVkReturn) break;
      continue;
    }
    cursor_ = input.screen;
    if (input.kind == ScriptedInput::Kind::Button) {
      // The release ends the loop where the last move left the window, as on Windows.
      keys_.noteKey(buttonKey(input.button), input.down);
      continue;
    }
    if (input.kind == ScriptedInput::Kind::Move) follow();
  }

  if (find(handle)) sendMessage(handle, kWmExitSizeMove, 0, 0);
  checkTracking();
  return 0;
}

}  // namespace kesto::platform::headless
