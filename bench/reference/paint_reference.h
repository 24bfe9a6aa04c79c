// The paint benchmark's reference: the same scene drawn straight with cairo, without the toolkit.
// Built into the benchmark only (bench/reference/ is no part of the library).
#pragma once

#include <cstdint>

#include "kesto/kesto.h"

namespace kesto::bench {

// Makes a width x height ARGB image, fills it with `background`, and for each rectangle clips to
// it, fills it with `fill` and frames its edge pixels with `frame`, as a plain element paints;
// then frees the image. Returns the colour of the image's centre pixel.
std::uint32_t RawCairoRepaint(int width, int height, const KRECT* rects, int count,
                              KCOLOR background, KCOLOR fill, KCOLOR frame);

}  // namespace kesto::bench
