// The imaging contract: pictures (GDI+ images) loaded from files, module resources and icons or
// made blank; their frames; drawing them on a canvas; their pixels; icons made from them;
// printing and saving. The win32 backend maps each operation onto the GDI+ flat API (and
// FindResourceW, CreateStreamOnHGlobal, BitBlt, CreateDCW) named beside it; the headless backend
// decodes with gdk-pixbuf and draws with cairo by the same rules of scaling, sampling and alpha.
//
// A picture's pixels are 32-bit ARGB where the toolkit makes them. A picture whose bytes claim a
// side of kMaxPictureSide pixels or more (or more pixels than fit, see picture_format.h) is
// refused before anything large is allocated for it.
#pragma once

#include <cstdint>

#include "kesto/kesto.h"
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace kesto::platform {

struct PictureObject;  // GDI+ image (GpImage): a bitmap, perhaps with frames
using Picture = PictureObject*;

// A rectangle by its corner and size; either size may be negative, which mirrors.
struct PictureRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// What reading a frame's delay found.
enum class FrameDelay { Found, Missing, NoMemory };

class Imaging {
 public:
  virtual ~Imaging() = default;

  // ---- Pictures ----
  // GdipLoadImageFromFile (no colour management). nullptr when the file is missing, a directory,
  // empty, not a picture, truncated or malformed, or too large.
  virtual Picture loadFile(const KCHAR* path) = 0;
  // FindResourceW(module, name, type), LoadResource, LockResource; the bytes written into a new
  // memory stream (CreateStreamOnHGlobal) and GdipLoadImageFromStream. Names and types are
  // strings or small integer identifiers, as FindResourceW takes them.
  virtual Picture loadResource(KMODULE module, const KCHAR* name, const KCHAR* type) = 0;
  virtual Picture fromIcon(IconHandle icon) = 0;  // GdipCreateBitmapFromHICON
  // GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, no buffer): transparent.
  // nullptr for a size that is not positive or too large.
  virtual Picture createBlank(int width, int height) = 0;
  virtual void dispose(Picture picture) = 0;  // GdipDisposeImage
  virtual int width(Picture picture) = 0;     // GdipGetImageWidth
  virtual int height(Picture picture) = 0;    // GdipGetImageHeight
  // The picture as a bitmap canvases draw into (canvasOnBitmap) and whose pixels are read and
  // set (bitmapPixel, setBitmapPixel): its current frame. Owned by the picture; never deleted
  // with deleteBitmap.
  virtual Bitmap bitmap(Picture picture) = 0;

  // ---- Frames ----
  // The number of frames along the picture's first frame dimension (1 for a still picture).
  virtual int frameCount(Picture picture) = 0;
  // GdipImageSelectActiveFrame along FrameDimensionTime, else FrameDimensionPage; false when
  // neither selection succeeded (an index outside the frames, for one).
  virtual bool selectFrame(Picture picture, int index) = 0;
  // The frame's value of PropertyTagFrameDelay (0x5100), in hundredths of a second.
  virtual FrameDelay frameDelay(Picture picture, int index, std::uint32_t& hundredths) = 0;

  // ---- Drawing on a canvas (its world transform applies) ----
  // The whole picture scaled into the rectangle (GdipDrawImageRectI). Scaled pictures are
  // sampled bilinearly at the integer points of the destination; outside the picture is
  // transparent.
  virtual void draw(Canvas canvas, Picture picture, const PictureRect& destination) = 0;
  // The source rectangle scaled into the destination (GdipDrawImageRectRect, UnitPixel); with
  // `withAlpha` through image attributes whose colour matrix multiplies alpha by `alphaFactor`.
  virtual void drawSection(Canvas canvas, Picture picture, const PictureRect& destination,
                           const PictureRect& source, bool withAlpha, float alphaFactor) = 0;

  // ---- Pixels ----
  // Locks the whole picture as 32-bit ARGB for reading and writing and gives every pixel whose
  // alpha is not 0 the colour's red, green and blue; alpha stays.
  virtual void recolor(Picture picture, KCOLOR color) = 0;
  // BitBlt(SRCCOPY) into the picture's device context (GdipGetImageGraphicsContext, GdipGetDC):
  // width x height pixels to (x, y) from (sourceX, sourceY) of the surface's DC or of the
  // window's DC (GetDC). Copied pixels become opaque; pixels of the source outside its bitmap
  // or window leave the picture as it was.
  virtual void copyFromSurface(Picture picture, int x, int y, int width, int height,
                               Surface source, int sourceX, int sourceY) = 0;
  virtual void copyFromWindow(Picture picture, int x, int y, int width, int height,
                              WindowHandle source, int sourceX, int sourceY) = 0;

  // ---- Icons ----
  virtual IconHandle createIcon(Picture picture) = 0;  // GdipCreateHICONFromBitmap; 0 on failure
  virtual void destroyIcon(IconHandle icon) = 0;       // DestroyIcon

  // ---- Export ----
  // GdipSaveImageToFile with the encoder whose MIME type equals `mime` exactly (GdipGetImageEncoders:
  // image/bmp, image/jpeg, image/gif, image/tiff, image/png). False when no encoder has that
  // type; true once the save was started, whether or not the file could be written.
  virtual bool save(Picture picture, const KCHAR* path, const KCHAR* mime) = 0;
  // CreateDCW(driver, device, port), StartDocW with the document name, StartPage, the picture at
  // (0, 0) at its natural size, EndPage, EndDoc, DeleteDC; whatever fails ends the call.
  virtual void print(const KCHAR* driver, const KCHAR* device, const KCHAR* port,
                     const KCHAR* documentName, Picture picture) = 0;
};

// The backend of this build; tests may install another, nullptr restores the default.
Imaging& imaging();
void setImaging(Imaging* replacement);

}  // namespace kesto::platform
