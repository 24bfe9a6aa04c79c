// Image tests: the pictures of tests/image/fixtures, files a test writes in its working
// directory, the pixels of images, and colours over the drawing tests' background.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kesto/image/image_records.h"
#include "kesto/platform/imaging.h"
#include "tests/support/draw_fixture.h"
#include "tests/platform/color_near.h"

namespace kesto::tests {

using KString = std::basic_string<KCHAR>;

inline KString K(const std::string& ascii) { return KString(ascii.begin(), ascii.end()); }

inline std::string FixturePath(const std::string& name) {
  return std::string(KESTO_IMAGE_FIXTURES) + "/" + name;
}

inline HGUI LoadFixture(const std::string& name) {
  return _ImageFile(K(FixturePath(name)).c_str());
}

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Writes the bytes to `name` in the working directory; returns the name.
inline std::string WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return name;
}

// A pixel of an image, 0xAARRGGBB.
inline KCOLOR ImagePixel(HGUI image, int x, int y) {
  const ImageRecord* record = LookupImage(image);
  return record ? platform::rendering().bitmapPixel(platform::imaging().bitmap(record->image), x, y)
                : 0;
}

inline void SetImagePixel(HGUI image, int x, int y, KCOLOR color) {
  if (const ImageRecord* record = LookupImage(image))
    platform::rendering().setBitmapPixel(platform::imaging().bitmap(record->image), x, y, color);
}

// The colours of the chart fixture (chart_24x18.png): two opaque quadrants over two at alpha 128
// over six transparent rows.
inline constexpr KCOLOR kChartRed = 0xFFE03020, kChartGreen = 0xFF20A040,
                        kChartBlue = 0x802050D0, kChartYellow = 0x80F0C020;
inline constexpr int kChartWidth = 24, kChartHeight = 18;

class ImageTest : public DrawTest {
 protected:
  // kBackground with `color` blended over it.
  static KCOLOR OverBackground(KCOLOR color) {
    const std::uint32_t a = color >> 24;
    auto mix = [&](int shift) {
      const std::uint32_t c = (color >> shift) & 0xFF, b = (kBackground >> shift) & 0xFF;
      return ((c * a + b * (255 - a) + 127) / 255) << shift;
    };
    return 0xFF000000u | mix(16) | mix(8) | mix(0);
  }
};

}  // namespace kesto::tests
