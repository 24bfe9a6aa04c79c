// Figures of the basic controls on the headless backend:
//   FullRepaint/Toolkit     one full repaint of the controls gallery's basic controls: a 500 x
//                           410 window holding twenty (static texts, labels, buttons, check
//                           boxes, Edits)
//   FullRepaint/CairoPango  the same texts and shapes drawn straight with cairo and pango (a
//                           pango context and the font descriptions kept, each text laid out
//                           anew, as the toolkit does); its run reports the ratio of the two
//                           times (goal: at most 1.5), which is printed at the end as well
//   FullRepaint/CairoPangoKeptLayouts  the same with every pango layout made once and only
//                           drawn after: the least a program drawing straight could spend
// KESTO_BENCH_PICTURE=<file.png> writes the reference's picture, to hold it beside the gallery's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/reference/controls_reference.h"
#include "bench/support/fastest_time.h"
#include "examples/controls_gallery/controls_gallery_scene.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;
namespace ref = kesto::bench;

double toolkitNs = 0, referenceNs = 0, keptNs = 0;

void RepaintWithToolkit(benchmark::State& state) {
  _Kesto(nullptr);
  const HGUI w = controls_gallery::BuildBasic(0, 0);
  if (!w) {
    state.SkipWithError("the gallery was not built");
    _UnKesto();
    return;
  }
  const KHWND hwnd = _GetHWND(w);
  pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
  kesto::bench::KeepFastest(toolkitNs, start, state);
  _DestroyHGUI(w);
  _UnKesto();
}

// The gallery's basic controls as shapes and texts (controls_gallery::AddBasicControls).
std::vector<ref::ControlDraw> GalleryShapes() {
  using ref::Shape;
  std::vector<ref::ControlDraw> shapes;
  const auto text = [&](int x, int y, int w, int h, const char* t, double px, KCOLOR color,
                        bool underline) {
    ref::ControlDraw c;
    c.x = x, c.y = y, c.width = w, c.height = h, c.text = t, c.pixels = px, c.color = color;
    c.underline = underline;
    shapes.push_back(c);
  };
  text(20, 20, 220, 16, "Talvo物流软件 V3.1", 16, 0xFF020202, false);
  text(250, 16, 240, 22, "D:\\Program Files\\", 21.33, 0xFF1A3A8A, false);
  const struct {
    int x, y;
    const char* caption;
    bool hovered;
  } buttons[] = {{20, 70, "安装 OK", false},
                 {110, 70, "安装 OK", false},
                 {200, 70, "安装 OK", false},
                 {20, 110, "安装 OK", true},
                 {110, 110, "Browse...", false}};
  for (const auto& b : buttons) {
    ref::ControlDraw c;
    c.shape = Shape::kButton;
    c.x = b.x, c.y = b.y, c.width = 80, c.height = 24, c.text = b.caption, c.pixels = 12;
    c.hovered = b.hovered;
    shapes.push_back(c);
  }
  for (int i = 0; i < 5; ++i) {
    ref::ControlDraw c;
    c.shape = Shape::kCheck;
    c.x = 300, c.y = 56 + i * 26, c.width = 180, c.height = 22, c.text = "创建桌面快捷方式";
    c.pixels = i == 4 ? 21.33 : 16;
    c.checked = i > 0;
    c.hovered = i == 2;
    shapes.push_back(c);
  }
  text(20, 170, 64, 16, "立即运行", 16, 0xFF020202, true);
  text(120, 170, 208, 16, "Run Talvo now", 16, 0xFF020202, true);
  const struct {
    const char* text;
    int scroll, selectFrom, selectTo, caret;
  } edits[] = {{"Talvo物流软件 V3.1", 0, 40, 64, -1},
               {"●●●●●●●●●", 0, 0, 0, -1},
               {"20240601", 0, 0, 0, -1},
               {"D:\\Program Files\\", 0, 0, 0, -1},
               {"D:\\Program Files\\Talvo物流软件\\bin", 90, 0, 0, -1},
               {"安装目录", 0, 0, 0, 15}};
  for (int s = 0; s < 6; ++s) {
    ref::ControlDraw c;
    c.shape = Shape::kEdit;
    c.x = s % 2 ? 266 : 20, c.y = 230 + s / 2 * 50, c.width = 154, c.height = 22;
    c.text = edits[s].text, c.pixels = 12, c.color = 0xFF020202;
    c.scroll = edits[s].scroll, c.selectFrom = edits[s].selectFrom;
    c.selectTo = edits[s].selectTo, c.caretX = edits[s].caret;
    shapes.push_back(c);
  }
  return shapes;
}

void Reference(benchmark::State& state, bool keepLayouts, double& figure) {
  const std::vector<ref::ControlDraw> shapes = GalleryShapes();
  if (shapes.size() != controls_gallery::kBasicControlCount) {
    state.SkipWithError("the reference does not hold the gallery's controls");
    return;
  }
  ref::ControlsPainter painter(keepLayouts);
  painter.repaint(controls_gallery::kBasicWidth, controls_gallery::kBasicHeight, 0xFFC5E1B1,
                  shapes.data(), static_cast<int>(shapes.size()));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    benchmark::DoNotOptimize(painter.repaint(controls_gallery::kBasicWidth,
                                             controls_gallery::kBasicHeight, 0xFFC5E1B1,
                                             shapes.data(), static_cast<int>(shapes.size())));
  kesto::bench::KeepFastest(figure, start, state);
  if (toolkitNs > 0) state.counters["toolkit_over_cairo_pango"] = toolkitNs / figure;
  if (const char* path = std::getenv("KESTO_BENCH_PICTURE"); path && !keepLayouts)
    painter.savePng(path);
}

void RepaintWithCairoAndPango(benchmark::State& state) { Reference(state, false, referenceNs); }
void RepaintKeptLayouts(benchmark::State& state) { Reference(state, true, keptNs); }

BENCHMARK(RepaintWithToolkit)->Name("FullRepaint/Toolkit")->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintWithCairoAndPango)
    ->Name("FullRepaint/CairoPango")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintKeptLayouts)
    ->Name("FullRepaint/CairoPangoKeptLayouts")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (toolkitNs > 0 && referenceNs > 0)
    std::printf("Full repaint of the gallery: toolkit %.1f us, cairo and pango %.1f us, ratio "
                "%.2f (goal: at most 1.5)\n",
                toolkitNs / 1e3, referenceNs / 1e3, toolkitNs / referenceNs);
  if (toolkitNs > 0 && keptNs > 0)
    std::printf("With the pango layouts kept: cairo and pango %.1f us, ratio %.2f\n",
                keptNs / 1e3, toolkitNs / keptNs);
  benchmark::Shutdown();
  return 0;
}
