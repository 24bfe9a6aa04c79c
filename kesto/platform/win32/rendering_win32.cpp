// The win32 rendering backend: GDI for surfaces, regions, clipping and fonts; the GDI+ flat API
// for canvases, brushes, pens, matrices and bitmaps. Every brush, pen and GDI+ region is made and
// deleted inside the one operation that uses it. Regions, fonts, matrices, canvases and bitmaps
// cross the contract as their native handles; only a surface needs a record of its own.
#include <windows.h>

#include <gdiplus.h>

#include <algorithm>
#include <cstring>

#include "kesto/platform/backend.h"
#include "kesto/platform/size_limits.h"
#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform {

// Draws off screen with GDI and GDI+ and copies the result to windows. A surface is a memory DC
// with a 32-bit DIB section selected into it, so GDI calls on the DC, GDI+ canvases made on it and
// surfacePixel all work on the same pixels. Callers clip, choose fonts and paint on the surface,
// then blitToWindow puts it on screen. Canvases, matrices, brushes, pens and bitmaps need startup
// first and should be gone before shutdown, and a canvas should be deleted before the surface it
// draws on.
struct SurfaceObject {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  // The bitmap the DC was created with. It has to be selected back before ours is deleted, as GDI
  // does not delete a bitmap that is still selected into a DC.
  HGDIOBJ originalBitmap = nullptr;
  HGDIOBJ originalFont = nullptr;  // saved on the first selectFont, restored before deletion
  // Points into the DIB section's own memory: it is never freed separately and is dead once the
  // bitmap is deleted.
  const std::uint32_t* bits = nullptr;
  int width = 0, height = 0;
};

}  // namespace kesto::platform

namespace kesto::platform::win32 {

namespace {

namespace gp = Gdiplus::DllExports;

HRGN HrgnOf(Region region) { return reinterpret_cast<HRGN>(region); }
Region ToRegion(HRGN region) { return reinterpret_cast<Region>(region); }
HFONT HfontOf(Font font) { return reinterpret_cast<HFONT>(font); }
Gdiplus::GpMatrix* GpMatrixOf(Matrix matrix) {
  return reinterpret_cast<Gdiplus::GpMatrix*>(matrix);
}
Gdiplus::GpGraphics* GraphicsOf(Canvas canvas) {
  return reinterpret_cast<Gdiplus::GpGraphics*>(canvas);
}
Gdiplus::GpBitmap* GpBitmapOf(Bitmap bitmap) {
  return reinterpret_cast<Gdiplus::GpBitmap*>(bitmap);
}

// The real brush for one call; nullptr when GDI+ refuses it (a gradient over an empty rectangle).
Gdiplus::GpBrush* MakeBrush(const Brush& brush) {
  // The caller owns the result and deletes it with GdipDeleteBrush. If creation fails the pointer
  // stays null, and callers then draw nothing.
  if (brush.kind == Brush::Kind::Solid) {
    Gdiplus::GpSolidFill* fill = nullptr;
    gp::GdipCreateSolidFill(brush.color1, &fill);
    return fill;
  }
  const KRECT& r = brush.rect;
  Gdiplus::GpLineGradient* gradient = nullptr;
  // The size tests matter: two end points know nothing of the width, so a rectangle of zero width
  // would still give a valid brush here. Empty rectangles go on to the rectangle form instead and
  // are refused there.
  if (brush.mode == kGradientVertical && r.right > r.left && r.bottom > r.top) {
    // The same gradient from its two end points, top to bottom: the rectangle form turns the
    // horizontal gradient by 90 degrees, and the rounding of that turn gives the row where the
    // tile starts again the end colour instead of the start colour.
    const Gdiplus::GpPoint top(r.left, r.top), bottom(r.left, r.bottom);
    // The bottom point is the excluded edge. For a rectangle from 10 to 30 the colours run over 20
    // rows, and tiling starts them again at 30, at 50 and so on.
    gp::GdipCreateLineBrushI(&top, &bottom, brush.color1, brush.color2, Gdiplus::WrapModeTile,
                             &gradient);
    return gradient;
  }
  const Gdiplus::GpRect rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  gp::GdipCreateLineBrushFromRectI(&rect, brush.color1, brush.color2,
                                   static_cast<Gdiplus::LinearGradientMode>(brush.mode),
                                   Gdiplus::WrapModeTile, &gradient);
  return gradient;
}

// A solid colour needs no brush of its own; a gradient pen is built from a temporary one. The
// answer is null if either the brush or the pen is refused, and the caller deletes what it gets.
Gdiplus::GpPen* MakePen(const Pen& pen) {
  Gdiplus::GpPen* result = nullptr;
  if (pen.brush.kind == Brush::Kind::Solid) {
    gp::GdipCreatePen1(pen.brush.color1, pen.width, Gdiplus::UnitWorld, &result);
  } else if (Gdiplus::GpBrush* brush = MakeBrush(pen.brush)) {
    gp::GdipCreatePen2(brush, pen.width, Gdiplus::UnitWorld, &result);  // the pen keeps a copy
    gp::GdipDeleteBrush(brush);
  }
  if (result) {
    gp::GdipSetPenStartCap(result, static_cast<Gdiplus::GpLineCap>(pen.startCap));
    gp::GdipSetPenEndCap(result, static_cast<Gdiplus::GpLineCap>(pen.endCap));
  }
  return result;
}

class Win32Rendering final : public Rendering {
 public:
  bool startup() override {
    // A nonzero token means GDI+ is running. Calls aren't counted: after several startups a single
    // shutdown ends it.
    if (token_) return true;
    Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback, background thread, codecs
    return Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
  }
  void shutdown() override {
    if (!token_) return;
    Gdiplus::GdiplusShutdown(token_);
    token_ = 0;
  }

  Surface createSurface(int width, int height) override {
    if (!SurfaceSizeAllowed(width, height)) return nullptr;  // size_limits.h
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return nullptr;
    // Text is then drawn without a filled box behind it, so what was painted earlier shows between
    // the strokes.
    SetBkMode(dc, TRANSPARENT);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);  // 40
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // positive: rows stored bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // With DIB_RGB_COLORS no DC is needed. GDI allocates the pixels and hands back their address,
    // which surfacePixel reads later.
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) {
      DeleteDC(dc);
      return nullptr;
    }
    auto* surface = new SurfaceObject;
    surface->dc = dc;
    surface->bitmap = bitmap;
    // SelectObject answers the object it replaces, kept here for deleteSurface.
    surface->originalBitmap = SelectObject(dc, bitmap);
    surface->bits = static_cast<const std::uint32_t*>(bits);
    surface->width = width;
    surface->height = height;
    return surface;
  }

  void deleteSurface(Surface surface) override {
    if (!surface) return;
    // The order matters: the caller's font is let go and the first bitmap put back, so that ours
    // can be deleted, and the DC goes after that. The font itself is not deleted, as it belongs to
    // the caller.
    if (surface->originalFont) SelectObject(surface->dc, surface->originalFont);
    SelectObject(surface->dc, surface->originalBitmap);
    DeleteObject(surface->bitmap);
    DeleteDC(surface->dc);
    delete surface;
  }

  std::uintptr_t surfaceDC(Surface surface) override {
    return surface ? reinterpret_cast<std::uintptr_t>(surface->dc) : 0;
  }

  void drawIcon(Surface surface, int x, int y, IconHandle icon) override {
    if (surface && icon) DrawIcon(surface->dc, x, y, reinterpret_cast<HICON>(icon));
  }

  // Replaces whatever clip was set, while intersectClipRect can only narrow it. After a clip from
  // x = 0 to 100, intersecting with 50 to 150 leaves 50 to 100. The right and bottom edges are
  // excluded.
  void setClipRect(Surface surface, const KRECT& rect) override {
    HRGN region = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
    SelectClipRgn(surface->dc, region);  // the DC keeps a copy
    DeleteObject(region);
  }
  void intersectClipRect(Surface surface, const KRECT& rect) override {
    HRGN region = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
    ExtSelectClipRgn(surface->dc, region, RGN_AND);
    DeleteObject(region);
  }

  void selectFont(Surface surface, Font font) override {
    // A null font asks for the DC's first font back; if no font was ever selected there is nothing
    // to restore.
    HGDIOBJ object = font ? static_cast<HGDIOBJ>(HfontOf(font)) : surface->originalFont;
    if (!object) return;
    HGDIOBJ previous = SelectObject(surface->dc, object);
    // Saved once only. Selecting A saves the DC's own font; selecting B then answers A, which must
    // not overwrite it, or the restore would select a caller's font that may already be deleted.
    if (!surface->originalFont) surface->originalFont = previous;
  }
  void setTextColor(Surface surface, std::uint32_t colorRef) override {
    // A COLORREF holds red in its lowest byte, unlike the ARGB colours used elsewhere here: pure
    // red is 0x000000FF, not 0xFFFF0000.
    SetTextColor(surface->dc, colorRef);
  }

  void blitToWindow(WindowHandle window, int x, int y, Surface surface) override {
    HWND hwnd = HwndOf(window);
    HDC windowDC = GetDC(hwnd);
    if (!windowDC) return;
    BitBlt(windowDC, x, y, surface->width, surface->height, surface->dc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, windowDC);
  }

  KCOLOR surfacePixel(Surface surface, int x, int y) override {
    if (!surface || x < 0 || y < 0 || x >= surface->width || y >= surface->height) return 0;
    GdiFlush();  // GDI may still hold drawing calls in its batch
    // Turns a row counted from the top into one counted from the bottom: with a height of 100, y =
    // 0 reads row 99 and y = 99 reads row 0. Rows of 32-bit pixels have no padding, so each is
    // exactly width entries long.
    const int row = surface->height - 1 - y;
    return surface->bits[static_cast<std::size_t>(row) * surface->width + x];
  }

  Region createRectRegion(int left, int top, int right, int bottom) override {
    return ToRegion(CreateRectRgn(left, top, right, bottom));
  }
  Region createRoundRectRegion(int left, int top, int right, int bottom, int ellipseW,
                               int ellipseH) override {
    return ToRegion(CreateRoundRectRgn(left, top, right, bottom, ellipseW, ellipseH));
  }
  Region createPolygonRegion(const KPOINT* points, int count) override {
    static_assert(sizeof(KPOINT) == sizeof(POINT));
    if (!points || count <= 0) return nullptr;
    // ALTERNATE fills by the even-odd rule, so the middle of a five-pointed star drawn in one
    // stroke lies outside the region.
    return ToRegion(CreatePolygonRgn(reinterpret_cast<const POINT*>(points), count, ALTERNATE));
  }
  void combineRegion(Region destination, Region a, Region b, int mode) override {
    // The destination must already be a region, since GDI replaces its contents rather than making
    // one. It may be one of the sources too, as in fillRegion.
    CombineRgn(HrgnOf(destination), HrgnOf(a), HrgnOf(b), mode);
  }
  bool regionContains(Region region, int x, int y) override {
    return region && PtInRegion(HrgnOf(region), x, y);
  }
  void deleteRegion(Region region) override {
    if (region) DeleteObject(HrgnOf(region));
  }

  Font createFont(const LogicalFont& font) override {
    LOGFONTW lf{};
    lf.lfHeight = font.height;
    lf.lfWeight = font.weight;
    lf.lfItalic = font.italic;
    lf.lfUnderline = font.underline;
    lf.lfStrikeOut = font.strikeOut;
    lf.lfCharSet = static_cast<BYTE>(font.charSet);
    static_assert(sizeof lf.lfFaceName == sizeof font.face);
    std::memcpy(lf.lfFaceName, font.face, sizeof lf.lfFaceName);
    // The whole array is copied, so a name filling all 32 characters would arrive without a
    // terminator; it is cut to 31.
    lf.lfFaceName[LF_FACESIZE - 1] = L'\0';
    return reinterpret_cast<Font>(CreateFontIndirectW(&lf));
  }
  void deleteFont(Font font) override {
    if (font) DeleteObject(HfontOf(font));
  }
  int charWidth(Font font, KCHAR character) override {
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return 0;
    // A null font measures with the DC's default one. The font is selected out again before the
    // temporary DC is deleted.
    HGDIOBJ previous = font ? SelectObject(dc, HfontOf(font)) : nullptr;
    INT width = 0;
    if (!GetCharWidthW(dc, character, character, &width)) width = 0;
    if (previous) SelectObject(dc, previous);
    DeleteDC(dc);
    return width;
  }

  Matrix createMatrix() override {
    Gdiplus::GpMatrix* matrix = nullptr;
    gp::GdipCreateMatrix(&matrix);
    return reinterpret_cast<Matrix>(matrix);
  }
  void deleteMatrix(Matrix matrix) override {
    if (matrix) gp::GdipDeleteMatrix(GpMatrixOf(matrix));
  }
  void setMatrixElements(Matrix matrix, float m11, float m12, float m21, float m22, float dx,
                         float dy) override {
    gp::GdipSetMatrixElements(GpMatrixOf(matrix), m11, m12, m21, m22, dx, dy);
  }
  void translateMatrixPrepend(Matrix matrix, float dx, float dy) override {
    // Prepended steps act on a point before those already in the matrix. From identity,
    // translating by (10, 0) and then rotating by 90 degrees takes (1, 0) first to (0, 1) and then
    // to (10, 1).
    gp::GdipTranslateMatrix(GpMatrixOf(matrix), dx, dy, Gdiplus::MatrixOrderPrepend);
  }
  void rotateMatrixPrepend(Matrix matrix, float degrees) override {
    gp::GdipRotateMatrix(GpMatrixOf(matrix), degrees, Gdiplus::MatrixOrderPrepend);
  }

  Bitmap createBitmap(int width, int height) override {
    if (!SurfaceSizeAllowed(width, height)) return nullptr;
    Gdiplus::GpBitmap* bitmap = nullptr;
    gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
    return reinterpret_cast<Bitmap>(bitmap);
  }
  void deleteBitmap(Bitmap bitmap) override {
    if (bitmap) gp::GdipDisposeImage(GpBitmapOf(bitmap));
  }
  void setBitmapPixel(Bitmap bitmap, int x, int y, KCOLOR color) override {
    gp::GdipBitmapSetPixel(GpBitmapOf(bitmap), x, y, color);
  }
  KCOLOR bitmapPixel(Bitmap bitmap, int x, int y) override {
    Gdiplus::ARGB color = 0;
    // Zero is also the value of a fully transparent black pixel, so callers can't tell a failed
    // read from that.
    if (gp::GdipBitmapGetPixel(GpBitmapOf(bitmap), x, y, &color) != Gdiplus::Ok) return 0;
    return color;
  }

  Canvas canvasOnSurface(Surface surface) override {
    Gdiplus::GpGraphics* g = nullptr;
    if (surface) gp::GdipCreateFromHDC(surface->dc, &g);
    return reinterpret_cast<Canvas>(g);
  }
  Canvas canvasOnBitmap(Bitmap bitmap) override {
    Gdiplus::GpGraphics* g = nullptr;
    if (bitmap) gp::GdipGetImageGraphicsContext(GpBitmapOf(bitmap), &g);
    return reinterpret_cast<Canvas>(g);
  }
  void deleteCanvas(Canvas canvas) override {
    if (canvas) gp::GdipDeleteGraphics(GraphicsOf(canvas));
  }
  void setWorldTransform(Canvas canvas, Matrix matrix) override {
    gp::GdipSetWorldTransform(GraphicsOf(canvas), GpMatrixOf(matrix));
  }

  void fillRectangle(Canvas canvas, const Brush& brush, int x, int y, int width,
                     int height) override {
    if (Gdiplus::GpBrush* b = MakeBrush(brush)) {
      gp::GdipFillRectangleI(GraphicsOf(canvas), b, x, y, width, height);
      gp::GdipDeleteBrush(b);
    }
  }

  // Only the part of the region that can show goes to GDI+: the canvas's visible clip bounds in
  // world coordinates, with two pixels to spare. GDI+ takes a region of many rectangles in a time
  // that grows with the square of their number (a large round rectangle took minutes), and what
  // lies outside those bounds is never painted.
  void fillRegion(Canvas canvas, const Brush& brush, Region region) override {
    if (!region) return;
    HRGN shown = nullptr;
    Gdiplus::GpRect visible{};
    if (gp::GdipGetVisibleClipBoundsI(GraphicsOf(canvas), &visible) == Gdiplus::Ok) {
      // The sums are made in 64 bits and held to plus or minus 2^27, so no edge can overflow an
      // int. A visible span starting at 0 with width 100 becomes -2 to 102.
      auto edge = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, -(1LL << 27), 1LL << 27));
      };
      shown = CreateRectRgn(edge(visible.X - 2LL), edge(visible.Y - 2LL),
                            edge(visible.X + 2LL + visible.Width),
                            edge(visible.Y + 2LL + visible.Height));
      // The result goes into our own rectangle, which leaves the caller's region as it was.
      if (shown) CombineRgn(shown, HrgnOf(region), shown, RGN_AND);
    }
    Gdiplus::GpRegion* gpRegion = nullptr;
    // If the bounds could not be had, the whole region is used: slower perhaps, but the same
    // picture. GDI+ makes its own region from the handle, so ours can be deleted at once, whatever
    // the status.
    const Gdiplus::GpStatus made =
        gp::GdipCreateRegionHrgn(shown ? shown : HrgnOf(region), &gpRegion);
    if (shown) DeleteObject(shown);
    if (made != Gdiplus::Ok) return;
    if (Gdiplus::GpBrush* b = MakeBrush(brush)) {
      gp::GdipFillRegion(GraphicsOf(canvas), b, gpRegion);
      gp::GdipDeleteBrush(b);
    }
    gp::GdipDeleteRegion(gpRegion);  // the GDI region stays the caller's
  }

  void drawLine(Canvas canvas, const Pen& pen, int x1, int y1, int x2, int y2) override {
    if (Gdiplus::GpPen* p = MakePen(pen)) {
      gp::GdipDrawLineI(GraphicsOf(canvas), p, x1, y1, x2, y2);
      gp::GdipDeletePen(p);
    }
  }

  void drawBitmap(Canvas canvas, Bitmap bitmap, int x, int y, int width, int height) override {
    if (!bitmap) return;
    gp::GdipDrawImageRectI(GraphicsOf(canvas), GpBitmapOf(bitmap), x, y, width, height);
  }

 private:
  ULONG_PTR token_ = 0;
};

}  // namespace

}  // namespace kesto::platform::win32

namespace kesto::platform {

// One object for the whole program, made on first use. Its destruction doesn't stop GDI+, so
// shutdown has to be called explicitly.
Rendering& DefaultRendering() {
  static win32::Win32Rendering instance;
  return instance;
}

}  // namespace kesto::platform
