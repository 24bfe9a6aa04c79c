// The headless rendering backend: the rendering contract drawn with cairo into ARGB pixels.
//
// Shapes follow GDI+'s aliased rules rather than cairo's own: a shape's vertices are moved by the
// world transform, rounded to whole pixels, and the pixels whose integer point lies inside are
// painted (pixel_fill.h, pixel_shapes.h). The painting itself is cairo's: OVER blending of solid
// colours, tiling linear gradients (brush_pattern.h) and bitmaps through the resulting pixel
// rectangles, on a cairo context whose own matrix stays the identity. Its objects are
// rendering_objects.h's.
//
// rendering.cpp has start-up, surfaces, regions, fonts, matrices and bitmaps; canvases.cpp the
// canvases; drawing.cpp the drawing on them.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "kesto/platform/rendering.h"

namespace kesto::platform::headless {

// startup() calls not yet matched by shutdown().
int RenderingStartups();

class Renderer final : public Rendering {
 public:
  bool startup() override;
  void shutdown() override;

  // ---- Surfaces ----
  Surface createSurface(int width, int height) override;
  void deleteSurface(Surface surface) override;
  std::uintptr_t surfaceDC(Surface surface) override;
  void setClipRect(Surface surface, const KRECT& rect) override;
  void intersectClipRect(Surface surface, const KRECT& rect) override;
  void selectFont(Surface surface, Font font) override;
  void setTextColor(Surface surface, std::uint32_t colorRef) override;
  void blitToWindow(WindowHandle window, int x, int y, Surface surface) override;
  KCOLOR surfacePixel(Surface surface, int x, int y) override;
  void drawIcon(Surface surface, int x, int y, IconHandle icon) override;

  // ---- Regions ----
  Region createRectRegion(int left, int top, int right, int bottom) override;
  Region createRoundRectRegion(int left, int top, int right, int bottom, int ellipseW,
                               int ellipseH) override;
  Region createPolygonRegion(const KPOINT* points, int count) override;
  void combineRegion(Region destination, Region a, Region b, int mode) override;
  bool regionContains(Region region, int x, int y) override;
  void deleteRegion(Region region) override;

  // ---- Fonts ----
  Font createFont(const LogicalFont& font) override;
  void deleteFont(Font font) override;
  int charWidth(Font font, KCHAR character) override;

  // ---- Matrices ----
  Matrix createMatrix() override;
  void deleteMatrix(Matrix matrix) override;
  void setMatrixElements(Matrix matrix, float m11, float m12, float m21, float m22, float dx,
                         float dy) override;
  void translateMatrixPrepend(Matrix matrix, float dx, float dy) override;
  void rotateMatrixPrepend(Matrix matrix, float degrees) override;

  // ---- Bitmaps ----
  Bitmap createBitmap(int width, int height) override;
  void deleteBitmap(Bitmap bitmap) override;
  void setBitmapPixel(Bitmap bitmap, int x, int y, KCOLOR color) override;
  KCOLOR bitmapPixel(Bitmap bitmap, int x, int y) override;

  // ---- Canvases (canvases.cpp) ----
  Canvas canvasOnSurface(Surface surface) override;
  Canvas canvasOnBitmap(Bitmap bitmap) override;
  void deleteCanvas(Canvas canvas) override;
  void setWorldTransform(Canvas canvas, Matrix matrix) override;

  // ---- Drawing (drawing.cpp) ----
  void fillRectangle(Canvas canvas, const Brush& brush, int x, int y, int width,
                     int height) override;
  void fillRegion(Canvas canvas, const Brush& brush, Region region) override;
  void drawLine(Canvas canvas, const Pen& pen, int x1, int y1, int x2, int y2) override;
  void drawBitmap(Canvas canvas, Bitmap bitmap, int x, int y, int width, int height) override;

 private:
  // A canvas on an image, with its bounds for the clip (nullptr: none); nullptr when cairo cannot
  // make its context.
  static Canvas newCanvas(cairo_surface_t* image, int width, int height,
                          const cairo_region_t* clip);
  static void destroyCanvas(CanvasObject* canvas);
  // A surface's clip, its image kept as the spare, the object itself.
  static void freeSurface(SurfaceObject* surface);
};

}  // namespace kesto::platform::headless
