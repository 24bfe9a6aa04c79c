// Reading a window's pixels back from the screen and writing them as PNG.
#include "kesto/platform/win32/testing/screen_capture.h"

#include <windows.h>
#include <gdiplus.h>

#include <cstring>

#include "kesto/platform/win32/win32_handles.h"

namespace kesto::platform::win32 {

namespace {

namespace gp = Gdiplus::DllExports;

// Nothing of another window may cover what is read.
void Raise(HWND hwnd) {
  if (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) return;
  SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Copies width x height client pixels starting at (x, y) into `pixels`, rows top-down.
bool ReadClient(HWND hwnd, int x, int y, int width, int height, std::uint32_t* pixels) {
  if (!IsWindow(hwnd) || width <= 0 || height <= 0) return false;
  Raise(hwnd);
  HDC windowDC = GetDC(hwnd);
  if (!windowDC) return false;
  bool done = false;
  if (HDC memory = CreateCompatibleDC(windowDC)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    if (HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0)) {
      HGDIOBJ previous = SelectObject(memory, dib);
      if (BitBlt(memory, 0, 0, width, height, windowDC, x, y, SRCCOPY)) {
        GdiFlush();
        const auto* source = static_cast<const std::uint32_t*>(bits);
        for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i)
          pixels[i] = source[i] | 0xFF000000u;
        done = true;
      }
      SelectObject(memory, previous);
      DeleteObject(dib);
    }
    DeleteDC(memory);
  }
  ReleaseDC(hwnd, windowDC);
  return done;
}

// GDI+ for one call. Start-ups nest: this works whether or not the toolkit has GDI+ running.
struct GdiplusScope {
  GdiplusScope() {
    Gdiplus::GdiplusStartupInput input;
    started = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }
  ~GdiplusScope() {
    if (started) Gdiplus::GdiplusShutdown(token);
  }
  // A copy would shut the same token down a second time.
  GdiplusScope(const GdiplusScope&) = delete;
  GdiplusScope& operator=(const GdiplusScope&) = delete;
  ULONG_PTR token = 0;
  bool started = false;
};

bool Widen(const std::string& path, std::wstring& wide) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
  if (length <= 0) return false;
  wide.assign(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), length);
  return true;
}

bool PngEncoder(CLSID& clsid) {
  UINT count = 0, bytes = 0;
  if (gp::GdipGetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0) return false;
  std::vector<unsigned char> buffer(bytes);
  auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (gp::GdipGetImageEncoders(count, bytes, codecs) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i) {
    if (codecs[i].MimeType && lstrcmpW(codecs[i].MimeType, L"image/png") == 0) {
      clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

bool CaptureClient(WindowHandle window, ScreenPixels& image) {
  RECT client{};
  if (!GetClientRect(HwndOf(window), &client)) return false;
  image.width = client.right;
  image.height = client.bottom;
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  return ReadClient(HwndOf(window), 0, 0, image.width, image.height, image.pixels.data());
}

KCOLOR CapturePixel(WindowHandle window, int x, int y) {
  const HWND target = HwndOf(window);
  RECT client{};
  if (!IsWindow(target) || !GetClientRect(target, &client) || x < 0 || y < 0 ||
      x >= client.right || y >= client.bottom)
    return 0;
  Raise(target);
  HDC windowDC = GetDC(target);
  if (!windowDC) return 0;
  const COLORREF color = GetPixel(windowDC, x, y);
  ReleaseDC(target, windowDC);
  if (color == CLR_INVALID) return 0;
  return 0xFF000000u | GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color);
}

bool SavePng(const ScreenPixels& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    return false;
  std::wstring widePath;
  const GdiplusScope gdiplus;
  if (!Widen(path, widePath) || !gdiplus.started) return false;
  bool done = false;
  CLSID png{};
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (PngEncoder(png) &&
      gp::GdipCreateBitmapFromScan0(image.width, image.height, image.width * 4,
                                    PixelFormat32bppARGB,
                                    reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(
                                        image.pixels.data())),
                                    &bitmap) == Gdiplus::Ok) {
    done = gp::GdipSaveImageToFile(bitmap, widePath.c_str(), &png, nullptr) == Gdiplus::Ok;
    gp::GdipDisposeImage(bitmap);
  }
  return done;
}

bool LoadPng(const std::string& path, ScreenPixels& image) {
  std::wstring widePath;
  const GdiplusScope gdiplus;
  if (!Widen(path, widePath) || !gdiplus.started) return false;
  bool done = false;
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (gp::GdipCreateBitmapFromFile(widePath.c_str(), &bitmap) == Gdiplus::Ok) {
    UINT width = 0, height = 0;
    gp::GdipGetImageWidth(bitmap, &width);
    gp::GdipGetImageHeight(bitmap, &height);
    const Gdiplus::GpRect all(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData data{};
    if (width > 0 && height > 0 &&
        gp::GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB,
                               &data) == Gdiplus::Ok) {
      image.width = static_cast<int>(width);
      image.height = static_cast<int>(height);
      image.pixels.resize(static_cast<std::size_t>(width) * height);
      for (UINT y = 0; y < height; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * width,
                    static_cast<const BYTE*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride,
                    static_cast<std::size_t>(width) * 4);
      gp::GdipBitmapUnlockBits(bitmap, &data);
      // Over opaque black, as the headless backend reads a picture with alpha.
      for (std::uint32_t& p : image.pixels) {
        const std::uint32_t a = p >> 24;
        std::uint32_t opaque = 0xFF000000u;
        for (int shift : {0, 8, 16}) opaque |= (((p >> shift) & 0xFF) * a + 127) / 255 << shift;
        p = opaque;
      }
      done = true;
    }
    gp::GdipDisposeImage(bitmap);
  }
  return done;
}

}  // namespace kesto::platform::win32
