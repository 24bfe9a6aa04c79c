// PNG encoding: signature, IHDR, one IDAT, IEND.
//
// Each row gets the filter (none, sub, up, average, Paeth) whose output has the smallest sum of
// absolute values as signed bytes, ties to the lower filter number: the usual rule, and one that
// suits smooth gradients. The filtered rows are compressed twice, with zlib's default and its
// "filtered" strategy (both level 9, a 32 KiB window, memory level 9), and the smaller stream is
// kept, ties to the default.
#include "tools/artwork/png_encoder.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace artwork {
namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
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
std::vector<std::uint8_t> FilterRow(const std::uint8_t* row, const std::uint8_t* previous, std::size_t length,
                                    int filter) {
  std::vector<std::uint8_t> out(length + 1);
  out[0] = static_cast<std::uint8_t>(filter);
  for (std::size_t i = 0; i < length; ++i) {
    const int a = i >= 4 ? row[i - 4] : 0;
    const int b = previous ? previous[i] : 0;
    const int c = (previous && i >= 4) ? previous[i - 4] : 0;
    int predicted = 0;
    switch (filter) {
      case 1: predicted = a; break;
      case 2: predicted = b; break;
      case 3: predicted = (a + b) / 2; break;
      case 4: predicted = Paeth(a, b, c); break;
      default: break;
    }
    out[i + 1] = static_cast<std::uint8_t>(row[i] - predicted);
  }
  return out;
}

std::uint64_t Cost(const std::vector<std::uint8_t>& filtered) {
  std::uint64_t sum = 0;
  for (std::size_t i = 1; i < filtered.size(); ++i) {
    sum += static_cast<std::uint64_t>(std::abs(static_cast<int>(static_cast<std::int8_t>(filtered[i]))));
  }
  return sum;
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

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> filtered;
  filtered.reserve((stride + 1) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* previous = y > 0 ? image.row(y - 1) : nullptr;
    std::vector<std::uint8_t> best;
    std::uint64_t bestCost = 0;
    for (int filter = 0; filter <= 4; ++filter) {
      std::vector<std::uint8_t> candidate = FilterRow(image.row(y), previous, stride, filter);
      const std::uint64_t cost = Cost(candidate);
      if (best.empty() || cost < bestCost) {
        best = std::move(candidate);
        bestCost = cost;
      }
    }
    filtered.insert(filtered.end(), best.begin(), best.end());
  }

  std::vector<std::uint8_t> compressed = Deflate(filtered, Z_DEFAULT_STRATEGY);
  std::vector<std::uint8_t> alternative = Deflate(filtered, Z_FILTERED);
  if (alternative.size() < compressed.size()) compressed = std::move(alternative);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutU32(header, static_cast<std::uint32_t>(image.width));
  PutU32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", compressed);
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace artwork
