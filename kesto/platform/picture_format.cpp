// Inspecting a picture's bytes: signature, claimed sizes and whole blocks, format by format.
// Every read is bounds-checked; nothing here allocates for the picture's pixels.
#include "kesto/platform/picture_format.h"

#include <cstring>
#include <set>

namespace kesto::platform {

namespace {

// Works by moving a cursor through untrusted bytes and giving up at the first block that does not
// fit. InspectPicture wraps the buffer in a Bytes view and picks one inspector from the leading
// bytes; that inspector fills the caller's layout as it goes. The Bytes readers do no checking
// themselves, so has() must cover a range before it is read. Each format passes its claimed size
// through PictureSizeAllowed, and an icon entry gets a narrower Bytes view that may go back
// through InspectPng. A failed inspection can leave the layout half filled, which is why
// InspectPicture resets it before returning false.
class Bytes {
 public:
  // Keeps the pointer without copying, so the buffer must outlive the view.
  Bytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t size() const { return size_; }
  // True when `length` bytes from `position` lie inside.
  bool has(std::size_t position, std::size_t length) const {
    // Subtracting instead of adding keeps a huge length from wrapping around. With size 10,
    // position 8 admits length 2 but not 3, and position 10 admits only length 0; a position past
    // the end fails first, so the subtraction cannot underflow.
    return position <= size_ && length <= size_ - position;
  }
  const unsigned char* at(std::size_t position) const { return data_ + position; }
  std::uint32_t u8(std::size_t p) const { return data_[p]; }
  std::uint32_t le16(std::size_t p) const { return data_[p] | (data_[p + 1] << 8); }
  std::uint32_t be16(std::size_t p) const { return (data_[p] << 8) | data_[p + 1]; }
  std::uint32_t le32(std::size_t p) const {
    return le16(p) | (static_cast<std::uint32_t>(le16(p + 2)) << 16);
  }
  std::uint32_t be32(std::size_t p) const {
    return (static_cast<std::uint32_t>(be16(p)) << 16) | be16(p + 2);
  }
  bool starts(std::size_t p, const char* text, std::size_t length) const {
    return has(p, length) && std::memcmp(data_ + p, text, length) == 0;
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
};

// ---- PNG: the IHDR chunk first, whole chunks up to IEND, image data before it ----

bool InspectPng(const Bytes& b, PictureLayout& layout) {
  if (!b.starts(0, "\x89PNG\r\n\x1a\n", 8)) return false;
  std::size_t pos = 8;
  bool first = true, data = false;
  for (;;) {
    if (!b.has(pos, 8)) return false;
    const std::uint32_t length = b.be32(pos);
    // The extra 4 bytes are the checksum after the chunk's data; it must be present, but its value
    // is not compared.
    if (length > 0x7FFFFFFFu || !b.has(pos + 8, static_cast<std::size_t>(length) + 4))
      return false;
    const unsigned char* type = b.at(pos + 4);
    if (first) {
      // Requiring exactly 13 bytes makes the two size reads below fall inside the chunk already
      // checked.
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
      layout.width = b.be32(pos + 8);
      layout.height = b.be32(pos + 12);
      if (!PictureSizeAllowed(layout.width, layout.height)) return false;
      first = false;
    }
    if (std::memcmp(type, "IDAT", 4) == 0) data = true;
    if (std::memcmp(type, "IEND", 4) == 0) break;
    // 12 is the length field, the type and the checksum, 4 bytes each; an IHDR of 13 bytes at 8
    // puts the next chunk at 33.
    pos += 12 + static_cast<std::size_t>(length);
  }
  layout.format = PictureFormat::Png;
  layout.frames = 1;
  // A file that reaches IEND without an IDAT chunk is refused here.
  return data;
}

// ---- JPEG: whole marker segments from SOI, a frame header before the first scan, EOI ----

bool IsFrameMarker(std::uint32_t m) {
  // The three excluded codes lie in the same range but mark tables or extensions, not a frame
  // header with a size.
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Moves past a scan's entropy-coded data: up to the next marker that is neither a stuffed zero
// nor a restart marker. False when the data runs out first.
bool SkipScanData(const Bytes& b, std::size_t& pos) {
  for (;;) {
    if (!b.has(pos, 2)) return false;
    // The search stops one byte short of the end, so the byte after a found 0xFF can be read
    // without another check.
    const void* ff = std::memchr(b.at(pos), 0xFF, b.size() - pos - 1);
    if (!ff) return false;
    pos = static_cast<std::size_t>(static_cast<const unsigned char*>(ff) - b.at(0));
    const std::uint32_t next = b.u8(pos + 1);
    if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
      pos += 2;
    } else if (next == 0xFF) {
      // Moves one byte only, so the second 0xFF is tested as a possible marker start: in FF FF D9
      // the next pass finds FF D9.
      pos += 1;  // a fill byte before the marker
    } else {
      return true;
    }
  }
}

// Each pass of the loop expects the cursor on a marker's 0xFF. Segments are skipped by their
// length, and after a scan SkipScanData leaves the cursor on the next marker, so files with
// several scans go round the same loop.
bool InspectJpeg(const Bytes& b, PictureLayout& layout) {
  if (!b.has(0, 2) || b.u8(0) != 0xFF || b.u8(1) != 0xD8) return false;
  std::size_t pos = 2;
  bool frame = false, scan = false;
  for (;;) {
    if (!b.has(pos, 1) || b.u8(pos) != 0xFF) return false;
    while (b.has(pos, 1) && b.u8(pos) == 0xFF) ++pos;
    if (!b.has(pos, 1)) return false;
    const std::uint32_t marker = b.u8(pos++);
    if (marker == 0xD9) break;
    // These markers stand alone with no length field, so reading one would misplace the cursor.
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
    if (marker == 0x00 || marker == 0xD8) return false;
    if (!b.has(pos, 2)) return false;
    const std::uint32_t length = b.be16(pos);
    // The length counts its own two bytes, so anything below 2 is malformed, and adding it to the
    // cursor lands on the next marker.
    if (length < 2 || !b.has(pos, length)) return false;
    if (IsFrameMarker(marker)) {
      if (length < 8) return false;
      // The first frame header decides the size; the height is stored before the width.
      if (!frame) {
        layout.height = b.be16(pos + 3);
        layout.width = b.be16(pos + 5);
        if (!PictureSizeAllowed(layout.width, layout.height)) return false;
      }
      frame = true;
    }
    pos += length;
    if (marker == 0xDA) {
      if (!frame) return false;
      scan = true;
      if (!SkipScanData(b, pos)) return false;
    }
  }
  layout.format = PictureFormat::Jpeg;
  layout.frames = 1;
  return frame && scan;
}

// ---- GIF: the logical screen, whole extension and image blocks, one delay per image ----

bool SkipSubBlocks(const Bytes& b, std::size_t& pos) {
  for (;;) {
    if (!b.has(pos, 1)) return false;
    const std::uint32_t length = b.u8(pos++);
    if (length == 0) return true;
    if (!b.has(pos, length)) return false;
    pos += length;
  }
}

bool InspectGif(const Bytes& b, PictureLayout& layout) {
  if (!(b.starts(0, "GIF87a", 6) || b.starts(0, "GIF89a", 6)) || !b.has(0, 13)) return false;
  layout.width = b.le16(6);
  layout.height = b.le16(8);
  if (!PictureSizeAllowed(layout.width, layout.height)) return false;
  std::size_t pos = 13;
  // The low three bits give the colour table's size: 7 yields 3 << 8 = 768 bytes, or 256 colours.
  // The cursor may now lie past the end, which the has() check in the loop catches.
  if (b.u8(10) & 0x80) pos += static_cast<std::size_t>(3) << ((b.u8(10) & 7) + 1);
  std::uint16_t pendingDelay = 0;
  layout.frames = 0;
  layout.delays.clear();
  for (;;) {
    // A file may end after its last whole block without the trailer.
    if (!b.has(pos, 1)) break;
    const std::uint32_t introducer = b.u8(pos++);
    if (introducer == 0x3B) break;
    if (introducer == 0x21) {
      if (!b.has(pos, 1)) return false;
      const std::uint32_t label = b.u8(pos++);
      // The graphic control extension: block size 4, flags, delay, transparent index.
      if (label == 0xF9 && b.has(pos, 5) && b.u8(pos) >= 4)
        pendingDelay = static_cast<std::uint16_t>(b.le16(pos + 2));
      if (!SkipSubBlocks(b, pos)) return false;
      continue;
    }
    if (introducer != 0x2C || !b.has(pos, 9)) return false;
    if (!PictureSizeAllowed(b.le16(pos + 4), b.le16(pos + 6))) return false;
    const std::uint32_t flags = b.u8(pos + 8);
    pos += 9;
    if (flags & 0x80) pos += static_cast<std::size_t>(3) << ((flags & 7) + 1);
    if (!b.has(pos, 1)) return false;
    ++pos;  // the LZW code size
    if (!SkipSubBlocks(b, pos)) return false;
    ++layout.frames;
    layout.delays.push_back(pendingDelay);
    // A delay belongs to the next image only; without this reset, a later image with no control
    // block would inherit it.
    pendingDelay = 0;
  }
  layout.format = PictureFormat::Gif;
  return layout.frames > 0;
}

// ---- BMP: a known header, a known pixel layout, and uncompressed rows that are all there ----

bool InspectBmp(const Bytes& b, PictureLayout& layout) {
  if (!b.starts(0, "BM", 2) || !b.has(0, 18)) return false;
  const std::uint32_t offset = b.le32(10), headerSize = b.le32(14);
  std::int64_t width = 0, height = 0;
  std::uint32_t planes = 0, bits = 0, compression = 0, colors = 0;
  if (headerSize == 12) {
    if (!b.has(14, 12)) return false;
    width = b.le16(18);
    height = b.le16(20);
    planes = b.le16(22);
    bits = b.le16(24);
  } else if (headerSize >= 40 && headerSize <= 124) {
    if (!b.has(14, headerSize)) return false;
    // The sizes are signed here, and a negative height means the rows are stored top to bottom.
    // Holding them in 64 bits lets even the lowest 32-bit height be negated without overflow.
    width = static_cast<std::int32_t>(b.le32(18));
    height = static_cast<std::int32_t>(b.le32(22));
    planes = b.le16(26);
    bits = b.le16(28);
    compression = b.le32(30);
    if (headerSize >= 40) colors = b.le32(46);
  } else {
    return false;
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (planes != 1 || width <= 0 || !PictureSizeAllowed(width, height)) return false;
  switch (compression) {
    case 0:
      if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
      break;
    case 1:  // RLE8
    case 2:  // RLE4
      if (topDown || bits != (compression == 1 ? 8u : 4u)) return false;
      break;
    case 3:  // bit fields
      if (bits != 16 && bits != 32) return false;
      break;
    default:
      return false;
  }
  // A palette of more colours than the pixels can name (or, with no palette needed, more than
  // 256) is malformed; decoders would allocate it first.
  if (colors > (bits <= 8 ? (1u << bits) : 256u)) return false;
  if (offset < 14 + headerSize || offset >= b.size()) return false;
  if (compression == 0 || compression == 3) {
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 *
    // 4 gives 12 bytes. Run-length rows have no size known in advance, so they skip this check.
    const std::uint64_t row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    if (offset + row * static_cast<std::uint64_t>(height) > b.size()) return false;
  }
  layout.format = PictureFormat::Bmp;
  layout.width = static_cast<std::uint32_t>(width);
  layout.height = static_cast<std::uint32_t>(height);
  layout.frames = 1;
  return true;
}

// ---- ICO: a directory of entries, each a whole PNG or a whole device-independent bitmap ----

bool InspectIconEntry(const Bytes& b, std::uint32_t& width, std::uint32_t& height) {
  if (b.starts(0, "\x89PNG\r\n\x1a\n", 8)) {
    // A separate layout keeps the entry's format and frame count out of the icon's own layout.
    PictureLayout png;
    if (!InspectPng(b, png)) return false;
    width = png.width;
    height = png.height;
    return true;
  }
  if (!b.has(0, 40)) return false;
  const std::uint32_t headerSize = b.le32(0);
  const auto w = static_cast<std::int32_t>(b.le32(4));
  const auto doubled = static_cast<std::int32_t>(b.le32(8));  // the colour rows and the mask's
  const std::uint32_t bits = b.le16(14), used = b.le32(32);
  if (headerSize < 40 || w <= 0 || doubled < 2) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  // The stored height covers the colour rows and the mask rows together, so 64 means a 32-pixel
  // icon.
  const std::uint64_t h = static_cast<std::uint64_t>(doubled) / 2;
  if (!PictureSizeAllowed(static_cast<std::uint32_t>(w), h)) return false;
  const std::uint64_t colors = bits <= 8 ? (used ? used : (1u << bits)) : 0;
  if (colors > 256) return false;
  const std::uint64_t colorRow = (static_cast<std::uint64_t>(w) * bits + 31) / 32 * 4;
  const std::uint64_t maskRow = (static_cast<std::uint64_t>(w) + 31) / 32 * 4;
  // A 32 x 32 entry of 32 bits with a 40-byte header needs 40 + (128 + 4) * 32 = 4264 bytes.
  if (headerSize + colors * 4 + (colorRow + maskRow) * h > b.size()) return false;
  width = static_cast<std::uint32_t>(w);
  height = static_cast<std::uint32_t>(h);
  return true;
}

bool InspectIco(const Bytes& b, PictureLayout& layout) {
  if (!b.has(0, 6) || b.le16(0) != 0 || b.le16(2) != 1) return false;
  const std::uint32_t count = b.le16(4);
  if (count == 0 || !b.has(6, 16 * static_cast<std::size_t>(count))) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
    const std::uint32_t length = b.le32(entry + 8), offset = b.le32(entry + 12);
    if (!b.has(offset, length)) return false;
    std::uint32_t w = 0, h = 0;
    // The narrower view makes offsets start at the entry and stops its checks from reaching into
    // neighbouring entries.
    if (!InspectIconEntry(Bytes(b.at(offset), length), w, h)) return false;
    // The first entry gives the picture its size, but every entry must pass.
    if (i == 0) {
      layout.width = w;
      layout.height = h;
    }
  }
  layout.format = PictureFormat::Ico;
  layout.frames = count;
  return true;
}

// ---- TIFF: a chain of whole directories, each page with an allowed size ----

bool InspectTiff(const Bytes& b, PictureLayout& layout) {
  if (!b.has(0, 8)) return false;
  const bool little = b.starts(0, "II", 2);
  if (!little && !b.starts(0, "MM", 2)) return false;
  auto u16 = [&](std::size_t p) { return little ? b.le16(p) : b.be16(p); };
  auto u32 = [&](std::size_t p) { return little ? b.le32(p) : b.be32(p); };
  if (u16(2) != 42) return false;
  constexpr std::uint32_t kMaxPages = 4096;
  std::set<std::uint32_t> seen;
  std::uint32_t directory = u32(4);
  layout.frames = 0;
  while (directory != 0) {
    // A directory offset seen before means the chain loops; refusing it, along with the page
    // limit, guarantees that the walk ends.
    if (layout.frames == kMaxPages || !seen.insert(directory).second) return false;
    if (!b.has(directory, 2)) return false;
    const std::uint32_t entries = u16(directory);
    if (!b.has(directory + 2, 12 * static_cast<std::size_t>(entries) + 4)) return false;
    std::uint32_t width = 0, height = 0;
    for (std::uint32_t i = 0; i < entries; ++i) {
      const std::size_t e = directory + 2 + 12 * static_cast<std::size_t>(i);
      const std::uint32_t tag = u16(e), type = u16(e + 2);
      // A 16-bit value fills only the first two bytes of the 4-byte field, so it must be read as
      // 16 bits to be right in both byte orders. Other types count as 0, which fails the size
      // check if they hold a side.
      const std::uint32_t value = type == 3 ? u16(e + 8) : type == 4 ? u32(e + 8) : 0;
      if (tag == 256) width = value;
      if (tag == 257) height = value;
    }
    if (!PictureSizeAllowed(width, height)) return false;
    if (layout.frames == 0) {
      layout.width = width;
      layout.height = height;
    }
    ++layout.frames;
    // The offset of the next directory follows the last entry; 0 ends the chain.
    directory = u32(directory + 2 + 12 * static_cast<std::size_t>(entries));
  }
  layout.format = PictureFormat::Tiff;
  return layout.frames > 0;
}

}  // namespace

bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0 || width >= kMaxPictureSide || height >= kMaxPictureSide)
    return false;
  // The side limits above keep this product far from 64-bit overflow. A square of 23170 needs
  // 2147395600 bytes and passes; 23171 needs 2147580964 and is refused.
  return width * height * 4 <= 0x7FFFFFFFu;
}

bool InspectPicture(const unsigned char* data, std::size_t size, PictureLayout& layout) {
  layout = PictureLayout{};
  if (!data) return false;
  const Bytes b(data, size);
  bool ok = false;
  // Short prefixes only choose the inspector, which then checks the full signature itself.
  if (b.starts(0, "\x89PNG", 4)) {
    ok = InspectPng(b, layout);
  } else if (b.has(0, 2) && b.u8(0) == 0xFF && b.u8(1) == 0xD8) {
    ok = InspectJpeg(b, layout);
  } else if (b.starts(0, "GIF8", 4)) {
    ok = InspectGif(b, layout);
  } else if (b.starts(0, "BM", 2)) {
    ok = InspectBmp(b, layout);
  } else if (b.starts(0, "II", 2) || b.starts(0, "MM", 2)) {
    ok = InspectTiff(b, layout);
  } else if (b.has(0, 4) && b.le16(0) == 0 && b.le16(2) == 1) {
    ok = InspectIco(b, layout);
  }
  if (!ok) layout = PictureLayout{};
  return ok;
}

}  // namespace kesto::platform
