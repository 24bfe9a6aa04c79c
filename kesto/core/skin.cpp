// The window skin, drawn over everything at the end of each paint: the caption buttons (close,
// maximize, minimize from the right edge) with their glow and press looks, and the frame line.
#include "kesto/core/element_lookup.h"
#include "kesto/core/paint.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

// The caption buttons are laid out leftwards from the right client edge, and the frame goes on
// last. Each button paints its background first, then its symbol, then the fading line on its left
// side, so later steps cover earlier ones. Shapes are drawn through the draw handle, while lines
// use a separate canvas on the same surface, to which SkinLines adds the surface offset. The
// colours carry alpha in their top byte.
constexpr KCOLOR kGrey = 0x648C8C8C;
constexpr KCOLOR kWhite = 0xFFFAFAFA;

// The level becomes the alpha byte: 0 is fully transparent and 6 gives 252. Level 7 would give
// 294, which no longer fits, so levels must stay within 0 to 6.
KCOLOR Glow(int level, KCOLOR rgb) {
  return (static_cast<KCOLOR>(level * 42) << 24) | (rgb & 0x00FFFFFF);
}

// Lines go straight onto the surface, offset by the skin itself.
class SkinLines {
 public:
  explicit SkinLines(DrawSurface* d)
      : canvas_(pf::rendering().canvasOnSurface(d->surface)), ox_(d->offsetX), oy_(d->offsetY) {}
  ~SkinLines() {
    if (canvas_) pf::rendering().deleteCanvas(canvas_);
  }
  // The destructor deletes the canvas, so a copy would delete it a second time.
  SkinLines(const SkinLines&) = delete;
  SkinLines& operator=(const SkinLines&) = delete;

  void line(const pf::Pen& pen, int x1, int y1, int x2, int y2) {
    if (canvas_) pf::rendering().drawLine(canvas_, pen, x1 + ox_, y1 + oy_, x2 + ox_, y2 + oy_);
  }
  // A vertical line from (x, 0) to (x, height - 1), fading from c1 at the top to c2.
  void separator(int x, int height, KCOLOR c1, KCOLOR c2) {
    pf::Pen pen;
    // The brush rectangle is in surface coordinates and needs the offset here; the end points get
    // theirs in line().
    pen.brush = pf::Brush::linear(KRECT{x - 1 + ox_, oy_, x + ox_, height + oy_}, c1, c2,
                                  pf::kGradientVertical);
    line(pen, x, 0, x, height - 1);
  }

 private:
  pf::Canvas canvas_;
  int ox_, oy_;
};

pf::Pen Pen(KCOLOR color, float width, int cap = pf::kCapFlat) {
  pf::Pen pen;
  pen.brush = pf::Brush::solid(color);
  pen.width = width;
  pen.startCap = pen.endCap = cap;
  return pen;
}

void Frame(HGUI draw, int l, int t, int r, int b, KCOLOR c) {
  const KRECT rect{l, t, r, b};
  _FrameRect(draw, &rect, c);
}

// Only the active button, the one named in the window's button state, can look pressed or get the
// extra separator. The glow is drawn for inactive buttons too, from each button's own level, so
// one can still glow after the state has moved to another.
void Background(HGUI draw, const KRECT& rect, bool active, int lowState, int glow, KCOLOR glowRgb,
                KCOLOR glowEnd, KCOLOR pressStart, KCOLOR pressEnd, SkinLines& lines, int sepH,
                KCOLOR sepEnd) {
  if (active && lowState == 2)
    _GradientFill2(draw, &rect, pressStart, pressEnd, pf::kGradientVertical);
  else
    _GradientFill2(draw, &rect, Glow(glow, glowRgb), glowEnd, pf::kGradientVertical);
  if (active && (lowState == 1 || lowState == 2))
    lines.separator(rect.left, sepH, 0xFF646464, sepEnd);
}

void CloseButton(HGUI draw, SkinLines& lines, int x, bool active, int low, int glow) {
  const int l = x - 40;
  Background(draw, KRECT{l, 0, x, 20}, active, low, glow, 0xE53335, 0x00FF5835, 0xFFC52325,
             0x05A55835, lines, 19, 0x00FFFFFF);
  const int cx = l + 16, cy = 5;
  // The wide grey cross goes first and the narrower white one over it, which leaves grey as an
  // outline.
  for (const pf::Pen& pen : {Pen(kGrey, 4.0f, pf::kCapTriangle), Pen(kWhite, 2.0f, pf::kCapTriangle)}) {
    lines.line(pen, cx, cy, cx + 8, cy + 8);
    lines.line(pen, cx + 8, cy, cx, cy + 8);
  }
  _DrawDot(draw, cx - 1, cy, kWhite);
  _DrawDot(draw, cx + 9, cy, kWhite);
  _DrawDot(draw, cx - 1, cy + 8, kWhite);
  _DrawDot(draw, cx + 9, cy + 8, kWhite);
  lines.separator(l, 19, 0xFF828282, 0x00FFFFFF);
}

void MaxButton(HGUI draw, SkinLines& lines, int x, bool active, int low, int glow, bool zoomed) {
  const int l = x - 28, rb = x;
  Background(draw, KRECT{l, 0, x, 20}, active, low, glow, 0x15AAFA, 0x0000C8C8, 0xC81555CA,
             0x0000C8C8, lines, 17, 0x00FFFFFF);
  if (!zoomed) {
    Frame(draw, l + 7, 4, rb - 7, 16, kGrey);
    Frame(draw, l + 8, 5, rb - 8, 15, kWhite);
    // The second white frame differs only in its top, 6 instead of 5, which makes the upper edge
    // of the symbol two lines thick.
    Frame(draw, l + 8, 6, rb - 8, 15, kWhite);
    Frame(draw, l + 9, 7, rb - 9, 14, kGrey);
  } else {
    // For a maximized window the symbol is two overlapping boxes: the lines draw the visible part
    // of the rear one, and the frames further down draw the front one over it.
    const pf::Pen white1 = Pen(kWhite, 1.0f), white2 = Pen(kWhite, 2.0f), grey = Pen(kGrey, 1.0f);
    lines.line(white2, l + 10, 6, rb - 7, 6);
    lines.line(white1, rb - 8, 5, rb - 8, 11);
    lines.line(grey, rb - 7, 4, rb - 7, 12);
    lines.line(grey, l + 9, 4, rb - 8, 4);
    lines.line(grey, l + 11, 7, rb - 9, 7);
    lines.line(grey, rb - 9, 8, rb - 9, 11);
    lines.line(grey, l + 9, 5, l + 9, 8);
    lines.line(grey, l + 8, 7, l + 7, 7);
    lines.line(grey, l + 7, 8, l + 7, 15);
    lines.line(grey, l + 8, 15, l + 19, 15);
    lines.line(grey, l + 19, 14, l + 19, 11);
    _DrawDot(draw, l + 20, 12, kGrey);
    Frame(draw, l + 8, 8, rb - 9, 15, kWhite);
    Frame(draw, l + 8, 9, rb - 9, 15, kWhite);
    Frame(draw, l + 9, 10, rb - 10, 14, kGrey);
    _DrawDot(draw, l + 10, 7, kWhite);
    _DrawDot(draw, rb - 9, 11, kWhite);
  }
  lines.separator(l, 17, 0xFF969696, 0x00FFFFFF);
}

void MinButton(HGUI draw, SkinLines& lines, int x, bool active, int low, int glow) {
  const int l = x - 28, rb = x;
  Background(draw, KRECT{l, 0, x, 20}, active, low, glow, 0x15AAFA, 0x0000C8C8, 0xC81555CA,
             0x0000C8C8, lines, 15, 0x00646464);
  const KRECT bar{l + 7, 11, rb - 9, 13};
  _FillRect(draw, &bar, 0xFFFFFFFF);
  // The grey frame lies one pixel outside the bar on each side.
  Frame(draw, l + 6, 10, rb - 8, 14, kGrey);
  lines.separator(l, 15, 0xFFAAAAAA, 0x00AAAAAA);
}

}  // namespace

void DrawWindowSkin(WindowRecord* w, HGUI, HGUI draw) {
  DrawSurface* d = LookupDraw(draw);
  if (!d) return;
  KRECT client{};
  pf::windowing().clientRect(w->hwnd, client);
  const int r = client.right, b = client.bottom;
  // A state of 0x00020001 splits into button 2 and low 1: the maximize button, hovered.
  const int button = static_cast<int>(w->captionButtonState >> 16);
  const int low = static_cast<int>(w->captionButtonState & 0xFFFF);
  SkinLines lines(d);
  // x moves only past buttons that exist, so a missing one leaves no gap. In a client area 800
  // wide, close takes 760 to 800, maximize 732 to 760 and minimize 704 to 732; without close,
  // maximize starts from 800.
  int x = r;
  if (w->styleFlags & STYLE_CLOSEBUTTON) {
    CloseButton(draw, lines, x, button == 1, low, w->closeGlow);
    x -= 40;
  }
  if (w->styleFlags & STYLE_MAXBUTTON) {
    MaxButton(draw, lines, x, button == 2, low, w->maxGlow, pf::windowing().isZoomed(w->hwnd));
    x -= 28;
  }
  if (w->styleFlags & STYLE_MINBUTTON) MinButton(draw, lines, x, button == 3, low, w->minGlow);
  if (w->styleFlags & STYLE_FRAME) {
    KRECT frame{0, 0, r, b};
    if (w->styleFlags & STYLE_ROUNDED) {
      _FrameRound(draw, &frame, CurrentTheme().frameOuterColor, 5);
      // The inner line sits one pixel inside the outer one, so the rectangle must shrink between
      // the two calls. Square windows get the outer line alone.
      _ShrinkRect(&frame, 1);
      _FrameRound(draw, &frame, CurrentTheme().frameInnerColor, 5);
    } else {
      _FrameRect(draw, &frame, CurrentTheme().frameOuterColor);
    }
  }
}

}  // namespace kesto
