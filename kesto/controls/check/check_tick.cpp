// The check mark's picture and its drawing: a bitmap made per paint, written from the table and
// drawn through a canvas on the surface.
#include "kesto/controls/check/check_tick.h"

#include "kesto/core/int_math.h"
#include "kesto/draw/draw_target.h"

namespace kesto {

namespace {

// Grey levels row by row, two hex digits per pixel; ".." is transparent.
constexpr const char* kRows[kTickSize] = {
    "..........................",  // 0
    "....................CD74..",  // 1
    "..................A660C3..",  // 2
    "..............F588609C....",  // 3
    "............F57E6092......",  // 4
    "..AF74E1..F57E6074F5......",  // 5
    "..9C606AC3926060D7........",  // 6
    "....7E60606060A6..........",  // 7
    "....F57E60606AF5..........",  // 8
    "......F57E60AF............",  // 9
    "........F588F5............",  // 10
    "..........................",  // 11
    "..........................",  // 12
};

constexpr bool EveryRowHoldsThirteenPixels() {
  for (const char* row : kRows) {
    int n = 0;
    while (row[n]) ++n;
    if (n != 2 * kTickSize) return false;
  }
  return true;
}
static_assert(EveryRowHoldsThirteenPixels());

constexpr KCOLOR kTransparent = 0x00FFFFFF;

int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

}  // namespace

KCOLOR TickPixel(int x, int y) {
  if (x < 0 || y < 0 || x >= kTickSize || y >= kTickSize) return kTransparent;
  const char* p = kRows[y] + 2 * x;
  if (p[0] == '.') return kTransparent;
  const KCOLOR g = static_cast<KCOLOR>(HexDigit(p[0]) * 16 + HexDigit(p[1]));
  return 0xFF000000u | g << 16 | g << 8 | g;
}

void DrawTick(HGUI draw, int x, int y) {
  DrawTarget t(draw, false);
  if (!t.ok() || !t.onSurface) return;
  auto& g = platform::rendering();
  platform::Bitmap tick = g.createBitmap(kTickSize, kTickSize);
  if (!tick) return;
  for (int row = 0; row < kTickSize; ++row)
    for (int col = 0; col < kTickSize; ++col) g.setBitmapPixel(tick, col, row, TickPixel(col, row));
  // The surface's offsets may lie anywhere: the place saturates rather than wraps.
  g.drawBitmap(t.canvas, tick, AddSat(x, t.ox), AddSat(y, t.oy), kTickSize, kTickSize);
  g.deleteBitmap(tick);
}

}  // namespace kesto
