// The headless rendering backend (renderer.h): start-up, surfaces, regions, fonts, matrices and
// bitmaps.
#include <cairo.h>

#include <algorithm>
#include <numbers>
#include <vector>

#include "kesto/platform/backend.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/platform/headless/render/brush_pattern.h"
#include "kesto/platform/headless/render/pixel_colors.h"
#include "kesto/platform/headless/render/pixel_fill.h"
#include "kesto/platform/headless/render/pixel_shapes.h"
#include "kesto/platform/headless/render/renderer.h"
#include "kesto/platform/headless/render/rendering_objects.h"
#include "kesto/platform/headless/render/surface_images.h"

namespace kesto::platform::headless {

namespace {
// Backs the rendering contract's handles with heap objects: a handle is the object's own pointer
// and stays valid until its delete call. Surfaces and bitmaps each wrap a cairo image. Polygon,
// round rectangle and combined regions stay descriptions until PixelRows turns the requested rows
// into cairo regions, which is also how a point is tested against them. The startup count is
// shared by the whole renderer, and its return to zero releases the cached images.
int startups = 0;
}  // namespace

int RenderingStartups() { return startups; }

// ---- Start-up ----

bool Renderer::startup() {
  ++startups;
  return true;
}

void Renderer::shutdown() {
  // Testing for zero first keeps a surplus shutdown from driving the count to -1, after which the
  // next matched pair would end at -1 and release nothing. With two startups, the first shutdown
  // goes from 2 to 1 and keeps the caches.
  if (startups > 0 && --startups == 0) {
    ReleaseBrushImages();
    ReleaseSpareImage();
  }
}

// ---- Surfaces ----

Surface Renderer::createSurface(int width, int height) {
  cairo_surface_t* image = SurfaceImage(width, height);
  if (!image) return nullptr;
  return new SurfaceObject{.image = image, .width = width, .height = height};
}

void Renderer::deleteSurface(Surface surface) {
  if (!surface) return;
  // The idle canvas goes first because its cairo context holds a reference to the image, and
  // DropSurfaceImage keeps an image for reuse only at a reference count of one.
  if (surface->spare) destroyCanvas(surface->spare);
  // The surface may live on below while other canvases use it, so it must not keep a pointer to
  // the destroyed one.
  surface->spare = nullptr;
  if (surface->canvases > 0) {
    surface->deleted = true;  // freed with its last canvas
    return;
  }
  freeSurface(surface);
}

std::uintptr_t Renderer::surfaceDC(Surface surface) {
  return reinterpret_cast<std::uintptr_t>(surface);
}

// The clip region is made once and then changed in place.
void Renderer::setClipRect(Surface surface, const KRECT& rect) {
  if (!surface) return;
  const cairo_rectangle_int_t r = PixelRect(rect.left, rect.top, rect.right, rect.bottom);
  if (!surface->clip) {
    surface->clip = cairo_region_create_rectangle(&r);
    return;
  }
  // Intersecting with an empty rectangle empties the old clip, so the union that follows replaces
  // it instead of adding to it.
  const cairo_rectangle_int_t nothing{0, 0, 0, 0};
  cairo_region_intersect_rectangle(surface->clip, &nothing);
  cairo_region_union_rectangle(surface->clip, &r);
}

void Renderer::intersectClipRect(Surface surface, const KRECT& rect) {
  if (!surface) return;
  // Without a clip the whole surface is visible.
  if (!surface->clip) surface->clip = RectRegion(0, 0, surface->width, surface->height);
  const cairo_rectangle_int_t r = PixelRect(rect.left, rect.top, rect.right, rect.bottom);
  cairo_region_intersect_rectangle(surface->clip, &r);
}

void Renderer::selectFont(Surface surface, Font font) {
  if (surface) surface->font = font;
}

void Renderer::setTextColor(Surface surface, std::uint32_t colorRef) {
  if (surface) surface->textColor = colorRef;
}

void Renderer::blitToWindow(WindowHandle window, int x, int y, Surface surface) {
  if (!surface) return;
  // Drawing that cairo still holds back has to reach memory before the pixels are read directly.
  cairo_surface_flush(surface->image);
  // Cairo gives the stride in bytes and the copy gets it in pixels: 400 bytes become 100.
  CopyToFramebuffer(
      window, x, y, surface->width, surface->height, PixelAddress(surface->image, 0, 0),
      cairo_image_surface_get_stride(surface->image) / static_cast<int>(sizeof(std::uint32_t)));
}

KCOLOR Renderer::surfacePixel(Surface surface, int x, int y) {
  return surface ? ReadPixel(surface->image, surface->width, surface->height, x, y) : 0;
}

// ---- Regions ----

namespace {

Region NewRegion(std::shared_ptr<RegionShape> shape) { return new RegionObject{std::move(shape)}; }

}  // namespace

Region Renderer::createRectRegion(int left, int top, int right, int bottom) {
  auto shape = std::make_shared<RegionShape>();
  shape->pixels = RectRegion(left, top, right, bottom);
  return NewRegion(std::move(shape));
}

Region Renderer::createRoundRectRegion(int left, int top, int right, int bottom, int ellipseW,
                                       int ellipseH) {
  auto shape = std::make_shared<RegionShape>();
  shape->kind = RegionShape::Kind::kRoundRect;
  shape->left = left;
  shape->top = top;
  shape->right = right;
  shape->bottom = bottom;
  shape->ellipseW = ellipseW;
  shape->ellipseH = ellipseH;
  return NewRegion(std::move(shape));
}

Region Renderer::createPolygonRegion(const KPOINT* points, int count) {
  if (!points || count <= 0) return nullptr;  // one or two points give an empty region
  auto shape = std::make_shared<RegionShape>();
  shape->kind = RegionShape::Kind::kPolygon;
  shape->polygon.reserve(static_cast<std::size_t>(count));
  // The points are copied, so the caller's array need not outlive this call.
  for (int i = 0; i < count; ++i) shape->polygon.push_back({points[i].x, points[i].y});
  return NewRegion(std::move(shape));
}

void Renderer::combineRegion(Region destination, Region a, Region b, int mode) {
  if (!destination || !a || !b) return;
  // PixelRows treats a mode other than and, or and xor as a difference, so values outside the
  // range must stop here.
  if (mode < kRegionAnd || mode > kRegionDiff) return;
  // The destination changes only at the end, so it may also be an operand: combining r with s into
  // r keeps r's old shape alive as the new shape's a.
  auto shape = std::make_shared<RegionShape>();
  shape->kind = RegionShape::Kind::kCombined;
  shape->mode = mode;
  shape->a = a->shape;
  shape->b = b->shape;
  destination->shape = std::move(shape);
}

bool Renderer::regionContains(Region region, int x, int y) {
  if (!region) return false;
  const RegionShape& shape = *region->shape;
  if (shape.kind == RegionShape::Kind::kPixels)
    return cairo_region_contains_point(shape.pixels, x, y);
  // Widening y before adding one avoids int overflow at the largest y. A row beyond the kAllRows
  // limits clamps to an empty range, so the answer there is false.
  cairo_region_t* row = PixelRows(shape, y, static_cast<long long>(y) + 1);
  const bool inside = cairo_region_contains_point(row, x, y);
  cairo_region_destroy(row);
  return inside;
}

// This drops one reference to the shape; combinations built from it keep theirs and still work.
void Renderer::deleteRegion(Region region) { delete region; }

cairo_region_t* PixelRows(const RegionShape& shape, long long first, long long end) {
  // Clamping to 2^27 either way keeps the int casts below in range, including the band's width of
  // 2^28.
  first = std::clamp(first, -kAllRows, kAllRows);
  end = std::clamp(end, -kAllRows, kAllRows);
  switch (shape.kind) {
    case RegionShape::Kind::kPolygon:
      return PolygonPixels(shape.polygon, first, end);
    case RegionShape::Kind::kRoundRect:
      return RoundRectPixels(shape.left, shape.top, shape.right, shape.bottom, shape.ellipseW,
                             shape.ellipseH, first, end);
    case RegionShape::Kind::kCombined: {
      // Both operands are made for the same rows, then the result is changed in place and passed
      // to the caller. Order matters for a difference, which is a minus b.
      cairo_region_t* result = PixelRows(*shape.a, first, end);
      cairo_region_t* other = PixelRows(*shape.b, first, end);
      switch (shape.mode) {
        case kRegionAnd:
          cairo_region_intersect(result, other);
          break;
        case kRegionOr:
          cairo_region_union(result, other);
          break;
        case kRegionXor:
          cairo_region_xor(result, other);
          break;
        default:
          cairo_region_subtract(result, other);
          break;
      }
      cairo_region_destroy(other);
      return result;
    }
    case RegionShape::Kind::kPixels:
      break;
  }
  // Shapes are shared and constant, so the cut is made on a copy. A reversed range gets height 0
  // and gives an empty region.
  cairo_region_t* rows = cairo_region_copy(shape.pixels);
  const cairo_rectangle_int_t band{static_cast<int>(-kAllRows), static_cast<int>(first),
                                   static_cast<int>(2 * kAllRows),
                                   static_cast<int>(std::max(end - first, 0LL))};
  cairo_region_intersect_rectangle(rows, &band);
  return rows;
}

// ---- Fonts ----

Font Renderer::createFont(const LogicalFont& font) { return new FontObject{font, nullptr}; }

void Renderer::deleteFont(Font font) { delete font; }

// The character's advance in the font the logical font stands for (gdi_font.h).
int Renderer::charWidth(Font font, KCHAR character) {
  const GdiFont* realised = RealisedFont(font);
  return realised ? realised->advance(static_cast<char16_t>(character)) : 0;
}

// ---- Matrices ----

Matrix Renderer::createMatrix() {
  auto* matrix = new MatrixObject{};
  // The new matrix starts as all zeros, which would collapse every point onto the origin.
  cairo_matrix_init_identity(&matrix->value);
  return matrix;
}

void Renderer::deleteMatrix(Matrix matrix) { delete matrix; }

void Renderer::setMatrixElements(Matrix matrix, float m11, float m12, float m21, float m22,
                                 float dx, float dy) {
  // The arguments are already in cairo's order, giving x' = m11*x + m21*y + dx and y' = m12*x +
  // m22*y + dy. With m11 = m22 = 2, dx = 10 and the rest 0, (3, 4) becomes (16, 8).
  if (matrix) cairo_matrix_init(&matrix->value, m11, m12, m21, m22, dx, dy);
}

// cairo's translate and rotate act on points before the matrix, as MatrixOrderPrepend does.
void Renderer::translateMatrixPrepend(Matrix matrix, float dx, float dy) {
  // On a matrix that scales by 2, prepending a move of 5 shifts the result by 10.
  if (matrix) cairo_matrix_translate(&matrix->value, dx, dy);
}

void Renderer::rotateMatrixPrepend(Matrix matrix, float degrees) {
  if (matrix) cairo_matrix_rotate(&matrix->value, degrees * std::numbers::pi / 180.0);
}

// ---- Bitmaps ----

Bitmap Renderer::createBitmap(int width, int height) {
  cairo_surface_t* image = NewImage(width, height);  // cairo clears it: transparent
  if (!image) return nullptr;
  return new BitmapObject{.image = image, .width = width, .height = height};
}

void Renderer::deleteBitmap(Bitmap bitmap) {
  if (!bitmap) return;
  // A cairo context still drawing on the image has its own reference, so the pixels last until
  // that is gone too.
  cairo_surface_destroy(bitmap->image);
  delete bitmap;
}

void Renderer::setBitmapPixel(Bitmap bitmap, int x, int y, KCOLOR color) {
  if (!bitmap || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return;
  // Writing behind cairo's back needs a flush before and a dirty mark after, or cairo may work
  // from stale pixels.
  cairo_surface_flush(bitmap->image);
  *PixelAddress(bitmap->image, x, y) = PremultipliedColor(color);
  cairo_surface_mark_dirty_rectangle(bitmap->image, x, y, 1, 1);
}

KCOLOR Renderer::bitmapPixel(Bitmap bitmap, int x, int y) {
  return bitmap ? ReadPixel(bitmap->image, bitmap->width, bitmap->height, x, y) : 0;
}

}  // namespace kesto::platform::headless

namespace kesto::platform {

// The renderer is built on the first call, and later calls return the same one.
Rendering& DefaultRendering() {
  static headless::Renderer backend;
  return backend;
}

}  // namespace kesto::platform
