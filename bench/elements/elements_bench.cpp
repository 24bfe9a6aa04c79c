// Figures of a window holding as many elements as the registry has room for, on the headless
// backend, and of shapes far larger than the image or window they are drawn on:
//   Elements/Paint/N        a repaint of the whole 800 x 600 window, N elements of 8 x 6
//                           pixels in a grid, each filled and framed
//   Elements/TabStep/N      one Tab: the focus to the next element of the sibling ring
//   Elements/TabWalk/N      N Tabs: once round the ring
//   FarShapes/Triangle      a triangle with a corner at y = INT_MAX on a 16 x 16 image
//   FarShapes/Diagonal      a 40,000-pixel diagonal line on a 120 x 80 paint
//   FarShapes/RotatedFrame  a 40,000 x 40,000 frame rotated by 30 degrees on the same paint
//   FarShapes/WideSlider    a repaint of a scroll bar 10,000,000 pixels wide
// The registry holds 5,000 objects, the window and its paint's surface among them: a window
// cannot hold 10,000 elements, and the largest N here is what it can hold.
#include <benchmark/benchmark.h>

#include <climits>
#include <vector>

#include "bench/support/started_toolkit.h"
#include "kesto/core/registry.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;

constexpr int kMostElements = static_cast<int>(kesto::kRegistryCapacity) - 4;

using kesto::bench::StartedToolkit;

// `count` elements in a grid in the shown 800 x 600 window, each taking the focus and Tab stops.
void FillWithElements(HGUI w, int count, std::vector<HGUI>& elements) {
  for (int i = 0; i < count; ++i) {
    const HGUI e = _Element((i % 100) * 8, (i / 100) * 6, 8, 6, w, i, nullptr, 0);
    if (!e) break;
    _EnableFocus(e, 1);
    kesto::LookupElement(e)->tabStop = 1;
    elements.push_back(e);
  }
}

void Paint(benchmark::State& state) {
  StartedToolkit toolkit(0, 0, 800, 600);
  const HGUI w = toolkit.window;
  std::vector<HGUI> elements;
  FillWithElements(w, static_cast<int>(state.range(0)), elements);
  const KHWND hwnd = _GetHWND(w);
  for (auto _ : state) {
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
  state.counters["elements"] = static_cast<double>(elements.size());
}

void Tab(benchmark::State& state, bool walk) {
  StartedToolkit toolkit(0, 0, 800, 600);
  const HGUI w = toolkit.window;
  std::vector<HGUI> elements;
  FillWithElements(w, static_cast<int>(state.range(0)), elements);
  const KHWND hwnd = _GetHWND(w);
  _SetFocus(elements.front());
  const int steps = walk ? static_cast<int>(elements.size()) : 1;
  for (auto _ : state) {
    for (int i = 0; i < steps; ++i) pf::windowing().sendMessage(hwnd, WM_KEYDOWN, VK_TAB, 0);
  }
  state.counters["elements"] = static_cast<double>(elements.size());
}
void TabStep(benchmark::State& state) { Tab(state, false); }
void TabWalk(benchmark::State& state) { Tab(state, true); }

// Runs `draw` with the draw surface of a paint of a 120 x 80 window, once per iteration.
template <class Draw>
void OnPaint(benchmark::State& state, Draw draw) {
  StartedToolkit toolkit(0, 0, 120, 80);
  static Draw* current = nullptr;
  current = &draw;
  const HGUI w = toolkit.window;
  _Element(
      0, 0, 120, 80, w, 1,
      [](HGUI, unsigned message, KWPARAM wParam, KLPARAM) {
        if (message == WM_APP_DRAW) (*current)(static_cast<HGUI>(wParam));
        return message == WM_APP_DRAW ? 1 : 0;
      },
      0);
  const KHWND hwnd = _GetHWND(w);
  for (auto _ : state) {
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
}

void Triangle(benchmark::State& state) {
  StartedToolkit toolkit(0, 0, 16, 16);
  const HGUI image = _CreateImage(16, 16);
  for (auto _ : state) {
    KPOINT a{0, 0}, b{15, 0}, c{8, INT_MAX};
    _DrawTriangle(image, &a, &b, &c, 0xFFFF0000);
  }
  _ReleaseImage(image);
}

void Diagonal(benchmark::State& state) {
  OnPaint(state, [](HGUI draw) { _DrawLine(draw, 0, 0, 40000, 40000, 1, 0xFFFF0000); });
}

void RotatedFrame(benchmark::State& state) {
  OnPaint(state, [](HGUI draw) {
    _Rotate(draw, 60, 40, 30, 0);
    const KRECT r{-20000, -20000, 20000, 20000};
    _FrameRect(draw, &r, 0xFF00FF00);
  });
}

void WideSlider(benchmark::State& state) {
  StartedToolkit toolkit(0, 0, 300, 100);
  const HGUI w = toolkit.window;
  _Slider(0, 0, 10000000, 16, w, w, 1, 0);
  const KHWND hwnd = _GetHWND(w);
  for (auto _ : state) {
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
}

BENCHMARK(Paint)
    ->Name("Elements/Paint")
    ->Arg(1000)
    ->Arg(kMostElements)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(TabStep)->Name("Elements/TabStep")->Arg(1000)->Arg(kMostElements);
BENCHMARK(TabWalk)
    ->Name("Elements/TabWalk")
    ->Arg(1000)
    ->Arg(kMostElements)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Triangle)->Name("FarShapes/Triangle")->Unit(benchmark::kMicrosecond);
BENCHMARK(Diagonal)->Name("FarShapes/Diagonal")->Unit(benchmark::kMicrosecond);
BENCHMARK(RotatedFrame)->Name("FarShapes/RotatedFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(WideSlider)->Name("FarShapes/WideSlider")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
