// The win32 windowing backend against real USER32: the class trampoline, window words, styles,
// messages and the clipboard.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "kesto/platform/backend.h"

namespace kesto::platform {
namespace {

// Runs the backend from DefaultWindowing() on real windows and checks what comes back, partly
// against direct USER32 and GDI calls. The fixture registers RecordingProc as the class procedure,
// which logs each message in the global `seen` before answering it or passing it on. A test acts
// through the backend, then reads that log. Settings travel the other way: the minimum tracking
// size through globals, the veto through the creation value. SetUp clears the log and the size
// because globals outlive a test.
constexpr std::uint32_t kVetoValue = 0x0BADF00D;
constexpr unsigned kProbe = WM_APP + 7;

struct Seen {
  unsigned message;
  KWPARAM wParam;
  KLPARAM lParam;
};
std::vector<Seen> seen;
wchar_t titleAtNcCreate[32];
int minTrackWidth = 0, minTrackHeight = 0;

LResult RecordingProc(WindowHandle window, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  seen.push_back(Seen{message, wParam, lParam});
  Windowing& w = DefaultWindowing();
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      // The CREATESTRUCT is only good during this message, so the title is copied, cut to 31
      // characters and a terminator.
      lstrcpynW(titleAtNcCreate, create->lpszName ? create->lpszName : L"", 32);
      // Goes on to defWindowProc, whose nonzero answer lets creation continue; returning 0 here
      // would refuse the window.
      break;
    }
    case WM_CREATE:
      // Here lParam is the creation value itself, not a pointer; the cast compares its low 32
      // bits.
      return static_cast<std::uint32_t>(lParam) == kVetoValue ? -1 : 0;
    case kWmGetMinMaxInfo: {
      // This type is laid over the system's own structure, so a field at the wrong offset would
      // set some other limit.
      auto* info = reinterpret_cast<MinMaxInfo*>(lParam);
      // A zero width leaves the system's limits as they are.
      if (minTrackWidth) info->minTrackSize = KPOINT{minTrackWidth, minTrackHeight};
      return 0;
    }
    case kProbe:
      return static_cast<LResult>(wParam + lParam);
  }
  return w.defWindowProc(window, message, wParam, lParam);
}

class Win32Windowing : public ::testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    minTrackWidth = minTrackHeight = 0;
    ASSERT_TRUE(w.registerWindowClass(w.executableModule(), RecordingProc));
  }
  // Windows go first, since USER32 refuses to unregister a class that still has windows. Those a
  // test destroyed itself are skipped.
  void TearDown() override {
    for (WindowHandle h : windows_)
      if (w.isWindow(h)) w.destroyWindow(h);
    w.unregisterWindowClass(w.executableModule());
  }
  // Returns 0 for a refused window, which is then not kept for TearDown.
  WindowHandle make(std::uint32_t style, std::uint32_t creationValue = 0) {
    WindowHandle h = w.createWindow(L"kesto", style, 50, 60, 300, 200, 0, w.executableModule(),
                                    creationValue);
    if (h) windows_.push_back(h);
    return h;
  }
  bool sawMessage(unsigned message) const {
    for (const Seen& s : seen)
      if (s.message == message) return true;
    return false;
  }

  Windowing& w = DefaultWindowing();
  std::vector<WindowHandle> windows_;
};

TEST_F(Win32Windowing, CreateDeliversTheCreationValueToWmCreateBeforeReturning) {
  WindowHandle h = make(kStylePopup | kStyleClipSiblings | kStyleClipChildren, 0xCAFEF00D);
  ASSERT_NE(h, 0u);
  const Seen* create = nullptr;
  // Both indexes start at the log's size, meaning not found, so a missing WM_NCCREATE also fails
  // the order check below.
  std::size_t nc = seen.size(), cr = seen.size();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // This pointer into the vector lasts only until another message is logged, so it is read
    // before windowText is called.
    if (seen[i].message == WM_CREATE && !create) create = &seen[cr = i];
    if (seen[i].message == kWmNcCreate && nc == seen.size()) nc = i;
  }
  ASSERT_NE(create, nullptr);
  EXPECT_EQ(static_cast<std::uint32_t>(create->lParam), 0xCAFEF00Du);
  EXPECT_LT(nc, cr);  // WM_NCCREATE keeps its real CREATESTRUCT, and so the window its title
  EXPECT_STREQ(titleAtNcCreate, L"kesto");
  KCHAR text[16] = {};
  EXPECT_EQ(w.windowText(h, text, 16), 5);
  EXPECT_STREQ(text, L"kesto");
}

TEST_F(Win32Windowing, MinusOneFromWmCreateRefusesTheWindow) {
  EXPECT_EQ(make(kStylePopup, kVetoValue), 0u);
  EXPECT_TRUE(sawMessage(WM_CREATE));
  EXPECT_TRUE(sawMessage(kWmNcDestroy));  // the half-made window was taken apart
}

TEST_F(Win32Windowing, WindowWordAndExtendedStyleKeepAll32Bits) {
  WindowHandle h = make(kStylePopup);
  ASSERT_NE(h, 0u);
  // The last two values set the top bit, where a trip through a signed type could change them.
  for (std::uint32_t value : {0u, 1u, 4999u, 0x80000000u, 0xFFFFFFFFu}) {
    w.setWindowWord(h, value);
    EXPECT_EQ(w.windowWord(h), value);
  }
  // Windows accepts layered attributes only on a window that already has this style.
  w.setExtendedStyle(h, w.extendedStyle(h) | kExStyleLayered);
  EXPECT_TRUE(w.extendedStyle(h) & kExStyleLayered);
  bool found = false;
  EXPECT_NE(w.setLayeredAttributes(h, 0, 128, 2 /* LWA_ALPHA */, found), 0);
  EXPECT_TRUE(found);
}

TEST_F(Win32Windowing, SendRunsTheProcedureAtOncePostWaitsInTheQueue) {
  WindowHandle h = make(kStylePopup);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(w.sendMessage(h, kProbe, 40, 2), 42);
  // The sent probe is already in the log and would make the check after posting fail.
  seen.clear();
  ASSERT_TRUE(w.postMessage(h, kProbe, 1, 2));
  ASSERT_TRUE(w.postMessage(h, kProbe, 3, 4));
  EXPECT_FALSE(sawMessage(kProbe));
  Message m;
  ASSERT_EQ(w.getMessage(m), 1);
  EXPECT_EQ(m.window, h);
  EXPECT_EQ(m.message, kProbe);
  EXPECT_EQ(m.wParam, 1u);
  EXPECT_EQ(w.dispatchMessage(m), 3);
  ASSERT_EQ(w.getMessage(m), 1);
  EXPECT_EQ(m.wParam, 3u);
  // The thread's queue outlives this test, so it is emptied here; getMessage returns 0 at the
  // quit.
  w.postMessage(0, kWmQuit, 0, 0);
  while (w.getMessage(m)) w.dispatchMessage(m);  // anything the system queued, then the quit
}

TEST_F(Win32Windowing, MinMaxInfoLayoutSetsTheMinimumTrackingSize) {
  minTrackWidth = 250;
  minTrackHeight = 180;
  WindowHandle h = make(kStylePopup | kStyleThickFrame);
  ASSERT_NE(h, 0u);
  // The system asks the procedure for the limits and holds a resizable window to them.
  w.setWindowPos(h, 0, 0, 0, 100, 100, kSwpNoMove | kSwpNoZOrder | kSwpNoActivate);
  KRECT r{};
  ASSERT_TRUE(w.windowRect(h, r));
  // The 100 by 100 request comes out as 250 by 180.
  EXPECT_EQ(r.right - r.left, 250);
  EXPECT_EQ(r.bottom - r.top, 180);
}

TEST_F(Win32Windowing, WindowStateFollowsTheCalls) {
  WindowHandle h = make(kStylePopup);
  ASSERT_NE(h, 0u);
  EXPECT_FALSE(w.isWindowVisible(h));
  w.showWindow(h, kShow);
  EXPECT_TRUE(w.isWindowVisible(h));
  EXPECT_TRUE(w.moveWindow(h, 10, 20, 120, 90, false));
  KRECT r{}, c{};
  ASSERT_TRUE(w.windowRect(h, r));
  ASSERT_TRUE(w.clientRect(h, c));
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(c.left, 0);
  EXPECT_EQ(c.right, 120);  // a popup without a frame is client area all over
  EXPECT_EQ(c.bottom, 90);
  w.enableWindow(h, false);
  EXPECT_FALSE(w.isWindowEnabled(h));
  w.enableWindow(h, true);
  EXPECT_TRUE(w.isWindowEnabled(h));
  EXPECT_FALSE(w.isZoomed(h));
  RECT real{};
  GetClientRect(GetDesktopWindow(), &real);
  const KRECT desktop = w.desktopRect();
  EXPECT_EQ(desktop.right, real.right);
  EXPECT_EQ(desktop.bottom, real.bottom);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &real, 0);
  const KRECT work = w.workArea();
  EXPECT_EQ(work.right, real.right);
  EXPECT_EQ(work.bottom, real.bottom);

  w.setWindowRoundRegion(h, 121, 91, 5, 5);
  // GetWindowRgn copies into an existing region, so an empty one is made first; the test owns it
  // and deletes it.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_NE(GetWindowRgn(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(h)), region), ERROR);
  EXPECT_FALSE(PtInRegion(region, 0, 0));  // the rounded corner is cut off
  EXPECT_TRUE(PtInRegion(region, 60, 45));
  DeleteObject(region);

  EXPECT_TRUE(w.destroyWindow(h));
  EXPECT_FALSE(w.isWindow(h));
  EXPECT_FALSE(w.isWindow(0));
}

TEST_F(Win32Windowing, ClipboardCarriesUnicodeText) {
  const KString text = L"Talvo\u7269\u6d41\u8f6f\u4ef6 V3.1";
  ASSERT_TRUE(w.setClipboardText(text));
  KString back;
  ASSERT_TRUE(w.clipboardText(back));
  EXPECT_EQ(back, text);
  // `back` still holds the earlier text, so the last comparison shows that an empty text replaces
  // it.
  ASSERT_TRUE(w.setClipboardText(KString()));
  ASSERT_TRUE(w.clipboardText(back));
  EXPECT_EQ(back, KString());
}

}  // namespace
}  // namespace kesto::platform
