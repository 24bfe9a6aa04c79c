// GDI fonts realised with FreeType (gdi_font.h), step for step as Wine's font engine does it:
// the em from the height, the text metrics from the face's tables, and glyph outlines loaded
// with FreeType's hinting, made bold, slanted, stretched or turned through one matrix, clipped
// to the cell and turned into coverage levels.
#include "kesto/platform/headless/text/gdi_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_GLYPH_H
#include FT_TRIGONOMETRY_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kesto/platform/headless/text/font_faces.h"

namespace kesto::platform::headless {

namespace {

// The one FreeType library of the process, released at exit.
class Library {
 public:
  Library() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~Library() {
    if (library_) FT_Done_FreeType(library_);
  }
  FT_Library get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

FT_Library FreeTypeLibrary() {
  static Library instance;
  return instance.get();
}

constexpr FT_Int32 kLoadFlags =
    FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH;

FT_Fixed FixedFromDouble(double v) { return static_cast<FT_Fixed>(v * 65536.0); }

}  // namespace

struct GdiFont::Face {
  FT_Face face = nullptr;
  bool fakeBold = false;
  bool transform = false;
  FT_Matrix unrotated{0x10000, 0, 0, 0x10000};  // the width and the slant: how text is measured
  FT_Matrix matrix{0x10000, 0, 0, 0x10000};     // and the turn: how glyphs are drawn
  bool fixedPitch = false;                      // a face of half-width cells
  FT_Long averageUnits = 0;                     // OS/2 average width in font units
  FT_Fixed emScale = 0;                         // font units to pixels (16.16)
  mutable std::unordered_map<char16_t, int> advances;
  mutable std::unordered_map<std::uint32_t, GlyphImage> glyphs;  // by unit and levels

  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

GdiFont::GdiFont(const FontRequest& request) : request_(request), face_(std::make_unique<Face>()) {}

GdiFont::~GdiFont() = default;

// The tables of a face a font is realised from, and its cell in font units: the Windows ascent
// and descent, or the horizontal header's.
struct FaceTables {
  const TT_OS2* os2 = nullptr;
  const TT_HoriHeader* hhea = nullptr;
  const TT_Postscript* post = nullptr;
  long upem = 2048;
  long ascentUnits = 0, descentUnits = 0;
  long cellUnits() const { return std::max(1L, ascentUnits + descentUnits); }
  bool hasOs2() const { return os2 && os2->version != 0xFFFF; }
};

namespace {

FaceTables TablesOf(FT_Face face) {
  FaceTables t;
  t.os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  t.hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  t.post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face, FT_SFNT_POST));
  t.upem = face->units_per_EM ? face->units_per_EM : 2048;
  t.ascentUnits = t.hhea ? t.hhea->Ascender : t.upem;
  t.descentUnits = t.hhea ? -t.hhea->Descender : 0;
  if (t.hasOs2()) {
    const long winDescent = std::abs(static_cast<short>(t.os2->usWinDescent));
    if (t.os2->usWinAscent + winDescent != 0) {
      t.ascentUnits = t.os2->usWinAscent;
      t.descentUnits = winDescent;
    }
  }
  return t;
}

// The em in pixels a LOGFONT height makes: a negative height is the em, a positive one the cell
// (no cell above the height), 0 a cell of 16.
long EmPixels(const FaceTables& t, int requestHeight) {
  long ppem = 0;
  const long height = requestHeight == 0 ? 16 : requestHeight;
  if (height > 0) {
    ppem = FT_MulDiv(t.upem, height, t.cellUnits());
    if (ppem > 1 && FT_MulDiv(t.cellUnits(), ppem, t.upem) > height) --ppem;
    if (ppem > 0xFFFF) ppem = 1;
  } else {
    ppem = height >= -0xFFFF ? -height : 1;
  }
  return ppem < 1 ? 1 : ppem;
}

// The one matrix of a width of the caller's (widthRatio), a synthesised italic and a turn, and
// the same without the turn: how glyphs are drawn and how text is measured.
struct GlyphMatrix {
  FT_Matrix unrotated{0x10000, 0, 0, 0x10000};
  FT_Matrix matrix{0x10000, 0, 0, 0x10000};
  bool transform = false;
};

GlyphMatrix MatrixFor(double widthRatio, bool fakeItalic, int escapement) {
  GlyphMatrix g;
  if (widthRatio != 1.0) {
    FT_Matrix scale{FixedFromDouble(widthRatio), 0, 0, 0x10000};
    FT_Matrix_Multiply(&scale, &g.matrix);
    g.transform = true;
  }
  if (fakeItalic) {
    FT_Matrix slant{0x10000, 0x10000 >> 2, 0, 0x10000};
    FT_Matrix_Multiply(&slant, &g.matrix);
    g.transform = true;
  }
  g.unrotated = g.matrix;
  if (escapement % 3600 != 0) {
    FT_Vector unit;
    FT_Vector_Unit(&unit, FT_MulDiv(1L << 16, escapement, 10));
    FT_Matrix turn{unit.x, -unit.y, unit.y, unit.x};
    FT_Matrix_Multiply(&turn, &g.matrix);
    g.transform = true;
  }
  return g;
}

}  // namespace

std::unique_ptr<GdiFont> GdiFont::build(const FontRequest& request) {
  if (!FreeTypeLibrary()) return nullptr;
  const FaceFile file = MatchFace(request.family, request.weight, request.italic);
  if (file.path.empty()) return nullptr;
  std::unique_ptr<GdiFont> font(new GdiFont(request));
  Face& f = *font->face_;
  if (FT_New_Face(FreeTypeLibrary(), file.path.c_str(), file.index, &f.face) != 0) {
    f.face = nullptr;
    return nullptr;
  }
  FT_Face face = f.face;
  if (!FT_IS_SCALABLE(face)) return nullptr;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  const FaceTables tables = TablesOf(face);
  const long ppem = EmPixels(tables, request.height);
  font->ppem_ = static_cast<int>(ppem);
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem)) != 0) return nullptr;
  const int average = font->scaleMetrics(tables);

  // Bold and italic the face lacks are made (fontconfig's answer says what was asked for).
  f.fakeBold = request.weight > 550 && !(face->style_flags & FT_STYLE_FLAG_BOLD);
  if (request.widthOfAverage > 0)
    font->request_.width = static_cast<int>(std::floor(
        static_cast<float>(average + (f.fakeBold ? 1 : 0)) * request.widthOfAverage + 0.5f));
  const int width = font->request_.width;
  const bool fakeItalic = request.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
  const bool monospaced = tables.hasOs2() && tables.os2->panose[3] == 9 &&
                          tables.os2->panose[0] != 3 && tables.os2->panose[0] != 4;
  f.fixedPitch = FT_IS_FIXED_WIDTH(face) || monospaced;
  f.averageUnits = tables.os2 ? tables.os2->xAvgCharWidth : 0;
  f.emScale = FT_MulDiv(ppem, 1L << 16, tables.upem);

  const TextMetrics& m = font->metrics_;
  double widthRatio = 1.0;
  if (width > 0 && (width + m.height() - 1) / std::max(1, m.height()) <= 100)
    widthRatio = static_cast<double>(width) / average;
  const GlyphMatrix glyphs = MatrixFor(widthRatio, fakeItalic, request.escapement);
  f.unrotated = glyphs.unrotated;
  f.matrix = glyphs.matrix;
  f.transform = glyphs.transform;
  font->metrics_.averageWidth =
      static_cast<int>(average * widthRatio + 0.5) + (f.fakeBold ? 1 : 0);
  return font;
}

int GdiFont::scaleMetrics(const FaceTables& t) {
  const FT_Size_Metrics& size = face_->face->size->metrics;
  auto scaleY = [&](long units) {
    return static_cast<int>((FT_MulFix(units, size.y_scale) + 32) >> 6);
  };
  auto scaleX = [&](long units) {
    return static_cast<int>((FT_MulFix(units, size.x_scale) + 32) >> 6);
  };
  metrics_.ascent = scaleY(t.ascentUnits);
  metrics_.descent = scaleY(t.descentUnits);
  if (t.hhea) {
    const long gap = t.hhea->Line_Gap - ((t.ascentUnits + t.descentUnits) -
                                         (t.hhea->Ascender - t.hhea->Descender));
    metrics_.externalLeading = std::max(0, scaleY(gap));
  }
  int average = t.os2 ? scaleX(t.os2->xAvgCharWidth) : 0;
  if (average <= 0) average = 1;
  if (t.post) {
    underlinePosition_ = scaleY(t.post->underlinePosition);
    underlineSize_ = std::max(1, std::abs(scaleY(t.post->underlineThickness)));
  }
  if (t.hasOs2()) {
    strikeoutPosition_ = scaleY(t.os2->yStrikeoutPosition);
    strikeoutSize_ = std::max(1, std::abs(scaleY(t.os2->yStrikeoutSize)));
  }
  return average;
}

namespace {

bool SameRequest(const FontRequest& a, const FontRequest& b) {
  return a.family == b.family && a.height == b.height && a.width == b.width &&
         a.widthOfAverage == b.widthOfAverage && a.weight == b.weight && a.italic == b.italic &&
         a.underline == b.underline && a.strikeOut == b.strikeOut && a.escapement == b.escapement;
}

constexpr std::size_t kKeptFonts = 16;

// The fonts kept, the most recently asked for first. Made after the FreeType library, so it goes
// before it at exit.
std::vector<std::pair<FontRequest, std::shared_ptr<GdiFont>>>& KeptFonts() {
  FreeTypeLibrary();
  static std::vector<std::pair<FontRequest, std::shared_ptr<GdiFont>>> kept;
  return kept;
}

}  // namespace

std::shared_ptr<GdiFont> GdiFont::realise(const FontRequest& request) {
  auto& kept = KeptFonts();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!SameRequest(kept[i].first, request)) continue;
    std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(i),
                kept.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    return kept.front().second;
  }
  std::shared_ptr<GdiFont> font = build(request);
  if (!font) return nullptr;
  if (kept.size() == kKeptFonts) kept.pop_back();
  kept.insert(kept.begin(), {request, font});
  return font;
}

void GdiFont::forgetKept() { KeptFonts().clear(); }

unsigned GdiFont::glyphIndex(char16_t unit) const {
  // A character the face lacks is drawn as its default glyph, the first.
  return FT_Get_Char_Index(face_->face, unit);
}

namespace {

// The pen's move for one glyph (its unemboldened hinted advance), as GDI rounds it.
FT_Vector AdvanceOf(const FT_Glyph_Metrics& metrics, bool fixedPitch, FT_Long averageUnits,
                    FT_Fixed emScale, const FT_Matrix* transform, bool fakeBold) {
  const FT_Pos base = metrics.horiAdvance;
  FT_Vector adv{base, 0};
  bool fullWidth = false;
  if (fixedPitch && averageUnits > 0) {
    const FT_Long half = FT_MulFix(averageUnits, emScale);
    fullWidth = half > 0 && (base + 63) >> 6 == FT_MulFix(averageUnits * 2, emScale);
    if (fullWidth && !transform) adv.x = (half * 2) << 6;
  }
  if (transform) {
    FT_Vector_Transform(&adv, transform);
    if (fullWidth && adv.y == 0) {
      FT_Vector cell{averageUnits, 0};
      FT_Vector_Transform(&cell, transform);
      adv.x = (FT_MulFix(cell.x, emScale) * 2) << 6;
    }
  }
  if (fakeBold) {
    // One pixel more along the baseline: a stretch leaves it a pixel, a turn turns it.
    FT_Vector extra{1 << 6, 0};
    if (transform && transform->yx != 0) FT_Vector_Transform(&extra, transform);
    adv.x += extra.x;
    adv.y += extra.y;
  }
  adv.x = (adv.x + 63) & -64;
  adv.y = -((adv.y + 63) & -64);
  return adv;
}

}  // namespace

int GdiFont::advance(char16_t unit) const {
  Face& f = *face_;
  if (const auto known = f.advances.find(unit); known != f.advances.end()) return known->second;
  int width = 0;
  if (FT_Load_Glyph(f.face, glyphIndex(unit), kLoadFlags) == 0) {
    // Text is measured along its own baseline, turned or not.
    const FT_Vector adv = AdvanceOf(f.face->glyph->metrics, f.fixedPitch, f.averageUnits, f.emScale,
                                    f.transform ? &f.unrotated : nullptr, f.fakeBold);
    width = static_cast<int>(adv.x >> 6);
  }
  f.advances.emplace(unit, width);
  return width;
}

const GlyphImage& GdiFont::glyph(char16_t unit, int maxLevel) const {
  const std::uint32_t key = unit | static_cast<std::uint32_t>(maxLevel) << 16;
  auto& glyphs = face_->glyphs;
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  return glyphs.emplace(key, makeGlyph(unit, maxLevel)).first->second;
}

namespace {

// A synthesised bold's glyph: its outline made thicker by a 24th of the em (or, without an
// outline, one pixel wider), with the metrics of the bolder shape.
FT_Glyph_Metrics Emboldened(FT_GlyphSlot slot, bool outline, int ppem) {
  FT_Glyph_Metrics metrics = slot->metrics;
  if (outline && FT_Outline_Embolden(&slot->outline, FT_MulDiv(ppem, 1 << 6, 24)) == 0) {
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    metrics.width = box.xMax - box.xMin;
    metrics.height = box.yMax - box.yMin;
    metrics.horiBearingX = box.xMin;
    metrics.horiBearingY = box.yMax;
  } else if (metrics.width) {
    metrics.width += 1 << 6;
  }
  return metrics;
}

// The whole-pixel box (26.6) of the glyph's metrics, through the matrix when there is one.
FT_BBox PixelBox(const FT_Glyph_Metrics& metrics, const FT_Matrix* matrix) {
  FT_BBox box;
  if (!matrix) {
    box.xMin = metrics.horiBearingX & -64;
    box.xMax = (metrics.horiBearingX + metrics.width + 63) & -64;
    box.yMax = (metrics.horiBearingY + 63) & -64;
    box.yMin = (metrics.horiBearingY - metrics.height) & -64;
    return box;
  }
  for (int corner = 0; corner < 4; ++corner) {
    FT_Vector v{metrics.horiBearingX + (corner & 1) * metrics.width,
                metrics.horiBearingY - (corner >> 1) * metrics.height};
    FT_Vector_Transform(&v, matrix);
    if (corner == 0) {
      box.xMin = box.xMax = v.x;
      box.yMin = box.yMax = v.y;
    } else {
      box.xMin = std::min(box.xMin, v.x);
      box.xMax = std::max(box.xMax, v.x);
      box.yMin = std::min(box.yMin, v.y);
      box.yMax = std::max(box.yMax, v.y);
    }
  }
  box.xMin &= -64;
  box.xMax = (box.xMax + 63) & -64;
  box.yMin &= -64;
  box.yMax = (box.yMax + 63) & -64;
  return box;
}

}  // namespace

GlyphImage GdiFont::makeGlyph(char16_t unit, int maxLevel) const {
  GlyphImage image;
  const Face& f = *face_;
  if (FT_Load_Glyph(f.face, glyphIndex(unit), kLoadFlags) != 0) return image;
  FT_GlyphSlot slot = f.face->glyph;
  const FT_Vector adv = AdvanceOf(slot->metrics, f.fixedPitch, f.averageUnits, f.emScale,
                                  f.transform ? &f.matrix : nullptr, f.fakeBold);
  image.advanceX = static_cast<int>(adv.x >> 6);
  image.advanceY = static_cast<int>(adv.y >> 6);
  const bool outline = slot->format == FT_GLYPH_FORMAT_OUTLINE;
  FT_Glyph_Metrics metrics = f.fakeBold ? Emboldened(slot, outline, ppem_) : slot->metrics;
  // Nothing is drawn above the cell's ascent or below its descent.
  const FT_Pos top =
      std::min<FT_Pos>(metrics.horiBearingY, static_cast<FT_Pos>(metrics_.ascent) << 6);
  const FT_Pos bottom = std::max<FT_Pos>(metrics.horiBearingY - metrics.height,
                                         -(static_cast<FT_Pos>(metrics_.descent) << 6));
  metrics.horiBearingY = top;
  metrics.height = top - bottom;

  const FT_BBox box = PixelBox(metrics, f.transform ? &f.matrix : nullptr);
  const int width = static_cast<int>((box.xMax - box.xMin) >> 6);
  const int height = static_cast<int>((box.yMax - box.yMin) >> 6);
  if (!outline || width <= 0 || height <= 0) return image;  // an empty glyph
  // A glyph larger than any surface the toolkit makes is not rasterised (its pen still moves).
  constexpr int kLargestGlyph = 4096;
  if (width > kLargestGlyph || height > kLargestGlyph) return image;
  image.left = static_cast<int>(box.xMin >> 6);
  image.top = -static_cast<int>(box.yMax >> 6);
  image.width = width;
  image.height = height;
  image.levels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  if (f.transform) FT_Outline_Transform(&slot->outline, &f.matrix);
  FT_Outline_Translate(&slot->outline, -box.xMin, -box.yMin);
  FT_Bitmap bitmap{};
  bitmap.width = static_cast<unsigned>(width);
  bitmap.rows = static_cast<unsigned>(height);
  bitmap.pitch = width;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  bitmap.num_grays = 256;
  bitmap.buffer = image.levels.data();
  FT_Outline_Get_Bitmap(FreeTypeLibrary(), &slot->outline, &bitmap);
  for (std::uint8_t& v : image.levels) v = static_cast<std::uint8_t>((v * (maxLevel + 1)) >> 8);
  return image;
}

}  // namespace kesto::platform::headless
