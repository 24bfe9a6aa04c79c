// The win32 imaging backend: the GDI+ flat API for pictures, frames, drawing, pixels, icons and
// encoders; FindResourceW and CreateStreamOnHGlobal for module resources; GDI for the copies into
// pictures and for printing. Pictures cross the contract as their GpImage handles.
//
// Before GDI+ sees a file or a resource its bytes are inspected (picture_format.h): a file through
// a read-only view of it, a resource where it lies locked. Only bytes that pass reach
// GdipLoadImageFromFile or GdipLoadImageFromStream, so a header that claims too many pixels is
// refused before GDI+ allocates anything for it.
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cstdlib>
#include <cwchar>

#include "kesto/platform/backend.h"
#include "kesto/platform/picture_format.h"
#include "kesto/platform/size_limits.h"
#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform::win32 {

namespace {

namespace gp = Gdiplus::DllExports;

// Turns files, module resources, icons and blank sizes into GDI+ images, and draws, recolours,
// fills, saves and prints them. A Picture is the GpImage pointer itself under another type, so the
// casts below convert nothing and the backend object keeps no state of its own. Failed loads and
// creations answer null, and the methods that take a picture accept that null and do nothing or
// answer zero. GDI+ must already be running, which the rendering backend's startup sees to, and
// the canvases drawn on come from that backend too. A picture lives until dispose is called on it.
Gdiplus::GpImage* GpImageOf(Picture picture) {
  return reinterpret_cast<Gdiplus::GpImage*>(picture);
}
Gdiplus::GpBitmap* GpBitmapOf(Picture picture) {
  return reinterpret_cast<Gdiplus::GpBitmap*>(picture);
}
Picture ToPicture(Gdiplus::GpImage* image) { return reinterpret_cast<Picture>(image); }
Gdiplus::GpGraphics* GraphicsOf(Canvas canvas) {
  return reinterpret_cast<Gdiplus::GpGraphics*>(canvas);
}

// Whether the file holds a picture that may be decoded, looked at through a read-only view.
bool FileIsAllowedPicture(const wchar_t* path) {
  // Sharing for writing lets the open succeed while another program holds the file open for
  // writing.
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;  // missing, or a directory
  bool allowed = false;
  LARGE_INTEGER size{};
  // An empty file cannot be mapped, so zero is turned away here; the upper bound keeps the length
  // below 2^31 - 1 before it is cast to size_t.
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x7FFFFFFF) {
    if (HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr)) {
      if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0)) {
        PictureLayout layout;
        allowed = InspectPicture(static_cast<const unsigned char*>(view),
                                 static_cast<std::size_t>(size.QuadPart), layout);
        // The layout is filled in but not used here; just the verdict outlives the view. View,
        // mapping and file are released in the reverse of the order they were opened, before GDI+
        // opens the path itself.
        UnmapViewOfFile(view);
      }
      CloseHandle(mapping);
    }
  }
  CloseHandle(file);
  return allowed;
}

// Draws in GDI on the picture's device context (GdipGetImageGraphicsContext, GdipGetDC).
template <class Paint>
void WithPictureDC(Picture picture, Paint paint) {
  // The paint callback runs only if both the graphics and its DC could be had; otherwise nothing
  // is drawn and the caller isn't told. While the DC is out, GDI+ refuses other calls on that
  // graphics, so it has to be given back before the graphics is deleted.
  Gdiplus::GpGraphics* g = nullptr;
  if (gp::GdipGetImageGraphicsContext(GpImageOf(picture), &g) != Gdiplus::Ok) return;
  HDC dc = nullptr;
  if (gp::GdipGetDC(g, &dc) == Gdiplus::Ok) {
    paint(dc);
    gp::GdipReleaseDC(g, dc);
  }
  gp::GdipDeleteGraphics(g);
}

// Whoever receives a picture or an icon from here owns it: pictures go back through dispose, icons
// through destroyIcon.
class Win32Imaging final : public Imaging {
 public:
  Picture loadFile(const KCHAR* path) override {
    if (!path || !FileIsAllowedPicture(path)) return nullptr;
    Gdiplus::GpImage* image = nullptr;
    if (gp::GdipLoadImageFromFile(path, &image) != Gdiplus::Ok) {
      // The call can fail and still have set the handle, so it is disposed of rather than leaked.
      if (image) gp::GdipDisposeImage(image);
      return nullptr;
    }
    return ToPicture(image);
  }

  Picture loadResource(KMODULE module, const KCHAR* name, const KCHAR* type) override {
    HMODULE instance = static_cast<HMODULE>(module);
    HRSRC found = FindResourceW(instance, name, type);
    if (!found) return nullptr;
    const DWORD size = SizeofResource(instance, found);
    HGLOBAL loaded = LoadResource(instance, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    PictureLayout layout;
    // One test covers a resource that could not be locked and bytes that are refused. FreeResource
    // is called only where LoadResource gave a handle.
    if (!bytes || !InspectPicture(static_cast<const unsigned char*>(bytes), size, layout)) {
      if (loaded) FreeResource(loaded);
      return nullptr;
    }
    // A stream of its own (its memory goes with it): the picture no longer needs the resource.
    IStream* stream = nullptr;
    if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) != S_OK || !stream) {
      FreeResource(loaded);
      return nullptr;
    }
    ULONG written = 0;
    // Copies the resource into the stream's own memory. A short write counts as a failure below,
    // since a cut-off picture must not reach the decoder.
    const HRESULT wrote = stream->Write(bytes, size, &written);
    FreeResource(loaded);
    Gdiplus::GpImage* image = nullptr;
    if (wrote == S_OK && written == size) {
      const LARGE_INTEGER start{};
      // The write left the stream's position at its end; without going back to the start, the
      // decoder would find nothing to read.
      stream->Seek(start, STREAM_SEEK_SET, nullptr);
      if (gp::GdipLoadImageFromStream(stream, &image) != Gdiplus::Ok && image) {
        gp::GdipDisposeImage(image);
        image = nullptr;
      }
    }
    stream->Release();  // GDI+ keeps its own reference for as long as the image lives
    // Still null if the write or the decoding failed, which makes the answer null as well.
    return ToPicture(image);
  }

  Picture fromIcon(IconHandle icon) override {
    if (!icon) return nullptr;
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (gp::GdipCreateBitmapFromHICON(reinterpret_cast<HICON>(icon), &bitmap) != Gdiplus::Ok)
      return nullptr;
    return ToPicture(bitmap);
  }

  Picture createBlank(int width, int height) override {
    if (!SurfaceSizeAllowed(width, height)) return nullptr;  // size_limits.h
    Gdiplus::GpBitmap* bitmap = nullptr;
    // A stride of 0 with no pixel pointer makes GDI+ allocate the buffer and own it, so disposing
    // of the image frees the pixels too.
    if (gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap) !=
        Gdiplus::Ok)
      return nullptr;
    return ToPicture(bitmap);
  }

  void dispose(Picture picture) override {
    if (picture) gp::GdipDisposeImage(GpImageOf(picture));
  }
  int width(Picture picture) override {
    // Stays 0 for a null picture or a failed call; recolor relies on this when it asks for the
    // size before testing the handle.
    UINT value = 0;
    if (picture) gp::GdipGetImageWidth(GpImageOf(picture), &value);
    return static_cast<int>(value);
  }
  int height(Picture picture) override {
    UINT value = 0;
    if (picture) gp::GdipGetImageHeight(GpImageOf(picture), &value);
    return static_cast<int>(value);
  }
  // The same object, not a copy. Disposing of the picture ends the bitmap as well, and passing the
  // result to deleteBitmap would dispose of the picture.
  Bitmap bitmap(Picture picture) override { return reinterpret_cast<Bitmap>(picture); }

  int frameCount(Picture picture) override {
    GUID dimension{};
    UINT count = 0;
    // Asks for the first frame dimension alone and counts the frames along that one.
    if (!picture || gp::GdipImageGetFrameDimensionsList(GpImageOf(picture), &dimension, 1) !=
                        Gdiplus::Ok)
      return 0;
    gp::GdipImageGetFrameCount(GpImageOf(picture), &dimension, &count);
    return static_cast<int>(count);
  }

  bool selectFrame(Picture picture, int index) override {
    if (!picture || index < 0) return false;
    const UINT frame = static_cast<UINT>(index);
    // Animations such as GIF keep their frames along time, multi-page files such as TIFF along
    // pages. The page dimension is tried only when the time dimension is refused.
    return gp::GdipImageSelectActiveFrame(GpImageOf(picture), &Gdiplus::FrameDimensionTime,
                                          frame) == Gdiplus::Ok ||
           gp::GdipImageSelectActiveFrame(GpImageOf(picture), &Gdiplus::FrameDimensionPage,
                                          frame) == Gdiplus::Ok;
  }

  FrameDelay frameDelay(Picture picture, int index, std::uint32_t& hundredths) override {
    UINT size = 0;
    if (!picture || index < 0 ||
        gp::GdipGetPropertyItemSize(GpImageOf(picture), PropertyTagFrameDelay, &size) !=
            Gdiplus::Ok ||
        size < sizeof(Gdiplus::PropertyItem))
      return FrameDelay::Missing;
    // GDI+ writes the PropertyItem and the values it points to into this one block, so it must
    // have the full reported size, and a single free releases both.
    auto* item = static_cast<Gdiplus::PropertyItem*>(std::malloc(size));
    if (!item) return FrameDelay::NoMemory;
    FrameDelay result = FrameDelay::Missing;
    // The delays are 4 bytes each: a length of 40 holds ten of them, and index 9 is the last
    // accepted. The output parameter is written only when the answer is Found.
    if (gp::GdipGetPropertyItem(GpImageOf(picture), PropertyTagFrameDelay, size, item) ==
            Gdiplus::Ok &&
        item->value && static_cast<ULONG>(index) < item->length / 4) {
      hundredths = static_cast<const UINT*>(item->value)[index];
      result = FrameDelay::Found;
    }
    std::free(item);
    return result;
  }

  void draw(Canvas canvas, Picture picture, const PictureRect& d) override {
    if (canvas && picture)
      gp::GdipDrawImageRectI(GraphicsOf(canvas), GpImageOf(picture), d.x, d.y, d.width, d.height);
  }

  void drawSection(Canvas canvas, Picture picture, const PictureRect& d, const PictureRect& s,
                   bool withAlpha, float alphaFactor) override {
    if (!canvas || !picture) return;
    Gdiplus::GpImageAttributes* attributes = nullptr;
    if (withAlpha) {
      if (gp::GdipCreateImageAttributes(&attributes) != Gdiplus::Ok) return;
      // An identity matrix leaves colours as they are; only the alpha entry differs. With a factor
      // of 0.5, a pixel of alpha 200 is drawn with alpha 100. Without withAlpha the attributes
      // stay null and the picture is drawn unchanged.
      Gdiplus::ColorMatrix matrix{};
      for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1.0f;
      matrix.m[3][3] = alphaFactor;
      gp::GdipSetImageAttributesColorMatrix(attributes, Gdiplus::ColorAdjustTypeBitmap, TRUE,
                                            &matrix, nullptr, Gdiplus::ColorMatrixFlagsDefault);
    }
    gp::GdipDrawImageRectRect(GraphicsOf(canvas), GpImageOf(picture), static_cast<float>(d.x),
                              static_cast<float>(d.y), static_cast<float>(d.width),
                              static_cast<float>(d.height), static_cast<float>(s.x),
                              static_cast<float>(s.y), static_cast<float>(s.width),
                              static_cast<float>(s.height), Gdiplus::UnitPixel, attributes,
                              nullptr, nullptr);
    if (attributes) gp::GdipDisposeImageAttributes(attributes);
  }

  // Locked as 32-bit ARGB: a 32-bit RGB lock would give the picture back fully opaque.
  void recolor(Picture picture, KCOLOR color) override {
    // A null picture gives a 0 x 0 rectangle here and is turned away by the test below.
    const Gdiplus::GpRect all(0, 0, width(picture), height(picture));
    Gdiplus::BitmapData data{};
    if (!picture || gp::GdipBitmapLockBits(GpBitmapOf(picture), &all,
                                           Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                                           PixelFormat32bppARGB, &data) != Gdiplus::Ok)
      return;
    for (UINT y = 0; y < data.Height; ++y) {
      // The stride is signed, so the offset is worked out in INT_PTR; multiplying the unsigned row
      // by it directly would turn a negative stride into a huge number. In the loop fully
      // transparent pixels are left alone, and the others keep their alpha: 0x80123456 recoloured
      // with 0xFFFF0000 becomes 0x80FF0000.
      auto* row = reinterpret_cast<UINT*>(static_cast<BYTE*>(data.Scan0) +
                                          static_cast<INT_PTR>(y) * data.Stride);
      for (UINT x = 0; x < data.Width; ++x)
        if (row[x] & 0xFF000000u) row[x] = (row[x] & 0xFF000000u) | (color & 0xFFFFFFu);
    }
    gp::GdipBitmapUnlockBits(GpBitmapOf(picture), &data);
  }

  void copyFromSurface(Picture picture, int x, int y, int width, int height, Surface source,
                       int sourceX, int sourceY) override {
    // The win32 rendering backend answers 0 for a null surface, so the test below covers a missing
    // source as well.
    HDC sourceDC = reinterpret_cast<HDC>(rendering().surfaceDC(source));
    if (!picture || !sourceDC) return;
    WithPictureDC(picture, [&](HDC dc) {
      BitBlt(dc, x, y, width, height, sourceDC, sourceX, sourceY, SRCCOPY);
    });
  }

  void copyFromWindow(Picture picture, int x, int y, int width, int height, WindowHandle source,
                      int sourceX, int sourceY) override {
    HWND window = HwndOf(source);
    // The DC is fetched only when there is a picture, so the early return has nothing to release.
    // For a null HWND, GetDC gives the DC of the whole screen.
    HDC windowDC = picture ? GetDC(window) : nullptr;
    if (!windowDC) return;
    WithPictureDC(picture, [&](HDC dc) {
      BitBlt(dc, x, y, width, height, windowDC, sourceX, sourceY, SRCCOPY);
    });
    ReleaseDC(window, windowDC);
  }

  IconHandle createIcon(Picture picture) override {
    HICON icon = nullptr;
    if (picture) gp::GdipCreateHICONFromBitmap(GpBitmapOf(picture), &icon);
    return reinterpret_cast<IconHandle>(icon);
  }
  void destroyIcon(IconHandle icon) override {
    if (icon) DestroyIcon(reinterpret_cast<HICON>(icon));
  }

  bool save(Picture picture, const KCHAR* path, const KCHAR* mime) override {
    if (!picture || !path || !mime) return false;
    UINT count = 0, size = 0;
    if (gp::GdipGetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    // The names the records point to lie in this same block behind the array, which is why the
    // size exceeds count records and why the CLSID is copied out before the block is freed.
    auto* encoders = static_cast<Gdiplus::ImageCodecInfo*>(std::malloc(size));
    if (!encoders) return false;
    CLSID encoder{};
    bool found = false;
    if (gp::GdipGetImageEncoders(count, size, encoders) == Gdiplus::Ok) {
      for (UINT i = 0; i < count && !found; ++i) {
        // The comparison is exact and case-sensitive: "image/png" finds its encoder, "image/PNG"
        // does not.
        if (encoders[i].MimeType && std::wcscmp(encoders[i].MimeType, mime) == 0) {
          encoder = encoders[i].Clsid;
          found = true;
        }
      }
    }
    std::free(encoders);
    if (!found) return false;
    // GIF pixels are palette indexes. Given 32-bit pixels, Wine's GIF encoder writes a file with
    // no picture in it; an 8-bit copy on the halftone palette, which GDI+'s encoder would use
    // itself, is saved instead.
    Gdiplus::GpImage* saved = GpImageOf(picture);
    Gdiplus::GpBitmap* indexed = nullptr;
    Gdiplus::PixelFormat format = 0;
    // If the format can't be read it stays 0 and counts as not indexed. A picture that already has
    // a palette is saved as it is, and so is one whose 8-bit copy fails.
    gp::GdipGetImagePixelFormat(saved, &format);
    if (std::wcscmp(mime, L"image/gif") == 0 && !(format & PixelFormatIndexed) &&
        gp::GdipCloneBitmapAreaI(0, 0, width(picture), height(picture), PixelFormat8bppIndexed,
                                 GpBitmapOf(picture), &indexed) == Gdiplus::Ok)
      saved = indexed;
    gp::GdipSaveImageToFile(saved, path, &encoder, nullptr);  // its status is not ours
    if (indexed) gp::GdipDisposeImage(indexed);
    // True means that an encoder was found and the save was attempted, not that the file was
    // written.
    return true;
  }

  void print(const KCHAR* driver, const KCHAR* device, const KCHAR* port,
             const KCHAR* documentName, Picture picture) override {
    HDC printer = CreateDCW(driver, device, port, nullptr);
    if (!printer) return;
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = documentName;
    // Each End call is made only if its Start succeeded, and the DC is deleted either way. A null
    // picture still prints a page, an empty one.
    if (StartDocW(printer, &document) > 0) {
      if (StartPage(printer) > 0) {
        Gdiplus::GpGraphics* g = nullptr;
        if (gp::GdipCreateFromHDC(printer, &g) == Gdiplus::Ok) {
          // At its natural size: on a printer GDI+ scales by the resolutions, keeping its inches.
          if (picture) gp::GdipDrawImageI(g, GpImageOf(picture), 0, 0);
          // The graphics draws on the printer's DC, so it goes while the page is still open.
          gp::GdipDeleteGraphics(g);
        }
        EndPage(printer);
      }
      EndDoc(printer);
    }
    DeleteDC(printer);
  }
};

}  // namespace

}  // namespace kesto::platform::win32

namespace kesto::platform {

// Made on the first call and kept until the program ends; callers share this one object.
Imaging& DefaultImaging() {
  static win32::Win32Imaging backend;
  return backend;
}

}  // namespace kesto::platform
