// Shapes reaching far past where they can show are cut before they reach the platform, so that
// no backend rasterises (or, in its region code, scans) millions of rows nobody sees. The cut is
// made at a box well outside the visible area (DrawTarget::visible widened by kFarMargin). A
// rectangle keeps its edges exactly; a cut line or polygon gets new ends or corners rounded to
// whole pixels out there, which moves its edges where they show by a small fraction of a pixel
// (a pixel whose point lies closer than that to an edge may change sides). Shapes inside the box
// reach the platform unchanged, and the same cut shape reaches both backends.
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
