// Saving and printing pictures natively. The savers are gdk-pixbuf's (PNG, JPEG, BMP, TIFF) and
// the toolkit's own GIF encoder, chosen by the MIME types of GDI+'s encoders; the printer is a
// folder of PDF files written by cairo.
#include <cairo-pdf.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kesto/platform/headless/imaging/gif_encoder.h"
#include "kesto/platform/headless/imaging/picture_objects.h"
#include "kesto/platform/headless/imaging/printer.h"
#include "kesto/platform/headless/render/pixel_colors.h"

namespace kesto::platform::headless {

namespace {

// PrintPath builds on this without checking it, relying on PrintPicture to return early while it
// is empty.
std::string printFolder_;

// UTF-8 of a UTF-16 string; empty when it is not valid UTF-16.
std::string Utf8(const KCHAR* text) {
  if (!text) return {};
  // The length -1 reads up to the terminating zero. Invalid input gives null, which becomes the
  // empty string below, and g_free accepts null.
  gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text), -1, nullptr, nullptr,
                                nullptr);
  std::string result = utf8 ? utf8 : "";
  g_free(utf8);
  return result;
}

// Case matters, and neither argument may be null. The cast keeps a char above 0x7F from being
// sign-extended before the comparison.
bool Equal(const KCHAR* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (*a != static_cast<unsigned char>(*b)) return false;
  // Both strings must end together, otherwise a mere prefix such as "image/p" would match
  // "image/png".
  return *a == 0 && *b == 0;
}

// The current frame's straight pixels, rows top-down.
std::vector<std::uint32_t> StraightPixels(const PictureObject& picture) {
  cairo_surface_t* image = picture.pixels.image;
  cairo_surface_flush(image);
  const int width = picture.pixels.width, height = picture.pixels.height;
  const unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) *
                                                                        stride);
    // cairo keeps colours multiplied by alpha, while pixbufs and the encoders called here take
    // them unmultiplied.
    for (int x = 0; x < width; ++x) pixels.push_back(StraightColor(row[x]));
  }
  return pixels;
}

// A pixbuf of the pixels, with their alpha or (for formats without it) their colour alone.
GdkPixbuf* ToPixbuf(const std::vector<std::uint32_t>& pixels, int width, int height, bool alpha) {
  // The pixbuf chooses its own row stride, possibly with padding, so the loop asks for it and does
  // not compute it. The caller owns the result and must unref it.
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, width, height);
  if (!pixbuf) return nullptr;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf), channels = alpha ? 4 : 3;
  guchar* data = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < height; ++y) {
    guchar* out = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x, out += channels) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
      // The reverse of the packing done when decoding: 0x80102030 is written as 10 20 30, followed
      // by 80 if there is alpha.
      out[0] = static_cast<guchar>(p >> 16);
      out[1] = static_cast<guchar>(p >> 8);
      out[2] = static_cast<guchar>(p);
      // Without an alpha channel the colour goes out as it stands; it is not blended onto any
      // background.
      if (alpha) out[3] = static_cast<guchar>(p >> 24);
    }
  }
  return pixbuf;
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
}

// The file a printed document goes to: its name with only safe characters, never outside the
// print folder, and not over a file already there.
std::string PrintPath(const KCHAR* documentName) {
  std::string stem;
  // At most 100 UTF-16 units are used and each gives one char, so a character outside the BMP
  // turns into two underscores.
  for (const KCHAR* c = documentName; c && *c && stem.size() < 100; ++c) {
    const bool safe = (*c >= u'a' && *c <= u'z') || (*c >= u'A' && *c <= u'Z') ||
                      (*c >= u'0' && *c <= u'9') || *c == u' ' || *c == u'-' || *c == u'_' ||
                      *c == u'.';
    // Path separators become '_' too, which keeps the file in the folder: "Q1/Report" gives
    // "Q1_Report".
    stem.push_back(safe ? static_cast<char>(*c) : '_');
  }
  while (!stem.empty() && (stem.front() == '.' || stem.front() == ' ')) stem.erase(0, 1);
  // Reached for a null or empty name, and for one made only of dots and spaces, such as "..",
  // which the trimming above leaves empty.
  if (stem.empty()) stem = "document";
  const std::filesystem::path folder(printFolder_);
  std::filesystem::path path = folder / (stem + ".pdf");
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / (stem + "-" + std::to_string(n) + ".pdf");
  return path.string();
}

}  // namespace

void SetPrintFolder(const std::string& folder) { printFolder_ = folder; }
const std::string& PrintFolder() { return printFolder_; }

// The result tells only whether the MIME type is known, not whether the file was written.
bool SavePicture(const PictureObject& picture, const KCHAR* path, const KCHAR* mime) {
  const char* type = nullptr;
  if (Equal(mime, "image/png")) type = "png";
  else if (Equal(mime, "image/jpeg")) type = "jpeg";
  else if (Equal(mime, "image/bmp")) type = "bmp";
  else if (Equal(mime, "image/tiff")) type = "tiff";
  else if (!Equal(mime, "image/gif")) return false;

  const std::string file = Utf8(path);
  const int width = picture.pixels.width, height = picture.pixels.height;
  const std::vector<std::uint32_t> pixels = StraightPixels(picture);
  // An unknown type has already returned, so a null `type` can only mean GIF here.
  if (!type) {
    WriteFile(file, EncodeGif(pixels.data(), width, height));
    return true;
  }
  // PNG and TIFF keep the alpha channel; JPEG and BMP are given three channels.
  const bool alpha = std::string(type) == "png" || std::string(type) == "tiff";
  if (GdkPixbuf* pixbuf = ToPixbuf(pixels, width, height, alpha)) {
    GError* error = nullptr;
    // The path is empty if it was not valid UTF-16, and then nothing is saved. The final nullptr
    // ends the list of saver options, so the defaults apply.
    if (!file.empty()) gdk_pixbuf_save(pixbuf, file.c_str(), type, &error, nullptr);
    g_clear_error(&error);
    g_object_unref(pixbuf);
  }
  return true;
}

void PrintPicture(const KCHAR* device, const KCHAR* documentName, const PictureObject& picture) {
  // The null test must come before the string is built, since constructing one from a null pointer
  // is undefined.
  if (printFolder_.empty() || !device || std::u16string(device) != kPrinterName) return;
  // Sizes are in points, 72 to the inch. At 0.75 points per pixel a 400 x 200 picture covers 300 x
  // 150 points, and the page holds about 793 x 1122 pixels; whatever lies beyond is cut off.
  constexpr double kA4Width = 595.276, kA4Height = 841.89, kPointsPerPixel = 72.0 / 96.0;
  cairo_surface_t* pdf = cairo_pdf_surface_create(PrintPath(documentName).c_str(), kA4Width,
                                                  kA4Height);
  if (cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS) {
    if (documentName)
      cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, Utf8(documentName).c_str());
    cairo_t* cr = cairo_create(pdf);
    // The scale must be set before the source, because cairo fixes a source's placement with the
    // transformation in force when it is set.
    cairo_scale(cr, kPointsPerPixel, kPointsPerPixel);
    // cairo takes its own premultiplied image directly, so no StraightPixels conversion is needed
    // here.
    cairo_set_source_surface(cr, picture.pixels.image, 0, 0);
    cairo_paint(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF. The drawing context is released first, as nothing
    // may be drawn after this.
    cairo_surface_finish(pdf);
  }
  // Also runs when creation failed, because cairo returns an error surface in that case, not null.
  cairo_surface_destroy(pdf);
}

}  // namespace kesto::platform::headless
