// The exported accessors of a draw surface: its device context, drawing offsets and transform.
#include "kesto/core/element_lookup.h"
#include "kesto/draw/world_transform.h"

namespace pf = kesto::platform;
using kesto::LookupDraw;
using kesto::DrawSurface;

extern "C" {

uintptr_t KESTO_API _GetDC(HGUI draw) {
  DrawSurface* d = LookupDraw(draw);
  return d ? pf::rendering().surfaceDC(d->surface) : 0;
}

int KESTO_API _GetOffsetX(HGUI draw) {
  DrawSurface* d = LookupDraw(draw);
  return d ? d->offsetX : 0;
}

int KESTO_API _GetOffsetY(HGUI draw) {
  DrawSurface* d = LookupDraw(draw);
  return d ? d->offsetY : 0;
}

int KESTO_API _SetOffsetX(HGUI draw, int value) {
  DrawSurface* d = LookupDraw(draw);
  if (!d) return 0;
  d->offsetX = value;
  return 1;
}

int KESTO_API _SetOffsetY(HGUI draw, int value) {
  DrawSurface* d = LookupDraw(draw);
  if (!d) return 0;
  d->offsetY = value;
  return 1;
}

int KESTO_API _ResetBitmap(HGUI draw) {
  DrawSurface* d = LookupDraw(draw);
  if (!d) return 0;
  pf::rendering().setMatrixElements(d->transform, 1, 0, 0, 1, 0, 0);
  d->world = kesto::kIdentity;
  return 1;
}

// Rotates later drawing by `angle` degrees (clockwise on screen) about the point (dx, dy) of the
// current target, before whatever the transform already holds.
int KESTO_API _Rotate(HGUI draw, float dx, float dy, float angle, int keep) {
  DrawSurface* d = LookupDraw(draw);
  if (!d) return 0;
  const float cx = static_cast<float>(d->offsetX) + dx;
  const float cy = static_cast<float>(d->offsetY) + dy;
  pf::rendering().translateMatrixPrepend(d->transform, cx, cy);
  pf::rendering().rotateMatrixPrepend(d->transform, angle);
  pf::rendering().translateMatrixPrepend(d->transform, -cx, -cy);
  kesto::TranslatePrepend(d->world, cx, cy);
  kesto::RotatePrepend(d->world, angle);
  kesto::TranslatePrepend(d->world, -cx, -cy);
  d->keepTransform = keep;
  return 1;
}

}  // extern "C"
