// The headless renderer's canvases (renderer.h): a canvas is a cairo context on a surface's or a
// bitmap's image with its world transform and the bounds its clip gives. A surface keeps its last
// deleted canvas for the next one, so that a repaint makes no new cairo context per primitive.
#include <cairo.h>

#include <algorithm>

#include "kesto/platform/headless/render/renderer.h"
#include "kesto/platform/headless/render/rendering_objects.h"
#include "kesto/platform/headless/render/surface_images.h"

namespace kesto::platform::headless {

namespace {

// Sets the canvas's bounds for `clip` (nullptr: none): a clip of one rectangle, or none at all,
// is applied by the drawing itself; a clip of more rectangles is set on the cairo context too.
// The context must not have a clip yet.
void ClipCanvas(CanvasObject& canvas, const cairo_region_t* clip) {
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

}  // namespace

Canvas Renderer::newCanvas(cairo_surface_t* image, int width, int height,
                           const cairo_region_t* clip) {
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
  ClipCanvas(*canvas, clip);
  return canvas;
}

void Renderer::destroyCanvas(CanvasObject* canvas) {
  cairo_destroy(canvas->cr);
  delete canvas;
}

void Renderer::freeSurface(SurfaceObject* surface) {
  if (surface->clip) cairo_region_destroy(surface->clip);
  DropSurfaceImage(surface->image);
  delete surface;
}

// A surface keeps its last deleted canvas: the next canvas is that one, under the surface's
// clip of now and with its world transform back to the identity, without a new cairo context.
Canvas Renderer::canvasOnSurface(Surface surface) {
  if (!surface || surface->deleted) return nullptr;
  Canvas canvas = surface->spare;
  surface->spare = nullptr;
  if (canvas && canvas->cairoClip) {
    destroyCanvas(canvas);
    canvas = nullptr;
  }
  if (canvas) {
    cairo_matrix_init_identity(&canvas->world);
    ClipCanvas(*canvas, surface->clip);
  } else {
    canvas = newCanvas(surface->image, surface->width, surface->height, surface->clip);
    if (!canvas) return nullptr;
    canvas->surface = surface;
  }
  ++surface->canvases;
  return canvas;
}

Canvas Renderer::canvasOnBitmap(Bitmap bitmap) {
  return bitmap ? newCanvas(bitmap->image, bitmap->width, bitmap->height, nullptr) : nullptr;
}

void Renderer::deleteCanvas(Canvas canvas) {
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

void Renderer::setWorldTransform(Canvas canvas, Matrix matrix) {
  if (!canvas) return;
  if (matrix) {
    canvas->world = matrix->value;
  } else {
    cairo_matrix_init_identity(&canvas->world);
  }
}

}  // namespace kesto::platform::headless
