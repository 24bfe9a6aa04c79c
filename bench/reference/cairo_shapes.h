// What the benchmarks' cairo and pango references share: an ARGB colour as cairo's source, the
// path of a rounded rectangle, and the pango context with the Song face's font descriptions kept
// between repaints, as a program drawing straight would keep them.
#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::bench {

inline void Source(cairo_t* cr, KCOLOR c) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                        (c & 0xFF) / 255.0, (c >> 24) / 255.0);
}

inline void RoundPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// The blit a paint ends with: `surface` copied onto `window` and let go; answers the colour of
// the window's pixel (x, y).
inline std::uint32_t Blit(cairo_surface_t* surface, cairo_surface_t* window, int x, int y) {
  cairo_t* screen = cairo_create(window);
  cairo_set_source_surface(screen, surface, 0, 0);
  cairo_set_operator(screen, CAIRO_OPERATOR_SOURCE);
  cairo_paint(screen);
  cairo_destroy(screen);
  cairo_surface_destroy(surface);
  cairo_surface_flush(window);
  const unsigned char* data = cairo_image_surface_get_data(window);
  return *reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(window) +
                                                 x * 4);
}

class PangoFonts {
 public:
  PangoFonts()
      : fontMap_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(fontMap_)) {}
  ~PangoFonts() {
    for (auto& font : fonts_) pango_font_description_free(font.second);
    g_object_unref(context_);
    g_object_unref(fontMap_);
  }
  PangoFonts(const PangoFonts&) = delete;
  PangoFonts& operator=(const PangoFonts&) = delete;

  PangoContext* context() const { return context_; }
  // The Song face (AR PL UMing CN) at an em of `pixels`, bold or regular.
  PangoFontDescription* font(double pixels, bool bold = false) {
    const double key = bold ? -pixels : pixels;
    for (const auto& [size, description] : fonts_)
      if (size == key) return description;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, "AR PL UMing CN");
    pango_font_description_set_absolute_size(d, pixels * PANGO_SCALE);
    if (bold) pango_font_description_set_weight(d, PANGO_WEIGHT_BOLD);
    fonts_.emplace_back(key, d);
    return d;
  }

 private:
  PangoFontMap* fontMap_;
  PangoContext* context_;
  std::vector<std::pair<double, PangoFontDescription*>> fonts_;
};

}  // namespace kesto::bench
