// The win32 rendering backend against real GDI and GDI+.
#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include "kesto/platform/backend.h"
#include "kesto/platform/win32/testing/screen_capture.h"

namespace kesto::platform {
namespace {

// Draws through the rendering backend and reads pixels back, so a wrong result shows up as a wrong
// colour at a known coordinate. The fixture starts the backend once for the suite and keeps a list
// of surfaces that it frees after the test. A typical test makes a white surface, draws through a
// short-lived canvas, deletes the canvas and then reads the pixels. Regions, matrices, bitmaps and
// fonts are not in that list, so the test that makes them deletes them. The last test carries the
// picture on to a real window, a capture and a PNG file.
constexpr KCOLOR kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00,
                 kBlue = 0xFF0000FF;

// Drops the top byte, which plain GDI drawing does not maintain as alpha, so pixels written by GDI
// and by GDI+ compare alike: 0xFFFF0000 and 0x00FF0000 both become 0x00FF0000.
KCOLOR Rgb(KCOLOR c) { return c & 0x00FFFFFF; }

// Owns the surfaces listed in surfaces_. A test that calls createSurface itself must push the
// result there, or TearDown won't free it.
class Win32Rendering : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(DefaultRendering().startup()); }
  static void TearDownTestSuite() { DefaultRendering().shutdown(); }
  void TearDown() override {
    for (Surface s : surfaces_) r.deleteSurface(s);
  }

  // A surface painted white all over, no clip.
  Surface whiteSurface(int w, int h) {
    // A failure is recorded with EXPECT because the ASSERT macros return without a value, which a
    // function returning Surface can't do.
    Surface s = r.createSurface(w, h);
    EXPECT_NE(s, nullptr);
    surfaces_.push_back(s);
    fill(s, Brush::solid(kWhite), 0, 0, w, h);
    return s;
  }
  // Makes a new canvas for the call, so a clip put on the surface beforehand is already in place
  // when the canvas is created. The canvas is gone again before the caller reads any pixel.
  void fill(Surface s, const Brush& brush, int x, int y, int w, int h) {
    Canvas c = r.canvasOnSurface(s);
    r.fillRectangle(c, brush, x, y, w, h);
    r.deleteCanvas(c);
  }
  // The pixels of a surface where the predicate holds, as "x,y " pairs.
  std::string pixelsWhere(Surface s, int w, int h, KCOLOR color) {
    std::string out;
    // Rows are the outer loop, so pairs come out top row first and left to right within a row.
    // Expected strings must follow that order and keep the space after the last pair.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (Rgb(r.surfacePixel(s, x, y)) == Rgb(color))
          out += std::to_string(x) + "," + std::to_string(y) + " ";
    return out;
  }

  Rendering& r = DefaultRendering();
  std::vector<Surface> surfaces_;
};

TEST_F(Win32Rendering, SurfaceIsABottomUp32BitDibInATransparentMemoryDc) {
  Surface s = r.createSurface(7, 5);
  ASSERT_NE(s, nullptr);
  surfaces_.push_back(s);
  HDC dc = reinterpret_cast<HDC>(r.surfaceDC(s));
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  DIBSECTION dib{};
  // GetObjectW returns the number of bytes it filled in. Only a DIB section fills the whole
  // DIBSECTION; an ordinary bitmap gives just the smaller BITMAP part, so the size check proves
  // the kind of bitmap.
  ASSERT_EQ(GetObjectW(GetCurrentObject(dc, OBJ_BITMAP), sizeof dib, &dib),
            static_cast<int>(sizeof dib));
  EXPECT_EQ(dib.dsBmih.biSize, 40u);
  EXPECT_EQ(dib.dsBmih.biWidth, 7);
  EXPECT_EQ(dib.dsBmih.biHeight, 5);  // positive: bottom-up rows
  EXPECT_EQ(dib.dsBmih.biBitCount, 32);
  EXPECT_EQ(dib.dsBmih.biCompression, static_cast<DWORD>(BI_RGB));

  // GDI draws at the top-left; the DIB stores it in its last row; surfacePixel reads it back.
  SetPixelV(dc, 0, 0, RGB(255, 0, 0));
  // (6, 4) is the bottom-right pixel of the 7 by 5 surface, so the two pixels mark opposite
  // corners and a flip on either axis would be noticed.
  SetPixelV(dc, 6, 4, RGB(0, 0, 255));
  // GDI may batch drawing calls. They have to be flushed before the bitmap's memory is read
  // directly, or the bits could still be the old ones.
  GdiFlush();
  const auto* bits = static_cast<const std::uint32_t*>(dib.dsBm.bmBits);
  // Row y of the picture is stored as row 4 - y, and 32-bit rows need no padding, so the stride is
  // 7. Pixel (0, 0) is therefore at index 4 * 7 + 0 = 28, and (6, 4) at index 6.
  EXPECT_EQ(Rgb(bits[4 * 7 + 0]), 0xFF0000u);
  EXPECT_EQ(Rgb(bits[0 * 7 + 6]), 0x0000FFu);
  EXPECT_EQ(Rgb(r.surfacePixel(s, 0, 0)), 0xFF0000u);
  EXPECT_EQ(Rgb(r.surfacePixel(s, 6, 4)), 0x0000FFu);
  EXPECT_EQ(r.surfacePixel(s, 7, 0), 0u);  // outside: nothing read
  EXPECT_EQ(r.surfacePixel(s, 0, -1), 0u);

  // A zero or negative side gives null, so there is nothing to add to surfaces_.
  EXPECT_EQ(r.createSurface(0, 5), nullptr);
  EXPECT_EQ(r.createSurface(5, -1), nullptr);
}

// The three sample points tell the rectangles apart: (2, 2) lies only in the first, (7, 7) in both
// and (15, 15) only in the second. Replacing keeps the last two red, intersecting keeps just the
// middle one.
TEST_F(Win32Rendering, ClipRectReplacesAndIntersectNarrows) {
  struct Case {
    const char* name;
    bool first;       // set (0, 0, 10, 10) before the second rectangle
    bool intersect;   // the second rectangle (5, 5, 20, 20) is intersected, else it replaces
    KCOLOR at2, at7, at15;
  } cases[] = {
      {"replace", true, false, kWhite, kRed, kRed},
      {"intersect", true, true, kWhite, kRed, kWhite},
      {"intersect without a clip", false, true, kWhite, kRed, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own surface, so no clip carries over from the case before. It is painted
    // white before a clip is set, which makes white mean "clipped away" everywhere.
    Surface s = whiteSurface(20, 20);
    if (c.first) r.setClipRect(s, KRECT{0, 0, 10, 10});
    if (c.intersect)
      r.intersectClipRect(s, KRECT{5, 5, 20, 20});
    else
      r.setClipRect(s, KRECT{5, 5, 20, 20});
    // The fill covers the whole surface, so the clip alone decides where red appears.
    fill(s, Brush::solid(kRed), 0, 0, 20, 20);
    EXPECT_EQ(Rgb(r.surfacePixel(s, 2, 2)), Rgb(c.at2));
    EXPECT_EQ(Rgb(r.surfacePixel(s, 7, 7)), Rgb(c.at7));
    EXPECT_EQ(Rgb(r.surfacePixel(s, 15, 15)), Rgb(c.at15));
  }
}

TEST_F(Win32Rendering, FillRectangleCoversExactlyItsPixelsAndBlendsByAlpha) {
  Surface s = whiteSurface(10, 10);
  fill(s, Brush::solid(kRed), 2, 3, 4, 2);
  // Four columns from x 2 and two rows from y 3 give x 2 to 5 and y 3 to 4. Scanning the whole
  // surface also catches a fill that spills one pixel over an edge.
  EXPECT_EQ(pixelsWhere(s, 10, 10, kRed), "2,3 3,3 4,3 5,3 2,4 3,4 4,4 5,4 ");

  fill(s, Brush::solid(0x800000FF), 0, 0, 1, 1);  // half-transparent blue over white
  const KCOLOR blended = r.surfacePixel(s, 0, 0);
  // Alpha 0x80 is 128 of 255, so white keeps 255 - 128 = 127 in red and green, with 2 levels
  // allowed for rounding. Blue is 255 in both colours and must stay exactly 255.
  EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), 127, 2);
  EXPECT_NEAR(static_cast<int>((blended >> 8) & 0xFF), 127, 2);
  EXPECT_EQ(blended & 0xFF, 0xFFu);
}

TEST_F(Win32Rendering, LinearGradientRunsAcrossItsRectangleAndTilesBeyondIt) {
  Surface s = whiteSurface(20, 2);
  // The fill is twice as wide as the gradient's rectangle, so columns 10 to 19 show what the brush
  // does beyond its own end.
  fill(s, Brush::linear(KRECT{0, 0, 10, 2}, 0xFF000000, kWhite, kGradientHorizontal), 0, 0, 20,
       2);
  // Starts below any channel value, so that a first pixel of level 0 still counts as a rise.
  int previous = -1;
  for (int x = 0; x < 10; ++x) {
    // One channel is enough, since black to white passes only through greys, whose three channels
    // are equal.
    const int level = static_cast<int>(r.surfacePixel(s, x, 0) & 0xFF);
    EXPECT_GT(level, previous) << "x " << x;
    previous = level;
  }
  // Ten pixels share 255 levels, about 25 each, so the first pixel stays under 30 and the last
  // gets above 220.
  EXPECT_LT(r.surfacePixel(s, 0, 0) & 0xFF, 30u);    // starts near black
  EXPECT_GT(r.surfacePixel(s, 9, 0) & 0xFF, 220u);   // ends near white
  // Equality with pixel 0 tells a repeated tile from a mirrored one, which would go on near white
  // here.
  EXPECT_EQ(r.surfacePixel(s, 10, 0), r.surfacePixel(s, 0, 0));  // the tile starts again

  Surface v = whiteSurface(2, 10);
  fill(v, Brush::linear(KRECT{0, 0, 2, 10}, kRed, kBlue, kGradientVertical), 0, 0, 2, 10);
  EXPECT_GT((r.surfacePixel(v, 0, 0) >> 16) & 0xFF, 220u);  // red at the top
  EXPECT_GT(r.surfacePixel(v, 0, 9) & 0xFF, 220u);          // blue at the bottom

  // An empty gradient rectangle makes no brush and draws nothing.
  fill(v, Brush::linear(KRECT{0, 0, 0, 0}, kRed, kRed, kGradientHorizontal), 0, 0, 2, 10);
  // The brush was red, so had it painted anything, the blue channel would have dropped to 0 here.
  EXPECT_GT(r.surfacePixel(v, 0, 9) & 0xFF, 220u);
}

TEST_F(Win32Rendering, RegionsHoldTheirPixels) {
  // The slanted side runs along x + y = 10: (1, 1) is well inside, while (8, 8) sums to 16 and is
  // outside.
  const KPOINT triangle[] = {{0, 0}, {10, 0}, {0, 10}};
  // Right and bottom are exclusive, so x 2 to 4 belongs to the region and x 5 does not.
  Region rect = r.createRectRegion(2, 2, 5, 5);
  Region round = r.createRoundRectRegion(0, 0, 11, 11, 5, 5);
  Region poly = r.createPolygonRegion(triangle, 3);
  Region outer = r.createRoundRectRegion(0, 0, 11, 11, 3, 3);
  Region inner = r.createRoundRectRegion(1, 1, 10, 10, 3, 3);
  // The first region is both target and source, so it is changed in place. Exclusive-or removes
  // what the two share: (5, 0) is in the outer one only and stays, (5, 5) is in both and goes.
  r.combineRegion(outer, outer, inner, kRegionXor);  // a ring one pixel wide
  struct Case {
    const char* name;
    Region region;
    int x, y;
    bool inside;
  } cases[] = {
      {"rect inside", rect, 2, 2, true},      {"rect right edge", rect, 5, 2, false},
      {"round centre", round, 5, 5, true},    {"round corner", round, 0, 0, false},
      {"round top edge", round, 5, 0, true},  {"triangle near corner", poly, 1, 1, true},
      {"triangle far side", poly, 8, 8, false}, {"ring edge", outer, 5, 0, true},
      {"ring middle", outer, 5, 5, false},
  };
  for (const Case& c : cases) EXPECT_EQ(r.regionContains(c.region, c.x, c.y), c.inside) << c.name;
  EXPECT_EQ(r.createPolygonRegion(nullptr, 3), nullptr);
  // Combining does not consume its operands, so the inner region still has to be deleted along
  // with the others.
  for (Region g : {rect, round, poly, outer, inner}) r.deleteRegion(g);
}

TEST_F(Win32Rendering, FillRegionPaintsTheRegionAndLeavesItToTheCaller) {
  Surface s = whiteSurface(12, 12);
  Region round = r.createRoundRectRegion(0, 0, 11, 11, 5, 5);
  Canvas c = r.canvasOnSurface(s);
  r.fillRegion(c, Brush::solid(kRed), round);
  // Equal end colours make a gradient brush give the same green everywhere, so its pixels can be
  // compared exactly. It paints over the red, and red left at a sampled point would mean that the
  // second fill missed it.
  r.fillRegion(c, Brush::linear(KRECT{0, 0, 10, 10}, kGreen, kGreen, kGradientHorizontal), round);
  r.deleteCanvas(c);
  EXPECT_EQ(Rgb(r.surfacePixel(s, 5, 5)), Rgb(kGreen));
  EXPECT_EQ(Rgb(r.surfacePixel(s, 5, 0)), Rgb(kGreen));
  EXPECT_EQ(Rgb(r.surfacePixel(s, 0, 0)), Rgb(kWhite));   // the rounded corner stays out
  EXPECT_EQ(Rgb(r.surfacePixel(s, 11, 5)), Rgb(kWhite));  // right of the region
  EXPECT_TRUE(r.regionContains(round, 5, 5));             // still the caller's, still valid
  r.deleteRegion(round);
}

TEST_F(Win32Rendering, DrawLineTouchesOnlyItsRow) {
  Surface s = whiteSurface(10, 4);
  Canvas c = r.canvasOnSurface(s);
  r.drawLine(c, Pen{Brush::solid(kRed), 1.0f, kCapFlat, kCapFlat}, 1, 1, 8, 1);
  // Row 3 lies below the gradient's rectangle, which covers row 0 only, so this line also depends
  // on the brush tiling downwards.
  r.drawLine(c, Pen{Brush::linear(KRECT{0, 0, 10, 1}, kBlue, kBlue, kGradientHorizontal), 1.0f,
                    kCapFlat, kCapFlat},
             1, 3, 8, 3);
  r.deleteCanvas(c);
  // The end pixels 1 and 8 are left unchecked. Columns 2 to 7 must be fully coloured, with the
  // rows between and above still white, so a line smeared over two rows would fail.
  for (int x = 2; x < 8; ++x) {
    EXPECT_EQ(Rgb(r.surfacePixel(s, x, 1)), Rgb(kRed)) << x;
    EXPECT_EQ(Rgb(r.surfacePixel(s, x, 3)), Rgb(kBlue)) << x;
    EXPECT_EQ(Rgb(r.surfacePixel(s, x, 0)), Rgb(kWhite)) << x;
    EXPECT_EQ(Rgb(r.surfacePixel(s, x, 2)), Rgb(kWhite)) << x;
  }
  // Flat caps add no length, so the columns just outside the line, 0 and 9, stay white.
  EXPECT_EQ(Rgb(r.surfacePixel(s, 0, 1)), Rgb(kWhite));
  EXPECT_EQ(Rgb(r.surfacePixel(s, 9, 1)), Rgb(kWhite));
}

TEST_F(Win32Rendering, PrependedStepsApplyBeforeWhatTheMatrixHeld) {
  // translate(10, 0), then rotate(90) prepended: a point is rotated first, then translated. The
  // pixel at (1, 0) rotates to (-1, 0)..(0, 1) and lands at (9, 1); appended it would leave.
  Surface s = whiteSurface(20, 20);
  // One matrix serves both canvases, so it is deleted after the last canvas that used it.
  Matrix m = r.createMatrix();
  r.translateMatrixPrepend(m, 10, 0);
  r.rotateMatrixPrepend(m, 90);
  Canvas c = r.canvasOnSurface(s);
  r.setWorldTransform(c, m);
  // The filled square spans x 1 to 2 and y 0 to 1. Rotated it spans x -1 to 0 and y 1 to 2, and
  // moved by 10 it is x 9 to 10, y 1 to 2, which is pixel (9, 1). In the other order it would end
  // up left of the surface.
  r.fillRectangle(c, Brush::solid(kRed), 1, 0, 1, 1);
  r.deleteCanvas(c);
  EXPECT_EQ(pixelsWhere(s, 20, 20, kRed), "9,1 ");

  // Elements replace the whole matrix: back to identity.
  r.setMatrixElements(m, 1, 0, 0, 1, 0, 0);
  c = r.canvasOnSurface(s);
  r.setWorldTransform(c, m);
  r.fillRectangle(c, Brush::solid(kBlue), 3, 4, 1, 1);
  r.deleteCanvas(c);
  EXPECT_EQ(pixelsWhere(s, 20, 20, kBlue), "3,4 ");
  r.deleteMatrix(m);
}

TEST_F(Win32Rendering, BitmapsStartTransparentKeepPixelsAndDrawOntoSurfaces) {
  Bitmap b = r.createBitmap(3, 2);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(r.bitmapPixel(b, 0, 0), 0u);
  EXPECT_EQ(r.bitmapPixel(b, 2, 1), 0u);
  // Stored premultiplied, the red of this half-transparent pixel would shrink to 0x80 and read
  // back as 0x80800000.
  r.setBitmapPixel(b, 2, 1, 0x80FF0000);  // not premultiplied: read back as set
  EXPECT_EQ(r.bitmapPixel(b, 2, 1), 0x80FF0000u);
  r.setBitmapPixel(b, 0, 0, kGreen);

  Canvas onBitmap = r.canvasOnBitmap(b);
  r.fillRectangle(onBitmap, Brush::solid(kBlue), 1, 0, 1, 1);
  r.deleteCanvas(onBitmap);
  // Compared with its alpha: drawing on a bitmap must turn the transparent pixel opaque, not just
  // colour it.
  EXPECT_EQ(r.bitmapPixel(b, 1, 0), kBlue);

  Surface s = whiteSurface(10, 10);
  Canvas c = r.canvasOnSurface(s);
  // Drawn at its own 3 by 2 size, so bitmap pixel (x, y) lands at (4 + x, 4 + y) without scaling.
  r.drawBitmap(c, b, 4, 4, 3, 2);
  r.deleteCanvas(c);
  EXPECT_EQ(Rgb(r.surfacePixel(s, 4, 4)), Rgb(kGreen));
  EXPECT_EQ(Rgb(r.surfacePixel(s, 5, 4)), Rgb(kBlue));
  EXPECT_EQ(Rgb(r.surfacePixel(s, 4, 5)), Rgb(kWhite));  // transparent pixel: white shows
  r.deleteBitmap(b);
  EXPECT_EQ(r.createBitmap(0, 1), nullptr);
}

TEST_F(Win32Rendering, FontsFromLogicalFontsHaveCharacterWidths) {
  LogicalFont lf;
  const wchar_t face[] = L"\u5b8b\u4f53";  // the theme's Song face
  // The range includes the terminating null, so the copied name is complete.
  std::copy(std::begin(face), std::end(face), lf.face);
  Font f = r.createFont(lf);
  ASSERT_NE(f, nullptr);
  // Only relations between widths are checked, because GDI may substitute another font when the
  // face is not installed, and exact widths would then differ.
  const int narrow = r.charWidth(f, L'i'), latin = r.charWidth(f, L'W'),
            cjk = r.charWidth(f, L'\u4e2d');
  EXPECT_GT(narrow, 0);
  EXPECT_GE(cjk, latin);
  EXPECT_GT(cjk, narrow);

  Surface s = whiteSurface(4, 4);
  r.selectFont(s, f);
  HDC dc = reinterpret_cast<HDC>(r.surfaceDC(s));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), reinterpret_cast<HGDIOBJ>(f));
  // GDI does not allow a font to be deleted properly while it is selected into a DC, so the
  // surface has to let go of it before deleteFont.
  r.selectFont(s, nullptr);  // back to the DC's own font before the font goes
  EXPECT_NE(GetCurrentObject(dc, OBJ_FONT), reinterpret_cast<HGDIOBJ>(f));
  r.deleteFont(f);
}

// Answering WM_ERASEBKGND with 1 claims the background as already erased, so the default handling
// paints nothing over the blitted pixels.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

TEST_F(Win32Rendering, BlitCopiesTheSurfaceToTheWindowWhereCaptureAndPngReadItBack) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"kesto_blit_test";
  RegisterClassW(&wc);
  // A popup without a border has a client area as large as the window, so the 40 by 30 surface
  // covers it exactly.
  HWND window = CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 100, 100, 40,
                                30, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  const auto handle = static_cast<WindowHandle>(reinterpret_cast<std::uintptr_t>(window));

  Surface green = whiteSurface(40, 30);
  fill(green, Brush::solid(kGreen), 0, 0, 40, 30);
  Surface red = whiteSurface(5, 5);
  fill(red, Brush::solid(kRed), 0, 0, 5, 5);
  r.blitToWindow(handle, 0, 0, green);
  // Blitted after the green, so it lies on top and covers x and y 10 to 14. Point (15, 15) is the
  // first one past it on both axes.
  r.blitToWindow(handle, 10, 10, red);

  EXPECT_EQ(win32::CapturePixel(handle, 5, 5), kGreen);
  EXPECT_EQ(win32::CapturePixel(handle, 12, 12), kRed);
  EXPECT_EQ(win32::CapturePixel(handle, 15, 15), kGreen);
  ScreenPixels image;
  // The size must be right before the pixels are indexed, so these checks stop the test when they
  // fail.
  ASSERT_TRUE(win32::CaptureClient(handle, image));
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 30);
  // Pixels are stored row by row from the top. In row 10, column 14 is the last red pixel and
  // column 15 the first green one.
  EXPECT_EQ(image.pixels[10 * 40 + 14], kRed);
  EXPECT_EQ(image.pixels[10 * 40 + 15], kGreen);

  // Saved as PNG and read back by GDI+'s decoder: the same picture.
  wchar_t folder[MAX_PATH] = {}, file[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  // With 0 as the number, Windows picks a free name and creates the file, so it exists already
  // when SavePng writes to it and must be deleted afterwards.
  GetTempFileNameW(folder, L"kst", 0, file);
  // One UTF-16 unit takes at most three bytes in UTF-8, so three times MAX_PATH holds any name the
  // wide buffer can.
  char path[MAX_PATH * 3] = {};
  WideCharToMultiByte(CP_UTF8, 0, file, -1, path, sizeof path, nullptr, nullptr);
  ASSERT_TRUE(win32::SavePng(image, path));
  Gdiplus::GpBitmap* decoded = nullptr;
  // GDI+ has to be running for this call, and the test does not start it itself: it relies on the
  // fixture's startup(). The decoder is chosen by the file's content, so the temporary name needs
  // no .png ending.
  ASSERT_EQ(Gdiplus::DllExports::GdipCreateBitmapFromFile(file, &decoded), Gdiplus::Ok);
  UINT width = 0;
  Gdiplus::DllExports::GdipGetImageWidth(decoded, &width);
  Gdiplus::ARGB inside = 0, outside = 0;
  Gdiplus::DllExports::GdipBitmapGetPixel(decoded, 12, 12, &inside);
  Gdiplus::DllExports::GdipBitmapGetPixel(decoded, 15, 15, &outside);
  // GDI+ keeps the file open for as long as the image lives, so the image has to go before
  // DeleteFileW can remove the file.
  Gdiplus::DllExports::GdipDisposeImage(decoded);
  DeleteFileW(file);
  EXPECT_EQ(width, 40u);
  EXPECT_EQ(inside, kRed);
  EXPECT_EQ(outside, kGreen);
  EXPECT_FALSE(win32::SavePng(ScreenPixels{}, path));  // nothing to write

  // The window goes first, because a class can't be unregistered while a window of it exists.
  DestroyWindow(window);
  UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

}  // namespace
}  // namespace kesto::platform
