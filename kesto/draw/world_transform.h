// The toolkit's own copy of a draw surface's world transform, composed as the platform's matrix
// is (each step acts on points before what the transform already holds), and the area a
// primitive's shape can show in: the points of its coordinates that the transform takes into the
// surface's clip. A primitive clips its shape to that area first, so that it costs what it draws.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

inline constexpr Affine kIdentity{1, 0, 0, 1, 0, 0};

// Translation and rotation (degrees, clockwise on screen) before the transform.
void TranslatePrepend(Affine& m, double dx, double dy);
void RotatePrepend(Affine& m, double degrees);

// The smallest whole-pixel rectangle of the coordinates a canvas with this transform draws in
// whose image covers `clip`, widened by `margin` pixels on every side; empty (left >= right)
// for an empty clip.
KRECT PreimageOf(const Affine& m, const KRECT& clip, int margin);

}  // namespace kesto
