// Icon file layout: ICONDIR (reserved 0, type 1, count), one 16-byte ICONDIRENTRY per image (width
// and height with 0 meaning 256, no palette, 1 plane, 32 bits, size and offset of the data), then
// the images in directory order.
//
// A DIB image is a BITMAPINFOHEADER whose height counts both masks (twice the picture's), the
// colour rows bottom-up as BGRA with straight alpha, and the AND mask bottom-up, one bit a pixel,
// each row padded to 32 bits. Alpha decides on every system since Windows XP; the mask is only
// for programs that ignore alpha, and marks exactly the fully transparent pixels, whose colour is
// black, so that drawing with the mask shows nothing there.
#include "tools/artwork/ico_writer.h"

#include <stdexcept>

#include "tools/artwork/png_encoder.h"

namespace artwork {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

std::vector<std::uint8_t> DibImage(const RgbaImage& picture) {
  const int w = picture.width, h = picture.height;
  const std::size_t maskStride = static_cast<std::size_t>((w + 31) / 32) * 4;
  const std::size_t colourBytes = static_cast<std::size_t>(w) * h * 4;
  const std::size_t maskBytes = maskStride * h;

  std::vector<std::uint8_t> out;
  out.reserve(40 + colourBytes + maskBytes);
  PutU32(out, 40);                   // biSize
  PutU32(out, static_cast<std::uint32_t>(w));
  PutU32(out, static_cast<std::uint32_t>(2 * h));  // colour rows and mask rows
  PutU16(out, 1);                    // biPlanes
  PutU16(out, 32);                   // biBitCount
  PutU32(out, 0);                    // BI_RGB
  PutU32(out, static_cast<std::uint32_t>(colourBytes + maskBytes));
  PutU32(out, 0);                    // biXPelsPerMeter
  PutU32(out, 0);                    // biYPelsPerMeter
  PutU32(out, 0);                    // biClrUsed
  PutU32(out, 0);                    // biClrImportant
  for (int y = h - 1; y >= 0; --y) {
    const std::uint8_t* p = picture.row(y);
    for (int x = 0; x < w; ++x, p += 4) out.insert(out.end(), {p[2], p[1], p[0], p[3]});
  }
  for (int y = h - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskStride, 0);
    const std::uint8_t* p = picture.row(y);
    for (int x = 0; x < w; ++x) {
      if (p[x * 4 + 3] == 0) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> WriteIco(const std::vector<IconImage>& images) {
  std::vector<std::vector<std::uint8_t>> data;
  for (const IconImage& image : images) {
    const RgbaImage& p = image.picture;
    if (p.width != p.height || p.width < 1 || p.width > 256) {
      throw std::invalid_argument("icon images are square, 1 to 256 pixels");
    }
    data.push_back(image.asPng ? EncodePng(p) : DibImage(p));
  }

  std::vector<std::uint8_t> out;
  PutU16(out, 0);  // reserved
  PutU16(out, 1);  // icon
  PutU16(out, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = images[i].picture.width;
    out.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));
    out.push_back(static_cast<std::uint8_t>(size == 256 ? 0 : size));
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    PutU16(out, 1);    // planes
    PutU16(out, 32);   // bits a pixel
    PutU32(out, static_cast<std::uint32_t>(data[i].size()));
    PutU32(out, offset);
    offset += static_cast<std::uint32_t>(data[i].size());
  }
  for (const auto& d : data) out.insert(out.end(), d.begin(), d.end());
  return out;
}

}  // namespace artwork
