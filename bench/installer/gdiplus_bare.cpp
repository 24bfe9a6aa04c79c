// The bare GDI+ program of the installer benchmark: what any GDI+ installer must do before its
// first picture, and nothing else. It starts GDI+, opens a centred 500 x 410 borderless window
// titled "Talvo物流软件 V3.1  安装程序" and paints, with GDI+ into a memory bitmap copied to the
// window, the installer's blue, a lighter band and the title in "宋体" 10. It runs until the
// window is closed.
#include <windows.h>
#include <gdiplus.h>

namespace {

const wchar_t kTitle[] = L"Talvo物流软件 V3.1  安装程序";
constexpr int kWidth = 500;
constexpr int kHeight = 410;

void Paint(HWND window) {
  PAINTSTRUCT ps;
  HDC screen = BeginPaint(window, &ps);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, kWidth, kHeight);
  HGDIOBJ old = SelectObject(memory, bitmap);

  Gdiplus::GpGraphics* graphics = nullptr;
  Gdiplus::DllExports::GdipCreateFromHDC(memory, &graphics);
  Gdiplus::GpSolidFill* brush = nullptr;
  Gdiplus::DllExports::GdipCreateSolidFill(0xFF4965A4, &brush);
  Gdiplus::DllExports::GdipFillRectangleI(graphics, brush, 0, 0, kWidth, kHeight);
  Gdiplus::DllExports::GdipSetSolidFillColor(brush, 0x64FFFFFF);
  Gdiplus::DllExports::GdipFillRectangleI(graphics, brush, 0, 60, kWidth, kHeight - 120);

  Gdiplus::GpFontFamily* family = nullptr;
  Gdiplus::GpFont* font = nullptr;
  if (Gdiplus::DllExports::GdipCreateFontFamilyFromName(L"宋体", nullptr, &family) == Gdiplus::Ok) {
    Gdiplus::DllExports::GdipCreateFont(family, 10, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint, &font);
  }
  if (font) {
    Gdiplus::DllExports::GdipSetSolidFillColor(brush, 0xFFFEFEFE);
    Gdiplus::RectF layout(50, 25, 400, 20);
    Gdiplus::DllExports::GdipDrawString(graphics, kTitle, -1, font, &layout, nullptr, brush);
    Gdiplus::DllExports::GdipDeleteFont(font);
  }
  if (family) Gdiplus::DllExports::GdipDeleteFontFamily(family);
  Gdiplus::DllExports::GdipDeleteBrush(brush);
  Gdiplus::DllExports::GdipDeleteGraphics(graphics);

  BitBlt(screen, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EndPaint(window, &ps);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return 1;

  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = L"bare_gdiplus";
  RegisterClassW(&windowClass);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
  HWND window = CreateWindowExW(0, windowClass.lpszClassName, kTitle, WS_POPUP | WS_VISIBLE, x, y, kWidth,
                                kHeight, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  Gdiplus::GdiplusShutdown(token);
  return 0;
}
