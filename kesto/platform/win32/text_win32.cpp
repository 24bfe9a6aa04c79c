// The win32 text backend: GDI+ strings (GdipDrawString and GdipMeasureString with a font family,
// a font in points, a solid brush and a string format made and deleted per call) and GDI's
// DrawTextExW on the surface's memory DC.
//
// A face GdipCreateFontFamilyFromName does not know is replaced as common/fallback_faces.h says;
// the replacement chosen for the last missing face of CJK text and of other text is remembered,
// so that a window full of captions in a missing face does not look for it again each time.
// GDI's DrawTextExW needs nothing of the kind: its font mapper substitutes by itself.
#include <windows.h>
#include <gdiplus.h>

#include <cmath>
#include <cwchar>
#include <span>

#include "kesto/platform/common/fallback_faces.h"
#include "kesto/platform/rendering.h"

namespace kesto::platform::win32 {

namespace {

namespace gp = Gdiplus::DllExports;

using Family = Gdiplus::GpFontFamily;

// What GdipMeasureString and GdipDrawString see of a face name: at most 31 characters.
constexpr int kFaceLength = LF_FACESIZE;

Family* FamilyNamed(const WCHAR* name) {
  Family* family = nullptr;
  if (gp::GdipCreateFontFamilyFromName(name, nullptr, &family) != Gdiplus::Ok) return nullptr;
  return family;
}

// The face GDI's font mapper draws `face` in for the character set.
bool MappedFace(const WCHAR* face, BYTE charset, WCHAR (&mapped)[kFaceLength]) {
  LOGFONTW logical{};
  logical.lfHeight = -16;
  logical.lfCharSet = charset;
  std::wcsncpy(logical.lfFaceName, face, kFaceLength - 1);
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = CreateFontIndirectW(&logical);
  bool found = false;
  if (dc && font) {
    const HGDIOBJ old = SelectObject(dc, font);
    found = GetTextFaceW(dc, kFaceLength, mapped) > 0;
    SelectObject(dc, old);
  }
  if (font) DeleteObject(font);
  if (dc) DeleteDC(dc);
  return found;
}

// The replacement of a missing face, by the rule of fallback_faces.h; empty when there is none.
void ChooseFallback(const WCHAR* face, bool cjk, WCHAR (&chosen)[kFaceLength]) {
  chosen[0] = 0;
  auto take = [&](const WCHAR* name) {
    Family* family = FamilyNamed(name);
    if (!family) return false;
    gp::GdipDeleteFontFamily(family);
    std::wcsncpy(chosen, name, kFaceLength - 1);
    chosen[kFaceLength - 1] = 0;
    return true;
  };
  const std::span<const char16_t* const> names =
      cjk ? std::span<const char16_t* const>(kCjkFallbackFaces) : kSansFallbackFaces;
  for (const char16_t* name : names)
    if (take(reinterpret_cast<const WCHAR*>(name))) return;
  WCHAR mapped[kFaceLength] = {};
  if (MappedFace(face, cjk ? GB2312_CHARSET : DEFAULT_CHARSET, mapped)) take(mapped);
}

// The family a string in `face` is set in: the face's own, or its replacement.
Family* OpenFamily(const StringDraw& s) {
  const auto* face = reinterpret_cast<const WCHAR*>(s.face);
  if (Family* own = FamilyNamed(face)) return own;
  struct Remembered {
    WCHAR face[kFaceLength];
    WCHAR fallback[kFaceLength];
  };
  static Remembered remembered[2] = {};  // [1]: for CJK text
  const bool cjk = HasCjkText(s.text, s.length);
  Remembered& r = remembered[cjk ? 1 : 0];
  if (!r.face[0] || std::wcsncmp(r.face, face, kFaceLength - 1) != 0) {
    std::wcsncpy(r.face, face, kFaceLength - 1);
    ChooseFallback(face, cjk, r.fallback);
  }
  return r.fallback[0] ? FamilyNamed(r.fallback) : nullptr;
}

class Win32Text final : public TextRendering {
 public:
  bool drawString(Canvas canvas, const StringDraw& s) override {
    if (!canvas || !s.text || !s.face) return false;
    auto* graphics = reinterpret_cast<Gdiplus::GpGraphics*>(canvas);
    Family* family = OpenFamily(s);
    if (!family) return false;
    Gdiplus::GpFont* font = nullptr;
    gp::GdipCreateFont(family, s.points, s.style, Gdiplus::UnitPoint, &font);
    Gdiplus::GpSolidFill* brush = nullptr;
    gp::GdipCreateSolidFill(s.color, &brush);
    Gdiplus::GpStringFormat* format = nullptr;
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
    return true;
  }

  int measureString(const StringDraw& s) override {
    if (!s.text || !s.face || s.length <= 0 || !(s.points > 0)) return 0;
    Family* family = OpenFamily(s);
    if (!family) return 0;
    // A device context like the surfaces' memory DCs (the screen's resolution).
    HDC dc = CreateCompatibleDC(nullptr);
    Gdiplus::GpGraphics* graphics = nullptr;
    if (dc) gp::GdipCreateFromHDC(dc, &graphics);
    Gdiplus::GpFont* font = nullptr;
    gp::GdipCreateFont(family, s.points, s.style, Gdiplus::UnitPoint, &font);
    int width = 0;
    if (graphics && font) {
      const Gdiplus::RectF layout(0, 0, 0, 0);
      Gdiplus::RectF box(0, 0, 0, 0);
      if (gp::GdipMeasureString(graphics, reinterpret_cast<const WCHAR*>(s.text), s.length, font,
                                &layout, nullptr, &box, nullptr, nullptr) == Gdiplus::Ok &&
          box.Width > 0 && box.Width < 1e9f)
        width = static_cast<int>(std::ceil(box.Width));
    }
    if (font) gp::GdipDeleteFont(font);
    if (graphics) gp::GdipDeleteGraphics(graphics);
    if (dc) DeleteDC(dc);
    gp::GdipDeleteFontFamily(family);
    return width;
  }

  int drawText(Surface surface, const KCHAR* text, int length, KRECT& rect,
               unsigned format) override {
    HDC dc = reinterpret_cast<HDC>(rendering().surfaceDC(surface));
    if (!dc || !text) return 0;
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    const int height =
        DrawTextExW(dc, const_cast<LPWSTR>(reinterpret_cast<LPCWSTR>(text)), length, &r, format,
                    nullptr);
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
