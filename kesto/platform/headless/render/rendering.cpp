// The headless rendering backend: the rendering contract drawn with cairo into ARGB pixels.
//
// Shapes follow GDI+'s aliased rules rather than cairo's own: a shape's vertices are moved by the
// world transform, rounded to whole pixels, and the pixels whose integer point lies inside are
// painted (pixel_shapes.h). Rectangles, regions and straight lines under a whole-pixel
// translation are whole-pixel rectangles from the start and skip that walk. The painting itself
// is cairo's: OVER blending of solid colours, tiling linear gradients (brush_pattern.h) and
// bitmaps through the resulting pixel rectangles, on a cairo context whose own matrix stays the
// identity.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "kesto/platform/backend.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/platform/headless/display/system_icons.h"
#include "kesto/platform/headless/render/brush_pattern.h"
#include "kesto/platform/headless/render/image_paint.h"
#include "kesto/platform/headless/render/pixel_colors.h"
#include "kesto/platform/headless/render/pixel_shapes.h"
#include "kesto/platform/headless/render/rendering_objects.h"

namespace kesto::platform {

namespace {

using headless::RealPoint;

int startups = 0;

// ---- Pixels of ARGB32 image surfaces ----

std::uint32_t* pixelAddress(cairo_surface_t* image, int x, int y) {
  unsigned char* data = cairo_image_surface_get_data(image);
  return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) *
                                                     cairo_image_surface_get_stride(image)) +
         x;
}

KCOLOR readPixel(cairo_surface_t* image, int width, int height, int x, int y) {
  if (!image || x < 0 || y < 0 || x >= width || y >= height) return 0;
  cairo_surface_flush(image);
  return headless::straightColor(*pixelAddress(image, x, y));
}

cairo_surface_t* newImage(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  return image;
}

// The pixels of the last surface deleted, kept for the next surface of the same size: a window
// repaints through a new surface of its size each time, and the pixels of a large one would
// otherwise go back to the system and be faulted in again, page by page.
cairo_surface_t* spareImage = nullptr;

void releaseSpareImage() {
  if (spareImage) cairo_surface_destroy(spareImage);
  spareImage = nullptr;
}

// A transparent image, the spare one when it has this size.
cairo_surface_t* surfaceImage(int width, int height) {
  if (spareImage && cairo_image_surface_get_width(spareImage) == width &&
      cairo_image_surface_get_height(spareImage) == height) {
    cairo_surface_t* image = spareImage;
    spareImage = nullptr;
    cairo_surface_flush(image);
    std::memset(cairo_image_surface_get_data(image), 0,
                static_cast<std::size_t>(cairo_image_surface_get_stride(image)) *
                    static_cast<std::size_t>(height));
    cairo_surface_mark_dirty(image);
    return image;
  }
  return newImage(width, height);
}

// Keeps the image as the spare when nothing else holds it, otherwise lets it go.
void dropSurfaceImage(cairo_surface_t* image) {
  if (cairo_surface_get_reference_count(image) == 1) {
    releaseSpareImage();
    spareImage = image;
    return;
  }
  cairo_surface_destroy(image);
}

// ---- Regions ----

// The pixels left..right-1 x top..bottom-1, corners in any order, within GDI's coordinate range.
cairo_rectangle_int_t pixelRect(int left, int top, int right, int bottom) {
  auto limit = [](int v) {
    return static_cast<int>(std::clamp<long long>(v, -headless::kAllRows, headless::kAllRows));
  };
  left = limit(left);
  top = limit(top);
  right = limit(right);
  bottom = limit(bottom);
  return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
          std::abs(bottom - top)};
}

cairo_region_t* rectRegion(int left, int top, int right, int bottom) {
  const cairo_rectangle_int_t r = pixelRect(left, top, right, bottom);
  return cairo_region_create_rectangle(&r);
}

// ---- Shapes on a canvas ----

RealPoint apply(const cairo_matrix_t& m, double x, double y) {
  cairo_matrix_transform_point(&m, &x, &y);
  return {x, y};
}

// A world transform that moves by whole pixels, and not beyond GDI's coordinate range.
bool isIntegerTranslation(const cairo_matrix_t& m) {
  constexpr double kLimit = static_cast<double>(headless::kAllRows);
  return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
         m.y0 == std::floor(m.y0) && std::fabs(m.x0) <= kLimit && std::fabs(m.y0) <= kLimit;
}

cairo_region_t* worldPolygon(const CanvasObject& canvas, const std::vector<RealPoint>& points) {
  std::vector<RealPoint> device;
  device.reserve(points.size());
  for (const RealPoint& p : points) device.push_back(apply(canvas.world, p.x, p.y));
  return headless::realPolygonPixels(device, 0, canvas.height);
}

cairo_region_t* worldRectangle(const CanvasObject& canvas, double x, double y, double w,
                               double h) {
  return worldPolygon(canvas, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

// The whole-pixel boxes one drawing call paints, as a cairo path on the canvas's context, and
// the painting of a source through them. Boxes are cut to the canvas's bounds: its clip, and
// cairo's fixed-point path coordinates stay far from their limits.
class PixelFill {
 public:
  explicit PixelFill(CanvasObject& canvas) : canvas_(canvas) { cairo_new_path(canvas.cr); }

  // The pixels left..right-1 x top..bottom-1.
  void add(long long left, long long top, long long right, long long bottom) {
    const cairo_rectangle_int_t& b = canvas_.bounds;
    left = std::max(left, static_cast<long long>(b.x));
    top = std::max(top, static_cast<long long>(b.y));
    right = std::min(right, static_cast<long long>(b.x) + b.width);
    bottom = std::min(bottom, static_cast<long long>(b.y) + b.height);
    if (left >= right || top >= bottom) return;
    cairo_rectangle(canvas_.cr, static_cast<double>(left), static_cast<double>(top),
                    static_cast<double>(right - left), static_cast<double>(bottom - top));
    if (empty()) {
      extents_ = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                  static_cast<int>(bottom)};
    } else {
      extents_.left = std::min(extents_.left, static_cast<int>(left));
      extents_.top = std::min(extents_.top, static_cast<int>(top));
      extents_.right = std::max(extents_.right, static_cast<int>(right));
      extents_.bottom = std::max(extents_.bottom, static_cast<int>(bottom));
    }
  }

  // The region's pixels moved by (dx, dy).
  void add(const cairo_region_t* pixels, long long dx = 0, long long dy = 0) {
    const int count = cairo_region_num_rectangles(pixels);
    for (int i = 0; i < count; ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(pixels, i, &r);
      add(r.x + dx, r.y + dy, static_cast<long long>(r.x) + r.width + dx,
          static_cast<long long>(r.y) + r.height + dy);
    }
  }

  // Adds the region's pixels, then frees it.
  void take(cairo_region_t* pixels) {
    add(pixels);
    cairo_region_destroy(pixels);
  }

  bool empty() const { return extents_.right <= extents_.left; }

  // Paints the brush through the boxes with OVER blending.
  void paint(const Brush& brush) {
    if (empty()) return;
    paint(headless::brushPattern(brush, canvas_.world,
                                 {extents_.left, extents_.top, extents_.right - extents_.left,
                                  extents_.bottom - extents_.top}));
  }

  // Paints `source` through the boxes, then frees it.
  void paint(cairo_pattern_t* source) {
    if (!source) return;
    if (!empty()) {
      cairo_set_source(canvas_.cr, source);
      cairo_fill(canvas_.cr);
    }
    cairo_pattern_destroy(source);
  }

  // Paints `source` through the boxes with its alpha scaled by `alpha`, then frees it.
  void paint(cairo_pattern_t* source, double alpha) {
    if (!source) return;
    if (!empty()) {
      cairo_save(canvas_.cr);
      cairo_clip(canvas_.cr);
      cairo_set_source(canvas_.cr, source);
      cairo_paint_with_alpha(canvas_.cr, alpha);
      cairo_restore(canvas_.cr);
    }
    cairo_pattern_destroy(source);
  }

 private:
  CanvasObject& canvas_;
  KRECT extents_{0, 0, 0, 0};
};

// Sets the canvas's bounds for `clip` (nullptr: none): a clip of one rectangle, or none at all,
// is applied by the drawing itself; a clip of more rectangles is set on the cairo context too.
// The context must not have a clip yet.
void clipCanvas(CanvasObject& canvas, const cairo_region_t* clip) {
  canvas.bounds = {0, 0, canvas.width, canvas.height};
  if (!clip) return;
  cairo_rectangle_int_t e;
  cairo_region_get_extents(clip, &e);
  const int left = std::max(e.x, 0), top = std::max(e.y, 0);
  const int right = std::min(e.x + e.width, canvas.width);
  const int bottom = std::min(e.y + e.height, canvas.height);
  canvas.bounds = {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
  const int count = cairo_region_num_rectangles(clip);
  if (count <= 1) return;
  cairo_new_path(canvas.cr);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(clip, i, &r);
    cairo_rectangle(canvas.cr, r.x, r.y, r.width, r.height);
  }
  cairo_clip(canvas.cr);
  canvas.cairoClip = true;
}

// The pixels of the world rectangle x, y, width, height (either size may be negative): under
// an integer translation the rectangle's own pixels moved, otherwise its transformed polygon.
// The pixels of the world rectangle x, y, width, height (either size may be negative): under an
// integer translation the rectangle's own pixels moved, otherwise its transformed polygon.
void addRectangle(CanvasObject& canvas, PixelFill& fill, int x, int y, int width, int height) {
  if (!isIntegerTranslation(canvas.world)) {
    fill.take(worldRectangle(canvas, x, y, width, height));
    return;
  }
  auto limit = [](long long v) { return std::clamp(v, -headless::kAllRows, headless::kAllRows); };
  const long long x0 = limit(x + static_cast<long long>(canvas.world.x0));
  const long long y0 = limit(y + static_cast<long long>(canvas.world.y0));
  const long long x1 = limit(x + static_cast<long long>(width) + static_cast<long long>(canvas.world.x0));
  const long long y1 = limit(y + static_cast<long long>(height) + static_cast<long long>(canvas.world.y0));
  fill.add(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

Canvas newCanvas(cairo_surface_t* image, int width, int height, const cairo_region_t* clip) {
  cairo_t* cr = cairo_create(image);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    return nullptr;
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  auto* canvas = new CanvasObject{};
  canvas->cr = cr;
  cairo_matrix_init_identity(&canvas->world);
  canvas->width = width;
  canvas->height = height;
  clipCanvas(*canvas, clip);
  return canvas;
}

void destroyCanvas(CanvasObject* canvas) {
  cairo_destroy(canvas->cr);
  delete canvas;
}

void freeSurface(SurfaceObject* surface) {
  if (surface->clip) cairo_region_destroy(surface->clip);
  dropSurfaceImage(surface->image);
  delete surface;
}

class HeadlessRendering final : public Rendering {
 public:
  bool startup() override {
    ++startups;
    return true;
  }
  void shutdown() override {
    if (startups > 0 && --startups == 0) {
      headless::releaseBrushImages();
      releaseSpareImage();
    }
  }

  // ---- Surfaces ----

  Surface createSurface(int width, int height) override {
    cairo_surface_t* image = surfaceImage(width, height);
    if (!image) return nullptr;
    auto* surface = new SurfaceObject{};
    surface->image = image;
    surface->width = width;
    surface->height = height;
    return surface;
  }

  void deleteSurface(Surface surface) override {
    if (!surface) return;
    if (surface->spare) destroyCanvas(surface->spare);
    surface->spare = nullptr;
    if (surface->canvases > 0) {
      surface->deleted = true;  // freed with its last canvas
      return;
    }
    freeSurface(surface);
  }

  std::uintptr_t surfaceDC(Surface surface) override {
    return reinterpret_cast<std::uintptr_t>(surface);
  }

  // The clip region is made once and then changed in place.
  void setClipRect(Surface surface, const KRECT& rect) override {
    if (!surface) return;
    const cairo_rectangle_int_t r = pixelRect(rect.left, rect.top, rect.right, rect.bottom);
    if (!surface->clip) {
      surface->clip = cairo_region_create_rectangle(&r);
      return;
    }
    const cairo_rectangle_int_t nothing{0, 0, 0, 0};
    cairo_region_intersect_rectangle(surface->clip, &nothing);
    cairo_region_union_rectangle(surface->clip, &r);
  }

  void intersectClipRect(Surface surface, const KRECT& rect) override {
    if (!surface) return;
    // Without a clip the whole surface is visible.
    if (!surface->clip) surface->clip = rectRegion(0, 0, surface->width, surface->height);
    const cairo_rectangle_int_t r = pixelRect(rect.left, rect.top, rect.right, rect.bottom);
    cairo_region_intersect_rectangle(surface->clip, &r);
  }

  void selectFont(Surface surface, Font font) override {
    if (surface) surface->font = font;
  }

  void setTextColor(Surface surface, std::uint32_t colorRef) override {
    if (surface) surface->textColor = colorRef;
  }

  void blitToWindow(WindowHandle window, int x, int y, Surface surface) override {
    if (!surface) return;
    cairo_surface_flush(surface->image);
    headless::copyToFramebuffer(
        window, x, y, surface->width, surface->height, pixelAddress(surface->image, 0, 0),
        cairo_image_surface_get_stride(surface->image) / static_cast<int>(sizeof(std::uint32_t)));
  }

  KCOLOR surfacePixel(Surface surface, int x, int y) override {
    return surface ? readPixel(surface->image, surface->width, surface->height, x, y) : 0;
  }

  // The stand-in icons are drawn as GDI+ draws a bitmap one to one: over what is there, inside
  // the clip. GDI's DrawIcon knows no world transform, and a new canvas has none.
  void drawIcon(Surface surface, int x, int y, IconHandle icon) override {
    const std::uint32_t* pixels = headless::systemIconPixels(icon);
    if (!surface || !pixels) return;
    constexpr int n = headless::kSystemIconSize;
    Bitmap bitmap = createBitmap(n, n);
    if (!bitmap) return;
    cairo_surface_flush(bitmap->image);
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n; ++column)
        *pixelAddress(bitmap->image, column, row) = headless::premultipliedColor(pixels[row * n + column]);
    cairo_surface_mark_dirty(bitmap->image);
    if (Canvas canvas = canvasOnSurface(surface)) {
      drawBitmap(canvas, bitmap, x, y, n, n);
      deleteCanvas(canvas);
    }
    deleteBitmap(bitmap);
  }

  // ---- Regions ----

  Region createRectRegion(int left, int top, int right, int bottom) override {
    return new RegionObject{rectRegion(left, top, right, bottom)};
  }

  Region createRoundRectRegion(int left, int top, int right, int bottom, int ellipseW,
                               int ellipseH) override {
    return new RegionObject{
        headless::roundRectPixels(left, top, right, bottom, ellipseW, ellipseH)};
  }

  Region createPolygonRegion(const KPOINT* points, int count) override {
    if (!points || count <= 0) return nullptr;  // one or two points give an empty region
    std::vector<headless::IntPoint> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) corners.push_back({points[i].x, points[i].y});
    return new RegionObject{headless::polygonPixels(corners)};
  }

  void combineRegion(Region destination, Region a, Region b, int mode) override {
    if (!destination || !a || !b) return;
    cairo_region_t* result = cairo_region_copy(a->pixels);
    switch (mode) {
      case kRegionAnd: cairo_region_intersect(result, b->pixels); break;
      case kRegionOr: cairo_region_union(result, b->pixels); break;
      case kRegionXor: cairo_region_xor(result, b->pixels); break;
      case kRegionDiff: cairo_region_subtract(result, b->pixels); break;
      default: cairo_region_destroy(result); return;
    }
    cairo_region_destroy(destination->pixels);
    destination->pixels = result;
  }

  bool regionContains(Region region, int x, int y) override {
    return region && cairo_region_contains_point(region->pixels, x, y);
  }

  void deleteRegion(Region region) override {
    if (!region) return;
    cairo_region_destroy(region->pixels);
    delete region;
  }

  // ---- Fonts ----

  Font createFont(const LogicalFont& font) override { return new FontObject{font, nullptr}; }

  void deleteFont(Font font) override { delete font; }

  // The character's advance in the font the logical font stands for (gdi_font.h).
  int charWidth(Font font, KCHAR character) override {
    const headless::GdiFont* realised = realisedFont(font);
    return realised ? realised->advance(static_cast<char16_t>(character)) : 0;
  }

  // ---- Matrices ----

  Matrix createMatrix() override {
    auto* matrix = new MatrixObject{};
    cairo_matrix_init_identity(&matrix->value);
    return matrix;
  }
  void deleteMatrix(Matrix matrix) override { delete matrix; }

  void setMatrixElements(Matrix matrix, float m11, float m12, float m21, float m22, float dx,
                         float dy) override {
    if (matrix) cairo_matrix_init(&matrix->value, m11, m12, m21, m22, dx, dy);
  }
  // cairo's translate and rotate act on points before the matrix, as MatrixOrderPrepend does.
  void translateMatrixPrepend(Matrix matrix, float dx, float dy) override {
    if (matrix) cairo_matrix_translate(&matrix->value, dx, dy);
  }
  void rotateMatrixPrepend(Matrix matrix, float degrees) override {
    if (matrix) cairo_matrix_rotate(&matrix->value, degrees * std::numbers::pi / 180.0);
  }

  // ---- Bitmaps ----

  Bitmap createBitmap(int width, int height) override {
    cairo_surface_t* image = newImage(width, height);  // cairo clears it: transparent
    if (!image) return nullptr;
    auto* bitmap = new BitmapObject{};
    bitmap->image = image;
    bitmap->width = width;
    bitmap->height = height;
    return bitmap;
  }

  void deleteBitmap(Bitmap bitmap) override {
    if (!bitmap) return;
    cairo_surface_destroy(bitmap->image);
    delete bitmap;
  }

  void setBitmapPixel(Bitmap bitmap, int x, int y, KCOLOR color) override {
    if (!bitmap || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return;
    cairo_surface_flush(bitmap->image);
    *pixelAddress(bitmap->image, x, y) = headless::premultipliedColor(color);
    cairo_surface_mark_dirty_rectangle(bitmap->image, x, y, 1, 1);
  }

  KCOLOR bitmapPixel(Bitmap bitmap, int x, int y) override {
    return bitmap ? readPixel(bitmap->image, bitmap->width, bitmap->height, x, y) : 0;
  }

  // ---- Canvases ----

  // A surface keeps its last deleted canvas: the next canvas is that one, under the surface's
  // clip of now and with its world transform back to the identity, without a new cairo context.
  Canvas canvasOnSurface(Surface surface) override {
    if (!surface || surface->deleted) return nullptr;
    Canvas canvas = surface->spare;
    surface->spare = nullptr;
    if (canvas && canvas->cairoClip) {
      destroyCanvas(canvas);
      canvas = nullptr;
    }
    if (canvas) {
      cairo_matrix_init_identity(&canvas->world);
      clipCanvas(*canvas, surface->clip);
    } else {
      canvas = newCanvas(surface->image, surface->width, surface->height, surface->clip);
      if (!canvas) return nullptr;
      canvas->surface = surface;
    }
    ++surface->canvases;
    return canvas;
  }

  Canvas canvasOnBitmap(Bitmap bitmap) override {
    return bitmap ? newCanvas(bitmap->image, bitmap->width, bitmap->height, nullptr) : nullptr;
  }

  void deleteCanvas(Canvas canvas) override {
    if (!canvas) return;
    SurfaceObject* surface = canvas->surface;
    if (!surface) {
      destroyCanvas(canvas);
      return;
    }
    --surface->canvases;
    if (!surface->deleted && !surface->spare) {
      // A kept canvas holds no bitmap or gradient image as its source.
      if (cairo_pattern_get_type(cairo_get_source(canvas->cr)) != CAIRO_PATTERN_TYPE_SOLID)
        cairo_set_source_rgba(canvas->cr, 0, 0, 0, 0);
      surface->spare = canvas;
      return;
    }
    destroyCanvas(canvas);
    if (surface->deleted && surface->canvases == 0) freeSurface(surface);
  }

  void setWorldTransform(Canvas canvas, Matrix matrix) override {
    if (!canvas) return;
    if (matrix) {
      canvas->world = matrix->value;
    } else {
      cairo_matrix_init_identity(&canvas->world);
    }
  }

  // ---- Drawing ----

  void fillRectangle(Canvas canvas, const Brush& brush, int x, int y, int width,
                     int height) override {
    if (!canvas || width <= 0 || height <= 0) return;
    PixelFill fill(*canvas);
    addRectangle(*canvas, fill, x, y, width, height);
    fill.paint(brush);
  }

  void fillRegion(Canvas canvas, const Brush& brush, Region region) override {
    if (!canvas || !region) return;
    PixelFill fill(*canvas);
    if (isIntegerTranslation(canvas->world)) {
      fill.add(region->pixels, static_cast<long long>(canvas->world.x0),
               static_cast<long long>(canvas->world.y0));
    } else {
      const int count = cairo_region_num_rectangles(region->pixels);
      for (int i = 0; i < count; ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(region->pixels, i, &r);
        fill.take(worldRectangle(*canvas, r.x, r.y, r.width, r.height));
      }
    }
    fill.paint(brush);
  }

  // A pen no wider than a pixel on the device draws the thin line through both end points;
  // a wider one fills its outline, with triangle caps where asked (other caps are flat).
  // Horizontal and vertical lines moved by whole pixels are rectangles of whole pixels: the thin
  // one from end point to end point, a wide one with flat caps its outline with the edges
  // across the pen rounded as the outline's corners are.
  void drawLine(Canvas canvas, const Pen& pen, int x1, int y1, int x2, int y2) override {
    if (!canvas) return;
    const cairo_matrix_t& m = canvas->world;
    const double deviceWidth = pen.width * std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx));
    const bool thin = deviceWidth < 1.5;
    const bool flat = pen.startCap != kCapTriangle && pen.endCap != kCapTriangle;
    PixelFill fill(*canvas);
    if ((x1 == x2 || y1 == y2) && (thin || flat) && isIntegerTranslation(m)) {
      if (x1 == x2 && y1 == y2) return;  // no line, no outline
      auto limit = [](long long v) {
        return std::clamp(v, -headless::kAllRows, headless::kAllRows);
      };
      const long long dx = static_cast<long long>(m.x0), dy = static_cast<long long>(m.y0);
      long long left = limit(std::min(x1, x2) + dx), right = limit(std::max(x1, x2) + dx);
      long long top = limit(std::min(y1, y2) + dy), bottom = limit(std::max(y1, y2) + dy);
      if (thin) {
        ++right;
        ++bottom;
      } else if (y1 == y2) {
        const double half = pen.width / 2.0, y = y1 + m.y0;
        top = headless::roundHalfUp(y - half);
        bottom = headless::roundHalfUp(y + half);
      } else {
        const double half = pen.width / 2.0, x = x1 + m.x0;
        left = headless::roundHalfUp(x - half);
        right = headless::roundHalfUp(x + half);
      }
      fill.add(left, top, right, bottom);
    } else if (thin) {
      fill.take(headless::thinLinePixels(apply(m, x1, y1), apply(m, x2, y2)));
    } else {
      fill.take(worldPolygon(*canvas, headless::lineOutline({double(x1), double(y1)},
                                                            {double(x2), double(y2)}, pen.width,
                                                            pen.startCap == kCapTriangle,
                                                            pen.endCap == kCapTriangle)));
    }
    fill.paint(pen.brush);
  }

  void drawBitmap(Canvas canvas, Bitmap bitmap, int x, int y, int width, int height) override {
    if (!canvas || !bitmap) return;
    headless::paintImage(canvas, bitmap->image,
                         {double(x), double(y), double(width), double(height), 0, 0,
                          double(bitmap->width), double(bitmap->height), 1.0});
  }
};

}  // namespace

namespace {

// One axis of an image drawn under a whole-pixel translation: the device pixels [low, high) of
// the destination (at `start`, `size` long, either way) whose sample points lie inside the source
// interval, as GDI+ keeps them. Drawn the right way round every destination pixel samples inside;
// mirrored, the first one samples the source's far edge, which is outside.
void SampledPixels(double start, double size, double sourceStart, double sourceSize,
                   long long& low, long long& high) {
  auto limit = [](double v) {
    return static_cast<long long>(std::clamp(v, static_cast<double>(-headless::kAllRows),
                                             static_cast<double>(headless::kAllRows)));
  };
  low = limit(std::min(start, start + size));
  high = limit(std::max(start, start + size));
  const double scale = sourceSize / size;
  const double first = std::min(sourceStart, sourceStart + sourceSize);
  const double last = std::max(sourceStart, sourceStart + sourceSize);
  auto inside = [&](long long pixel) {
    const double at = sourceStart + (static_cast<double>(pixel) - start) * scale;
    return at >= first && at < last;
  };
  // Only the pixels at the ends can sample outside.
  for (int i = 0; i < 2 && low < high && !inside(low); ++i) ++low;
  for (int i = 0; i < 2 && high > low && !inside(high - 1); ++i) --high;
}

}  // namespace

// The source rectangle of `image`, sampled at the integer points GDI+ uses, through the
// destination rectangle: a world point (wx, wy) shows the image at
// (sourceX + (wx - x) * sourceWidth / width, sourceY + (wy - y) * sourceHeight / height). One to
// one it lands pixel for pixel (nearest neighbour); stretched or rotated it is filtered
// bilinearly; beyond the image's edges it is transparent. Only pixels whose sample point lies in
// the source rectangle are painted, but a pixel near its edge mixes in neighbours from outside
// it, as GDI+'s do. Alpha is scaled by `alpha` (at most 1 here; above
// 1 the caller brightens the alpha itself).
void headless::paintImage(Canvas canvas, cairo_surface_t* image, const ImagePlacement& p) {
  if (!canvas || !image || p.width == 0 || p.height == 0 || p.sourceWidth == 0 ||
      p.sourceHeight == 0 || p.alpha <= 0)
    return;
  cairo_matrix_t toWorld = canvas->world;
  if (cairo_matrix_invert(&toWorld) != CAIRO_STATUS_SUCCESS) return;
  cairo_matrix_t deviceToImage, place;
  cairo_matrix_init_translate(&deviceToImage, -0.5, -0.5);
  cairo_matrix_multiply(&deviceToImage, &deviceToImage, &toWorld);
  const double sx = p.sourceWidth / p.width, sy = p.sourceHeight / p.height;
  cairo_matrix_init(&place, sx, 0, 0, sy, p.sourceX + 0.5 - p.x * sx, p.sourceY + 0.5 - p.y * sy);
  cairo_matrix_multiply(&deviceToImage, &deviceToImage, &place);

  cairo_pattern_t* source = cairo_pattern_create_for_surface(image);
  cairo_pattern_set_matrix(source, &deviceToImage);
  cairo_pattern_set_extend(source, CAIRO_EXTEND_NONE);
  const bool oneToOne = deviceToImage.xx == 1 && deviceToImage.yy == 1 &&
                        deviceToImage.xy == 0 && deviceToImage.yx == 0;
  cairo_pattern_set_filter(source, oneToOne ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  PixelFill fill(*canvas);
  if (isIntegerTranslation(canvas->world) && p.x == std::floor(p.x) && p.y == std::floor(p.y) &&
      p.width == std::floor(p.width) && p.height == std::floor(p.height)) {
    long long left, right, top, bottom;
    SampledPixels(p.x + canvas->world.x0, p.width, p.sourceX, p.sourceWidth, left, right);
    SampledPixels(p.y + canvas->world.y0, p.height, p.sourceY, p.sourceHeight, top, bottom);
    fill.add(left, top, right, bottom);
  } else {
    fill.take(worldRectangle(*canvas, p.x, p.y, p.width, p.height));
  }
  if (p.alpha >= 1) {
    fill.paint(source);
    return;
  }
  fill.paint(source, p.alpha);
}

int headless::renderingStartups() { return startups; }

Rendering& defaultRendering() {
  static HeadlessRendering backend;
  return backend;
}

}  // namespace kesto::platform
