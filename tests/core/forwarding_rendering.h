// A rendering backend that hands every call to another one, for tests that step in on one
// operation (to run code where the platform's own code runs). Derive from it, override the
// operation, and make one for the test's duration: it takes the place of platform::rendering()
// and puts the backend back when it goes.
#pragma once

#include "kesto/platform/rendering.h"

namespace kesto::tests {

// Stands in front of the backend that was current when it was made and passes operations on with
// their arguments and results unchanged. The constructor remembers that backend and installs this
// object; the destructor reinstalls the remembered one. Toolkit code that asks for
// platform::rendering() in between reaches a derived class's override first, which can do its own
// work and then call the base method to get the real result. Several may be stacked if they are
// destroyed in reverse order, since each puts back the one it found.
class ForwardingRendering : public platform::Rendering {
 public:
  using Surface = platform::Surface;
  using Region = platform::Region;
  using Font = platform::Font;
  using Matrix = platform::Matrix;
  using Canvas = platform::Canvas;
  using Bitmap = platform::Bitmap;
  using Brush = platform::Brush;
  using Pen = platform::Pen;

  // inner_ has to be bound before setRendering runs. Bound afterwards, it would refer to this
  // object and each forwarded call would call itself without end.
  ForwardingRendering() : inner_(platform::rendering()) { platform::setRendering(this); }
  // Reinstalls the remembered backend whatever is current by then, so an object installed later
  // and still alive would be bypassed.
  ~ForwardingRendering() override { platform::setRendering(&inner_); }
  // A copy would also run the destructor and put the backend back while the original was still
  // meant to be in place.
  ForwardingRendering(const ForwardingRendering&) = delete;
  ForwardingRendering& operator=(const ForwardingRendering&) = delete;

  // Lets a test reach the backend directly, without passing through an override.
  platform::Rendering& inner() { return inner_; }

  bool startup() override { return inner_.startup(); }
  void shutdown() override { inner_.shutdown(); }

  // Surfaces, like the other handles here, are the backend's own and are not wrapped. One made
  // before this object was installed can therefore be used or deleted through it, and one made
  // through it stays usable after it goes.
  Surface createSurface(int width, int height) override {
    return inner_.createSurface(width, height);
  }
  void deleteSurface(Surface surface) override { inner_.deleteSurface(surface); }
  std::uintptr_t surfaceDC(Surface surface) override { return inner_.surfaceDC(surface); }
  void setClipRect(Surface surface, const KRECT& rect) override {
    inner_.setClipRect(surface, rect);
  }
  void intersectClipRect(Surface surface, const KRECT& rect) override {
    inner_.intersectClipRect(surface, rect);
  }
  void selectFont(Surface surface, Font font) override { inner_.selectFont(surface, font); }
  void setTextColor(Surface surface, std::uint32_t colorRef) override {
    inner_.setTextColor(surface, colorRef);
  }
  void blitToWindow(platform::WindowHandle window, int x, int y, Surface surface) override {
    inner_.blitToWindow(window, x, y, surface);
  }
  KCOLOR surfacePixel(Surface surface, int x, int y) override {
    return inner_.surfacePixel(surface, x, y);
  }
  void drawIcon(Surface surface, int x, int y, platform::IconHandle icon) override {
    inner_.drawIcon(surface, x, y, icon);
  }

  Region createRectRegion(int left, int top, int right, int bottom) override {
    return inner_.createRectRegion(left, top, right, bottom);
  }
  Region createRoundRectRegion(int left, int top, int right, int bottom, int ellipseW,
                               int ellipseH) override {
    return inner_.createRoundRectRegion(left, top, right, bottom, ellipseW, ellipseH);
  }
  Region createPolygonRegion(const KPOINT* points, int count) override {
    return inner_.createPolygonRegion(points, count);
  }
  // All three regions have the same type, so swapping them would still compile; the destination
  // comes first.
  void combineRegion(Region destination, Region a, Region b, int mode) override {
    inner_.combineRegion(destination, a, b, mode);
  }
  bool regionContains(Region region, int x, int y) override {
    return inner_.regionContains(region, x, y);
  }
  void deleteRegion(Region region) override { inner_.deleteRegion(region); }

  // An override that ends by calling this base method still returns a real font, so the code that
  // asked for it carries on normally.
  Font createFont(const platform::LogicalFont& font) override { return inner_.createFont(font); }
  void deleteFont(Font font) override { inner_.deleteFont(font); }
  int charWidth(Font font, KCHAR character) override { return inner_.charWidth(font, character); }

  Matrix createMatrix() override { return inner_.createMatrix(); }
  void deleteMatrix(Matrix matrix) override { inner_.deleteMatrix(matrix); }
  void setMatrixElements(Matrix matrix, float m11, float m12, float m21, float m22, float dx,
                         float dy) override {
    inner_.setMatrixElements(matrix, m11, m12, m21, m22, dx, dy);
  }
  void translateMatrixPrepend(Matrix matrix, float dx, float dy) override {
    inner_.translateMatrixPrepend(matrix, dx, dy);
  }
  void rotateMatrixPrepend(Matrix matrix, float degrees) override {
    inner_.rotateMatrixPrepend(matrix, degrees);
  }

  Bitmap createBitmap(int width, int height) override { return inner_.createBitmap(width, height); }
  void deleteBitmap(Bitmap bitmap) override { inner_.deleteBitmap(bitmap); }
  void setBitmapPixel(Bitmap bitmap, int x, int y, KCOLOR color) override {
    inner_.setBitmapPixel(bitmap, x, y, color);
  }
  KCOLOR bitmapPixel(Bitmap bitmap, int x, int y) override {
    return inner_.bitmapPixel(bitmap, x, y);
  }

  Canvas canvasOnSurface(Surface surface) override { return inner_.canvasOnSurface(surface); }
  Canvas canvasOnBitmap(Bitmap bitmap) override { return inner_.canvasOnBitmap(bitmap); }
  void deleteCanvas(Canvas canvas) override { inner_.deleteCanvas(canvas); }
  void setWorldTransform(Canvas canvas, Matrix matrix) override {
    inner_.setWorldTransform(canvas, matrix);
  }

  // Called on inner_, so if the backend uses another of its own methods to do the work, that inner
  // call does not come back through an override here.
  void fillRectangle(Canvas canvas, const Brush& brush, int x, int y, int width,
                     int height) override {
    inner_.fillRectangle(canvas, brush, x, y, width, height);
  }
  void fillRegion(Canvas canvas, const Brush& brush, Region region) override {
    inner_.fillRegion(canvas, brush, region);
  }
  void drawLine(Canvas canvas, const Pen& pen, int x1, int y1, int x2, int y2) override {
    inner_.drawLine(canvas, pen, x1, y1, x2, y2);
  }
  void drawBitmap(Canvas canvas, Bitmap bitmap, int x, int y, int width, int height) override {
    inner_.drawBitmap(canvas, bitmap, x, y, width, height);
  }

 private:
  // Not owned: the backend must outlive this object, because the destructor hands its address back
  // to the platform.
  platform::Rendering& inner_;
};

}  // namespace kesto::tests
