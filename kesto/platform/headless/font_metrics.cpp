// Logical fonts measured with pango.
#include "kesto/platform/headless/font_metrics.h"
#include "kesto/platform/headless/text_run.h"

#include <hb-ot.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace kesto::platform::headless {

namespace {

constexpr int kDefaultCellHeight = 16;
const char kSongFamily[] = "AR PL UMing CN";

// The Song face under its Chinese and English names stands for the face the Windows test
// machine substitutes for it.
std::string songOr(const std::string& face) {
  return face == "\u5b8b\u4f53" || face == "SimSun" || face == "NSimSun" ? kSongFamily : face;
}

}  // namespace

namespace {

// A font map of the machine's fonts in which faces draw from their outlines, as Wine's GDI
// draws them, never from the bitmap strikes some CJK faces carry for small sizes.
PangoFontMap* fontMap() {
  static PangoFontMap* map = [] {
    PangoFontMap* made = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config) {
      static const char kOutlinesOnly[] =
          "<?xml version=\"1.0\"?><fontconfig><match target=\"font\">"
          "<edit name=\"embeddedbitmap\" mode=\"assign\"><bool>false</bool></edit>"
          "</match></fontconfig>";
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kOutlinesOnly),
                                     FcTrue);
      pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(made), config);
      FcConfigDestroy(config);  // the font map keeps its own reference
    }
    return made;
  }();
  return map;
}

}  // namespace

// One context for all measuring and drawing, with advances hinted to whole pixels.
PangoContext* measuringContext() {
  static PangoContext* context = [] {
    PangoContext* made = pango_font_map_create_context(fontMap());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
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

namespace {

std::string familyOf(const LogicalFont& font) {
  long length = 0;
  while (length < 32 && font.face[length] != 0) ++length;
  const std::string face = toUtf8(font.face, length);
  return face.empty() ? kSongFamily : songOr(face);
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
  if (!description || (character >= 0xD800 && character < 0xE000)) return 0;  // half of a pair
  return static_cast<int>(runWidth(description, RunMetrics::Gdi, &character, 1));
}

std::string installedFamily(const KCHAR* face, long length) {
  const std::string wanted = songOr(toUtf8(face, length));
  if (wanted.empty()) return "";
  static std::vector<std::string> families = [] {
    std::vector<std::string> names;
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(fontMap(), &list, &count);
    for (int i = 0; i < count; ++i) names.push_back(pango_font_family_get_name(list[i]));
    g_free(list);
    return names;
  }();
  for (const std::string& name : families)
    if (g_ascii_strcasecmp(name.c_str(), wanted.c_str()) == 0) return name;
  return "";
}

CellMetrics cellMetrics(const PangoFontDescription* description) {
  CellMetrics m;
  const double em = pango_font_description_get_size(description) / static_cast<double>(PANGO_SCALE);
  PangoFont* font = pango_context_load_font(measuringContext(), description);
  if (!font) return m;
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
  hb_font_t* unitFont = hb_font_create(face);
  const unsigned unitsPerEm = hb_face_get_upem(face);
  hb_position_t ascent = 0, descent = 0;
  if (!(hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT,
                                   &ascent) &&
        hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT,
                                   &descent) &&
        ascent > 0)) {
    hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascent);
    hb_ot_metrics_get_position(unitFont, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descent);
  }
  hb_font_destroy(unitFont);
  g_object_unref(font);
  if (unitsPerEm == 0) return m;
  m.ascent = static_cast<int>(std::lround(ascent * em / unitsPerEm));
  m.descent = static_cast<int>(std::lround(std::abs(descent) * em / unitsPerEm));
  return m;
}

}  // namespace kesto::platform::headless
