// A GDI font realised as Wine's GDI realises it, with the same FreeType Wine draws through:
// the size in pixels a LOGFONT height makes, the text metrics, each character's advance and
// its anti-aliased glyph, level for level as GetGlyphOutlineW gives them.
//  - Em: a negative height is the em in pixels; a positive one the cell height (the face's
//    Windows ascent plus descent), turned into the nearest whole em; 0 is a cell of 16.
//  - Metrics: tmAscent and tmDescent are the Windows ascent and descent scaled and rounded,
//    tmAveCharWidth the OS/2 average width so (one more for a synthesised bold).
//  - Glyphs: hinted outlines (FreeType's own hinting, never the bitmap strikes), clipped to the
//    cell's ascent and descent, their coverage cut to 17 levels (GDI) or 65 (GDI+). A bold
//    asked of a face without one is its outline made thicker by a 24th of the em; an italic, the
//    outline slanted by a quarter. A width other than the face's own stretches the glyphs.
//  - Advances: the hinted advance rounded up; in a face of half-width cells (a Chinese
//    fixed-pitch face such as the Song face) a full-width glyph advances by two of them; a
//    synthesised bold advances one pixel more.
// Realised fonts are kept for the next call that asks for the same one, as Wine keeps them:
// opening the font file and setting up FreeType's hinter for it costs far more than drawing a
// caption (bench/text). The fonts are what a new one would be, so the pixels are the same.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kesto/platform/headless/text/text_measure.h"

namespace kesto::platform::headless {

// The LOGFONT fields the toolkit sets.
struct FontRequest {
  std::string family;  // UTF-8, after the Song face's substitution
  int height = 0;      // lfHeight
  int width = 0;       // lfWidth; 0: the face's own
  // When above 0, lfWidth is the average width GDI reports for the font at the face's own
  // width (tmAveCharWidth), times this, rounded: the font GDI+ makes for a string.
  float widthOfAverage = 0;
  int weight = 400;
  bool italic = false, underline = false, strikeOut = false;
  int escapement = 0;  // tenths of a degree, counter-clockwise
};

// One glyph: `levels` coverage values (0 .. 16 or 0 .. 64), row after row, of a box whose top
// left pixel is (left, top) from the pen's origin on the baseline (y down); and the pen's move.
struct GlyphImage {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> levels;
  int advanceX = 0, advanceY = 0;
};

struct FaceTables;  // what a font is realised from (gdi_font.cpp)

class GdiFont final : public TextMeasure {
 public:
  // The font for the request, the one kept from an earlier call when there is one (the last 16
  // kept); nullptr when no font file can be opened.
  static std::shared_ptr<GdiFont> realise(const FontRequest& request);
  // A new font, kept nowhere.
  static std::unique_ptr<GdiFont> build(const FontRequest& request);
  // Forgets the fonts kept (for tests: a cold start).
  static void forgetKept();
  ~GdiFont() override;
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  TextMetrics metrics() const override { return metrics_; }
  int advance(char16_t unit) const override;

  // maxLevel is 16 for GDI's text, 64 for GDI+'s. A font keeps the glyphs it has made.
  const GlyphImage& glyph(char16_t unit, int maxLevel) const;

  int ppem() const { return ppem_; }
  bool underline() const { return request_.underline; }
  bool strikeOut() const { return request_.strikeOut; }
  // Where GDI draws the underline and the strike-out: rows below the baseline (negative: above)
  // and their thickness, from the face's post and OS/2 tables.
  int underlinePosition() const { return underlinePosition_; }
  int underlineSize() const { return underlineSize_; }
  int strikeoutPosition() const { return strikeoutPosition_; }
  int strikeoutSize() const { return strikeoutSize_; }

 private:
  struct Face;
  explicit GdiFont(const FontRequest& request);
  // The text metrics, underline and strike-out of the face at its pixel size; returns the
  // average width.
  int scaleMetrics(const FaceTables& tables);
  unsigned glyphIndex(char16_t unit) const;
  GlyphImage makeGlyph(char16_t unit, int maxLevel) const;

  FontRequest request_;
  std::unique_ptr<Face> face_;
  TextMetrics metrics_;
  int ppem_ = 0;
  int underlinePosition_ = 0, underlineSize_ = 1, strikeoutPosition_ = 0, strikeoutSize_ = 1;
};

}  // namespace kesto::platform::headless
