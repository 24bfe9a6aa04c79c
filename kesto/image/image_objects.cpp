// Image objects: made from files, module resources, icons, blank or from what a window shows,
// registered once the platform has made the picture, and freed by the holder rule. An image
// handed to H holders (image lists, window icons, ...) stays through H - 1 releases and goes with
// the H-th, from whichever side it comes.
#include <cstdlib>

#include "kesto/core/element_lookup.h"
#include "kesto/core/int_math.h"
#include "kesto/image/image_records.h"
#include "kesto/platform/size_limits.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

void FreeImageRecord(HGUI h, ImageRecord* record) {
  UnregisterObject(h);
  pf::imaging().dispose(record->image);
  std::free(record);
}

// A blank picture of the window's pixels: width x height from (x, y) of its client area; none
// when a blank image of that size may not be made.
HGUI CaptureWindow(pf::WindowHandle hwnd, int x, int y, int width, int height) {
  if (!pf::SurfaceSizeAllowed(width, height)) return 0;
  pf::Picture picture = pf::imaging().createBlank(width, height);
  if (!picture) return 0;
  pf::imaging().copyFromWindow(picture, 0, 0, width, height, hwnd, x, y);
  return RegisterImage(picture);
}

}  // namespace

ImageRecord* LookupImage(HGUI h) {
  void* r = LookupObject(h);
  return r && static_cast<ObjectHeader*>(r)->resType == RES_IMAGE ? static_cast<ImageRecord*>(r)
                                                                  : nullptr;
}

HGUI RegisterImage(pf::Picture picture) {
  if (!picture) return 0;
  auto* record = static_cast<ImageRecord*>(std::calloc(1, sizeof(ImageRecord)));
  const HGUI h = record ? RegisterObject(record) : 0;
  if (!h) {
    std::free(record);
    pf::imaging().dispose(picture);
    return 0;
  }
  record->resType = RES_IMAGE;
  record->image = picture;
  return h;
}

int HoldImage(HGUI image) {
  ImageRecord* record = LookupImage(image);
  if (!record) return 0;
  ++record->holders;
  return 1;
}

void UnholdImage(HGUI image) {
  if (ImageRecord* record = LookupImage(image)) --record->holders;
}

void DisposeImage(HGUI image) {
  if (ImageRecord* record = LookupImage(image)) FreeImageRecord(image, record);
}

bool ImageSize(HGUI h, int& width, int& height) {
  const ImageRecord* record = LookupImage(h);
  if (!record) return false;
  width = pf::imaging().width(record->image);
  height = pf::imaging().height(record->image);
  return true;
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _ImageFile(const KCHAR* path) {
  if (!Toolkit().started || !path) return 0;
  return RegisterImage(pf::imaging().loadFile(path));
}

HGUI KESTO_API _ImageResource(KMODULE module, const KCHAR* name, const KCHAR* type) {
  if (!Toolkit().started) return 0;
  return RegisterImage(
      pf::imaging().loadResource(module ? module : Toolkit().instance, name, type));
}

HGUI KESTO_API _ImageIcon(uintptr_t icon) {
  if (!Toolkit().started) return 0;
  return RegisterImage(pf::imaging().fromIcon(icon));
}

// Larger than a pixel buffer may be (size_limits.h), nothing is allocated.
HGUI KESTO_API _CreateImage(int width, int height) {
  if (!Toolkit().started || !pf::SurfaceSizeAllowed(width, height)) return 0;
  return RegisterImage(pf::imaging().createBlank(width, height));
}

HGUI KESTO_API _CreateImageFromHGUI(HGUI h) {
  if (WindowRecord* w = LookupWindow(h)) {
    KRECT client{};
    if (!pf::windowing().clientRect(w->hwnd, client)) return 0;
    return CaptureWindow(w->hwnd, 0, 0, client.right, client.bottom);
  }
  if (LookupElement(h)) {
    const WindowRecord* w = HostWindow(h);
    KRECT r{};
    if (!w || !_GetElePosRc(h, &r)) return 0;
    return CaptureWindow(w->hwnd, r.left, r.top, WidthOf(r), HeightOf(r));
  }
  return 0;
}

int KESTO_API _ReleaseImage(HGUI image) {
  ImageRecord* record = LookupImage(image);
  if (!record) return 0;
  if (--record->holders > 0) return 1;
  FreeImageRecord(image, record);
  return 1;
}

}  // extern "C"
