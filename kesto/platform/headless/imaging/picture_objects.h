// What the headless imaging backend's pictures and icons hold. A picture's pixels are one cairo
// ARGB32 image (premultiplied inside), its current frame; an animated GIF also keeps its
// gdk-pixbuf animation and an iterator that composes the frames one after another.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kesto/platform/headless/render/rendering_objects.h"
#include "kesto/platform/imaging.h"

namespace kesto::platform {

struct PictureObject {
  BitmapObject pixels;  // the current frame; canvases draw into it
  int frames = 1;
  int current = 0;
  bool hasDelays = false;             // a GIF: the frame delay property exists
  std::vector<std::uint32_t> delays;  // hundredths of a second, one per frame
  // An animated GIF: the animation, and the iterator standing on frame `iteratorFrame` at
  // `iteratorTime` (composing frame n + 1 from frame n costs one step).
  GdkPixbufAnimation* animation = nullptr;
  GdkPixbufAnimationIter* iterator = nullptr;
  int iteratorFrame = 0;
  std::int64_t iteratorTimeMs = 0;
};

}  // namespace kesto::platform

namespace kesto::platform::headless {

// A headless icon: a copy of a picture's pixels, 0xAARRGGBB, rows top-down.
struct IconObject {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// ---- picture_decoding.cpp ----

// A picture decoded from bytes that InspectPicture accepted; nullptr when gdk-pixbuf cannot
// decode them.
Picture DecodePicture(const unsigned char* data, std::size_t size);
// A transparent width x height picture (the size already checked).
Picture BlankPicture(int width, int height);
// Makes frame `index` (0 to frames - 1) the current one, composing it from the animation.
void ComposeFrame(PictureObject& picture, int index);
void FreePicture(Picture picture);

// ---- picture_export.cpp ----

// Saves the current frame by one of GDI+'s encoders' MIME types (exact case); false when none
// has that type.
bool SavePicture(const PictureObject& picture, const KCHAR* path, const KCHAR* mime);
// The headless printer: a page written as a PDF file (printer.h).
void PrintPicture(const KCHAR* device, const KCHAR* documentName, const PictureObject& picture);

}  // namespace kesto::platform::headless
