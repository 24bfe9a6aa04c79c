// Image lists: ordered lists of placed images, drawn by index. Every entry holds its image; an
// entry whose image was freed elsewhere is dropped the next time it is drawn, and the entries
// after it move up one index.
#include <cstdlib>

#include "kesto/image/image_canvas.h"

namespace pf = kesto::platform;
using namespace kesto;

namespace {

void FreeEntry(ImageListEntry* entry) {
  _ReleaseImage(entry->image);
  std::free(entry);
}

ImageListEntry* EntryAt(const ImageListRecord* list, std::uint32_t index) {
  return reinterpret_cast<ImageListEntry*>(list->entries->items[index]);
}

// The entry's value after drawing it moved by (dx, dy); 0 when nothing was drawn.
int DrawEntry(HGUI draw, HGUI list, int index, int dx, int dy) {
  ImageListRecord* record = LookupImageList(list);
  if (!record || !LookupDraw(draw)) return 0;
  const auto at = static_cast<std::uint32_t>(index);  // negative indexes are past the end
  if (at >= record->entries->count) return 0;
  ImageListEntry* entry = EntryAt(record, at);
  if (!LookupImage(entry->image)) {
    PtrVectorRemoveAt(record->entries, at);
    std::free(entry);  // its image is gone already: nothing to release
    return 0;
  }
  ImageCanvas c(draw, entry->image);
  if (!c.ok()) return 0;
  pf::imaging().draw(c.canvas(), c.picture(),
                     c.Place(ImageCanvas::Add(entry->x, dx), ImageCanvas::Add(entry->y, dy),
                             entry->width, entry->height));
  return entry->value;
}

}  // namespace

namespace kesto {

ImageListRecord* LookupImageList(HGUI h) {
  void* r = LookupObject(h);
  return r && static_cast<ObjectHeader*>(r)->resType == RES_IMAGELIST
             ? static_cast<ImageListRecord*>(r)
             : nullptr;
}

}  // namespace kesto

extern "C" {

HGUI KESTO_API _ImageList(void) {
  if (!Toolkit().started) return 0;
  auto* record = static_cast<ImageListRecord*>(std::calloc(1, sizeof(ImageListRecord)));
  const HGUI h = record ? RegisterObject(record) : 0;
  if (!h) {
    std::free(record);
    return 0;
  }
  record->entries = NewPtrVector();
  if (!record->entries) {
    UnregisterObject(h);
    std::free(record);
    return 0;
  }
  record->resType = RES_IMAGELIST;
  return h;
}

int KESTO_API _DestroyImageList(HGUI list) {
  ImageListRecord* record = LookupImageList(list);
  if (!record) return 0;
  UnregisterObject(list);
  for (std::uint32_t i = 0; i < record->entries->count; ++i) FreeEntry(EntryAt(record, i));
  DestroyPtrVector(&record->entries);
  std::free(record);
  return 1;
}

int KESTO_API _AddImageToList(HGUI list, HGUI image, int x, int y, int width, int height,
                              int value) {
  ImageListRecord* record = LookupImageList(list);
  if (!record || !LookupImage(image)) return 0;
  auto* entry = static_cast<ImageListEntry*>(std::malloc(sizeof(ImageListEntry)));
  if (!entry) return 0;
  *entry = ImageListEntry{image, x, y, width, height, value};
  HoldImage(image);
  if (!PtrVectorAppend(record->entries, reinterpret_cast<std::uintptr_t>(entry))) {
    // The hold is taken back, not released: a failed add must not free the caller's image.
    UnholdImage(image);
    std::free(entry);
    return 0;
  }
  return 1;
}

HGUI KESTO_API _GetImage(HGUI list, int index) {
  const ImageListRecord* record = LookupImageList(list);
  if (!record || static_cast<std::uint32_t>(index) >= record->entries->count) return 0;
  return EntryAt(record, static_cast<std::uint32_t>(index))->image;
}

int KESTO_API _DrawImageList(HGUI draw, HGUI list, int index) {
  return DrawEntry(draw, list, index, 0, 0);
}

int KESTO_API _DrawImageListEx(HGUI draw, HGUI list, int index, int dx, int dy) {
  return DrawEntry(draw, list, index, dx, dy);
}

}  // extern "C"
