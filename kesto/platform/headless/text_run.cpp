// Runs of text measured and drawn with pango (text_run.h).
#include "kesto/platform/headless/text_run.h"

#include <cairo-ft.h>
#include <pango/pangocairo.h>

#include <cmath>

#include "kesto/platform/headless/font_metrics.h"

namespace kesto::platform::headless {

namespace {

// Turns UTF-16 runs into one-line pango layouts with kerning and ligatures off, and gives their
// glyphs whole-pixel widths in place of pango's own. runWidth and drawRun both go through utf8Of
// and then runLayout; the first sums the glyph widths, the second shows the line through cairo.
// The RunMetrics value picks the pango context and the rounding: Gdi rounds each glyph's advance
// up by itself, GdiPlus rounds the running pen position. A layout from runLayout belongs to its
// caller, which must unref it.
void appendUtf8(std::string& out, unsigned c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Built on the first call and kept for the life of the process, so callers must not unref it. It
// shares measuringContext's font map, so both kinds of metrics choose from the same fonts.
PangoContext* unhintedContext() {
  static PangoContext* context = [] {
    PangoContext* made = pango_font_map_create_context(pango_context_get_font_map(measuringContext()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Leaves fractions in the glyph widths; runLayout needs them to round the running sum instead
    // of each width.
    pango_context_set_round_glyph_positions(made, FALSE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    return made;
  }();
  return context;
}

// GDI's advance of one glyph in pixels (see text_run.h); `fullWidthCell` is the half-width
// cell of a face of such cells, or 0.
int gdiAdvance(FT_Face face, unsigned glyph, int fullWidthCell) {
  // A glyph that fails to load advances by 0. Bitmap strikes are skipped so that the advance comes
  // from the outline.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return 0;
  // horiAdvance is in 64ths of a pixel, and adding 63 before the shift rounds up: 449 (just over 7
  // pixels) becomes 512 >> 6 = 8.
  const int advance = static_cast<int>((face->glyph->metrics.horiAdvance + 63) >> 6);
  // With a cell of 8 the limit is 12, so an advance of 13 becomes 16 while one of 12 stays.
  if (fullWidthCell > 0 && advance > fullWidthCell * 3 / 2) return fullWidthCell * 2;
  return advance;
}

// A one-line layout of the run, its glyph positions set as the metrics ask. GDI neither kerns
// nor joins letters.
PangoLayout* runLayout(const PangoFontDescription* font, RunMetrics metrics,
                       const std::string& text) {
  PangoLayout* layout =
      pango_layout_new(metrics == RunMetrics::Gdi ? measuringContext() : unhintedContext());
  pango_layout_set_font_description(layout, font);
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_font_features_new("kern 0, liga 0, clig 0"));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  // The length is passed in bytes, since the text is UTF-8 and not counted in characters.
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  if (!line) return layout;
  if (metrics == RunMetrics::GdiPlus) {
    // Whole-pixel pen positions along the unhinted advances.
    double exact = 0;
    int placed = 0;
    for (GSList* r = line->runs; r; r = r->next) {
      PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(r->data)->glyphs;
      for (int i = 0; i < glyphs->num_glyphs; ++i) {
        exact += glyphs->glyphs[i].geometry.width;
        // Rounding the sum keeps each pen within half a pixel of its exact place. Three advances
        // of 6.4 pixels end at 6.4, 12.8 and 19.2, so the pens stand at 6, 13 and 19 and the
        // widths become 6, 7 and 6.
        const int next = static_cast<int>(std::floor(exact / PANGO_SCALE + 0.5)) * PANGO_SCALE;
        glyphs->glyphs[i].geometry.width = next - placed;
        placed = next;
      }
    }
    return layout;
  }
  for (GSList* r = line->runs; r; r = r->next) {
    auto* item = static_cast<PangoGlyphItem*>(r->data);
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->item->analysis.font));
    FT_Face face = scaled ? cairo_ft_scaled_font_lock_face(scaled) : nullptr;
    // Without a FreeType face this item keeps the widths pango gave it.
    if (!face) continue;
    // The space's advance stands for the half-width cell, and is dropped when it is under two
    // fifths of the em. At 12 pixels per em a space of 6 stays (30 against 24), while one of 4
    // gives 0 (20 against 24) and turns the doubling off.
    int half = 0;
    const FT_UInt space = FT_Get_Char_Index(face, ' ');
    if (space && FT_Load_Glyph(face, space, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
      half = static_cast<int>((face->glyph->metrics.horiAdvance + 63) >> 6);
    // Only a face of half-width cells (a CJK fixed-pitch face such as the Song face) sets its
    // full-width glyphs in two of them.
    if (half * 5 < face->size->metrics.x_ppem * 2) half = 0;
    PangoGlyphString* glyphs = item->glyphs;
    for (int i = 0; i < glyphs->num_glyphs; ++i) {
      const PangoGlyph g = glyphs->glyphs[i].glyph;
      // An unknown character has no glyph index to load from the face, so the width of pango's
      // placeholder stays.
      if (g & PANGO_GLYPH_UNKNOWN_FLAG) continue;
      glyphs->glyphs[i].geometry.width = gdiAdvance(face, g, half) * PANGO_SCALE;
    }
    cairo_ft_scaled_font_unlock_face(scaled);
  }
  return layout;
}

}  // namespace

std::string utf8Of(const KCHAR* text, int length) {
  std::string out;
  // Three bytes a unit is enough: a single unit needs at most three, and a surrogate pair needs
  // four for its two. The length must not be negative.
  out.reserve(static_cast<std::size_t>(length) * 3);
  for (int i = 0; i < length; ++i) {
    unsigned c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 &&
        text[i + 1] < 0xE000) {
      // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The second unit is consumed
      // here, so the loop must skip it.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    } else if (c == 0) {
      c = 0xFFFD;  // pango's text ends at a zero
    }
    appendUtf8(out, c);
  }
  return out;
}

double runWidth(const PangoFontDescription* font, RunMetrics metrics, const KCHAR* text,
                int length) {
  if (!font || length <= 0) return 0;
  PangoLayout* layout = runLayout(font, metrics, utf8Of(text, length));
  double width = 0;
  if (PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0))
    for (GSList* r = line->runs; r; r = r->next) {
      PangoGlyphString* glyphs = static_cast<PangoGlyphItem*>(r->data)->glyphs;
      // The widths are in pango units, and the sum is turned into pixels once, on return.
      for (int i = 0; i < glyphs->num_glyphs; ++i) width += glyphs->glyphs[i].geometry.width;
    }
  g_object_unref(layout);
  return width / PANGO_SCALE;
}

void drawRun(cairo_t* cr, const PangoFontDescription* font, RunMetrics metrics,
             const KCHAR* text, int length, double x, double y, KCOLOR color, bool underline,
             bool strikeOut) {
  if (!font || length <= 0) return;
  PangoLayout* layout = runLayout(font, metrics, utf8Of(text, length));
  if (underline || strikeOut) {
    PangoAttrList* attributes = pango_attr_list_copy(pango_layout_get_attributes(layout));
    if (underline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (strikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // Alpha is the top byte and red the next, and cairo takes colour parts that are not
  // premultiplied: 0x80FF0000 is full red at alpha 128/255.
  cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                        (color & 0xFF) / 255.0, ((color >> 24) & 0xFF) / 255.0);
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  // pango_cairo_show_layout_line puts the line's baseline at the current point, so y is the
  // baseline and not the top of the text.
  cairo_move_to(cr, x, y);
  if (line) pango_cairo_show_layout_line(cr, line);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace kesto::platform::headless
