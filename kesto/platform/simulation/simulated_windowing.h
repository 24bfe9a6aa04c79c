// A window system whose time and input are the test's: the windowing operations the simulation
// answers itself, the same on the headless display (SimulatedWindowing<Windowing>) and the
// Windows test session (SimulatedWindowing<ForwardingWindowing>, around the real backend). The
// message loop is the pump's (message_pump.h); timers, the tick count and the local time follow
// its virtual clock; the key state, the cursor position and leave and hover notification follow
// the queued input; a beep is kept for the test (beeps()) and makes no sound; the notification
// area's icons are kept for the test too (notification_area.h). Everything else is the backend's
// own.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "kesto/platform/forwarding_windowing.h"
#include "kesto/platform/simulation/test_session.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

template <class Backend>
class SimulatedWindowing : public Backend, public TestSession {
 public:
  int getMessage(Message& message) override { return pump().getMessage(message); }
  bool setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) override {
    return pump().setTimer(window, id, periodMs);
  }
  bool killTimer(WindowHandle window, std::uint32_t id) override {
    return pump().killTimer(window, id);
  }
  std::uint32_t tickCount() override { return clock().now(); }
  LocalTime localTime() override { return clock().localTime(); }

  bool trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) override {
    return pump().router().trackMouseEvent(window, flags, hoverMs);
  }
  short keyState(int virtualKey) override { return pump().router().keys().keyState(virtualKey); }
  KPOINT cursorPos() override { return pump().router().cursor(); }

  bool messageBeep(unsigned type) override {
    noteBeep(type);
    return true;
  }

  // The simulated notification area answers alone on the headless display; beside a real shell
  // it keeps what the shell accepted.
  bool notifyIcon(TrayAction action, const TrayIcon& icon) override {
    if constexpr (kBesideShell) {
      if (!Backend::notifyIcon(action, icon)) return false;
      area().apply(action, icon);
      return true;
    } else {
      return area().apply(action, icon);
    }
  }

 protected:
  static constexpr bool kBesideShell = std::is_base_of_v<ForwardingWindowing, Backend>;

  // The icons the test left go from the real shell too.
  void dropTrayIcons() override {
    if constexpr (kBesideShell) {
      for (const TrayEntry& e : notificationArea().icons()) {
        TrayIcon icon;
        icon.window = e.window;
        icon.id = e.id;
        Backend::notifyIcon(TrayAction::kDelete, icon);
      }
    }
    TestSession::dropTrayIcons();
  }

  // `port` is the window system as the pump sees it; `backendArgs` go to the backend.
  template <class... BackendArgs>
  SimulatedWindowing(std::unique_ptr<QueuePort> port, const char* owner, const char* windows,
                     BackendArgs&&... backendArgs)
      : Backend(std::forward<BackendArgs>(backendArgs)...),
        TestSession(std::move(port), owner, windows) {}
};

}  // namespace kesto::platform
