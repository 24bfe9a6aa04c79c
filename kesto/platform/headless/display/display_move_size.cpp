// The system's modal move and size loops of the headless display, started by default processing
// of WM_NCLBUTTONDOWN: the window follows the queued input (kesto/platform/simulation/size_loop.h) while
// other messages, timers and scripted actions go on.
#include <limits>

#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/simulation/size_loop.h"

namespace kesto::platform::headless {

namespace {
constexpr unsigned kWmEnterSizeMove = 0x0231, kWmExitSizeMove = 0x0232;
}  // namespace

LResult Display::moveSizeLoop(WindowHandle handle, int hitCode) {
  const Window* window = find(handle);
  if (!window || window->zoomed || window->minimized || !router_.keys().isDown(kVkLButton)) return 0;
  MinMaxInfo limits{};
  if (!queryMinMax(handle, limits)) return 0;
  sendMessage(handle, kWmEnterSizeMove, 0, 0);
  if (!find(handle)) return 0;

  const SizeLoop loop(hitCode, router_.cursor(), find(handle)->rect, limits);

  while (find(handle) && router_.keys().isDown(kVkLButton)) {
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
    const SizeLoop::Effect effect = loop.take(taken.input, router_.keys(), router_.cursor());
    if (effect.place) placeWindow(handle, effect.rect);
    if (effect.ends) break;
  }

  if (find(handle)) sendMessage(handle, kWmExitSizeMove, 0, 0);
  checkTracking();
  return 0;
}

}  // namespace kesto::platform::headless
