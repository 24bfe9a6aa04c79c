// The headless text backend: GDI+ strings and DrawTextExW as Wine draws them on the Windows
// test machine, from the same font files through the same FreeType.
//  - A GDI+ string (GdipDrawString): the GDI font of its em (string_layout.h) with the average
//    width GDI reports for it as its width (which stretches a synthesised bold), laid out by
//    string_layout.h and drawn by glyph_paint.h's GDI+ rules; a world transform moves the pens
//    and, when it turns or scales, sets the font's size and turn (its escapement). A family that
//    is not installed is replaced (font_faces.h). GdipMeasureString: the widest line of the
//    same layout with no bounds, and the padding on both sides.
//  - DrawTextExW: the surface's selected font, laid out by text_format.h, each piece drawn by
//    glyph_paint.h's GDI rules in the surface's text colour.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "kesto/platform/common/fallback_faces.h"
#include "kesto/platform/common/utf8.h"
#include "kesto/platform/headless/render/rendering_objects.h"
#include "kesto/platform/headless/text/font_faces.h"
#include "kesto/platform/headless/text/gdi_font.h"
#include "kesto/platform/headless/text/glyph_paint.h"
#include "kesto/platform/headless/text/string_layout.h"
#include "kesto/platform/headless/text/text_format.h"
#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

namespace {

std::string FaceFamily(const KCHAR* face) {
  std::u16string name;
  for (int n = 0; n < 32 && face[n]; ++n) name += static_cast<char16_t>(face[n]);
  return SubstitutedFamily(Utf16ToUtf8(name));
}

// The GDI font of a GDI+ string in its face, or its replacement, under a world transform that
// makes the unit vectors relWidth and relHeight long and turns by `angle` (radians).
std::shared_ptr<GdiFont> StringFont(const StringDraw& s, float relWidth, float relHeight,
                                    double angle) {
  FontRequest request;
  request.family = StringFamily(FaceFamily(s.face), HasCjkText(s.text, s.length));
  if (request.family.empty()) return nullptr;
  request.height = -GdiplusEmPixels(s.points, relHeight);
  request.weight = (s.style & kStyleBold) ? 700 : 400;
  request.italic = (s.style & kStyleItalic) != 0;
  // GDI+ asks for the width GDI reports, which a synthesised bold makes one pixel wider than
  // the face's own: that font is stretched.
  request.widthOfAverage = relWidth / relHeight;
  request.escapement = RoundHalfUp(static_cast<float>(angle / 3.14159265358979323846 * 1800.0));
  return GdiFont::realise(request);
}

const char16_t* Units(const KCHAR* text) { return reinterpret_cast<const char16_t*>(text); }

class HeadlessText final : public TextRendering {
 public:
  bool drawString(Canvas canvas, const StringDraw& s) override {
    if (!canvas || !s.text || !s.face || s.length <= 0 || !(s.points > 0)) return false;
    // The world transform's scale and turn, as GDI+ takes them from the unit vectors.
    const cairo_matrix_t& w = canvas->world;
    const float relWidth = static_cast<float>(std::sqrt(w.xx * w.xx + w.yx * w.yx));
    const float relHeight = static_cast<float>(std::sqrt(w.xy * w.xy + w.yy * w.yy));
    if (!(relWidth > 0) || !(relHeight > 0))
      return !StringFamily(FaceFamily(s.face), HasCjkText(s.text, s.length)).empty();
    const std::shared_ptr<GdiFont> font =
        StringFont(s, relWidth, relHeight, -std::atan2(w.yx, w.xx));
    if (!font) return false;

    const StringBox box = BoxOf(s, relWidth, relHeight);
    cairo_surface_t* image = cairo_get_target(canvas->cr);
    const cairo_region_t* clip = canvas->surface ? canvas->surface->clip : nullptr;
    for (const StringLine& line :
         LayoutString(Units(s.text), s.length, box, *font)) {
      double x = line.x, y = line.y;
      cairo_matrix_transform_point(&w, &x, &y);
      PaintGdiPlusRun(image, clip, *font, RoundHalfUp(static_cast<float>(x)),
                                RoundHalfUp(static_cast<float>(y)), line.text.data(),
                                static_cast<int>(line.text.size()), s.color);
    }
    return true;
  }

  int drawText(Surface surface, const KCHAR* text, int length, KRECT& rect,
               unsigned format) override {
    if (!surface || !text || !surface->font) return 0;
    const GdiFont* font = RealisedFont(surface->font);
    if (!font) return 0;
    const FormattedText formatted =
        FormatText(Units(text), length, rect, format, *font);
    if (format & kDtCalcRect) {
      rect = formatted.calcRect;
      return formatted.height;
    }
    for (const FormattedLine& line : formatted.lines) {
      const int baseline = line.top + font->metrics().ascent;
      for (const TextPiece& piece : line.pieces)
        PaintGdiRun(surface->image, surface->clip, formatted.clip ? &rect : nullptr,
                              *font, piece.x, baseline, piece.text.data(),
                              static_cast<int>(piece.text.size()), surface->textColor);
      if (line.underlineRight > line.underlineLeft)
        underline(*surface, line.underlineLeft, line.underlineRight, line.underlineY);
    }
    return formatted.height;
  }

  int measureString(const StringDraw& s) override {
    if (!s.text || !s.face || s.length <= 0 || !(s.points > 0)) return 0;
    const std::shared_ptr<GdiFont> font = StringFont(s, 1, 1, 0);
    if (!font) return 0;
    int widest = 0;
    for (const StringLine& line : LayoutString(Units(s.text), s.length, BoxOf(s), *font))
      widest = std::max(widest, font->width(line.text.data(), static_cast<int>(line.text.size())));
    const float padding = static_cast<float>(s.points / 6.0) * static_cast<float>(96.0 / 72.0);
    return static_cast<int>(std::ceil(static_cast<float>(widest) + padding * 2));
  }

 private:
  // The prefix underline: a one-pixel line of the text colour, inside the clip region.
  static void underline(SurfaceObject& surface, int left, int right, int y) {
    cairo_t* cr = cairo_create(surface.image);
    if (surface.clip) {
      const int count = cairo_region_num_rectangles(surface.clip);
      for (int i = 0; i < count; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(surface.clip, i, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
      }
      cairo_clip(cr);
    }
    const std::uint32_t c = surface.textColor;
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
    cairo_rectangle(cr, left, y, right - left, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
  }
};

}  // namespace

const GdiFont* RealisedFont(FontObject* font) {
  if (!font) return nullptr;
  if (!font->realised) {
    FontRequest request;
    request.family = FaceFamily(font->logical.face);
    request.height = font->logical.height;
    request.weight = font->logical.weight;
    request.italic = font->logical.italic;
    request.underline = font->logical.underline;
    request.strikeOut = font->logical.strikeOut;
    font->realised = GdiFont::realise(request);
  }
  return font->realised.get();
}

}  // namespace kesto::platform::headless

namespace kesto::platform {

TextRendering& textRendering() {
  static headless::HeadlessText instance;
  return instance;
}

}  // namespace kesto::platform
