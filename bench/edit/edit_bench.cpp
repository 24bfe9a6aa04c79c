// Figures of the Edit on the headless backend: one keystroke in an Edit that holds 299
// characters (the installer's directory field is one), typed at the end of its text with the view
// scrolled along:
//   Keystroke/Whole      the WM_CHAR through the window procedure to the focused Edit, EN_UPDATE
//                        to its parent, the insertion, EN_CHANGE, and the repaint of the Edit
//                        on the next collection tick
//   Keystroke/Character  the same without the repaint
//   Keystroke/Repaint    the repaint alone (the Edit's rectangle: field, 299 characters, caret,
//                        frame)
// Between keystrokes a Backspace, outside the timing, brings the text back to 299 characters.
#include <benchmark/benchmark.h>

#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;

struct Field {
  HGUI window = 0, page = 0, edit = 0;
  KHWND hwnd = 0;

  Field() {
    _Kesto(nullptr);
    window = _Window(0, 0, 500, 410, nullptr, 0, STYLE_SHOW, nullptr, 0);
    page = _Element(0, 0, 500, 410, window, 1, nullptr, 0);
    edit = _Edit(40, 120, 300, 22, page, 2, 0);
    hwnd = _GetHWND(window);
    _SetFocus(edit);
    for (int i = 0; i < 299; ++i) Type(static_cast<KCHAR>(i % 3 ? 'a' + i % 26 : 0x4E00 + i));
    Paint();
  }
  ~Field() { _UnKesto(); }

  void Type(KCHAR c) { pf::windowing().sendMessage(hwnd, WM_CHAR, c, 0); }
  void Paint() { pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0); }
  void Restore(bool paint) {
    Type(8);
    if (paint) Paint();
  }
};

void Whole(benchmark::State& state) {
  Field f;
  for (auto _ : state) {
    f.Type('x');
    f.Paint();
    state.PauseTiming();
    f.Restore(true);
    state.ResumeTiming();
  }
}

void Character(benchmark::State& state) {
  Field f;
  for (auto _ : state) {
    f.Type('x');
    state.PauseTiming();
    f.Restore(false);
    state.ResumeTiming();
  }
}

void Repaint(benchmark::State& state) {
  Field f;
  for (auto _ : state) {
    _Redraw(f.edit, WM_CHAR, 0, nullptr, nullptr);
    f.Paint();
  }
}

BENCHMARK(Whole)->Name("Keystroke/Whole")->Unit(benchmark::kMicrosecond);
BENCHMARK(Character)->Name("Keystroke/Character")->Unit(benchmark::kMicrosecond);
BENCHMARK(Repaint)->Name("Keystroke/Repaint")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
