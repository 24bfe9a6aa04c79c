// A look at a picture's bytes before any decoder gets them, shared by both imaging backends:
// which format the signature names, the size its headers claim (for every frame or page), and
// whether its blocks are whole. Pictures that claim too many pixels are refused here, before a
// decoder allocates their pixels; truncated and malformed ones are refused here too, so that
// both backends give the same answer for them.
//
// Plain code on bytes: no platform headers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kesto::platform {

enum class PictureFormat { Unknown, Png, Jpeg, Gif, Bmp, Ico, Tiff };

// A side of this many pixels or more is refused.
inline constexpr std::uint32_t kMaxPictureSide = 100000;

// True when a width x height picture may be decoded: both sides from 1 to kMaxPictureSide - 1,
// and its 32-bit pixels (width x height x 4 bytes) within a signed 32-bit size.
bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height);

struct PictureLayout {
  PictureFormat format = PictureFormat::Unknown;
  std::uint32_t width = 0, height = 0;  // of the picture (a GIF's logical screen)
  std::uint32_t frames = 0;             // GIF images, TIFF pages, ICO entries; 1 otherwise
  // A GIF's frame delays in hundredths of a second, one per frame (0 where a frame has none).
  std::vector<std::uint16_t> delays;
};

// Fills `layout` and returns true when the bytes are a PNG, JPEG, GIF, BMP, ICO or TIFF picture
// whose structure is whole and whose every frame has an allowed size; false otherwise.
bool InspectPicture(const unsigned char* data, std::size_t size, PictureLayout& layout);

}  // namespace kesto::platform
