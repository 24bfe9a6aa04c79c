// Image objects (resource type 7) and image lists (resource type 8): their records, and what the
// rest of the toolkit asks of images (sizes, holds, shutdown).
#pragma once

#include <cstdint>

#include "kesto/core/records.h"
#include "kesto/platform/imaging.h"

namespace kesto {

struct ImageRecord {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
  platform::Picture image;
  // Objects that hold the image besides its creator's handle; 0 at creation.
  std::int32_t holders;
};

// One placed image of a list; six 32-bit words.
struct ImageListEntry {
  HGUI image;
  std::int32_t x, y;  // in the coordinates of the draw target, before the surface offsets
  std::int32_t width, height;
  std::int32_t value;  // handed back by the draw functions
};

struct ImageListRecord {
  std::int32_t resType;
  std::int32_t id;
  std::int32_t userData;
  PtrVector* entries;  // ImageListEntry pointers in insertion order
};

ImageRecord* LookupImage(HGUI h);
ImageListRecord* LookupImageList(HGUI h);

// Registers a picture made by the platform as a new image. On failure (no memory, no handle)
// the picture is disposed of and 0 returned.
HGUI RegisterImage(platform::Picture picture);
// A holder takes the image (holders + 1); 0 when it is not an image.
int HoldImage(HGUI image);
// A hold taken back without freeing anything (holders - 1), for a holder that could not keep
// the image after all.
void UnholdImage(HGUI image);
// Shutdown: the image is freed whatever its holders.
void DisposeImage(HGUI image);

// The image's pixel size; false when h is not an image.
bool ImageSize(HGUI h, int& width, int& height);

// ---- The window icon (window_icon.cpp) ----

// The window's icon timer fired: the next frame of its animated icon.
void WindowIconTick(WindowRecord* window);
// The window goes: its icon image is released and the last icon made for it destroyed.
void ReleaseWindowIcon(WindowRecord* window);

}  // namespace kesto
