// The cairo ARGB32 images under the renderer's surfaces and bitmaps: making one, the address and
// the colour of a pixel, and the spare image a deleted surface leaves for the next of its size.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "kesto/kesto.h"

namespace kesto::platform::headless {

std::uint32_t* PixelAddress(cairo_surface_t* image, int x, int y);
// The pixel as 0xAARRGGBB, not premultiplied; 0 outside the image.
KCOLOR ReadPixel(cairo_surface_t* image, int width, int height, int x, int y);
// A new transparent image; nullptr for an empty size or when cairo cannot make it.
cairo_surface_t* NewImage(int width, int height);

// The pixels of the last surface deleted are kept for the next surface of the same size: a
// window repaints through a new surface of its size each time, and the pixels of a large one
// would otherwise go back to the system and be faulted in again, page by page.
// A transparent image for a surface, the spare one when it has this size.
cairo_surface_t* SurfaceImage(int width, int height);
// Keeps the image as the spare when nothing else holds it, otherwise lets it go.
void DropSurfaceImage(cairo_surface_t* image);
void ReleaseSpareImage();

}  // namespace kesto::platform::headless
