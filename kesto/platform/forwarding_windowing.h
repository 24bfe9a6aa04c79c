// A windowing backend that hands every operation to another one: the base of backends that wrap
// the real one and change a few operations (the Windows test session makes time and input its
// own), and of tests that step in on one operation (to run code where the system may run some,
// or to make one fail). Derive from it and override only what changes.
//
// SteppingInWindowing takes the place of the current backend for its lifetime:
//
//   struct Hooked : SteppingInWindowing { bool clipboardText(KString& t) override { ... } };
//   Hooked hooked;  // wraps platform::windowing() and takes its place until destroyed
#pragma once

#include "kesto/platform/windowing.h"

namespace kesto::platform {

// Passes each windowing call straight to another backend with the same arguments and hands back
// that backend's result, so a derived class changes only what it overrides. Handles, messages and
// window procedures go through untranslated, which lets the wrapper and the wrapped backend be
// used on the same windows. SteppingInWindowing adds installation: its constructor wraps whatever
// windowing() returns and registers itself, and its destructor puts the wrapped backend back.
// Calls the wrapped backend makes on itself do not come back through the overrides.
class ForwardingWindowing : public Windowing {
 public:
  // Keeps a reference without taking ownership, so the wrapped backend must outlive this object.
  explicit ForwardingWindowing(Windowing& inner) : inner_(inner) {}
  // A copy of a SteppingInWindowing would run the same destructor and put the inner backend back
  // while the first object was still meant to be in place.
  ForwardingWindowing(const ForwardingWindowing&) = delete;
  ForwardingWindowing& operator=(const ForwardingWindowing&) = delete;

  // Lets an override reach the real operation: inner().clipboardText(t) goes on to the wrapped
  // backend, while a plain clipboardText(t) inside that override would call itself without end.
  Windowing& inner() { return inner_; }

  KMODULE executableModule() override { return inner_.executableModule(); }
  // The procedure is handed over as it is, so calls the inner backend makes to it do not pass
  // through this wrapper.
  bool registerWindowClass(KMODULE module, WindowProc proc) override {
    return inner_.registerWindowClass(module, proc);
  }
  void unregisterWindowClass(KMODULE module) override { inner_.unregisterWindowClass(module); }

  WindowHandle createWindow(const KCHAR* title, std::uint32_t style, int x, int y, int width,
                            int height, WindowHandle owner, KMODULE module,
                            std::uint32_t creationValue) override {
    return inner_.createWindow(title, style, x, y, width, height, owner, module, creationValue);
  }
  bool destroyWindow(WindowHandle window) override { return inner_.destroyWindow(window); }
  bool isWindow(WindowHandle window) override { return inner_.isWindow(window); }
  // Written and read back through the same inner backend; an override that stores the word
  // elsewhere must replace windowWord as well.
  void setWindowWord(WindowHandle window, std::uint32_t value) override {
    inner_.setWindowWord(window, value);
  }
  std::uint32_t windowWord(WindowHandle window) override { return inner_.windowWord(window); }
  LResult defWindowProc(WindowHandle window, unsigned message, KWPARAM wParam,
                        KLPARAM lParam) override {
    return inner_.defWindowProc(window, message, wParam, lParam);
  }
  std::uint32_t extendedStyle(WindowHandle window) override { return inner_.extendedStyle(window); }
  void setExtendedStyle(WindowHandle window, std::uint32_t exStyle) override {
    inner_.setExtendedStyle(window, exStyle);
  }
  // Two answers come back: the inner result as the return value, and `found`, which the inner
  // backend sets directly in the caller's variable.
  int setLayeredAttributes(WindowHandle window, std::uint32_t colorKey, int alpha,
                           std::uint32_t flags, bool& found) override {
    return inner_.setLayeredAttributes(window, colorKey, alpha, flags, found);
  }
  int windowText(WindowHandle window, KCHAR* buffer, int count) override {
    return inner_.windowText(window, buffer, count);
  }
  bool setWindowText(WindowHandle window, const KCHAR* text) override {
    return inner_.setWindowText(window, text);
  }

  LResult sendMessage(WindowHandle window, unsigned message, KWPARAM wParam,
                      KLPARAM lParam) override {
    return inner_.sendMessage(window, message, wParam, lParam);
  }
  bool postMessage(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) override {
    return inner_.postMessage(window, message, wParam, lParam);
  }
  // The result stays an int, so values other than 0 and 1 reach the caller's message loop
  // unchanged.
  int getMessage(Message& message) override { return inner_.getMessage(message); }
  void translateMessage(const Message& message) override { inner_.translateMessage(message); }
  LResult dispatchMessage(const Message& message) override {
    return inner_.dispatchMessage(message);
  }

  bool setTimer(WindowHandle window, std::uint32_t id, unsigned periodMs) override {
    return inner_.setTimer(window, id, periodMs);
  }
  bool killTimer(WindowHandle window, std::uint32_t id) override {
    return inner_.killTimer(window, id);
  }
  // Time has separate entries: a wrapper that replaces this clock still gets setTimer, getMessage
  // and localTime from the inner backend unless it overrides them too.
  std::uint32_t tickCount() override { return inner_.tickCount(); }
  LocalTime localTime() override { return inner_.localTime(); }

  bool showWindow(WindowHandle window, int command) override {
    return inner_.showWindow(window, command);
  }
  bool isWindowVisible(WindowHandle window) override { return inner_.isWindowVisible(window); }
  bool enableWindow(WindowHandle window, bool enable) override {
    return inner_.enableWindow(window, enable);
  }
  bool isWindowEnabled(WindowHandle window) override { return inner_.isWindowEnabled(window); }
  bool isZoomed(WindowHandle window) override { return inner_.isZoomed(window); }
  // Does not go through setWindowPos, so an override that watches window placement needs both.
  bool moveWindow(WindowHandle window, int x, int y, int width, int height, bool repaint) override {
    return inner_.moveWindow(window, x, y, width, height, repaint);
  }
  bool setWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                    int height, unsigned flags) override {
    return inner_.setWindowPos(window, insertAfter, x, y, width, height, flags);
  }
  bool windowRect(WindowHandle window, KRECT& rect) override {
    return inner_.windowRect(window, rect);
  }
  bool clientRect(WindowHandle window, KRECT& rect) override {
    return inner_.clientRect(window, rect);
  }
  bool setForegroundWindow(WindowHandle window) override {
    return inner_.setForegroundWindow(window);
  }
  void updateWindow(WindowHandle window) override { inner_.updateWindow(window); }
  // This, workArea and monitorWorkArea are forwarded separately; a wrapper that pretends another
  // screen size must override all three to keep them consistent.
  KRECT desktopRect() override { return inner_.desktopRect(); }
  KRECT workArea() override { return inner_.workArea(); }
  KRECT monitorWorkArea(WindowHandle window) override { return inner_.monitorWorkArea(window); }
  void setWindowRoundRegion(WindowHandle window, int right, int bottom, int ellipseW,
                            int ellipseH) override {
    inner_.setWindowRoundRegion(window, right, bottom, ellipseW, ellipseH);
  }
  void validate(WindowHandle window) override { inner_.validate(window); }

  bool trackMouseEvent(WindowHandle window, unsigned flags, unsigned hoverMs) override {
    return inner_.trackMouseEvent(window, flags, hoverMs);
  }
  // Key and cursor state are asked of the inner backend, not derived from messages, so a wrapper
  // that feeds its own input through getMessage has to answer here and in cursorPos to match.
  short keyState(int virtualKey) override { return inner_.keyState(virtualKey); }
  KPOINT cursorPos() override { return inner_.cursorPos(); }
  WindowHandle focus() override { return inner_.focus(); }
  WindowHandle setFocus(WindowHandle window) override { return inner_.setFocus(window); }
  void setCursor(int standardCursor) override { inner_.setCursor(standardCursor); }

  WindowHandle setCapture(WindowHandle window) override { return inner_.setCapture(window); }
  bool releaseCapture() override { return inner_.releaseCapture(); }
  WindowHandle capture() override { return inner_.capture(); }

  IconHandle loadSystemIcon(int id) override { return inner_.loadSystemIcon(id); }
  bool messageBeep(unsigned type) override { return inner_.messageBeep(type); }

  bool setClipboardText(const KString& text) override { return inner_.setClipboardText(text); }
  bool clipboardText(KString& text) override { return inner_.clipboardText(text); }

  bool notifyIcon(TrayAction action, const TrayIcon& icon) override {
    return inner_.notifyIcon(action, icon);
  }

 private:
  // Bound once in the constructor and never redirected, so a wrapper keeps its inner backend even
  // if setWindowing later installs another.
  Windowing& inner_;
};

// A forwarding backend over the current one that takes its place until it is destroyed.
class SteppingInWindowing : public ForwardingWindowing {
 public:
  // The base is built first, so windowing() still returns the previous backend; registering
  // earlier would make this object its own inner and every forward endless. The object is in place
  // before a derived class's members exist, and calls made until then get the plain forwarding
  // versions.
  SteppingInWindowing() : ForwardingWindowing(windowing()) { setWindowing(this); }
  // Puts back the wrapped backend, not null, so wrappers nest: with B made over A, destroying B
  // brings A back and destroying A brings back what A wrapped. They must be destroyed in reverse
  // order of creation, or the later destructor would reinstall one already gone.
  ~SteppingInWindowing() override { setWindowing(&inner()); }
};

}  // namespace kesto::platform
