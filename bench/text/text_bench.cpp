// Figures of text drawing on the headless backend, per call:
//   TextOutEx/Call            _TextOutEx of a button caption ("立即运行", the Song face at 9 pt,
//                             flags 0x1C) inside an element's paint
//   TextOutEx/Backend         the backend's GdipDrawString of the same string on a canvas
//   TextOutEx/FaceLookup      asking fontconfig whether the family exists
//   TextOutEx/FontBuild       finding the font file, realising the GDI font GDI+ draws with and
//                             loading its first glyph (FreeType's hinter sets itself up for a
//                             face then): what a call that finds no font kept does
//   TextOutEx/LayoutWarmFont  laying the caption out in a font that knows its advances
//   DrawText/Call             _DrawText of a line of 30 characters (DT_VCENTER | DT_SINGLELINE |
//                             DT_NOPREFIX, 0x824) in the element's own font, the default cell
//   DrawText/Backend          the backend's DrawTextExW of the same line
//   DrawText/Format           DrawTextExW's formatting of the line alone (the element's font is
//                             made once, by _SetFont, and keeps the advances it has measured)
//   DrawText/FontBuild        realising the element font, which happens once per _SetFont (or
//                             not at all when a font of its kind is kept)
// At the end the shares of each call, from the fastest repetition of each figure: the font (the
// fonts are kept between calls, gdi_font.h; what one not kept would add is FontBuild), the layout
// and the glyphs (rasterising and blending: what is left of the backend's call).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "bench/support/fastest_time.h"
#include "kesto/kesto.h"
#include "kesto/platform/headless/text/font_faces.h"
#include "kesto/platform/headless/text/gdi_font.h"
#include "kesto/platform/headless/text/string_layout.h"
#include "kesto/platform/headless/text/text_format.h"
#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;
namespace hl = kesto::platform::headless;

const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};                // 宋体
const char16_t kCaption[] = u"\u7acb\u5373\u8fd0\u884c";  // 立即运行
const char16_t kLine[] = u"\u5b89\u88c5\u5230 D:\\Program Files\\Talvo\u7269\u6d41\u8f6f\u4ef6";
static_assert(sizeof kLine / sizeof kLine[0] == 31, "a line of 30 characters");
const KRECT kCaptionBox{10, 10, 110, 34}, kLineBox{10, 40, 390, 70};

const KCHAR* K(const char16_t* s) { return reinterpret_cast<const KCHAR*>(s); }

struct Figures {
  double textOutCall = 0, textOutBackend = 0, faceLookup = 0, captionFont = 0, captionLayout = 0;
  double drawTextCall = 0, drawTextBackend = 0, lineFormat = 0, cellFont = 0;
} figures;

struct Toolkit {
  Toolkit() { _Kesto(nullptr); }
  ~Toolkit() { _UnKesto(); }
};

// One element's paint runs the benchmark's loop: `paintBody` gets the draw surface.
benchmark::State* painting = nullptr;
void (*paintBody)(benchmark::State&, HGUI) = nullptr;

int KESTO_API PaintCallback(HGUI, unsigned int message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW || !painting) return 0;
  paintBody(*painting, static_cast<HGUI>(wParam));
  painting = nullptr;
  return 1;
}

void InPaint(benchmark::State& state, void (*body)(benchmark::State&, HGUI)) {
  Toolkit toolkit;
  const HGUI w = _Window(0, 0, 400, 100, nullptr, 0, STYLE_SHOW, nullptr, 0);
  _Element(0, 0, 400, 100, w, 0, PaintCallback, 0);
  painting = &state;
  paintBody = body;
  _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
  pf::windowing().sendMessage(_GetHWND(w), WM_TIMER, TIMER_PAINT_COLLECT, 0);
  if (painting) state.SkipWithError("the element was not painted");
  _DestroyHGUI(w);
}

void TextOutExCall(benchmark::State& state) {
  InPaint(state, [](benchmark::State& s, HGUI draw) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : s) _TextOutEx(draw, &kCaptionBox, K(kCaption), -1, 0x1C, kSong, 9, 0xFF202020, 0);
    kesto::bench::KeepFastest(figures.textOutCall, start, s);
  });
}

void DrawTextCall(benchmark::State& state) {
  InPaint(state, [](benchmark::State& s, HGUI draw) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : s) {
      KRECT box = kLineBox;
      _DrawText(draw, &box, K(kLine), -1, 0x824);
    }
    kesto::bench::KeepFastest(figures.drawTextCall, start, s);
  });
}

// The string _TextOutEx hands the backend for the caption (its one-line box of 12 pixels).
pf::StringDraw CaptionString() {
  pf::StringDraw s;
  s.text = K(kCaption);
  s.length = 4;
  s.face = kSong;
  s.points = 9;
  s.color = 0xFF202020;
  s.x = 10;
  s.y = 16;
  s.width = 100;
  s.height = 12;
  s.withFormat = true;
  s.align = pf::kAlignCenter;
  return s;
}

struct Surface {
  Surface() : surface(pf::rendering().createSurface(400, 100)) {}
  ~Surface() { pf::rendering().deleteSurface(surface); }
  pf::Surface surface;
};

void TextOutExBackend(benchmark::State& state) {
  pf::rendering().startup();
  {
    Surface target;
    const pf::StringDraw s = CaptionString();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      const pf::Canvas canvas = pf::rendering().canvasOnSurface(target.surface);
      pf::textRendering().drawString(canvas, s);
      pf::rendering().deleteCanvas(canvas);
    }
    kesto::bench::KeepFastest(figures.textOutBackend, start, state);
  }
  pf::rendering().shutdown();
}

void DrawTextBackend(benchmark::State& state) {
  pf::rendering().startup();
  {
    Surface target;
    pf::LogicalFont logical;
    logical.face[0] = kSong[0];
    logical.face[1] = kSong[1];
    const pf::Font font = pf::rendering().createFont(logical);
    pf::rendering().selectFont(target.surface, font);
    pf::rendering().setTextColor(target.surface, 0x00202020);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
      KRECT box = kLineBox;
      pf::textRendering().drawText(target.surface, K(kLine), -1, box, 0x824);
    }
    kesto::bench::KeepFastest(figures.drawTextBackend, start, state);
    pf::rendering().selectFont(target.surface, nullptr);
    pf::rendering().deleteFont(font);
  }
  pf::rendering().shutdown();
}

hl::FontRequest CaptionFont() {
  hl::FontRequest request;
  request.family = hl::kSongFamily;
  request.height = -hl::GdiplusEmPixels(9);
  request.widthOfAverage = 1;
  return request;
}

hl::FontRequest CellFont() {
  hl::FontRequest request;
  request.family = hl::kSongFamily;
  request.height = 15;
  return request;
}

void FaceLookup(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(hl::FamilyInstalled(hl::kSongFamily));
  kesto::bench::KeepFastest(figures.faceLookup, start, state);
}

void CaptionFontBuild(benchmark::State& state) {
  const hl::FontRequest request = CaptionFont();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const std::unique_ptr<hl::GdiFont> font = hl::GdiFont::build(request);
    benchmark::DoNotOptimize(font->advance(kCaption[0]));
  }
  kesto::bench::KeepFastest(figures.captionFont, start, state);
}

void CaptionLayoutWarmFont(benchmark::State& state) {
  const std::unique_ptr<hl::GdiFont> font = hl::GdiFont::build(CaptionFont());
  const hl::StringBox box = hl::BoxOf(CaptionString());
  hl::LayoutString(kCaption, 4, box, *font);  // the advances
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(hl::LayoutString(kCaption, 4, box, *font));
  kesto::bench::KeepFastest(figures.captionLayout, start, state);
}

void LineFormat(benchmark::State& state) {
  const std::unique_ptr<hl::GdiFont> font = hl::GdiFont::build(CellFont());
  hl::FormatText(kLine, -1, kLineBox, 0x824, *font);  // the advances, as after the first call
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(hl::FormatText(kLine, -1, kLineBox, 0x824, *font));
  kesto::bench::KeepFastest(figures.lineFormat, start, state);
}

void CellFontBuild(benchmark::State& state) {
  const hl::FontRequest request = CellFont();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(hl::GdiFont::build(request));
  kesto::bench::KeepFastest(figures.cellFont, start, state);
}

BENCHMARK(TextOutExCall)->Name("TextOutEx/Call")->Unit(benchmark::kMicrosecond);
BENCHMARK(TextOutExBackend)->Name("TextOutEx/Backend")->Unit(benchmark::kMicrosecond);
BENCHMARK(FaceLookup)->Name("TextOutEx/FaceLookup")->Unit(benchmark::kMicrosecond);
BENCHMARK(CaptionFontBuild)->Name("TextOutEx/FontBuild")->Unit(benchmark::kMicrosecond);
BENCHMARK(CaptionLayoutWarmFont)->Name("TextOutEx/LayoutWarmFont")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTextCall)->Name("DrawText/Call")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTextBackend)->Name("DrawText/Backend")->Unit(benchmark::kMicrosecond);
BENCHMARK(LineFormat)->Name("DrawText/Format")->Unit(benchmark::kMicrosecond);
BENCHMARK(CellFontBuild)->Name("DrawText/FontBuild")->Unit(benchmark::kMicrosecond);

void PrintShares() {
  const Figures& f = figures;
  if (f.textOutCall > 0 && f.textOutBackend > 0) {
    // The font of a call is found among those kept; its lookup of the family remains.
    const double glyphs = f.textOutBackend - f.faceLookup - f.captionLayout;
    std::printf(
        "_TextOutEx %.1f us: the family's lookup %.1f us (%.0f %%), layout %.1f us (%.0f %%), "
        "glyphs %.1f us (%.0f %%), the toolkit's own %.1f us; a font not kept adds %.1f us\n",
        f.textOutCall / 1e3, f.faceLookup / 1e3, 100 * f.faceLookup / f.textOutCall,
        f.captionLayout / 1e3, 100 * f.captionLayout / f.textOutCall, glyphs / 1e3,
        100 * glyphs / f.textOutCall, (f.textOutCall - f.textOutBackend) / 1e3,
        f.captionFont / 1e3);
  }
  if (f.drawTextCall > 0 && f.drawTextBackend > 0) {
    const double glyphs = f.drawTextBackend - f.lineFormat;
    std::printf(
        "_DrawText %.1f us: layout %.1f us (%.0f %%), glyphs %.1f us (%.0f %%), the toolkit's "
        "own %.1f us; the element's font is made by _SetFont (%.1f us when not kept)\n",
        f.drawTextCall / 1e3, f.lineFormat / 1e3, 100 * f.lineFormat / f.drawTextCall, glyphs / 1e3,
        100 * glyphs / f.drawTextCall, (f.drawTextCall - f.drawTextBackend) / 1e3,
        f.cellFont / 1e3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  PrintShares();
  benchmark::Shutdown();
  return 0;
}
