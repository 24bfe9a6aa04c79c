// The headless system icons. Each is painted once from a few shapes (discs, a ring, strokes, a
// triangle, rectangles), each pixel covered by 4 x 4 samples, so the edges are smooth and the
// pictures are the same on every run:
//  - application: a window with a blue title bar;
//  - hand: a red disc with a white cross;
//  - question: a blue disc with a white question mark;
//  - exclamation: an orange triangle with a black exclamation mark;
//  - asterisk: a blue disc with a white "i".
#include "kesto/platform/headless/system_icons.h"

#include <array>
#include <cmath>
#include <functional>

namespace kesto::platform::headless {

namespace {

constexpr int kSize = kSystemIconSize;
constexpr int kSamples = 4;

using Pixels = std::array<std::uint32_t, kSize * kSize>;
using Inside = std::function<bool(double x, double y)>;

// Straight-alpha "over" of `color` with the share `cover` of its alpha.
std::uint32_t Over(std::uint32_t below, std::uint32_t color, double cover) {
  const double sa = ((color >> 24) & 0xFF) / 255.0 * cover;
  const double da = ((below >> 24) & 0xFF) / 255.0;
  const double a = sa + da * (1 - sa);
  if (a <= 0) return 0;
  auto mix = [&](int shift) {
    const double s = (color >> shift) & 0xFF, d = (below >> shift) & 0xFF;
    return static_cast<std::uint32_t>(std::lround((s * sa + d * da * (1 - sa)) / a)) << shift;
  };
  return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | mix(16) | mix(8) | mix(0);
}

void Paint(Pixels& pixels, std::uint32_t color, const Inside& inside) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i)
          hits += inside(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples) ? 1 : 0;
      if (hits) {
        std::uint32_t& p = pixels[static_cast<std::size_t>(y) * kSize + x];
        p = Over(p, color, static_cast<double>(hits) / (kSamples * kSamples));
      }
    }
  }
}

Inside Disc(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

// A stroke of half-width w along the segment (x1, y1)-(x2, y2), with round ends.
Inside Stroke(double x1, double y1, double x2, double y2, double w) {
  return [=](double x, double y) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t = ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const double ex = x - (x1 + t * dx), ey = y - (y1 + t * dy);
    return ex * ex + ey * ey <= w * w;
  };
}

// The part of the ring r1..r2 around (cx, cy) from `from` to `to` degrees, counted
// anticlockwise on the screen from the right.
Inside Arc(double cx, double cy, double r1, double r2, double from, double to) {
  return [=](double x, double y) {
    const double d = std::hypot(x - cx, y - cy);
    if (d < r1 || d > r2) return false;
    const double angle = std::atan2(cy - y, x - cx) * 180 / 3.14159265358979323846;
    return (angle >= from && angle <= to) || (angle + 360 >= from && angle + 360 <= to);
  };
}

Inside Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
  return [=](double x, double y) {
    auto side = [&](double px, double py, double qx, double qy) {
      return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const double s1 = side(ax, ay, bx, by), s2 = side(bx, by, cx, cy), s3 = side(cx, cy, ax, ay);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  };
}

Inside Box(double left, double top, double right, double bottom) {
  return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

constexpr std::uint32_t kWhite = 0xFFFFFFFF, kInk = 0xFF202020;

void BlueDisc(Pixels& p) {
  Paint(p, 0xFF2A5590, Disc(16, 16, 15));
  Paint(p, 0xFF3E6EAA, Disc(16, 16, 13.6));
}

Pixels Application() {
  Pixels p{};
  Paint(p, 0xFF8A8A8A, Box(2, 4, 30, 28));
  Paint(p, 0xFFF2F2F2, Box(3, 5, 29, 27));
  Paint(p, 0xFF5A7EB0, Box(3, 5, 29, 8));
  return p;
}

Pixels Hand() {
  Pixels p{};
  Paint(p, 0xFFB01414, Disc(16, 16, 15));
  Paint(p, 0xFFE03434, Disc(16, 16, 13.6));
  Paint(p, kWhite, Stroke(10.5, 10.5, 21.5, 21.5, 2.2));
  Paint(p, kWhite, Stroke(21.5, 10.5, 10.5, 21.5, 2.2));
  return p;
}

Pixels Question() {
  Pixels p{};
  BlueDisc(p);
  Paint(p, kWhite, Arc(16, 12, 3.2, 6.0, -60, 180));
  Paint(p, kWhite, Stroke(18.2, 16.6, 16, 18.8, 1.4));
  Paint(p, kWhite, Stroke(16, 18.8, 16, 20.2, 1.4));
  Paint(p, kWhite, Disc(16, 24.2, 1.9));
  return p;
}

Pixels Exclamation() {
  Pixels p{};
  Paint(p, 0xFFE07000, Triangle(16, 1.5, 30.8, 28.8, 1.2, 28.8));
  Paint(p, 0xFFF9A53A, Triangle(16, 4.6, 28.2, 27.2, 3.8, 27.2));
  Paint(p, kInk, Stroke(16, 10.5, 16, 19, 1.7));
  Paint(p, kInk, Disc(16, 23.2, 1.9));
  return p;
}

Pixels Asterisk() {
  Pixels p{};
  BlueDisc(p);
  Paint(p, kWhite, Disc(16, 9.4, 2.1));
  Paint(p, kWhite, Stroke(16, 13.8, 16, 23.4, 1.9));
  return p;
}

struct Icon {
  int id;
  Pixels (*paint)();
};
constexpr Icon kIcons[] = {{kIconApplication, &Application},
                           {kIconHand, &Hand},
                           {kIconQuestion, &Question},
                           {kIconExclamation, &Exclamation},
                           {kIconAsterisk, &Asterisk}};
constexpr std::size_t kIconCount = sizeof kIcons / sizeof kIcons[0];

// The pictures, painted on first use; their addresses are the icons' handles.
const std::array<Pixels, kIconCount>& Pictures() {
  static const std::array<Pixels, kIconCount> pictures = [] {
    std::array<Pixels, kIconCount> all{};
    for (std::size_t i = 0; i < kIconCount; ++i) all[i] = kIcons[i].paint();
    return all;
  }();
  return pictures;
}

}  // namespace

IconHandle systemIcon(int id) {
  for (std::size_t i = 0; i < kIconCount; ++i)
    if (kIcons[i].id == id) return reinterpret_cast<IconHandle>(Pictures()[i].data());
  return 0;
}

const std::uint32_t* systemIconPixels(IconHandle icon) {
  for (const Pixels& picture : Pictures())
    if (reinterpret_cast<IconHandle>(picture.data()) == icon) return picture.data();
  return nullptr;
}

}  // namespace kesto::platform::headless
