// Figures of the FreeBox on the headless backend:
//   FreeBoxRepaint/Items40       a 618 x 336 box of 40 items, eight a row in five rows, every one
//                                showing (half of them pictures, half tiles, each with a text)
//   FreeBoxRepaint/Items100000   the same box holding 100,000 items, scrolled half way down: the
//                                same 40 show, and its scroll bar
//   FreeBoxDragTick/Items100     one held-button tick of a drag that moves the dragged item one
//                                place on, in a box of 100 items
//   FreeBoxDragTick/Items10000   the same in a box of 10,000 items
// At the end the ratios: 100,000 items over 40 (goal: at most 1.2) and the drag tick with 10,000
// items over 100.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/fastest_time.h"
#include "kesto/controls/free_box/free_box.h"
#include "kesto/core/registry.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;

constexpr int kW = 618, kH = 336, kItemW = 64, kItemH = 56;

struct Toolkit {
  Toolkit() { _Kesto(nullptr); }
  ~Toolkit() { _UnKesto(); }
};

double figures[4] = {0, 0, 0, 0};  // repaint 40, repaint 100,000, tick 100, tick 10,000

// A picture for the items that have one.
HGUI Picture() {
  const HGUI image = _CreateImage(kItemW, kItemH);
  const KRECT body{14, 20, 50, 52};
  _FillRound(image, &body, 0xFFB5835A, 3);
  const KRECT tape{29, 20, 35, 52};
  _FillRect(image, &tape, 0xFFF5DEB3);
  return image;
}

HGUI Box(HGUI window, int count) {
  const HGUI box = _FreeBox(0, 0, kW, kH, kItemW, kItemH, window, 1,
                            FREEBOX_STYLE_BACKGROUND | FREEBOX_STYLE_ROUNDED_ITEMS);
  const HGUI image = Picture();
  const KCHAR* const names[] = {KTEXT("北京仓"), KTEXT("上海仓"), KTEXT("YD0042"),
                                KTEXT("广州仓")};
  for (int i = 0; i < count; ++i) _AddToFreeBox(box, names[i % 4], i % 2 ? 0 : image, i, i);
  _ReleaseImage(image);  // the items hold it
  return box;
}

void Repaint(benchmark::State& state, int count, double* figure) {
  Toolkit toolkit;
  const HGUI w = _Window(0, 0, kW, kH, nullptr, 0, STYLE_SHOW, nullptr, 0);
  const HGUI box = Box(w, count);
  if (count > 40) {
    // Half way down, on a row boundary: rows 5,000 to 5,004 show, eight items each.
    kesto::LookupElement(box)->scrollY = -5000 * (kItemH + 10);
  }
  const KHWND hwnd = _GetHWND(w);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    _Redraw(box, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
  kesto::bench::KeepFastest(*figure, start, state);
  _DestroyHGUI(w);
}

void DragTick(benchmark::State& state, int count, double* figure) {
  Toolkit toolkit;
  const HGUI w = _Window(0, 0, kW, kH, nullptr, 0, STYLE_SHOW, nullptr, 0);
  const HGUI box = Box(w, count);
  kesto::FreeBoxRecord* b = kesto::LookupFreeBox(box);
  // A drag of the item in the middle; each tick the point is over the next item, then back.
  const int middle = count / 2;
  const kesto::FreeBoxGrid g = kesto::GridOf(b);
  b->element.scrollY = -static_cast<int>(g.slot(middle).y - 10);
  b->dragging = 1;
  b->dragIndex = b->dragFrom = middle;
  const KPOINT cursor = pf::windowing().cursorPos();
  b->pressCursorX = cursor.x;
  b->pressCursorY = cursor.y;
  const KHWND hwnd = _GetHWND(w);
  int step = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    const kesto::FreeBoxPoint s = g.slot(middle + (++step & 1));
    const int x = static_cast<int>(s.x) + kItemW / 2;
    const int y = static_cast<int>(s.y + b->element.scrollY) + kItemH / 2;
    b->pressPoint = (y << 16) | x;
    kesto::FreeBoxDragTick(box, b, 1);
  }
  kesto::bench::KeepFastest(*figure, start, state);
  b->dragging = 0;
  b->dragIndex = b->dragFrom = b->dragTo = -1;
  pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  _DestroyHGUI(w);
}

void Items40(benchmark::State& state) { Repaint(state, 40, &figures[0]); }
void Items100000(benchmark::State& state) {
  Repaint(state, 100000, &figures[1]);
  if (figures[0] > 0) state.counters["items100000_over_items40"] = figures[1] / figures[0];
}
void Tick100(benchmark::State& state) { DragTick(state, 100, &figures[2]); }
void Tick10000(benchmark::State& state) {
  DragTick(state, 10000, &figures[3]);
  if (figures[2] > 0) state.counters["items10000_over_items100"] = figures[3] / figures[2];
}

BENCHMARK(Items40)->Name("FreeBoxRepaint/Items40")->Unit(benchmark::kMicrosecond);
BENCHMARK(Items100000)->Name("FreeBoxRepaint/Items100000")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tick100)->Name("FreeBoxDragTick/Items100")->Unit(benchmark::kMicrosecond);
BENCHMARK(Tick10000)->Name("FreeBoxDragTick/Items10000")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
