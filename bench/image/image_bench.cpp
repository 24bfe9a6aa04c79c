// Figures of the images on the headless backend, each beside the same work done with gdk-pixbuf
// and cairo alone:
//   DecodeAndStretch/RawGdkPixbufCairo  decode the 450 x 263 RGBA PNG with gdk-pixbuf, make a
//                                       cairo image of it and paint it stretched into 500 x 120
//   DecodeAndStretch/Toolkit            _ImageFile of the same file, _DrawImageEx into 500 x 120
//                                       on a draw surface, _ReleaseImage; reports the ratio of
//                                       the two times (goal: at most 1.5)
//   GifFrameStep/RawGdkPixbufCairo      one frame further in a 20-frame 200 x 200 GIF with
//                                       gdk-pixbuf's animation iterator, painted with cairo
//   GifFrameStep/Toolkit                _DrawAnimate of the next frame; reports the ratio
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "kesto/core/registry.h"
#include "kesto/draw/surface.h"
#include "kesto/kesto.h"

namespace {

const std::string kPhoto = std::string(KESTO_IMAGE_FIXTURES) + "/gallery_450x263.png";
const std::string kAnimation = std::string(KESTO_IMAGE_FIXTURES) + "/frames20_200.gif";

double Elapsed(std::chrono::steady_clock::time_point start, std::int64_t iterations) {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
             .count() /
         static_cast<double>(iterations);
}

// A cairo image of a pixbuf, premultiplied, as any cairo program must make one.
cairo_surface_t* CairoImage(const GdkPixbuf* pixbuf) {
  const int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* out = cairo_image_surface_get_data(image);
  const int outStride = cairo_image_surface_get_stride(image);
  const guchar* in = gdk_pixbuf_read_pixels(pixbuf);
  for (int y = 0; y < h; ++y) {
    const guchar* p = in + y * stride;
    auto* q = reinterpret_cast<std::uint32_t*>(out + y * outStride);
    for (int x = 0; x < w; ++x, p += channels) {
      const std::uint32_t a = channels == 4 ? p[3] : 255;
      q[x] = (a << 24) | ((p[0] * a + 127) / 255 << 16) | ((p[1] * a + 127) / 255 << 8) |
             (p[2] * a + 127) / 255;
    }
  }
  cairo_surface_mark_dirty(image);
  return image;
}

void Paint(cairo_surface_t* target, cairo_surface_t* image, double sx, double sy) {
  cairo_t* cr = cairo_create(target);
  cairo_scale(cr, sx, sy);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
  cairo_destroy(cr);
}

// A started toolkit with a draw surface of width x height aimed at a window of that size.
struct Surface {
  Surface(int width, int height) {
    _Kesto(nullptr);
    window = _Window(0, 0, width, height, nullptr, 0, 0, nullptr, 0);
    kesto::LookupWindow(window)->dirtyRect = KRECT{0, 0, width, height};
    draw = kesto::CreateDrawSurface(window);
    kesto::SelectDrawTarget(window, draw);
  }
  ~Surface() {
    kesto::ReleaseDrawSurface(0, draw);
    _UnKesto();
  }
  HGUI window = 0, draw = 0;
};

double rawDecodeNs = 0, rawStepNs = 0;

void DecodeAndStretchRaw(benchmark::State& state) {
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 500, 120);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(kPhoto.c_str(), nullptr);
    cairo_surface_t* image = CairoImage(pixbuf);
    Paint(target, image, 500.0 / 450, 120.0 / 263);
    cairo_surface_destroy(image);
    g_object_unref(pixbuf);
  }
  rawDecodeNs = Elapsed(start, state.iterations());
  cairo_surface_destroy(target);
}

void DecodeAndStretchToolkit(benchmark::State& state) {
  Surface surface(500, 120);
  const std::basic_string<KCHAR> path(kPhoto.begin(), kPhoto.end());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const HGUI image = _ImageFile(path.c_str());
    _DrawImageEx(surface.draw, image, 0, 0, 500, 120);
    _ReleaseImage(image);
  }
  if (rawDecodeNs > 0) state.counters["toolkit_over_raw"] = Elapsed(start, state.iterations()) / rawDecodeNs;
}

void GifFrameStepRaw(benchmark::State& state) {
  GdkPixbufAnimation* animation = gdk_pixbuf_animation_new_from_file(kAnimation.c_str(), nullptr);
  cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 200);
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GTimeVal time{0, 0};
  GdkPixbufAnimationIter* iterator = gdk_pixbuf_animation_get_iter(animation, &time);
  int frame = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (++frame == 20) {  // round again from the first frame
      frame = 0;
      g_object_unref(iterator);
      time = GTimeVal{0, 0};
      iterator = gdk_pixbuf_animation_get_iter(animation, &time);
    } else {
      g_time_val_add(&time, gdk_pixbuf_animation_iter_get_delay_time(iterator) * 1000L);
      gdk_pixbuf_animation_iter_advance(iterator, &time);
    }
    cairo_surface_t* image = CairoImage(gdk_pixbuf_animation_iter_get_pixbuf(iterator));
    Paint(target, image, 1, 1);
    cairo_surface_destroy(image);
  }
  G_GNUC_END_IGNORE_DEPRECATIONS
  rawStepNs = Elapsed(start, state.iterations());
  g_object_unref(iterator);
  cairo_surface_destroy(target);
  g_object_unref(animation);
}

void GifFrameStepToolkit(benchmark::State& state) {
  Surface surface(200, 200);
  const std::basic_string<KCHAR> path(kAnimation.begin(), kAnimation.end());
  const HGUI animation = _ImageFile(path.c_str());
  int frame = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame = frame + 1 == 20 ? 0 : frame + 1;
    benchmark::DoNotOptimize(_DrawAnimate(surface.draw, animation, 0, 0, frame));
  }
  if (rawStepNs > 0) state.counters["toolkit_over_raw"] = Elapsed(start, state.iterations()) / rawStepNs;
  _ReleaseImage(animation);
}

BENCHMARK(DecodeAndStretchRaw)->Name("DecodeAndStretch/RawGdkPixbufCairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeAndStretchToolkit)->Name("DecodeAndStretch/Toolkit")->Unit(benchmark::kMicrosecond);
BENCHMARK(GifFrameStepRaw)->Name("GifFrameStep/RawGdkPixbufCairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(GifFrameStepToolkit)->Name("GifFrameStep/Toolkit")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
