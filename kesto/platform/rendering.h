// The rendering contract: everything the toolkit's drawing asks of the graphics libraries. The
// win32 backend maps each operation onto the GDI or GDI+ calls named beside it; the headless
// backend draws the same shapes, colours, alpha blending, clipping and coordinates with cairo
// into ARGB pixels.
//
// Objects are opaque pointers owned by the caller until deleted with their delete operation.
// Nothing is cached between calls: a brush or pen is made and deleted inside the one operation
// that uses it.
#pragma once

#include <cstdint>

#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

struct SurfaceObject;  // memory DC with a 32-bit bottom-up DIB section selected into it
struct RegionObject;   // GDI region: a set of whole pixels
struct FontObject;     // GDI logical font
struct MatrixObject;   // GDI+ matrix
struct CanvasObject;   // GDI+ Graphics, on a surface's DC or on a bitmap
struct BitmapObject;   // GDI+ 32bpp ARGB bitmap

using Surface = SurfaceObject*;
using Region = RegionObject*;
using Font = FontObject*;
using Matrix = MatrixObject*;
using Canvas = CanvasObject*;
using Bitmap = BitmapObject*;

// GDI+ LinearGradientMode.
inline constexpr int kGradientHorizontal = 0, kGradientVertical = 1,
                     kGradientForwardDiagonal = 2, kGradientBackwardDiagonal = 3;

// GDI+ LineCap values the toolkit uses.
inline constexpr int kCapFlat = 0, kCapTriangle = 3;

// CombineRgn modes.
inline constexpr int kRegionAnd = 1, kRegionOr = 2, kRegionXor = 3, kRegionDiff = 4;

// A brush, described by value; the backend makes the real brush for one call.
struct Brush {
  enum class Kind { Solid, LinearGradient } kind = Kind::Solid;
  KCOLOR color1 = 0;  // the solid colour, or the gradient's start colour
  KCOLOR color2 = 0;  // the gradient's end colour
  KRECT rect{};       // the gradient's rectangle (left, top, right, bottom); it tiles outside
  int mode = kGradientHorizontal;

  static Brush solid(KCOLOR c) { return Brush{Kind::Solid, c, 0, {}, 0}; }
  static Brush linear(const KRECT& r, KCOLOR c1, KCOLOR c2, int mode) {
    return Brush{Kind::LinearGradient, c1, c2, r, mode};
  }
};

// A pen: GdipCreatePen1 for a solid brush, GdipCreatePen2 for a gradient; width in world units.
struct Pen {
  Brush brush;
  float width = 1.0f;
  int startCap = kCapFlat;
  int endCap = kCapFlat;
};

// The fields of a Win32 LOGFONTW the toolkit sets.
struct LogicalFont {
  int height = 15;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charSet = 134;  // GB2312_CHARSET
  KCHAR face[32] = {};
};

class Rendering {
 public:
  virtual ~Rendering() = default;

  // ---- Library start-up (GdiplusStartup / GdiplusShutdown) ----
  virtual bool startup() = 0;
  virtual void shutdown() = 0;

  // ---- Surfaces ----
  // CreateCompatibleDC(NULL), SetBkMode(TRANSPARENT), a width x height 32-bit DIB section
  // selected into it. Pixels are not cleared. nullptr when width or height is not positive.
  virtual Surface createSurface(int width, int height) = 0;
  virtual void deleteSurface(Surface surface) = 0;
  // The native device context (HDC) for callers that draw with GDI themselves.
  virtual std::uintptr_t surfaceDC(Surface surface) = 0;
  // SelectClipRgn with the rectangle: replaces the clip.
  virtual void setClipRect(Surface surface, const KRECT& rect) = 0;
  // ExtSelectClipRgn(RGN_AND) with the rectangle.
  virtual void intersectClipRect(Surface surface, const KRECT& rect) = 0;
  virtual void selectFont(Surface surface, Font font) = 0;
  virtual void setTextColor(Surface surface, std::uint32_t colorRef) = 0;  // 0x00BBGGRR
  // GetDC, BitBlt(SRCCOPY) of the whole surface to (x, y) of the window's client area, ReleaseDC.
  virtual void blitToWindow(WindowHandle window, int x, int y, Surface surface) = 0;
  // One pixel as 0xAARRGGBB (the alpha byte is whatever the DIB holds); for tests and capture.
  virtual KCOLOR surfacePixel(Surface surface, int x, int y) = 0;
  // DrawIcon(surface DC, x, y, icon): the icon at its natural size (32 x 32) with its top-left
  // corner at (x, y), blended by its alpha, inside the DC's clip. Nothing for icon 0.
  virtual void drawIcon(Surface surface, int x, int y, IconHandle icon) = 0;

  // ---- Regions (pixel sets) ----
  virtual Region createRectRegion(int left, int top, int right, int bottom) = 0;
  virtual Region createRoundRectRegion(int left, int top, int right, int bottom, int ellipseW,
                                       int ellipseH) = 0;
  virtual Region createPolygonRegion(const KPOINT* points, int count) = 0;  // ALTERNATE
  // CombineRgn(destination, a, b, mode); destination may be a or b.
  virtual void combineRegion(Region destination, Region a, Region b, int mode) = 0;
  virtual bool regionContains(Region region, int x, int y) = 0;  // PtInRegion
  virtual void deleteRegion(Region region) = 0;

  // ---- Fonts ----
  virtual Font createFont(const LogicalFont& font) = 0;  // CreateFontIndirectW
  virtual void deleteFont(Font font) = 0;
  virtual int charWidth(Font font, KCHAR character) = 0;  // GetCharWidthW in a memory DC

  // ---- Matrices (GDI+) ----
  virtual Matrix createMatrix() = 0;  // identity
  virtual void deleteMatrix(Matrix matrix) = 0;
  virtual void setMatrixElements(Matrix matrix, float m11, float m12, float m21, float m22,
                                 float dx, float dy) = 0;
  virtual void translateMatrixPrepend(Matrix matrix, float dx, float dy) = 0;
  virtual void rotateMatrixPrepend(Matrix matrix, float degrees) = 0;

  // ---- Bitmaps (GDI+, 32bpp ARGB, not premultiplied; start transparent) ----
  virtual Bitmap createBitmap(int width, int height) = 0;
  virtual void deleteBitmap(Bitmap bitmap) = 0;
  virtual void setBitmapPixel(Bitmap bitmap, int x, int y, KCOLOR color) = 0;
  virtual KCOLOR bitmapPixel(Bitmap bitmap, int x, int y) = 0;

  // ---- Canvases (GDI+ Graphics) ----
  // GdipCreateFromHDC on the surface's DC: honours its clip region.
  virtual Canvas canvasOnSurface(Surface surface) = 0;
  // GdipGetImageGraphicsContext: no clip, no transform.
  virtual Canvas canvasOnBitmap(Bitmap bitmap) = 0;
  virtual void deleteCanvas(Canvas canvas) = 0;
  virtual void setWorldTransform(Canvas canvas, Matrix matrix) = 0;

  // ---- Drawing on a canvas ----
  virtual void fillRectangle(Canvas canvas, const Brush& brush, int x, int y, int width,
                             int height) = 0;  // GdipFillRectangleI
  virtual void fillRegion(Canvas canvas, const Brush& brush, Region region) = 0;
  virtual void drawLine(Canvas canvas, const Pen& pen, int x1, int y1, int x2,
                        int y2) = 0;  // GdipDrawLineI
  virtual void drawBitmap(Canvas canvas, Bitmap bitmap, int x, int y, int width,
                          int height) = 0;  // GdipDrawImageRectI
};

// ---- Text -------------------------------------------------------------------------------------

// DrawTextExW's format flags (the public DT_* of kesto.h).
inline constexpr unsigned kDtLeft = DT_LEFT, kDtCenter = DT_CENTER, kDtRight = DT_RIGHT,
                          kDtTop = DT_TOP, kDtVCenter = DT_VCENTER, kDtBottom = DT_BOTTOM,
                          kDtWordBreak = DT_WORDBREAK, kDtSingleLine = DT_SINGLELINE,
                          kDtExpandTabs = DT_EXPANDTABS, kDtTabStop = DT_TABSTOP,
                          kDtNoClip = DT_NOCLIP, kDtExternalLeading = DT_EXTERNALLEADING,
                          kDtCalcRect = DT_CALCRECT, kDtNoPrefix = DT_NOPREFIX,
                          kDtInternal = DT_INTERNAL, kDtEditControl = DT_EDITCONTROL,
                          kDtPathEllipsis = DT_PATH_ELLIPSIS, kDtEndEllipsis = DT_END_ELLIPSIS,
                          kDtModifyString = DT_MODIFYSTRING, kDtRtlReading = DT_RTLREADING,
                          kDtWordEllipsis = DT_WORD_ELLIPSIS,
                          kDtNoFullWidthCharBreak = DT_NOFULLWIDTHCHARBREAK,
                          kDtHidePrefix = DT_HIDEPREFIX, kDtPrefixOnly = DT_PREFIXONLY;

// GDI+ StringAlignment.
inline constexpr int kAlignNear = 0, kAlignCenter = 1, kAlignFar = 2;

// GDI+ FontStyle bits.
inline constexpr int kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4, kStyleStrikeout = 8;

// A GDI+ string: the font family by face name, the size in points (UnitPoint), the style bits
// and a solid colour, in a layout rectangle of floats (a width or height of 0 leaves that side
// unbounded: no wrapping, no clipping), with or without a string format (GdipCreateStringFormat
// (0, 0) and its two alignments).
struct StringDraw {
  const KCHAR* text = nullptr;
  int length = 0;  // characters, all of them present
  const KCHAR* face = nullptr;
  float points = 0;
  int style = 0;
  KCOLOR color = 0;
  float x = 0, y = 0, width = 0, height = 0;
  bool withFormat = false;
  int align = kAlignNear;      // horizontal
  int lineAlign = kAlignNear;  // vertical
};

class TextRendering {
 public:
  virtual ~TextRendering() = default;
  // GdipCreateFontFamilyFromName, GdipCreateFont, a solid brush, the format, GdipDrawString,
  // every object deleted again. A face that cannot be made is replaced as
  // common/fallback_faces.h says. False only when no face at all can be made: nothing is drawn.
  virtual bool drawString(Canvas canvas, const StringDraw& string) = 0;
  // GdipMeasureString of the string's text, face, size and style in a layout rectangle of no
  // width or height: the width of its widest line with GDI+'s padding on both sides, in whole
  // pixels rounded up, so that a layout rectangle that wide sets the text on the lines it has.
  // The face falls back as drawString's does; 0 when nothing can be measured.
  virtual int measureString(const StringDraw& string) = 0;
  // DrawTextExW(surface DC, text, length, rect, format, no DRAWTEXTPARAMS) in the font and text
  // colour selected into the surface, on a transparent background, inside its clip. `length`
  // counts characters that are all present, or is -1 for a NUL-terminated text. Returns the
  // height of the text as DrawTextExW does; with DT_CALCRECT nothing is drawn and `rect` is
  // widened or narrowed to the text.
  virtual int drawText(Surface surface, const KCHAR* text, int length, KRECT& rect,
                       unsigned format) = 0;
};

// The text half of this build's backend.
TextRendering& textRendering();

// The backend of this build; tests may install another, nullptr restores the default.
Rendering& rendering();
void setRendering(Rendering* replacement);

}  // namespace kesto::platform
