// The headless system icons. Each is painted once from a few shapes (discs, a ring, strokes, a
// triangle, rectangles), each pixel covered by 4 x 4 samples, so the edges are smooth and the
// pictures are the same on every run:
//  - application: a window with a blue title bar;
//  - hand: a red disc with a white cross;
//  - question: a shaded blue ball with a white question mark and a soft shadow under it;
//  - exclamation: an orange triangle with a black exclamation mark;
//  - asterisk: a blue disc with a white "i".
#include "kesto/platform/headless/display/system_icons.h"

#include <algorithm>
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

// Paints `color` with the opacity `alpha` gives each sample (0 to 1), averaged over the pixel.
void PaintShaded(Pixels& pixels, std::uint32_t color,
                 const std::function<double(double, double)>& alpha) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      double sum = 0;
      for (int j = 0; j < kSamples; ++j)
        for (int i = 0; i < kSamples; ++i)
          sum += alpha(x + (i + 0.5) / kSamples, y + (j + 0.5) / kSamples);
      if (sum > 0) {
        std::uint32_t& p = pixels[static_cast<std::size_t>(y) * kSize + x];
        p = Over(p, color, sum / (kSamples * kSamples));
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

// The question icon's gloss ends at this line across the ball, lowest at the left and highest a
// little right of the middle: points (x, y), x rising.
constexpr double kGlossEdge[][2] = {{2, 21.5},  {4.5, 20.5},  {7, 19.5},  {9.5, 18.5}, {11.5, 17.5},
                                    {13, 16.5}, {17, 15.5},   {19, 14.5}, {21.5, 14.5}, {23, 15.5},
                                    {25, 16.5}, {26.5, 17.5}, {29, 19.5}};

double GlossEdge(double x) {
  constexpr std::size_t n = sizeof kGlossEdge / sizeof kGlossEdge[0];
  if (x <= kGlossEdge[0][0]) return kGlossEdge[0][1];
  for (std::size_t i = 1; i < n; ++i) {
    const double x1 = kGlossEdge[i - 1][0], y1 = kGlossEdge[i - 1][1];
    const double x2 = kGlossEdge[i][0], y2 = kGlossEdge[i][1];
    if (x <= x2) return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  }
  return kGlossEdge[n - 1][1];
}

// A ball of radius 14.5 around (15.5, 15.5): a dark blue edge, the body, a white gloss over its
// upper part (stronger towards its lower edge), a light ring inside the edge; a soft black
// shadow under it; the question mark in off-white strokes.
Pixels Question() {
  Pixels p{};
  constexpr double cx = 15.5, cy = 15.5, outer = 14.5, body = 13.5, ring = 12.3;
  // The shadow: an ellipse 13 x 2.81 around (15.5, 29), 30 % black in its middle, fading out.
  PaintShaded(p, 0xFF000000, [](double x, double y) {
    const double d = std::hypot((x - 15.5) / 13, (y - 29) / 2.81);
    return std::clamp((1 - d) * 2.2, 0.0, 1.0) * 0.3;
  });
  Paint(p, 0xFF224C88, Disc(cx, cy, outer));
  Paint(p, 0xFF3465A4, Disc(cx, cy, body));
  const Inside inBody = Disc(cx, cy, body);
  PaintShaded(p, kWhite, [inBody](double x, double y) {
    if (!inBody(x, y) || y > GlossEdge(x)) return 0.0;
    return 0.10 + 0.06 * std::clamp((y - 10.5) / 9, 0.0, 1.0);
  });
  const Inside inRing = Disc(cx, cy, ring);
  Paint(p, 0x47FFFFFF,
        [inBody, inRing](double x, double y) { return inBody(x, y) && !inRing(x, y); });
  constexpr std::uint32_t kMark = 0xFFEEEEEC;
  Paint(p, kMark, Arc(15.75, 11.25, 2.7, 4.65, -40, 160));
  Paint(p, kMark, Stroke(19.3, 12.3, 15.3, 16.3, 1.15));
  Paint(p, kMark, Box(14.1, 16.3, 16.4, 19.7));
  Paint(p, kMark, Box(14, 21.4, 16.35, 24.4));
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

IconHandle SystemIcon(int id) {
  for (std::size_t i = 0; i < kIconCount; ++i)
    if (kIcons[i].id == id) return reinterpret_cast<IconHandle>(Pictures()[i].data());
  return 0;
}

const std::uint32_t* SystemIconPixels(IconHandle icon) {
  for (const Pixels& picture : Pictures())
    if (reinterpret_cast<IconHandle>(picture.data()) == icon) return picture.data();
  return nullptr;
}

}  // namespace kesto::platform::headless
