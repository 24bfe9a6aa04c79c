// The win32 text backend: GDI+ strings (GdipDrawString with a font family, a font in points, a
// solid brush and a string format made and deleted per call) and GDI's DrawTextExW on the
// surface's memory DC.
#include <windows.h>
#include <gdiplus.h>

#include "kesto/platform/rendering.h"

namespace kesto::platform::win32 {

namespace {

namespace gp = Gdiplus::DllExports;

// Draws and measures text for the rest of the toolkit through two separate Windows paths.
// drawString builds its GDI+ objects for one call, draws inside a layout rectangle and deletes
// them before it returns, so nothing is cached between calls. drawText goes through GDI instead,
// on the DC that rendering() gives for the surface, and hands the rectangle back to the caller.
// The class holds no state; textRendering() gives out the single instance.
class Win32Text final : public TextRendering {
 public:
  bool drawString(Canvas canvas, const StringDraw& s) override {
    if (!canvas || !s.text || !s.face) return false;
    auto* graphics = reinterpret_cast<Gdiplus::GpGraphics*>(canvas);
    Gdiplus::GpFontFamily* family = nullptr;
    // Leaving here needs no cleanup, because the family is the first object made.
    if (gp::GdipCreateFontFamilyFromName(reinterpret_cast<const WCHAR*>(s.face), nullptr,
                                         &family) != Gdiplus::Ok)
      return false;
    Gdiplus::GpFont* font = nullptr;
    gp::GdipCreateFont(family, s.points, s.style, Gdiplus::UnitPoint, &font);
    Gdiplus::GpSolidFill* brush = nullptr;
    gp::GdipCreateSolidFill(s.color, &brush);
    Gdiplus::GpStringFormat* format = nullptr;
    // Without a format the pointer stays null, which GdipDrawString takes as default formatting.
    if (s.withFormat) {
      gp::GdipCreateStringFormat(0, 0, &format);
      if (format) {
        gp::GdipSetStringFormatAlign(format, static_cast<Gdiplus::StringAlignment>(s.align));
        gp::GdipSetStringFormatLineAlign(format,
                                         static_cast<Gdiplus::StringAlignment>(s.lineAlign));
      }
    }
    const Gdiplus::RectF layout(s.x, s.y, s.width, s.height);
    if (font && brush)
      gp::GdipDrawString(graphics, reinterpret_cast<const WCHAR*>(s.text), s.length, font,
                         &layout, format, brush);
    if (format) gp::GdipDeleteStringFormat(format);
    if (brush) gp::GdipDeleteBrush(brush);
    if (font) gp::GdipDeleteFont(font);
    gp::GdipDeleteFontFamily(family);
    // True means that the family was found; the results of the later GDI+ calls are not reported.
    return true;
  }

  int drawText(Surface surface, const KCHAR* text, int length, KRECT& rect,
               unsigned format) override {
    HDC dc = reinterpret_cast<HDC>(rendering().surfaceDC(surface));
    if (!dc || !text) return 0;
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    const int height =
        DrawTextExW(dc, const_cast<LPWSTR>(reinterpret_cast<LPCWSTR>(text)), length, &r, format,
                    nullptr);
    // DrawTextExW may change the rectangle, as it does for DT_CALCRECT, so it is copied back for
    // callers that measure.
    rect = KRECT{r.left, r.top, r.right, r.bottom};
    return height;
  }
};

}  // namespace

}  // namespace kesto::platform::win32

namespace kesto::platform {

TextRendering& textRendering() {
  static win32::Win32Text instance;
  return instance;
}

}  // namespace kesto::platform
