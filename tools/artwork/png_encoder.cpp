// PNG encoding: signature, IHDR, (for a palette PLTE and tRNS,) one IDAT, IEND.
//
// RGBA rows get the filter (none, sub, up, average, Paeth) whose output has the smallest sum of
// absolute values as signed bytes, ties to the lower filter number: the usual rule, and one that
// suits smooth gradients. Palette indices are no gradient: their rows are tried both that way and
// all unfiltered. Each filtering is compressed with zlib's default and its "filtered" strategy
// (both level 9, a 32 KiB window, memory level 9), and the smallest stream is kept, ties to the
// first tried.
#include "tools/artwork/png_encoder.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace artwork {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<std::uint32_t>(crc));
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// The filtered form of one row (filter byte first); `previous` is null for the first row.
std::vector<std::uint8_t> FilterRow(const std::uint8_t* row, const std::uint8_t* previous,
                                    std::size_t length, std::size_t bpp, int filter) {
  std::vector<std::uint8_t> out(length + 1);
  out[0] = static_cast<std::uint8_t>(filter);
  for (std::size_t i = 0; i < length; ++i) {
    const int a = i >= bpp ? row[i - bpp] : 0;
    const int b = previous ? previous[i] : 0;
    const int c = (previous && i >= bpp) ? previous[i - bpp] : 0;
    int predicted = 0;
    switch (filter) {
      case 1:
        predicted = a;
        break;
      case 2:
        predicted = b;
        break;
      case 3:
        predicted = (a + b) / 2;
        break;
      case 4:
        predicted = Paeth(a, b, c);
        break;
      default:
        break;
    }
    out[i + 1] = static_cast<std::uint8_t>(row[i] - predicted);
  }
  return out;
}

std::uint64_t Cost(const std::vector<std::uint8_t>& filtered) {
  std::uint64_t sum = 0;
  for (std::size_t i = 1; i < filtered.size(); ++i) {
    sum += static_cast<std::uint64_t>(
        std::abs(static_cast<int>(static_cast<std::int8_t>(filtered[i]))));
  }
  return sum;
}

// Rows of `stride` bytes, `bpp` bytes a pixel, each with the filter of the smallest cost; or,
// with `adaptive` false, all unfiltered.
std::vector<std::uint8_t> FilterRows(const std::uint8_t* data, std::size_t stride, int height,
                                     std::size_t bpp, bool adaptive) {
  std::vector<std::uint8_t> filtered;
  filtered.reserve((stride + 1) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = data + stride * static_cast<std::size_t>(y);
    const std::uint8_t* previous = y > 0 ? row - stride : nullptr;
    std::vector<std::uint8_t> best;
    std::uint64_t bestCost = 0;
    for (int filter = 0; filter <= (adaptive ? 4 : 0); ++filter) {
      std::vector<std::uint8_t> candidate = FilterRow(row, previous, stride, bpp, filter);
      const std::uint64_t cost = Cost(candidate);
      if (best.empty() || cost < bestCost) {
        best = std::move(candidate);
        bestCost = cost;
      }
    }
    filtered.insert(filtered.end(), best.begin(), best.end());
  }
  return filtered;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data, int strategy) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, strategy) != Z_OK) {
    throw std::runtime_error("zlib: deflateInit2 failed");
  }
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("zlib: deflate did not finish");
  return out;
}

// The smallest compressed stream of the filterings, each tried with both strategies.
std::vector<std::uint8_t> Compress(const std::vector<std::vector<std::uint8_t>>& filterings) {
  std::vector<std::uint8_t> best;
  for (const std::vector<std::uint8_t>& filtered : filterings) {
    for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
      std::vector<std::uint8_t> candidate = Deflate(filtered, strategy);
      if (best.empty() || candidate.size() < best.size()) best = std::move(candidate);
    }
  }
  return best;
}

std::vector<std::uint8_t> Assemble(
    int width, int height, std::uint8_t colourType,
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>>& extra,
    const std::vector<std::uint8_t>& compressed) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(width));
  PutU32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(),
                {8, colourType, 0, 0, 0});  // 8 bits, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  for (const auto& [type, data] : extra) PutChunk(png, type, data);
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  return Assemble(image.width, image.height, 6, {},
                  Compress({FilterRows(image.pixels.data(), stride, image.height, 4, true)}));
}

std::vector<std::uint8_t> EncodePng(const IndexedImage& image) {
  if (image.palette.empty() || image.palette.size() > 256)
    throw std::invalid_argument("a palette has 1 to 256 colours");
  std::vector<std::uint8_t> colours, alphas;
  for (const auto& entry : image.palette) {
    colours.insert(colours.end(), entry.begin(), entry.begin() + 3);
    alphas.push_back(entry[3]);
  }
  // tRNS holds the alphas up to the last entry that is not opaque.
  while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
  std::vector<std::pair<const char*, std::vector<std::uint8_t>>> chunks = {{"PLTE", colours}};
  if (!alphas.empty()) chunks.emplace_back("tRNS", alphas);
  const auto stride = static_cast<std::size_t>(image.width);
  return Assemble(image.width, image.height, 3, chunks,
                  Compress({FilterRows(image.indices.data(), stride, image.height, 1, true),
                            FilterRows(image.indices.data(), stride, image.height, 1, false)}));
}

}  // namespace artwork
