// Hit testing: the element tree is searched from the top (the last created child first) without
// allocating. Disabled and hidden elements are transparent; penetration bit 0 passes the mouse to
// what lies below while the children stay hittable, bit 1 hides the children.
#include "kesto/core/element_lookup.h"
#include "kesto/core/input.h"
#include "kesto/core/int_math.h"

namespace kesto {

namespace {

// Points are taken in 64 bits: content offsets and element edges may lie anywhere in the int
// range. A local point past that range is saturated; no element edge lies there.
HGUI Search(const PtrVector* children, int scrollX, int scrollY, std::int64_t x, std::int64_t y,
            std::int32_t local[2]) {
  for (std::uint32_t i = children ? children->count : 0; i-- > 0;) {
    const HGUI h = static_cast<HGUI>(children->items[i]);
    const ElementRecord* e = LookupElement(h);
    if (!e || !e->visible || !e->enabled) continue;
    std::int64_t px = x, py = y;
    if (!IsOwnScrollBar(e)) {
      px -= scrollX;
      py -= scrollY;
    }
    const std::int64_t lx = px - e->left, ly = py - e->top;
    const bool inside = e->hitRegion
                            ? platform::rendering().regionContains(e->hitRegion, SaturateToInt(lx),
                                                                   SaturateToInt(ly))
                            : px >= e->left && px < e->right && py >= e->top && py < e->bottom;
    if (!inside) continue;
    if (!(e->mousePenetration & 2) && e->children && e->children->count) {
      if (HGUI found = Search(e->children, e->scrollX, e->scrollY, lx, ly, local)) return found;
    }
    local[0] = SaturateToInt(lx);
    local[1] = SaturateToInt(ly);
    if (!(e->mousePenetration & 1)) return h;
  }
  return 0;
}

}  // namespace

HGUI HitTest(const WindowRecord* w, int x, int y, std::int32_t local[2]) {
  return Search(w->children, w->scrollX, w->scrollY, x, y, local);
}

}  // namespace kesto

extern "C" HGUI KESTO_API _GetMouseMove(void* windowRecord, uint32_t point, int32_t* outPair) {
  if (!windowRecord || !kesto::Toolkit().started) return 0;
  std::int32_t local[2] = {0, 0};
  const HGUI h = kesto::HitTest(static_cast<const kesto::WindowRecord*>(windowRecord),
                                static_cast<int>(point & 0xFFFF),
                                static_cast<int>(point >> 16), local);
  if (h && outPair) {
    outPair[0] = local[0];
    outPair[1] = local[1];
  }
  return h;
}
