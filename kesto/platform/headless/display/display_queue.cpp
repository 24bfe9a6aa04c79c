// The thread message queue of the headless display: send, post and dispatch, the paints it hands
// out, and the display as the message pump sees it (the order of the queue, time and the move and
// size loops are the pump's, kesto/platform/simulation/message_pump.h).
#include <errno.h>  // program_invocation_short_name

#include <cstdio>
#include <cstdlib>

#include "kesto/platform/headless/display/display.h"

namespace kesto::platform::headless {

// ---- Send, post, dispatch ----

LResult Display::sendMessage(WindowHandle handle, unsigned message, KWPARAM wParam,
                             KLPARAM lParam) {
  const Window* window = find(handle);
  if (!window || !window->proc) return 0;
  const WindowProc proc = window->proc;
  return proc(handle, message, wParam, lParam);
}

bool Display::postMessage(WindowHandle handle, unsigned message, KWPARAM wParam,
                          KLPARAM lParam) {
  if (handle && !find(handle)) return false;
  posted_.push_back(Message{handle, message, wParam, lParam});
  return true;
}

LResult Display::dispatchMessage(const Message& message) {
  if (!message.window) return 0;
  return sendMessage(message.window, message.message, message.wParam, message.lParam);
}

bool Display::takePaint(Message& message) {
  for (const WindowHandle handle : zOrder_) {
    Window* window = find(handle);
    if (window && window->visible && !window->minimized && window->needsPaint) {
      // Handed out once per invalidation: a window that does not validate is not painted again
      // and again.
      window->needsPaint = false;
      message = Message{handle, kWmPaint, 0, 0};
      return true;
    }
  }
  return false;
}

// ---- The pump's port ----

bool Display::Port::takePosted(Message& message) {
  if (display_.posted_.empty()) return false;
  message = display_.posted_.front();
  display_.posted_.pop_front();
  return true;
}

bool Display::Port::takeSystem(Message& message) { return display_.takePaint(message); }

void Display::Port::translate(const Message& message) { display_.translateMessage(message); }

void Display::Port::dispatch(const Message& message) { display_.dispatchMessage(message); }

void Display::Port::requeueQuit(const Message& message) { display_.posted_.push_front(message); }

void Display::Port::destroyWindows() { display_.destroyAll(); }

bool Display::Port::sizeLoopLimits(WindowHandle window, MinMaxInfo& limits) {
  const Window* w = display_.find(window);
  if (!w || w->zoomed || w->minimized) return false;
  return display_.queryMinMax(window, limits);
}

KRECT Display::Port::windowRect(WindowHandle window) {
  const Window* w = display_.find(window);
  return w ? w->rect : KRECT{};
}

void Display::Port::placeWindow(WindowHandle window, const KRECT& rect) {
  display_.placeWindow(window, rect);
}

// Says what this build is and how to run the real program, and ends the process at once (its
// windows and callbacks are left as they are).
void Display::Port::idleFailureUnheard(const std::string&) {
  std::fflush(stdout);
  std::fprintf(stderr,
               "%s: this is a native build of a Kesto application, made with the toolkit's "
               "headless backend for tests and CI: it has no display, so its windows cannot be "
               "shown or used. Run the Windows build of the program instead, on Windows or "
               "under Wine (wine %s.exe).\n",
               program_invocation_short_name, program_invocation_short_name);
  std::_Exit(kNoDisplayExitCode);
}

}  // namespace kesto::platform::headless
