// The headless imaging backend: the imaging contract on gdk-pixbuf and cairo. Pictures come
// from mapped files and from the program's module resources (module_resources.h), are decoded
// by picture_decoding.cpp, drawn by the renderer's image painting (GDI+'s sampling and alpha),
// and saved and printed by picture_export.cpp. Icons are copies of a picture's pixels.
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "kesto/platform/backend.h"
#include "kesto/platform/headless/display/framebuffer.h"
#include "kesto/platform/headless/display/system_icons.h"
#include "kesto/platform/headless/imaging/picture_objects.h"
#include "kesto/platform/headless/imaging/printer.h"
#include "kesto/platform/headless/module_resources.h"
#include "kesto/platform/headless/render/image_paint.h"
#include "kesto/platform/headless/render/pixel_colors.h"
#include "kesto/platform/picture_format.h"
#include "kesto/platform/size_limits.h"

namespace kesto::platform::headless {

namespace {

// Holds the address of every icon made by createIcon until destroyIcon removes it. An IconHandle
// made here is that address, so this set alone decides whether a handle may be followed. There is
// no lock around it.
std::set<IconObject*>& LiveIcons() {
  static std::set<IconObject*> icons;
  return icons;
}

// The cast pointer is only looked up in the set and not dereferenced, so a zero handle, a system
// icon's handle or one already destroyed gives null instead of a bad read.
IconObject* FindIcon(IconHandle icon) {
  auto* object = reinterpret_cast<IconObject*>(icon);
  return LiveIcons().count(object) ? object : nullptr;
}

// The stride counts bytes and may include padding, so the row offset is added to the byte pointer
// before the cast to 32-bit pixels.
std::uint32_t* Row(cairo_surface_t* image, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image) +
                                          static_cast<std::ptrdiff_t>(y) *
                                              cairo_image_surface_get_stride(image));
}

// Copies width x height pixels from `read(sx, sy)` (its bounds sourceWidth x sourceHeight) to
// (x, y) of the picture, opaque, as BitBlt into an image's device context does; what lies outside
// either is left alone.
template <class Read>
void CopyOpaque(PictureObject& picture, int x, int y, int width, int height, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, Read read) {
  // The first column is the largest of the picture's edge, the requested x and the place where
  // source column 0 lands. With x = 10 and sourceX = -4, source column 0 lands on 14, so copying
  // starts there. The sums are made in long long because int arguments near their limits would
  // overflow.
  const long long left = std::max({0LL, static_cast<long long>(x),
                                   static_cast<long long>(x) - sourceX});
  const long long top = std::max({0LL, static_cast<long long>(y),
                                  static_cast<long long>(y) - sourceY});
  // The end is exclusive. With a picture 100 wide, x = 10, width = 50, sourceX = 5 and sourceWidth
  // = 30, the candidates are 100, 60 and 35, so columns 10 to 34 are written from source columns 5
  // to 29.
  const long long right = std::min({static_cast<long long>(picture.pixels.width),
                                    static_cast<long long>(x) + width,
                                    static_cast<long long>(x) - sourceX + sourceWidth});
  const long long bottom = std::min({static_cast<long long>(picture.pixels.height),
                                     static_cast<long long>(y) + height,
                                     static_cast<long long>(y) - sourceY + sourceHeight});
  // Also taken for a zero or negative width or height, since the end then does not pass the start.
  if (left >= right || top >= bottom) return;
  cairo_surface_t* image = picture.pixels.image;
  // Cairo requires a flush before its pixels are accessed directly and a mark_dirty after they are
  // changed; without the pair it may work from stale contents.
  cairo_surface_flush(image);
  for (long long ty = top; ty < bottom; ++ty) {
    std::uint32_t* out = Row(image, static_cast<int>(ty));
    // The clipping above keeps sy and the matching column inside the source, so `read` needs no
    // bounds check of its own.
    const int sy = static_cast<int>(ty - y + sourceY);
    // Only the alpha byte is replaced and the colour channels stay as read: a premultiplied
    // 0x80400000 becomes 0xFF400000.
    for (long long tx = left; tx < right; ++tx)
      out[tx] = read(static_cast<int>(tx - x + sourceX), sy) | 0xFF000000u;
  }
  cairo_surface_mark_dirty(image);
}

// A copy of the picture's pixels with alpha multiplied by factor (above 1), clamped at 255: what
// a colour matrix that scales alpha makes of translucent pixels.
cairo_surface_t* BrightenedAlpha(const PictureObject& picture, double factor) {
  const int width = picture.pixels.width, height = picture.pixels.height;
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure through the surface's status, not a null pointer, so the caller must
  // check the status and destroy the result in either case.
  if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) return copy;
  cairo_surface_flush(picture.pixels.image);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* in = Row(picture.pixels.image, y);
    std::uint32_t* out = Row(copy, y);
    for (int x = 0; x < width; ++x) {
      // The colour is made straight first because premultiplied channels depend on the old alpha;
      // they are multiplied again with the new one below.
      const std::uint32_t p = StraightColor(in[x]);
      // With a factor of 1.5, alpha 101 gives 151.5 and is cut to 151, while alpha 200 gives 300
      // and is held at 255.
      const double a = std::min(255.0, std::floor((p >> 24) * factor));
      out[x] = PremultipliedColor((static_cast<std::uint32_t>(a) << 24) |
                                            (p & 0xFFFFFF));
    }
  }
  cairo_surface_mark_dirty(copy);
  return copy;
}

// Has no fields: what persists between calls lives in the picture objects and in LiveIcons.
// Pictures are changed in place, so a recolor or copy shows in every later draw, save or icon made
// from the same picture.
class HeadlessImaging final : public Imaging {
 public:
  Picture loadFile(const KCHAR* path) override {
    if (!path) return nullptr;
    // A length of -1 converts up to the terminating zero. Text that is not valid UTF-16 converts
    // to null, and the load then returns null.
    gchar* file = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(path), -1, nullptr,
                                  nullptr, nullptr);
    Picture picture = nullptr;
    if (file && g_file_test(file, G_FILE_TEST_IS_REGULAR)) {
      // Mapped, not read: a large file costs no allocation before its header is looked at.
      if (GMappedFile* mapped = g_mapped_file_new(file, FALSE, nullptr)) {
        // The mapping is released right after this call, so the decoded picture must not keep
        // pointers into these bytes. For an empty file GLib may give null contents with length 0.
        picture = DecodePicture(
            reinterpret_cast<const unsigned char*>(g_mapped_file_get_contents(mapped)),
            g_mapped_file_get_length(mapped));
        g_mapped_file_unref(mapped);
      }
    }
    g_free(file);
    return picture;
  }

  Picture loadResource(KMODULE module, const KCHAR* name, const KCHAR* type) override {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (!FindModuleResource(module, name, type, data, size)) return nullptr;
    return DecodePicture(data, size);
  }

  // An icon made here, or one of the display's system icons.
  Picture fromIcon(IconHandle icon) override {
    int width = kSystemIconSize, height = kSystemIconSize;
    // An icon found in LiveIcons replaces both the size and the pixels set here; a handle known to
    // neither source leaves the pixels null.
    const std::uint32_t* pixels = SystemIconPixels(icon);
    if (const IconObject* made = FindIcon(icon)) {
      width = made->width;
      height = made->height;
      pixels = made->pixels.data();
    }
    if (!pixels) return nullptr;
    Picture picture = BlankPicture(width, height);
    if (!picture) return nullptr;
    cairo_surface_t* image = picture->pixels.image;
    cairo_surface_flush(image);
    for (int y = 0; y < height; ++y) {
      std::uint32_t* out = Row(image, y);
      // Icon pixels are straight and packed without row padding, hence the index y * width + x,
      // while the surface wants them premultiplied.
      for (int x = 0; x < width; ++x)
        out[x] = PremultipliedColor(pixels[static_cast<std::size_t>(y) * width + x]);
    }
    cairo_surface_mark_dirty(image);
    return picture;
  }

  Picture createBlank(int width, int height) override {
    if (!SurfaceSizeAllowed(width, height)) return nullptr;  // size_limits.h
    return BlankPicture(width, height);
  }

  void dispose(Picture picture) override { FreePicture(picture); }
  int width(Picture picture) override { return picture ? picture->pixels.width : 0; }
  int height(Picture picture) override { return picture ? picture->pixels.height : 0; }
  // Points into the picture itself, so it must not be used after dispose.
  Bitmap bitmap(Picture picture) override { return picture ? &picture->pixels : nullptr; }

  int frameCount(Picture picture) override { return picture ? picture->frames : 0; }

  bool selectFrame(Picture picture, int index) override {
    if (!picture || index < 0 || index >= picture->frames) return false;
    ComposeFrame(*picture, index);
    return true;
  }

  // On Missing, `hundredths` is left untouched. The index is checked against the delay list, not
  // the frame count.
  FrameDelay frameDelay(Picture picture, int index, std::uint32_t& hundredths) override {
    if (!picture || !picture->hasDelays || index < 0 ||
        static_cast<std::size_t>(index) >= picture->delays.size())
      return FrameDelay::Missing;
    hundredths = picture->delays[static_cast<std::size_t>(index)];
    return FrameDelay::Found;
  }

  void draw(Canvas canvas, Picture picture, const PictureRect& d) override {
    if (!picture) return;
    PaintImage(canvas, picture->pixels.image,
                         {double(d.x), double(d.y), double(d.width), double(d.height), 0, 0,
                          double(picture->pixels.width), double(picture->pixels.height), 1.0});
  }

  void drawSection(Canvas canvas, Picture picture, const PictureRect& d, const PictureRect& s,
                   bool withAlpha, float alphaFactor) override {
    if (!picture) return;
    const double factor = withAlpha ? alphaFactor : 1.0;
    // Written as a negation so that a NaN factor is also turned away.
    if (!(factor > 0)) return;  // no alpha left: nothing shows
    ImagePlacement placement{double(d.x),      double(d.y),      double(d.width),
                                       double(d.height), double(s.x),      double(s.y),
                                       double(s.width),  double(s.height), factor};
    if (factor <= 1) {
      PaintImage(canvas, picture->pixels.image, placement);
      return;
    }
    // The factor is applied to the pixels of a temporary copy, and the placement's alpha goes back
    // to 1 so that it is not applied a second time.
    cairo_surface_t* brighter = BrightenedAlpha(*picture, factor);
    placement.alpha = 1;
    if (cairo_surface_status(brighter) == CAIRO_STATUS_SUCCESS)
      PaintImage(canvas, brighter, placement);
    cairo_surface_destroy(brighter);
  }

  void recolor(Picture picture, KCOLOR color) override {
    if (!picture) return;
    cairo_surface_t* image = picture->pixels.image;
    cairo_surface_flush(image);
    for (int y = 0; y < picture->pixels.height; ++y) {
      std::uint32_t* row = Row(image, y);
      for (int x = 0; x < picture->pixels.width; ++x) {
        const std::uint32_t a = row[x] >> 24;
        // Each pixel keeps its alpha, so the shape and soft edges remain; fully transparent pixels
        // are skipped. Colour 0xFF0000 at alpha 0x80 is stored premultiplied as 0x80800000.
        if (a) row[x] = PremultipliedColor((a << 24) | (color & 0xFFFFFF));
      }
    }
    cairo_surface_mark_dirty(image);
  }

  void copyFromSurface(Picture picture, int x, int y, int width, int height, Surface source,
                       int sourceX, int sourceY) override {
    if (!picture || !source) return;
    cairo_surface_t* image = source->image;
    // Brings pending cairo drawing into the source's memory before its rows are read directly.
    cairo_surface_flush(image);
    // The DIB's own bytes: what GDI+ left there, premultiplied.
    CopyOpaque(*picture, x, y, width, height, sourceX, sourceY, source->width, source->height,
               [&](int sx, int sy) { return Row(image, sy)[sx]; });
  }

  void copyFromWindow(Picture picture, int x, int y, int width, int height, WindowHandle source,
                      int sourceX, int sourceY) override {
    const Framebuffer* screen = FramebufferOf(source);
    if (!picture || !screen) return;
    CopyOpaque(*picture, x, y, width, height, sourceX, sourceY, screen->width, screen->height,
               [&](int sx, int sy) { return screen->at(sx, sy); });
  }

  // The icon owns its own copy of the current pixels, so later changes to the picture, or its
  // disposal, do not affect it. It lives until destroyIcon.
  IconHandle createIcon(Picture picture) override {
    if (!picture) return 0;
    auto* icon = new IconObject{};
    icon->width = picture->pixels.width;
    icon->height = picture->pixels.height;
    cairo_surface_flush(picture->pixels.image);
    icon->pixels.reserve(static_cast<std::size_t>(icon->width) * icon->height);
    for (int y = 0; y < icon->height; ++y) {
      const std::uint32_t* row = Row(picture->pixels.image, y);
      for (int x = 0; x < icon->width; ++x) icon->pixels.push_back(StraightColor(row[x]));
    }
    // Without this entry fromIcon and destroyIcon would not recognise the handle.
    LiveIcons().insert(icon);
    return reinterpret_cast<IconHandle>(icon);
  }

  // System icons, and handles destroyed before, are not in the set and are ignored.
  void destroyIcon(IconHandle icon) override {
    if (IconObject* object = FindIcon(icon)) {
      LiveIcons().erase(object);
      delete object;
    }
  }

  bool save(Picture picture, const KCHAR* path, const KCHAR* mime) override {
    return picture && path && mime && SavePicture(*picture, path, mime);
  }

  // The first and third text arguments are not used by this backend.
  void print(const KCHAR*, const KCHAR* device, const KCHAR*, const KCHAR* documentName,
             Picture picture) override {
    if (picture) PrintPicture(device, documentName, *picture);
  }
};

}  // namespace

}  // namespace kesto::platform::headless

namespace kesto::platform {

// Counts icons created and not yet destroyed; system icons are not included.
int headless::LiveIconCount() { return static_cast<int>(LiveIcons().size()); }

// The backend is built on the first call and shared by all callers, who must not delete it.
Imaging& DefaultImaging() {
  static headless::HeadlessImaging backend;
  return backend;
}

}  // namespace kesto::platform
