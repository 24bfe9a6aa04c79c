// Figures of the pop-ups on the headless backend, each to its first painted frame:
//   ComboOpen/Entries100000   a click on the drop button of a combo box 150 wide holding 100,000
//                             entries: the drop-down (150 x 100, its scroll bar) made, placed,
//                             shown and painted (closing it again is left out of the timing)
//   ComboOpen/Entries100      the same with 100 entries: the count should not matter
//   ListRepaint/150x100       a full repaint of a list of the drop-down's size holding 100,000
//                             rows of the same texts. Goal: ComboOpen/Entries100000 at most 1.5
//                             times this.
//   MenuOpen/Rows50           _PopupMenu of a menu of 50 rows (12-point Song, 24 pixels each: a
//                             pop-up of 1204 pixels cut to the screen's 1080), shown and painted
//   WindowRepaint/MenuSize    a full repaint of a plain window of that pop-up's size
// At the end the ratios: the combo's opening over the list's repaint, the opening of 100,000
// entries over that of 100, and the menu's opening over the window's repaint.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/support/fastest_time.h"
#include "bench/support/started_toolkit.h"
#include "kesto/core/popup.h"
#include "kesto/core/registry.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;

constexpr int kComboWidth = 150, kComboHeight = 22, kDropHeight = 100;

const KCHAR* Entry(int i) {
  static const KCHAR* const texts[] = {KTEXT("运输中"), KTEXT("已签收"), KTEXT("问题件"),
                                       KTEXT("派送中"), KTEXT("已揽收")};
  return texts[i % 5];
}

struct Toolkit : kesto::bench::StartedToolkit {
  Toolkit() : StartedToolkit(100, 100, 400, 300) {}
};

// A full repaint of the window (or pop-up) through its collection tick.
void PaintNow(HGUI window) {
  _Redraw(window, REDRAW_WHOLE, 0, nullptr, nullptr);
  pf::windowing().sendMessage(_GetHWND(window), WM_TIMER, TIMER_PAINT_COLLECT, 0);
}

double figures[5] = {0, 0, 0, 0, 0};  // combo 100,000, combo 100, list, menu, window
enum { kCombo100000, kCombo100, kList, kMenu, kWindow };

void ComboOpen(benchmark::State& state, int entries, double* figure) {
  Toolkit toolkit;
  const HGUI combo = _ComboBox(20, 20, kComboWidth, kComboHeight, toolkit.window, 1, 0);
  for (int i = 0; i < entries; ++i) _AddToCombo(combo, Entry(i), i, 0);
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The drop button's click: the drop-down shows painted.
    _SendMessage(combo, WM_APP_CLICK, 0, 0);
    const HGUI dropDown = kesto::OpenPopupWindow();
    if (!dropDown) return state.SkipWithError("the drop-down did not open");
    total +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    kesto::ClosePopup(dropDown);
    state.ResumeTiming();
  }
  const double ns = total / static_cast<double>(state.iterations());
  if (*figure == 0 || ns < *figure) *figure = ns;
}

void ComboOpen100000(benchmark::State& state) { ComboOpen(state, 100000, &figures[kCombo100000]); }
void ComboOpen100(benchmark::State& state) { ComboOpen(state, 100, &figures[kCombo100]); }

void ListRepaint(benchmark::State& state) {
  Toolkit toolkit;
  const HGUI list = _List(20, 20, kComboWidth, kDropHeight, toolkit.window, 1);
  _AddColumnToList(list, KTEXT("状态"), kComboWidth);
  _EnableListPage(list, 0);
  for (int i = 0; i < 100000; ++i) _AddItemToList(list, Entry(i), 0, i);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    _Redraw(list, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(_GetHWND(toolkit.window), WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
  kesto::bench::KeepFastest(figures[kList], start, state);
  if (figures[kCombo100000] > 0 && figures[kCombo100] > 0) {
    state.counters["combo_open_over_list_repaint"] = figures[kCombo100000] / figures[kList];
    state.counters["entries100000_over_entries100"] = figures[kCombo100000] / figures[kCombo100];
  }
}

HGUI FiftyRows() {
  const HGUI menu = _Menu(24, 0, KTEXT("宋体"), 12, 0xFF000000u);
  for (int i = 0; i < 50; ++i) _AddMenuItem(menu, 0, Entry(i), i, 0);
  return menu;
}

void MenuOpen(benchmark::State& state) {
  Toolkit toolkit;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const HGUI menu = FiftyRows();  // a menu goes with its pop-up: a fresh one each time
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    _PopupMenu(menu, toolkit.window, 300, 100);  // shown painted
    const HGUI popup = kesto::OpenPopupWindow();
    if (!popup) return state.SkipWithError("the menu did not open");
    total +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    kesto::ClosePopup(popup);
    state.ResumeTiming();
  }
  const double ns = total / static_cast<double>(state.iterations());
  if (figures[kMenu] == 0 || ns < figures[kMenu]) figures[kMenu] = ns;
}

void WindowRepaint(benchmark::State& state) {
  Toolkit toolkit;
  // The menu's pop-up: 16 + 3 * 16 wide for its widest row, cut to the screen's height.
  const KRECT area = pf::windowing().workArea();
  const HGUI window =
      _Window(300, 0, 16 + 3 * 16, area.bottom - area.top, nullptr, 0, STYLE_SHOW, nullptr, 0);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) PaintNow(window);
  kesto::bench::KeepFastest(figures[kWindow], start, state);
  if (figures[kMenu] > 0)
    state.counters["menu_open_over_window_repaint"] = figures[kMenu] / figures[kWindow];
}

BENCHMARK(ComboOpen100000)->Name("ComboOpen/Entries100000")->Unit(benchmark::kMicrosecond);
BENCHMARK(ComboOpen100)->Name("ComboOpen/Entries100")->Unit(benchmark::kMicrosecond);
BENCHMARK(ListRepaint)->Name("ListRepaint/150x100")->Unit(benchmark::kMicrosecond);
BENCHMARK(MenuOpen)->Name("MenuOpen/Rows50")->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowRepaint)->Name("WindowRepaint/MenuSize")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
