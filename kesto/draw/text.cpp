// Text drawing: _DrawText (GDI's DrawTextExW in the element's own font and colour) and _TextOut
// and _TextOutEx (GDI+ strings in a named face and size), on a draw surface (offsets, clip,
// world transform for GDI+) or, for the GDI+ two, into an image.
//
// Lengths: -1 means up to the terminating zero. A length past the terminating zero is cut there
// (the text is never read beyond it), a length of 0 draws nothing, and other negative lengths
// draw nothing. A face name longer than 31 characters names no face: nothing is drawn.
#include <algorithm>
#include <climits>

#include "kesto/core/element_lookup.h"
#include "kesto/draw/draw_target.h"

namespace pf = kesto::platform;
using kesto::DrawTarget;

namespace {

constexpr int kMaxFaceLength = 31;

// The characters of `text` that are drawn for `length`: up to the terminating zero for -1, at
// most `length` and never past the terminating zero otherwise; -1 when nothing is drawn.
int DrawnLength(const KCHAR* text, int length) {
  if (length < -1) return -1;
  int n = 0;
  while ((length == -1 || n < length) && text[n] != 0) ++n;
  return n;
}

// v + by, held within the range of int (an edge far out stays far out).
int Shifted(int v, int by) {
  const long long sum = static_cast<long long>(v) + by;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// GDI+ lays strings out in floats, and a layout rectangle tens of millions of pixels across
// makes it read outside its buffers (Wine's does). Text is laid out no further than this past
// where its target can show: no string of any sensible length and size reaches in from there.
constexpr long long kTextReach = 1LL << 24;

// One axis of a layout rectangle, [start, start + length) in the target's coordinates, cut to
// kTextReach past the visible span [lo, hi) while keeping the edge or the centre that its
// alignment sets the text by. False when that edge or centre itself lies beyond the reach (the
// text cannot show), and for a far span of negative length.
bool FitSpan(long long& start, long long& length, long long lo, long long hi, int align) {
  const long long reachLo = lo - kTextReach, reachHi = hi + kTextReach;
  const long long end = start + length;
  if (start >= reachLo && end <= reachHi && end >= reachLo && start <= reachHi) return true;
  if (length < 0) return false;
  const long long anchor = align == pf::kAlignFar      ? end
                           : align == pf::kAlignCenter ? start + length / 2
                                                       : start;
  if (anchor < reachLo || anchor > reachHi) return false;
  if (align == pf::kAlignCenter) {
    const long long half = std::min(length / 2, 2 * kTextReach);
    start = anchor - half;
    length = 2 * half;
  } else if (align == pf::kAlignFar) {
    start = std::max(start, reachLo);
    length = end - start;
  } else {
    length = std::min(end, reachHi) - start;
  }
  return true;
}

bool UsableFace(const KCHAR* face) {
  if (!face) return false;
  int n = 0;
  while (n <= kMaxFaceLength && face[n] != 0) ++n;
  return n <= kMaxFaceLength && n > 0;
}

// One GDI+ string on the target; the layout rectangle is on the target's coordinates already.
void DrawString(DrawTarget& t, const KCHAR* text, int length, const KCHAR* face, int size,
                KCOLOR color, int style, pf::StringDraw& s) {
  const int n = DrawnLength(text, length);
  if (n <= 0 || !UsableFace(face) || size <= 0) return;
  s.text = text;
  s.length = n;
  s.face = face;
  s.points = static_cast<float>(size);
  s.style = style;
  s.color = color;
  pf::textRendering().drawString(t.canvas, s);
}

}  // namespace

extern "C" {

int KESTO_API _DrawText(HGUI draw, KRECT* rect, const KCHAR* text, int length,
                        unsigned int format) {
  if (!kesto::Toolkit().started || !rect || !text) return 0;
  kesto::DrawSurface* d = kesto::LookupDraw(draw);
  if (!d || !kesto::LookupElement(d->target)) return 0;
  // The text is the caller's and stays as it is.
  format &= ~pf::kDtModifyString;
  int n = length;
  if (length != -1) {
    n = DrawnLength(text, length);
    if (n < 0) n = 0;
  }
  KRECT r{Shifted(rect->left, d->offsetX), Shifted(rect->top, d->offsetY),
          Shifted(rect->right, d->offsetX), Shifted(rect->bottom, d->offsetY)};
  pf::textRendering().drawText(d->surface, text, n, r, format);
  if (format & pf::kDtCalcRect)
    *rect = KRECT{Shifted(r.left, -d->offsetX), Shifted(r.top, -d->offsetY),
                  Shifted(r.right, -d->offsetX), Shifted(r.bottom, -d->offsetY)};
  return 1;
}

int KESTO_API _TextOut(HGUI target, int x, int y, const KCHAR* text, int length,
                       const KCHAR* face, int size, KCOLOR color, int style) {
  if (!kesto::Toolkit().started || !text) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 1;
  pf::StringDraw s;
  // Set from its top-left corner: a corner beyond the reach shows nothing.
  long long px = static_cast<long long>(x) + t.ox, py = static_cast<long long>(y) + t.oy;
  long long none = 0;
  if (!FitSpan(px, none, t.visible.left, t.visible.right, pf::kAlignNear) ||
      !FitSpan(py, none, t.visible.top, t.visible.bottom, pf::kAlignNear))
    return 1;
  s.x = static_cast<float>(px);
  s.y = static_cast<float>(py);
  DrawString(t, text, length, face, size, color, style, s);
  return 1;
}

int KESTO_API _TextOutEx(HGUI target, const KRECT* rect, const KCHAR* text, int length,
                         unsigned int flags, const KCHAR* face, int size, KCOLOR color,
                         int style) {
  if (!kesto::Toolkit().started || !text || !rect) return 0;
  DrawTarget t(target);
  if (!t.ok()) return 0;
  pf::StringDraw s;
  s.withFormat = true;
  // In 64 bits: the differences of far-apart edges do not overflow.
  const long long left = rect->left, right = rect->right, bottom = rect->bottom;
  long long top = rect->top;
  long long height = bottom - top;
  if (flags & 0x01) s.align = pf::kAlignFar;
  if (flags & 0x04) s.align = pf::kAlignCenter;
  if (flags & 0x10) {
    const long long lineHeight = size + size / 3LL;
    if (flags & 0x02) {
      top = bottom - lineHeight;
    } else if (flags & 0x08) {
      top = top + ((bottom - top - lineHeight) >> 1);
    }
    height = lineHeight;
  } else if (flags & 0x02) {
    s.lineAlign = pf::kAlignFar;
  } else if (flags & 0x08) {
    s.lineAlign = pf::kAlignCenter;
  }
  long long x = left + t.ox, y = top + t.oy, width = right - left;
  if (!FitSpan(x, width, t.visible.left, t.visible.right, s.align) ||
      !FitSpan(y, height, t.visible.top, t.visible.bottom,
               flags & 0x10 ? pf::kAlignNear : s.lineAlign))
    return 1;
  s.x = static_cast<float>(x);
  s.y = static_cast<float>(y);
  s.width = static_cast<float>(width);
  s.height = static_cast<float>(height);
  DrawString(t, text, length, face, size, color, style, s);
  return 1;
}

}  // extern "C"
