// Figures of the paint pipeline on the headless backend:
//   FullRepaint/Toolkit   one full repaint of a 500 x 410 window holding 50 plain elements
//   FullRepaint/RawCairo  the same primitives drawn straight with cairo; the toolkit's run
//                         reports the ratio of the two times (goal: at most 1.5)
//   MouseMove            hit test and delivery of one mouse move among 1,000 elements; reports
//                         the heap allocations made per move (goal: none)
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/reference/paint_reference.h"
#include "kesto/core/registry.h"
#include "kesto/kesto.h"
#include "kesto/platform/headless/display/display.h"
#include "kesto/platform/windowing.h"

// ---- Every heap allocation of the process is counted ----

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t n) {
  ++allocations;
  return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
  ++allocations;
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
  ++allocations;
  return __libc_realloc(p, n);
}
}

namespace {

namespace pf = kesto::platform;

constexpr int kWidth = 500, kHeight = 410;

// The 50 elements: a 10 x 5 grid of 40 x 60 cells with 8-pixel gaps.
std::vector<KRECT> Grid() {
  std::vector<KRECT> rects;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 10; ++col) {
      const int x = 10 + col * 48, y = 20 + row * 76;
      rects.push_back(KRECT{x, y, x + 40, y + 60});
    }
  return rects;
}

struct Toolkit {
  Toolkit() { _Kesto(nullptr); }
  ~Toolkit() { _UnKesto(); }
};

double toolkitRepaintNs = 0;

void RepaintWithToolkit(benchmark::State& state) {
  Toolkit toolkit;
  const HGUI w = _Window(0, 0, kWidth, kHeight, nullptr, 0, STYLE_SHOW, nullptr, 0);
  for (const KRECT& r : Grid()) _Element(r.left, r.top, r.right - r.left, r.bottom - r.top, w, 0, nullptr, 0);
  const KHWND hwnd = _GetHWND(w);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
  toolkitRepaintNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                     static_cast<double>(state.iterations());
  _DestroyHGUI(w);
}

void RepaintWithCairo(benchmark::State& state) {
  const std::vector<KRECT> rects = Grid();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kesto::bench::RawCairoRepaint(
        kWidth, kHeight, rects.data(), static_cast<int>(rects.size()), 0xFFC5E1B1, 0xFFC5E1B1,
        0xFA828282));
  }
  const double cairoNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  if (toolkitRepaintNs > 0) state.counters["toolkit_over_cairo"] = toolkitRepaintNs / cairoNs;
}

void MouseMove(benchmark::State& state) {
  Toolkit toolkit;
  const HGUI w = _Window(0, 0, 800, 600, nullptr, 0, STYLE_SHOW, nullptr, 0);
  // 1,000 elements: 40 columns by 25 rows of 18 x 22 cells.
  for (int row = 0; row < 25; ++row)
    for (int col = 0; col < 40; ++col)
      _Element(col * 20, row * 24, 18, 22, w, 0, nullptr, 0);
  const KHWND hwnd = _GetHWND(w);
  const KLPARAM points[2] = {(5 << 16) | 5, (590 << 16) | 790};  // the first and the last
  // The cursor rests over the window, as it does while a user moves the mouse in it.
  pf::headless::display().mouseMove(pf::headless::display().clientToScreen(hwnd, 5, 5));
  pf::headless::display().runUntilIdle();
  pf::windowing().sendMessage(hwnd, WM_MOUSEMOVE, 0, points[0]);
  long before = 0, moves = 0;
  int i = 0;
  before = allocations.load();
  for (auto _ : state) {
    pf::windowing().sendMessage(hwnd, WM_MOUSEMOVE, 0, points[i ^= 1]);
    ++moves;
  }
  state.counters["allocations_per_move"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(moves);
  _DestroyHGUI(w);
}

BENCHMARK(RepaintWithToolkit)->Name("FullRepaint/Toolkit")->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintWithCairo)->Name("FullRepaint/RawCairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(MouseMove)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
