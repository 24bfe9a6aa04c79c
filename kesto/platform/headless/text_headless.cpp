// The headless text backend: GDI+ strings and DrawTextExW drawn with pango in the face the
// Windows test machine uses, laid out as Wine's GDI+ and GDI lay them out.
//
// A GDI+ string: the font's em is its size in points at 96 pixels per inch, rounded to whole
// pixels as the GDI font GDI+ draws with; the layout rectangle loses a sixth of the (unrounded)
// em on the left and on the right; lines are the GDI font's cell high; a line that does not fit a
// layout rectangle with a width breaks at its last space that fits (a word longer than the line
// where it stops fitting), and a line end (LF, CR LF) always ends a line; each line is placed
// by the horizontal alignment in the narrowed rectangle, the block of lines by the vertical
// alignment in the layout rectangle; pen origins and baselines are rounded to whole pixels; a
// layout rectangle with a width and a height clips to its narrowed rectangle.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kesto/platform/headless/font_metrics.h"
#include "kesto/platform/headless/rendering_objects.h"
#include "kesto/platform/headless/text_format.h"
#include "kesto/platform/headless/text_run.h"
#include "kesto/platform/rendering.h"

namespace kesto::platform {

namespace {

using headless::CellMetrics;

double roundHalfUp(double v) { return std::floor(v + 0.5); }

int faceLength(const KCHAR* face) {
  int n = 0;
  while (n < 32 && face[n]) ++n;
  return n;
}

// The pixel rectangles that are visible on a canvas: its bounds and, when it has one, the cairo
// clip of more rectangles stay on its context; the caller adds its own and draws in device space.
void clipToBounds(cairo_t* cr, const cairo_rectangle_int_t& b) {
  cairo_rectangle(cr, b.x, b.y, b.width, b.height);
  cairo_clip(cr);
}

constexpr headless::RunMetrics kPlus = headless::RunMetrics::GdiPlus;
constexpr headless::RunMetrics kGdi = headless::RunMetrics::Gdi;

struct Line {
  int start = 0, length = 0;
  double width = 0;
};

// GDI+'s lines of a string for a wrapping width (0: no wrapping).
std::vector<Line> stringLines(const PangoFontDescription* font, const KCHAR* text, int length,
                              int wrapWidth) {
  std::vector<Line> lines;
  int start = 0;
  while (start <= length) {
    int end = start;
    while (end < length && text[end] != u'\n') ++end;
    int lineEnd = end;
    if (lineEnd > start && text[lineEnd - 1] == u'\r') --lineEnd;
    // Wrap the paragraph start..lineEnd.
    int s = start;
    do {
      int e = lineEnd, next = lineEnd;
      if (wrapWidth > 0 && headless::runWidth(font, kPlus, text + s, lineEnd - s) > wrapWidth) {
        int fit = 1;
        while (s + fit < lineEnd && headless::runWidth(font, kPlus, text + s, fit + 1) <= wrapWidth) ++fit;
        int space = s + fit;
        while (space > s && !(space < lineEnd && text[space] == u' ')) --space;
        e = space > s ? space : s + fit;
        next = e;
        while (next < lineEnd && text[next] == u' ') ++next;
        while (e > s && text[e - 1] == u' ') --e;
      }
      lines.push_back(Line{s, e - s, headless::runWidth(font, kPlus, text + s, e - s)});
      s = next;
    } while (s < lineEnd);
    if (end >= length) break;
    start = end + 1;
    if (start == length) break;  // a last line end starts no line
  }
  return lines;
}

class HeadlessText final : public TextRendering {
 public:
  bool drawString(Canvas canvas, const StringDraw& s) override {
    if (!canvas || !s.text || !s.face || s.length <= 0 || !(s.points > 0)) return false;
    const std::string family = headless::installedFamily(s.face, faceLength(s.face));
    if (family.empty()) return false;
    const double emSize = s.points * 96.0 / 72.0;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, family.c_str());
    pango_font_description_set_weight(font, (s.style & kStyleBold) ? PANGO_WEIGHT_BOLD
                                                                   : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, (s.style & kStyleItalic) ? PANGO_STYLE_ITALIC
                                                                    : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, emSize * PANGO_SCALE);
    const CellMetrics cell = headless::cellMetrics(font);

    const double margin = emSize / 6.0;
    const double left = s.x + margin;
    double width = s.width;
    if (width >= 0.5) {
      width -= 2 * margin;
      if (width < 0.5) {  // nothing fits
        pango_font_description_free(font);
        return true;
      }
    }
    const bool bounded = s.width > 0 && s.height > 0;
    const std::vector<Line> lines =
        stringLines(font, s.text, s.length, s.width > 0 ? static_cast<int>(roundHalfUp(width)) : 0);
    const double total = static_cast<double>(lines.size()) * cell.height();
    double offsetY = 0;
    if (s.withFormat && s.lineAlign == kAlignCenter) offsetY = (s.height - total) / 2;
    if (s.withFormat && s.lineAlign == kAlignFar) offsetY = s.height - total;

    cairo_t* cr = canvas->cr;
    cairo_save(cr);
    clipToBounds(cr, canvas->bounds);
    cairo_set_matrix(cr, &canvas->world);
    if (bounded) {
      cairo_rectangle(cr, std::trunc(left), std::trunc(s.y), std::trunc(left + width) - std::trunc(left),
                      std::trunc(s.y + s.height) - std::trunc(s.y));
      cairo_clip(cr);
    }
    const int limit = bounded ? static_cast<int>(roundHalfUp(s.height)) : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int lineTop = static_cast<int>(i) * cell.height();
      if (limit && lineTop >= limit) break;  // lines wholly below the rectangle are not drawn
      const Line& line = lines[i];
      double x = left;
      if (s.withFormat && s.align == kAlignCenter) x = left + width / 2 - line.width / 2;
      if (s.withFormat && s.align == kAlignFar) x = left + width - line.width;
      headless::drawRun(cr, font, kPlus, s.text + line.start, line.length, roundHalfUp(x),
                        roundHalfUp(s.y + offsetY + lineTop + cell.ascent), s.color,
                        (s.style & kStyleUnderline) != 0, (s.style & kStyleStrikeout) != 0);
    }
    cairo_restore(cr);
    pango_font_description_free(font);
    return true;
  }

  int drawText(Surface surface, const KCHAR* text, int length, KRECT& rect,
               unsigned format) override {
    if (!surface || !text || !surface->font) return 0;
    FontObject* f = surface->font;
    if (!f->description) f->description = headless::fontDescription(f->logical);
    const CellMetrics cell = headless::cellMetrics(f->description);
    headless::TextMeasure measure;
    measure.ascent = cell.ascent;
    measure.descent = cell.descent;
    measure.averageWidth = static_cast<int>(
        headless::runWidth(f->description, kGdi, reinterpret_cast<const KCHAR*>(u"x"), 1));
    measure.width = [&](const char16_t* t, int n) {
      return static_cast<int>(
          headless::runWidth(f->description, kGdi, reinterpret_cast<const KCHAR*>(t), n));
    };
    const headless::FormattedText formatted = headless::formatText(text, length, rect, format, measure);
    if (format & kDtCalcRect) {
      rect = formatted.calcRect;
      return formatted.height;
    }
    cairo_t* cr = cairo_create(surface->image);
    if (surface->clip) {
      gdk_cairo_region(cr, surface->clip);
      cairo_clip(cr);
    }
    if (!(format & kDtNoClip)) {
      cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
      cairo_clip(cr);
    }
    const std::uint32_t c = surface->textColor;
    const KCOLOR color = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    for (const headless::FormattedLine& line : formatted.lines) {
      const int baseline = line.top + cell.ascent;
      if (!(format & kDtPrefixOnly)) drawLine(cr, f, line.text, format, line.x, baseline, color, measure);
      if (line.underlined && line.underlineRight > line.underlineLeft) {
        cairo_set_source_rgb(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                             (color & 0xFF) / 255.0);
        cairo_rectangle(cr, line.underlineLeft, baseline + 1, line.underlineRight - line.underlineLeft, 1);
        cairo_fill(cr);
      }
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(surface->image);
    return formatted.height;
  }

 private:
  static void gdk_cairo_region(cairo_t* cr, const cairo_region_t* region) {
    const int count = cairo_region_num_rectangles(region);
    for (int i = 0; i < count; ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(region, i, &r);
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
  }

  // One line, its tab-separated pieces at their stops when tabs are expanded.
  static void drawLine(cairo_t* cr, FontObject* f, const std::u16string& text, unsigned format,
                       int x, int baseline, KCOLOR color, const headless::TextMeasure& measure) {
    const auto* units = reinterpret_cast<const KCHAR*>(text.data());
    const bool underline = f->logical.underline, strikeOut = f->logical.strikeOut;
    if (!(format & kDtExpandTabs)) {
      headless::drawRun(cr, f->description, kGdi, units, static_cast<int>(text.size()), x, baseline,
                        color, underline, strikeOut);
      return;
    }
    std::size_t from = 0;
    for (;;) {
      const std::size_t tab = text.find(u'\t', from);
      const std::size_t end = tab == std::u16string::npos ? text.size() : tab;
      const int penX = x + headless::lineWidth(text.substr(0, from), format, measure);
      headless::drawRun(cr, f->description, kGdi, units + from, static_cast<int>(end - from), penX,
                        baseline, color, underline, strikeOut);
      if (tab == std::u16string::npos) return;
      from = tab + 1;
    }
  }
};

}  // namespace

TextRendering& textRendering() {
  static HeadlessText instance;
  return instance;
}

}  // namespace kesto::platform
