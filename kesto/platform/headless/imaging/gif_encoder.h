// A GIF encoder for the headless backend's "image/gif" saver (gdk-pixbuf reads GIFs but does not
// write them). Like GDI+'s encoder for pictures that have no palette of their own, it maps every
// colour to a fixed palette: the 216 colours of the 6 x 6 x 6 cube, and one transparent entry
// for pixels whose alpha is below 128.
#pragma once

#include <cstdint>
#include <vector>

namespace kesto::platform::headless {

// The GIF89a file of a width x height picture given as straight 0xAARRGGBB pixels, rows
// top-down.
std::vector<unsigned char> EncodeGif(const std::uint32_t* pixels, int width, int height);

}  // namespace kesto::platform::headless
