// Logical fonts measured with pango.
#include "kesto/platform/headless/font_metrics.h"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kesto::platform::headless {

namespace {

constexpr int kDefaultCellHeight = 16;

// One context for all measuring, with advances hinted to whole pixels.
PangoContext* measuringContext() {
  static PangoContext* context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    return made;
  }();
  return context;
}

std::string toUtf8(const KCHAR* text, long length) {
  gchar* converted =
      g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text), length, nullptr, nullptr, nullptr);
  std::string result = converted ? converted : "";
  g_free(converted);
  return result;
}

std::string familyOf(const LogicalFont& font) {
  long length = 0;
  while (length < 32 && font.face[length] != 0) ++length;
  const std::string face = toUtf8(font.face, length);
  if (face == "\u5b8b\u4f53" || face == "SimSun" || face == "NSimSun" || face.empty()) {
    return "WenQuanYi Zen Hei";
  }
  return face;
}

// The height of a face's cell in font units, as GDI takes it: the OS/2 table's Windows ascent
// and descent, or the horizontal header's when those are not set; 0 when neither is known.
hb_position_t cellUnits(hb_font_t* unitFont) {
  hb_position_t ascent = 0, descent = 0;
  if (hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT,
                                 &ascent) &&
      hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT,
                                 &descent) &&
      ascent > 0 && descent != 0) {
    return ascent + std::abs(descent);
  }
  ascent = descent = 0;
  hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascent);
  hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descent);
  return ascent > 0 ? ascent + std::abs(descent) : 0;
}

// The whole-pixel em size that gives a cell of `cellHeight` pixels in this face.
int emForCell(PangoFontDescription* description, int cellHeight) {
  pango_font_description_set_absolute_size(description, cellHeight * PANGO_SCALE);
  PangoFont* font = pango_context_load_font(measuringContext(), description);
  if (!font) return cellHeight;
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
  hb_font_t* unitFont = hb_font_create(face);  // scaled in font units
  const hb_position_t cell = cellUnits(unitFont);
  const unsigned unitsPerEm = hb_face_get_upem(face);
  hb_font_destroy(unitFont);
  g_object_unref(font);
  if (cell <= 0 || unitsPerEm == 0) return cellHeight;
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(cellHeight) * unitsPerEm / cell)));
}

}  // namespace

PangoFontDescription* fontDescription(const LogicalFont& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, familyOf(font).c_str());
  pango_font_description_set_weight(
      description, static_cast<PangoWeight>(font.weight > 0 ? font.weight : PANGO_WEIGHT_NORMAL));
  pango_font_description_set_style(description,
                                   font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  const int em = font.height < 0 ? -font.height
                                  : emForCell(description, font.height > 0 ? font.height
                                                                           : kDefaultCellHeight);
  pango_font_description_set_absolute_size(description, static_cast<double>(em) * PANGO_SCALE);
  return description;
}

int characterAdvance(const PangoFontDescription* description, KCHAR character) {
  if (!description) return 0;
  const std::string text = toUtf8(&character, 1);
  if (text.empty()) return 0;  // half of a surrogate pair
  PangoLayout* layout = pango_layout_new(measuringContext());
  pango_layout_set_font_description(layout, description);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  return static_cast<int>(std::lround(static_cast<double>(logical.width) / PANGO_SCALE));
}

}  // namespace kesto::platform::headless
