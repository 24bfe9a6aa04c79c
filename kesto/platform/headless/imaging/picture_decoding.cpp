// Decoding pictures natively: the bytes are inspected first (picture_format.h), then handed to
// the gdk-pixbuf loader of the format their signature names, never to a loader gdk-pixbuf
// guesses (it knows formats GDI+ does not). Still pictures become one ARGB32 image; an animated
// GIF keeps its animation, whose frames are composed on demand, one step from the last.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "kesto/platform/headless/imaging/picture_objects.h"
#include "kesto/platform/headless/render/pixel_colors.h"
#include "kesto/platform/picture_format.h"

namespace kesto::platform::headless {

namespace {

// gdk-pixbuf finds a loader by its exact name, so these strings are its own module names: "jpeg"
// works where "jpg" or a MIME type would not.
const char* LoaderType(PictureFormat format) {
  switch (format) {
    case PictureFormat::Png: return "png";
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::Bmp: return "bmp";
    case PictureFormat::Ico: return "ico";
    case PictureFormat::Tiff: return "tiff";
    default: return nullptr;
  }
}

// A second guard behind the inspection: a loader that announces a size the inspection did not
// allow is asked for a picture of no pixels, which every loader refuses before allocating.
struct SizeGuard {
  bool refused = false;
};

// The loader emits this during write or close in DecodePicture, as soon as it knows the size and
// before it allocates pixels. The sign tests come before the casts because a negative int would
// turn into a huge unsigned value.
void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  if (width > 0 && height > 0 && PictureSizeAllowed(static_cast<std::uint64_t>(width),
                                                    static_cast<std::uint64_t>(height)))
    return;
  // The flag outlives the signal: DecodePicture checks it next to the loader's own results, so a
  // refused size yields no picture whatever the loader reports.
  static_cast<SizeGuard*>(data)->refused = true;
  gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// cairo never returns a null surface, so failure shows only in the status, and even a failed
// surface must be destroyed. A new ARGB32 image starts with all bytes zero, which is transparent.
// The returned object owns the surface until FreePicture.
PictureObject* NewPicture(int width, int height) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  auto* picture = new PictureObject{};
  picture->pixels.image = image;
  picture->pixels.width = width;
  picture->pixels.height = height;
  return picture;
}

// Copies a pixbuf of the picture's size into its pixels, premultiplying.
void CopyPixbuf(const GdkPixbuf* pixbuf, PictureObject& picture) {
  cairo_surface_t* image = picture.pixels.image;
  // Pending drawing must reach the memory before it is written directly. The mark_dirty call at
  // the end tells cairo to drop whatever it cached from the old pixels.
  cairo_surface_flush(image);
  // Taking the smaller size on each axis keeps both the reads and the writes in bounds if a frame
  // and the picture differ.
  const int width = std::min(gdk_pixbuf_get_width(pixbuf), picture.pixels.width);
  const int height = std::min(gdk_pixbuf_get_height(pixbuf), picture.pixels.height);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf) && channels == 4;
  // Rows may end in padding, so each row starts at y times the stride. Width times channels would
  // drift on padded rows.
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
  unsigned char* target = cairo_image_surface_get_data(image);
  const int targetStride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < height; ++y) {
    const guchar* in = source + static_cast<std::ptrdiff_t>(y) * stride;
    auto* out = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) *
                                                              targetStride);
    for (int x = 0; x < width; ++x, in += channels) {
      const std::uint32_t a = alpha ? in[3] : 0xFFu;
      // A pixbuf stores bytes in the order R, G, B, A, while cairo wants one native 32-bit word
      // with alpha on top: bytes 10 20 30 80 (hex) become 0x80102030.
      const std::uint32_t color = (a << 24) | (static_cast<std::uint32_t>(in[0]) << 16) |
                                  (static_cast<std::uint32_t>(in[1]) << 8) | in[2];
      // Opaque pixels are the same in both forms, so they skip the conversion.
      out[x] = a == 0xFF ? color : PremultipliedColor(color);
    }
  }
  cairo_surface_mark_dirty(image);
}

// The pixbuf is only borrowed: its pixels are copied, so the caller may release the loader
// afterwards. CopyPixbuf reads three 8-bit samples per pixel, which is why other layouts are
// turned away here.
Picture FromPixbuf(const GdkPixbuf* pixbuf) {
  if (!pixbuf || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 ||
      gdk_pixbuf_get_n_channels(pixbuf) < 3)
    return nullptr;
  const int width = gdk_pixbuf_get_width(pixbuf), height = gdk_pixbuf_get_height(pixbuf);
  if (width <= 0 || height <= 0 || !PictureSizeAllowed(static_cast<std::uint64_t>(width),
                                                       static_cast<std::uint64_t>(height)))
    return nullptr;
  PictureObject* picture = NewPicture(width, height);
  if (picture) CopyPixbuf(pixbuf, *picture);
  return picture;
}

// The iterator API takes GLib's old time values.
G_GNUC_BEGIN_IGNORE_DEPRECATIONS
GdkPixbufAnimationIter* IteratorAt(GdkPixbufAnimation* animation, std::int64_t ms) {
  // GTimeVal holds whole seconds and the rest in microseconds: 1230 ms becomes 1 s and 230000 us.
  GTimeVal time{static_cast<glong>(ms / 1000), static_cast<glong>((ms % 1000) * 1000)};
  return gdk_pixbuf_animation_get_iter(animation, &time);
}
// The time is a point on the clock that IteratorAt started at 0, not the length of a step, so
// callers pass the running total.
void Advance(GdkPixbufAnimationIter* iterator, std::int64_t ms) {
  GTimeVal time{static_cast<glong>(ms / 1000), static_cast<glong>((ms % 1000) * 1000)};
  gdk_pixbuf_animation_iter_advance(iterator, &time);
}
G_GNUC_END_IGNORE_DEPRECATIONS

Picture FromAnimation(GdkPixbufAnimation* animation, const PictureLayout& layout) {
  if (!animation) return nullptr;
  // gdk-pixbuf can see a static image where the inspection counted several frames. Such a picture
  // gets no animation, and DecodePicture then gives it a single frame.
  if (gdk_pixbuf_animation_is_static_image(animation))
    return FromPixbuf(gdk_pixbuf_animation_get_static_image(animation));
  const int width = gdk_pixbuf_animation_get_width(animation);
  const int height = gdk_pixbuf_animation_get_height(animation);
  if (width <= 0 || height <= 0 || !PictureSizeAllowed(static_cast<std::uint64_t>(width),
                                                       static_cast<std::uint64_t>(height)))
    return nullptr;
  PictureObject* picture = NewPicture(width, height);
  if (!picture) return nullptr;
  // The loader owns the animation and is released at the end of DecodePicture, so the picture
  // needs its own reference. FreePicture drops it.
  picture->animation = GDK_PIXBUF_ANIMATION(g_object_ref(animation));
  picture->frames = static_cast<int>(layout.frames);
  // Time 0 stands on frame 0, which agrees with the zero defaults of iteratorFrame and
  // iteratorTimeMs that ComposeFrame counts on from.
  picture->iterator = IteratorAt(animation, 0);
  CopyPixbuf(gdk_pixbuf_animation_iter_get_pixbuf(picture->iterator), *picture);
  return picture;
}

}  // namespace

Picture DecodePicture(const unsigned char* data, std::size_t size) {
  PictureLayout layout;
  if (!InspectPicture(data, size, layout)) return nullptr;
  GError* error = nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type(LoaderType(layout.format), &error);
  if (!loader) {
    g_clear_error(&error);
    return nullptr;
  }
  // The signal handler writes through a pointer to this local, so it must stay alive until the
  // loader has been closed and released.
  SizeGuard guard;
  g_signal_connect(loader, "size-prepared", G_CALLBACK(OnSizePrepared), &guard);
  const bool written = gdk_pixbuf_loader_write(loader, data, size, &error);
  // A GError pointer must be null again before it is passed to the next call.
  g_clear_error(&error);
  // Some loaders finish decoding, or notice truncated data, only on close, so both results have to
  // be good.
  const bool closed = gdk_pixbuf_loader_close(loader, &error);
  g_clear_error(&error);
  Picture picture = nullptr;
  if (written && closed && !guard.refused) {
    if (layout.format == PictureFormat::Gif && layout.frames > 1) {
      picture = FromAnimation(gdk_pixbuf_loader_get_animation(loader), layout);
    } else {
      picture = FromPixbuf(gdk_pixbuf_loader_get_pixbuf(loader));
    }
  }
  // This may free the pixbuf and animation obtained above, so it has to come after the pixels were
  // copied and the reference was taken.
  g_object_unref(loader);
  if (picture && layout.format == PictureFormat::Gif) {
    // GDI+ keeps a GIF's frame delays as a property, the file's own values, one per frame.
    picture->hasDelays = true;
    picture->delays.assign(layout.delays.begin(), layout.delays.end());
    if (!picture->animation) picture->frames = 1;
  }
  if (picture && layout.format == PictureFormat::Tiff && layout.frames > 1) {
    // gdk-pixbuf reads the first page only: the picture has that one.
    picture->frames = 1;
  }
  return picture;
}

// Nothing needs clearing, as cairo hands out zeroed images. The result is nullptr when cairo
// cannot create the surface.
Picture BlankPicture(int width, int height) { return NewPicture(width, height); }

// Copies the frame over the picture's pixels, replacing anything drawn into them, even when
// `index` is already current. A still picture only records the index and keeps its pixels.
void ComposeFrame(PictureObject& picture, int index) {
  picture.current = index;
  if (!picture.animation) return;
  // The iterator only moves forward. Going from frame 2 to 5 takes three steps, but from 5 to 2 it
  // starts again at time 0 and takes two.
  if (!picture.iterator || index < picture.iteratorFrame) {
    if (picture.iterator) g_object_unref(picture.iterator);
    picture.iterator = IteratorAt(picture.animation, 0);
    picture.iteratorFrame = 0;
    picture.iteratorTimeMs = 0;
  }
  while (picture.iteratorFrame < index) {
    // The delay is how long the present frame lasts, in milliseconds, so adding it lands on the
    // start of the next one. With delays of 100 and 50, frame 1 is reached at 100 and frame 2 at
    // 150.
    const int delay = gdk_pixbuf_animation_iter_get_delay_time(picture.iterator);
    if (delay < 0) break;  // the animation rests on its last frame
    picture.iteratorTimeMs += delay;
    Advance(picture.iterator, picture.iteratorTimeMs);
    ++picture.iteratorFrame;
  }
  // The pixbuf belongs to the iterator and may change at its next advance, hence the copy.
  CopyPixbuf(gdk_pixbuf_animation_iter_get_pixbuf(picture.iterator), picture);
}

// Releases what NewPicture and FromAnimation acquired; a still picture has neither iterator nor
// animation. Null is accepted.
void FreePicture(Picture picture) {
  if (!picture) return;
  if (picture->iterator) g_object_unref(picture->iterator);
  if (picture->animation) g_object_unref(picture->animation);
  cairo_surface_destroy(picture->pixels.image);
  delete picture;
}

}  // namespace kesto::platform::headless
