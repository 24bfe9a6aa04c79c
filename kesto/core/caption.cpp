// Caption buttons: hit rectangles laid out from the right edge (close 40, maximize 28, minimize
// 28 pixels wide, 20 high), hover with a glow that rises and fades on the window's animation
// timer, press and release that carry the button out.
#include "kesto/core/caption.h"

#include "kesto/core/element_lookup.h"
#include "kesto/core/object_timer.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

// Packs button and condition into one value: State(kCaptionMax, kCaptionPressed) is 0x20002.
// Button codes start at 1, so a captionButtonState of 0 can stand for no button.
constexpr std::uint32_t State(std::uint32_t button, std::uint32_t how) {
  return (button << 16) | how;
}

int ClientWidth(const WindowRecord* w) {
  KRECT r{};
  pf::windowing().clientRect(w->hwnd, r);
  return r.right;
}

// The caption button whose hit rectangle (x - width, 1, x - 1, 20) holds the point, or 0.
std::uint32_t ButtonAt(const WindowRecord* w, int px, int py) {
  if (py < 1 || py >= 20) return 0;
  int x = ClientWidth(w);
  const struct {
    std::uint32_t flag, button;
    int width;
  } buttons[] = {{STYLE_CLOSEBUTTON, kCaptionClose, 40},
                 {STYLE_MAXBUTTON, kCaptionMax, 28},
                 {STYLE_MINBUTTON, kCaptionMin, 28}};
  for (const auto& b : buttons) {
    // A button the style lacks takes no width, so the next one moves right into its place. In a
    // client area 300 wide with all three, close answers to x 260 to 298, maximize to 232 to 258
    // and minimize to 204 to 230; without maximize, minimize gets 232 to 258.
    if (!(w->styleFlags & b.flag)) continue;
    if (px >= x - b.width && px < x - 1) return b.button;
    x -= b.width;
  }
  return 0;
}

void RedrawStrip(const WindowRecord* w, HGUI self) {
  const int r = ClientWidth(w);
  // 100 pixels cover all three buttons, 40 + 28 + 28 = 96.
  const KRECT strip{r - 100, 0, r, 20};
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, &strip);
}

// Drops the state at once and, unlike the leave path of CaptionMouseMove, starts no fade tick.
void Reset(WindowRecord* w, HGUI self) {
  if (w->captionButtonState == 0) return;
  RedrawStrip(w, self);
  w->captionButtonState = 0;
}

int GlowCode(std::uint32_t button) {
  return button == kCaptionClose ? kTickGlowClose
                                 : button == kCaptionMax ? kTickGlowMax : kTickGlowMin;
}

void Carry(WindowRecord* w, HGUI self, std::uint32_t button) {
  if (button == kCaptionClose)
    DeliverMessage(self, WM_CLOSE, 0, 0);
  else if (button == kCaptionMax)
    _Show(self, pf::windowing().isZoomed(w->hwnd) ? pf::kShowNormal : pf::kShowMaximize);
  else
    _Show(self, pf::kShowMinimized);
}

}  // namespace

int CaptionMouseMove(WindowRecord* w, HGUI self, int x, int y) {
  if (const std::uint32_t b = ButtonAt(w, x, y)) {
    // Only a change of state starts the glow timer, so further moves over the same hovered button
    // don't restart it.
    if (w->captionButtonState != State(b, kCaptionHovered)) {
      RedrawStrip(w, self);
      StartObjectTimer(self, 20, GlowCode(b), REDRAW_WHOLE);
    }
    w->captionButtonState = State(b, kCaptionHovered);
    return 1;
  }
  if (w->captionButtonState != 0) {
    RedrawStrip(w, self);
    // The state is cleared right away, while the glow levels sink tick by tick; the 0 returned
    // below lets the move go on to others.
    StartObjectTimer(self, 20, kTickGlowFade, REDRAW_WHOLE);
    w->captionButtonState = 0;
  }
  return 0;
}

int CaptionLeftDown(WindowRecord* w, HGUI self, int x, int y) {
  if (const std::uint32_t b = ButtonAt(w, x, y)) {
    w->trackingMode = 1;
    if (w->captionButtonState != State(b, kCaptionPressed)) RedrawStrip(w, self);
    w->captionButtonState = State(b, kCaptionPressed);
    StartObjectTimer(self, 20, kTickCaptionHeld, REDRAW_WHOLE);
    return 1;
  }
  Reset(w, self);
  return 0;
}

int CaptionLeftUp(WindowRecord* w, HGUI self, int x, int y) {
  if (const std::uint32_t b = ButtonAt(w, x, y)) {
    // Kept before the state is overwritten, because a release carries the button out only if that
    // same button was the pressed one. Carry comes last and w isn't touched after it, which
    // matters if handling WM_CLOSE destroys the window.
    const std::uint32_t previous = w->captionButtonState;
    w->captionButtonState = State(b, kCaptionHovered);
    if (previous != State(b, kCaptionHovered)) RedrawStrip(w, self);
    if (previous == State(b, kCaptionPressed)) Carry(w, self, b);
    return 1;
  }
  Reset(w, self);
  return 0;
}

void WindowAnimationTick(WindowRecord* w, HGUI self) {
  auto down = [](std::int32_t& level) { level = level > 0 ? level - 1 : 0; };
  // Raises the hovered button's glow and lowers the others; past 6 the glow-in stops.
  auto glowIn = [&](std::int32_t& up, std::int32_t& a, std::int32_t& b) {
    bool stop = false;
    // A level starting at 0 reads 1 to 6 over six ticks; the seventh is held at 6 and ends the
    // timer.
    if (++up > 6) up = 6, stop = true;
    down(a);
    down(b);
    if (stop) StopObjectTimer(self);
  };
  switch (w->timerCode) {
    case 0x83E9:  // delayed redraw
      pf::windowing().killTimer(w->hwnd, self);
      _Redraw(self, w->timerRedrawReason, 0, nullptr, nullptr);
      return;
    case kTickCaptionHeld:
      // A negative key state means the button is down. Polling it ends the tracking even when the
      // release happens outside the window.
      if (pf::windowing().keyState(pf::kVkLButton) < 0) {
        w->trackingMode = 1;
      } else {
        pf::windowing().killTimer(w->hwnd, self);
        _Redraw(self, w->timerRedrawReason, 0, nullptr, nullptr);
        w->trackingMode = 0;
      }
      return;
    case kTickGlowClose:
      glowIn(w->closeGlow, w->maxGlow, w->minGlow);
      break;
    case kTickGlowMax:
      glowIn(w->maxGlow, w->closeGlow, w->minGlow);
      break;
    case kTickGlowMin:
      glowIn(w->minGlow, w->closeGlow, w->maxGlow);
      break;
    case kTickGlowFade:
      down(w->closeGlow);
      down(w->maxGlow);
      down(w->minGlow);
      // Each level stops at 0 by itself, so the timer runs until the highest is gone: 6, 2 and 0
      // take six ticks.
      if (!w->closeGlow && !w->maxGlow && !w->minGlow) StopObjectTimer(self);
      break;
    default:
      return;
  }
  // Reached by the glow and fade ticks only; the other cases return earlier.
  _Redraw(self, REDRAW_WHOLE, 0, nullptr, nullptr);
}

}  // namespace kesto
