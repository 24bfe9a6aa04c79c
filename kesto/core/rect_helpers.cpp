// The exported rectangle helpers: bounding box, intersection, overlap and shrinking.
#include <algorithm>

#include "kesto/core/int_math.h"
#include "kesto/kesto.h"

using kesto::AddSat;
using kesto::SubSat;

extern "C" {

// The helpers combine edges one by one and never reorder them, with right and bottom taken as
// exclusive.
int KESTO_API OR_RECT(KRECT* a, const KRECT* b) {
  if (!a || !b) return 0;
  a->left = std::min(a->left, b->left);
  a->top = std::min(a->top, b->top);
  a->right = std::max(a->right, b->right);
  a->bottom = std::max(a->bottom, b->bottom);
  return 1;
}

// Disjoint input gives an inverted rectangle: 0 to 10 with 20 to 30 yields left 20, right 10.
// Callers must test for that.
int KESTO_API AND_RECT(KRECT* a, const KRECT* b) {
  if (!a || !b) return 0;
  a->left = std::max(a->left, b->left);
  a->top = std::max(a->top, b->top);
  a->right = std::min(a->right, b->right);
  a->bottom = std::min(a->bottom, b->bottom);
  return 1;
}

// Touching edges do not overlap, as 10 < 10 fails.
int KESTO_API RcInRc(const KRECT* a, const KRECT* b) {
  if (!a || !b) return 0;
  return a->left < b->right && a->top < b->bottom && b->left < a->right && b->top < a->bottom;
}

int KESTO_API _ShrinkRect(KRECT* rect, int n) {
  if (!rect) return 0;
  // Saturated: a far-out edge moved further out stays at the end of the range.
  rect->left = AddSat(rect->left, n);
  rect->top = AddSat(rect->top, n);
  rect->right = SubSat(rect->right, n);
  rect->bottom = SubSat(rect->bottom, n);
  return 1;
}

}  // extern "C"
