// Shapes reaching far past where they can show are cut before they reach the platform, so that
// no backend rasterises (or, in its region code, scans) millions of rows nobody sees. The cut is
// made at a box well outside the visible area (DrawTarget::visible widened by kFarMargin), where
// it changes nothing that shows: a rectangle keeps its edges, a line its direction, and a
// polygon's new corners lie so far out that rounding them moves no edge by a visible amount.
// Shapes inside the box reach the platform unchanged.
#pragma once

#include <vector>

#include "kesto/draw/draw_target.h"

namespace kesto {

inline constexpr int kFarMargin = 1 << 16;

// The box a target's shapes are cut to, `extra` pixels wider still (a round corner, a pen).
KRECT FarBox(const DrawTarget& target, int extra = 0);

bool InBox(const KRECT& box, int x, int y);

// The rectangle cut to the box (left <= right and top <= bottom are not required of `r`; a cut
// rectangle keeps its orientation); false when nothing of it is inside.
bool CutRect(KRECT& r, const KRECT& box);

// The segment cut to the box, its new ends rounded to whole pixels; false when nothing of it is
// inside.
bool CutSegment(int& x1, int& y1, int& x2, int& y2, const KRECT& box);

// The polygon cut to the box, its new corners rounded to whole pixels; empty when nothing of it
// is inside.
std::vector<KPOINT> CutPolygon(const KPOINT* points, int count, const KRECT& box);

}  // namespace kesto
