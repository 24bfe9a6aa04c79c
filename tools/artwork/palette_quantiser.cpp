// Median cut, k-means and Floyd-Steinberg over premultiplied RGBA, in integers, colours matched
// by how they look over the picture's backgrounds.
//
// Every pixel belongs to one of three classes: fully transparent, fully opaque or in between.
// The palette has one transparent entry (when the picture has such pixels) and boxes of its own
// for the opaque and the translucent colours; a pixel is matched only with entries of its class,
// so an opaque pixel stays opaque. The diffused error reaches only neighbours of the same class
// and of nearly the same colour: it smooths gradients and does not bleed across edges.
#include "tools/artwork/palette_quantiser.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace artwork {
namespace {

enum Class { kTransparent, kOpaque, kTranslucent };

Class ClassOf(int alpha) {
  return alpha == 0 ? kTransparent : (alpha == 255 ? kOpaque : kTranslucent);
}

using Premultiplied = std::array<int, 4>;  // red, green, blue scaled by alpha; alpha

Premultiplied Premultiply(const std::uint8_t* c) {
  const int a = c[3];
  return {(c[0] * a + 127) / 255, (c[1] * a + 127) / 255, (c[2] * a + 127) / 255, a};
}

std::array<std::uint8_t, 4> Straight(const Premultiplied& p) {
  const int a = std::clamp(p[3], 0, 255);
  std::array<std::uint8_t, 4> out{0, 0, 0, static_cast<std::uint8_t>(a)};
  if (a == 0) return out;
  for (int c = 0; c < 3; ++c)
    out[c] = static_cast<std::uint8_t>(std::min(255, (p[c] * 255 + a / 2) / a));
  return out;
}

// Plain distance, squared: how far apart two neighbouring pixels are.
std::int64_t Distance(const Premultiplied& a, const Premultiplied& b) {
  std::int64_t d = 0;
  for (int c = 0; c < 4; ++c) d += static_cast<std::int64_t>(a[c] - b[c]) * (a[c] - b[c]);
  return d;
}

// How different two colours look: their difference composited over each of the backgrounds the
// picture is shown over (in 255ths of a level), and a little of their alpha's difference, so
// that entries that look alike there are told apart by their transparency.
struct Look {
  const std::vector<Background>& backgrounds;

  std::int64_t Difference(const Premultiplied& a, const Premultiplied& b) const {
    const std::int64_t alpha = a[3] - b[3];
    std::int64_t d = alpha * 255 * alpha * 255 / 4;
    for (const Background& bg : backgrounds) {
      for (int c = 0; c < 3; ++c) {
        const std::int64_t e = static_cast<std::int64_t>(a[c] - b[c]) * 255 - alpha * bg[c];
        d += e * e;
      }
    }
    return d;
  }
};

struct Colour {
  Premultiplied value;
  std::uint32_t key;  // the straight RGBA bytes, a tie-break that makes every sort total
  std::uint64_t count;
};

struct Box {
  std::size_t begin, end;  // into the colours, all of one class
  Class cls;
  std::uint64_t count = 0;
  std::array<std::int64_t, 4> spread{};  // count * sum of squares - sum squared, per channel

  std::int64_t Error() const {
    std::int64_t e = 0;
    for (std::int64_t s : spread) e += s;
    return count ? e / static_cast<std::int64_t>(count) : 0;
  }
};

void Measure(Box& box, const std::vector<Colour>& colours) {
  std::array<std::int64_t, 4> sum{}, squares{};
  box.count = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    const Colour& c = colours[i];
    box.count += c.count;
    for (int k = 0; k < 4; ++k) {
      sum[k] += static_cast<std::int64_t>(c.count) * c.value[k];
      squares[k] += static_cast<std::int64_t>(c.count) * c.value[k] * c.value[k];
    }
  }
  for (int k = 0; k < 4; ++k)
    box.spread[k] = static_cast<std::int64_t>(box.count) * squares[k] - sum[k] * sum[k];
}

Premultiplied MeanOf(const std::array<std::int64_t, 4>& sum, std::uint64_t count) {
  Premultiplied mean{};
  const auto n = static_cast<std::int64_t>(count);
  for (int k = 0; k < 4; ++k) mean[k] = static_cast<int>((sum[k] + n / 2) / n);
  return mean;
}

// Splits the box with the largest error at the weighted median of its widest channel, until
// there are `slots` boxes or none can be split.
std::vector<Box> MedianCut(std::vector<Colour>& colours, std::vector<Box> boxes,
                           std::size_t slots) {
  while (boxes.size() < slots) {
    Box* widest = nullptr;
    for (Box& b : boxes) {
      if (b.end - b.begin > 1 && (!widest || b.Error() > widest->Error())) widest = &b;
    }
    if (!widest) break;
    const int axis = static_cast<int>(
        std::max_element(widest->spread.begin(), widest->spread.end()) - widest->spread.begin());
    std::sort(colours.begin() + static_cast<std::ptrdiff_t>(widest->begin),
              colours.begin() + static_cast<std::ptrdiff_t>(widest->end),
              [axis](const Colour& a, const Colour& b) {
                return a.value[axis] != b.value[axis] ? a.value[axis] < b.value[axis]
                                                      : a.key < b.key;
              });
    std::uint64_t seen = 0;
    std::size_t cut = widest->begin + 1;
    for (std::size_t i = widest->begin; i + 1 < widest->end; ++i) {
      seen += colours[i].count;
      cut = i + 1;
      if (2 * seen >= widest->count) break;
    }
    Box upper{cut, widest->end, widest->cls};
    widest->end = cut;
    Measure(*widest, colours);
    Measure(upper, colours);
    boxes.push_back(upper);
  }
  return boxes;
}

struct Entry {
  Premultiplied value;
  Class cls;
};

std::size_t Nearest(const Look& look, const std::vector<Entry>& entries, const Premultiplied& p,
                    Class cls) {
  std::size_t best = 0;
  std::int64_t bestDistance = -1;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].cls != cls) continue;
    const std::int64_t d = look.Difference(entries[i].value, p);
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// Rounds rounds of k-means over the distinct colours, each matched within its class.
void Refine(const Look& look, std::vector<Entry>& entries, const std::vector<Colour>& colours,
            int rounds) {
  for (int round = 0; round < rounds; ++round) {
    std::vector<std::array<std::int64_t, 4>> sums(entries.size());
    std::vector<std::uint64_t> counts(entries.size());
    for (const Colour& c : colours) {
      const Class cls = ClassOf(c.value[3]);
      const std::size_t i = Nearest(look, entries, c.value, cls);
      counts[i] += c.count;
      for (int k = 0; k < 4; ++k) sums[i][k] += static_cast<std::int64_t>(c.count) * c.value[k];
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (counts[i] && entries[i].cls != kTransparent)
        entries[i].value = MeanOf(sums[i], counts[i]);
    }
  }
}

// Neighbours closer than this (squared, in premultiplied units) are one smooth area, where the
// error is diffused; across an edge it is not, so edges stay as sharp as the palette allows.
constexpr std::int64_t kSmoothStep = 64;

// The error a pixel takes from its neighbours, at most, per channel: where no entry lies on one
// side of a colour, its error would grow until a far entry matched, a dot on every few pixels.
constexpr int kMostCarried = 4;

int RoundSixteenths(int v) { return v >= 0 ? (v + 8) / 16 : -((-v + 8) / 16); }

}  // namespace

IndexedImage QuantiseToPalette(const RgbaImage& image, int colours,
                               const std::vector<Background>& shownOver) {
  if (colours < 2 || colours > 256) throw std::invalid_argument("a palette has 2 to 256 colours");
  if (shownOver.empty())
    throw std::invalid_argument("a picture is shown over at least one background");
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  out.indices.resize(pixels);

  // The distinct colours (every fully transparent pixel is the same one) and their counts.
  std::map<std::uint32_t, std::uint64_t> histogram;
  auto keyOf = [&](std::size_t i) {
    const std::uint8_t* p = image.pixels.data() + 4 * i;
    if (p[3] == 0) return std::uint32_t{0};
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
  };
  for (std::size_t i = 0; i < pixels; ++i) ++histogram[keyOf(i)];

  if (histogram.size() <= static_cast<std::size_t>(colours)) {  // exact
    std::map<std::uint32_t, std::uint8_t> index;
    for (const auto& [key, count] : histogram) {
      index[key] = static_cast<std::uint8_t>(out.palette.size());
      out.palette.push_back({static_cast<std::uint8_t>(key >> 24),
                             static_cast<std::uint8_t>(key >> 16),
                             static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)});
    }
    for (std::size_t i = 0; i < pixels; ++i) out.indices[i] = index[keyOf(i)];
    return out;
  }

  // The colours grouped by class, one starting box for each class that has any.
  std::vector<Colour> all;
  for (const auto& [key, count] : histogram) {
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(key >> 24), static_cast<std::uint8_t>(key >> 16),
        static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)};
    all.push_back({Premultiply(bytes), key, count});
  }
  std::stable_sort(all.begin(), all.end(), [](const Colour& a, const Colour& b) {
    return ClassOf(a.value[3]) < ClassOf(b.value[3]);
  });
  std::vector<Box> boxes;
  std::vector<Entry> entries;
  for (std::size_t begin = 0; begin < all.size();) {
    const Class cls = ClassOf(all[begin].value[3]);
    std::size_t end = begin;
    while (end < all.size() && ClassOf(all[end].value[3]) == cls) ++end;
    if (cls == kTransparent) {
      entries.push_back({{0, 0, 0, 0}, kTransparent});
    } else {
      boxes.push_back({begin, end, cls});
      Measure(boxes.back(), all);
    }
    begin = end;
  }
  if (entries.size() + boxes.size() > static_cast<std::size_t>(colours)) {
    throw std::invalid_argument(
        "too few colours for the picture's transparent, opaque and translucent pixels");
  }
  for (const Box& b : MedianCut(all, boxes, static_cast<std::size_t>(colours) - entries.size())) {
    std::array<std::int64_t, 4> sum{};
    for (std::size_t i = b.begin; i < b.end; ++i) {
      for (int k = 0; k < 4; ++k)
        sum[k] += static_cast<std::int64_t>(all[i].count) * all[i].value[k];
    }
    entries.push_back({MeanOf(sum, b.count), b.cls});
  }
  const Look look{shownOver};
  Refine(look, entries, all, 8);
  // What the file will hold: straight colours, and their premultiplied values for the matching.
  for (Entry& e : entries) {
    out.palette.push_back(Straight(e.value));
    e.value = Premultiply(out.palette.back().data());
  }

  // Floyd-Steinberg, in sixteenths, on alternate directions.
  const int w = image.width;
  std::vector<Premultiplied> current(static_cast<std::size_t>(w) + 2),
      next(static_cast<std::size_t>(w) + 2);
  for (int y = 0; y < image.height; ++y) {
    std::fill(next.begin(), next.end(), Premultiplied{});
    const bool forward = y % 2 == 0;
    const int step = forward ? 1 : -1;
    for (int n = 0; n < w; ++n) {
      const int x = forward ? n : w - 1 - n;
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      const Premultiplied source = Premultiply(image.pixels.data() + 4 * i);
      const Class cls = ClassOf(source[3]);
      Premultiplied wanted = source;
      for (int k = 0; k < 4; ++k) {
        const int carried = std::clamp(RoundSixteenths(current[static_cast<std::size_t>(x) + 1][k]),
                                       -kMostCarried, kMostCarried);
        wanted[k] = std::clamp(source[k] + carried, 0, 255);
      }
      if (cls != kTranslucent) wanted[3] = source[3];
      const std::size_t chosen = Nearest(look, entries, wanted, cls);
      out.indices[i] = static_cast<std::uint8_t>(chosen);
      if (cls == kTransparent) continue;
      // The error goes to the neighbours of the same class still to come.
      auto spread = [&](std::vector<Premultiplied>& row, int nx, int ny, int weight) {
        if (nx < 0 || nx >= w || ny >= image.height) return;
        const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
        if (ClassOf(image.pixels[4 * j + 3]) != cls) return;
        if (Distance(Premultiply(image.pixels.data() + 4 * j), source) > kSmoothStep) return;
        for (int k = 0; k < 4; ++k)
          row[static_cast<std::size_t>(nx) + 1][k] +=
              (wanted[k] - entries[chosen].value[k]) * weight;
      };
      spread(current, x + step, y, 7);
      spread(next, x - step, y + 1, 3);
      spread(next, x, y + 1, 5);
      spread(next, x + step, y + 1, 1);
    }
    std::swap(current, next);
  }
  return out;
}

RgbaImage Expand(const IndexedImage& image) {
  RgbaImage out;
  out.width = image.width;
  out.height = image.height;
  out.pixels.reserve(image.indices.size() * 4);
  for (std::uint8_t i : image.indices)
    out.pixels.insert(out.pixels.end(), image.palette[i].begin(), image.palette[i].end());
  return out;
}

}  // namespace artwork
