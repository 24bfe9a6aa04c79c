// The Windows test session: the real window system with virtual time and scripted input.
//
// It wraps the win32 windowing backend (ForwardingWindowing) and keeps everything real (windows,
// z-order, activation and focus, the message queue, SendMessageW and PostMessageW, the mouse
// capture, painting) except what a simulated window system answers itself
// (kesto/platform/simulation/simulated_windowing.h), the same as the headless display:
//  - time: timers and the tick count follow the pump's virtual clock; no real timer is ever set,
//    and a timer tick is handed out as a WM_TIMER message only when nothing else is waiting;
//  - input: the driver queues mouse and key input at screen points. A message loop takes it after
//    the posted messages, as Windows takes device input, and turns it into the message of the
//    window under the cursor or of the capturing window (keys and characters: of the focus
//    window). The key state, the cursor position, leave and hover notification follow that
//    input, not the real devices; the real devices' input is dropped;
//  - sound: MessageBeep is recorded (beeps()) and not played;
//  - the system's move and size loops (WM_NCLBUTTONDOWN with a caption or border hit code), which
//    would wait for real mouse input, are run on the queued input instead.
// A message loop that would wait for nothing (no posted message, no input, no scripted action,
// and only timers for 60 s of virtual time) fails the test through the idle failure handler, and
// the thread's toolkit windows are destroyed so that it ends. The real window system as the
// message pump and the input router see it is the session's port (virtual_session.cpp).
#pragma once

#include <string>

#include "kesto/platform/forwarding_windowing.h"
#include "kesto/platform/screen_pixels.h"
#include "kesto/platform/simulation/simulated_windowing.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform::win32 {

class VirtualSession final : public SimulatedWindowing<ForwardingWindowing> {
 public:
  explicit VirtualSession(Windowing& real);

  // Parks the real cursor in a far corner, destroys the thread's toolkit windows, empties the
  // queue and the clipboard (as a new headless display starts) and forgets the clock, the script
  // and all input state.
  void reset() override;
  // The standard cursor the thread shows now (GetCursor).
  int cursorShape() override;
  // What the window shows on screen (screen_capture.h).
  KCOLOR pixel(WindowHandle window, int x, int y) override;
  bool capture(WindowHandle window, ScreenPixels& pixels) override;
  bool savePng(const ScreenPixels& pixels, const std::string& path) override;
  // The thread's windows (thread_windows.h).
  std::vector<WindowHandle> windowsTopFirst() const override;
  WindowHandle activeWindow() const override;
  bool loadPng(const std::string& path, ScreenPixels& pixels) override;

  // ---- Windowing: what the session changes of the real backend ----
  bool destroyWindow(WindowHandle window) override;
  LResult defWindowProc(WindowHandle window, unsigned message, KWPARAM wParam,
                        KLPARAM lParam) override;
  void translateMessage(const Message& message) override;
  LResult dispatchMessage(const Message& message) override;
};

}  // namespace kesto::platform::win32
