// Figures of the month calendar on the headless backend:
//   View/<name>/Toolkit     one full render of the view (days, months, years, decades) into a
//                           fresh 160 x 160 image, as the calendar makes one for each change of
//                           view: the image made, the texts and shapes drawn, the old one let go
//   View/<name>/CairoPango  the same texts and shapes drawn straight with cairo and pango into a
//                           fresh cairo image (a pango context and the font descriptions kept,
//                           each text laid out anew, as the toolkit does); its run reports the
//                           ratio of the two times (goal: at most 1.5)
//   ZoomFrame/Toolkit       one paint of the calendar's window in the middle of a zoom into a
//                           month (frame 3): the white ground, the months' image enlarged, the
//                           days' image over it, the header, the blit
//   ZoomFrame/CairoPango    the same frame drawn straight with cairo and pango
// The ratios are printed at the end as well. KESTO_BENCH_PICTURE=<file.png> writes the
// reference's zoom frame, to hold it beside the calendar's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/reference/calendar_reference.h"
#include "bench/support/fastest_time.h"
#include "bench/support/started_toolkit.h"
#include "kesto/controls/calendar/calendar.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;
namespace ref = kesto::bench;
using kesto::CalendarRecord;

constexpr int kYear = 2013, kMonth = 6, kDay = 14;
const char* const kViewNames[] = {"Days", "Months", "Years", "Decades"};

double toolkitView[4] = {}, referenceView[4] = {};
double toolkitFrame = 0, referenceFrame = 0;

CalendarRecord Record() {
  CalendarRecord c{};
  c.year = kYear;
  c.month = kMonth;
  c.day = kDay;
  kesto::LayoutMonth(c);
  return c;
}

std::string Number(int n) { return std::to_string(n); }

// The view's texts and shapes as the calendar draws them (calendar_views.cpp).
ref::CalendarView ReferenceView(const CalendarRecord& c, int view) {
  ref::CalendarView v;
  const auto add = [&](int x, int y, std::string text, double px, KCOLOR color, bool bold) {
    v.texts.push_back(ref::CalendarText{x, y, std::move(text), px, color, bold});
  };
  const auto cell = [](int n) {
    return KRECT{40 * (n % 4), 40 + 40 * (n / 4), 40 * (n % 4) + 40, 80 + 40 * (n / 4)};
  };
  constexpr double kText = 12, kTitle = 13.33;
  constexpr KCOLOR kBlack = 0xFF000000, kSelected = 0xFF64C8FF;
  switch (view) {
    case 0: {
      v.dayLine = true;
      v.dayColours = true;
      const char* const weekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
      for (int i = 0; i < 7; ++i) add(23 * i + 3, 35, weekdays[i], kTitle, kBlack, false);
      for (int g = 0; g < kesto::kGridCells; ++g) {
        const int x = 23 * (g % 7), y = 50 + 17 * (g / 7);
        KCOLOR color = g < c.firstCell || g > c.lastCell ? 0xFF828282 : kBlack;
        if (g == c.dayCell) {
          v.highlight = {x, y, x + 23, y + 17};
          color = kSelected;
        }
        add(x + (c.cells[g] < 10 ? 6 : 3), y + 2, Number(c.cells[g]), kText, color, false);
      }
      break;
    }
    case 1: {
      const char* const names[] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                   "七月", "八月", "九月", "十月", "十一月", "十二月"};
      for (int n = 0; n < 12; ++n) {
        const KRECT r = cell(n);
        if (n == c.monthCell) v.highlight = r;
        add(r.left + (n >= 10 ? 1 : 7), r.top + 15, names[n], kText,
            n == c.monthCell ? kSelected : kBlack, false);
      }
      break;
    }
    case 2:
      add(40, 4, Number(c.decadeBase + 1) + " - " + Number(c.decadeBase + 10), kTitle, kBlack,
          false);
      for (int n = 0; n < 12; ++n) {
        const KRECT r = cell(n);
        const bool selected = n == c.yearCell;
        if (selected) v.highlight = r;
        add(r.left + 6, r.top + 15, Number(c.decadeBase + n), kText,
            selected            ? kSelected
            : n == 0 || n == 11 ? 0xFF969696
                                : kBlack,
            selected);
      }
      break;
    default:
      add(40, 4, Number(c.centuryBase + 1) + " - " + Number(c.centuryBase + 100), kTitle, kBlack,
          false);
      for (int n = 0; n < 12; ++n) {
        const int first = c.centuryBase - 9 + 10 * n;
        if (first >= 2100) break;
        if (first < 1900) continue;
        const KRECT r = cell(n);
        const bool selected = n == c.decadeCell;
        if (selected) v.highlight = r;
        add(r.left + 5, r.top + 7, Number(first) + "-\n" + Number(first + 9), kText,
            selected            ? kSelected
            : n == 0 || n == 11 ? 0xFF969696
                                : kBlack,
            selected);
      }
      break;
  }
  return v;
}

void ViewWithToolkit(benchmark::State& state, int view) {
  _Kesto(nullptr);
  const CalendarRecord c = Record();
  HGUI slot = 0;
  kesto::RenderFreshView(slot, c, view);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(kesto::RenderFreshView(slot, c, view));
  ref::KeepFastest(toolkitView[view], start, state);
  _ReleaseImage(slot);
  _UnKesto();
}

void ViewWithCairoAndPango(benchmark::State& state, int view) {
  const ref::CalendarView v = ReferenceView(Record(), view);
  ref::CalendarPainter painter;
  painter.renderView(v);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(painter.renderView(v));
  ref::KeepFastest(referenceView[view], start, state);
  if (toolkitView[view] > 0)
    state.counters["toolkit_over_cairo_pango"] = toolkitView[view] / referenceView[view];
}

// The zoom into June from the month view, held at frame 3.
constexpr int kZoomCell = kMonth, kZoomFrame = 3;

void FrameWithToolkit(benchmark::State& state) {
  const ref::StartedToolkit toolkit(0, 0, 160, 160);
  const HGUI calendar = _MonthCal(0, 0, toolkit.window, 1);
  _SetDate(calendar, kYear, kMonth, kDay);
  const auto press = [&](int x, int y) {
    _SendMessage(calendar, WM_LBUTTONDOWN, 1, static_cast<KLPARAM>((y << 16) | x));
  };
  press(80, 25);                                                            // out to the months
  press(40 * ((kZoomCell - 1) % 4) + 20, 60 + 40 * ((kZoomCell - 1) / 4));  // into June
  CalendarRecord* c = kesto::LookupCalendar(calendar);
  if (!c || c->animation != kesto::kZoomIn) {
    state.SkipWithError("the zoom did not start");
    return;
  }
  const KHWND hwnd = _GetHWND(toolkit.window);
  const auto paint = [&] {
    c->frame = kZoomFrame;
    _Redraw(calendar, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  };
  paint();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) paint();
  ref::KeepFastest(toolkitFrame, start, state);
}

void FrameWithCairoAndPango(benchmark::State& state) {
  CalendarRecord c = Record();
  ref::CalendarPainter painter;
  painter.setZoomViews(ReferenceView(c, 1), ReferenceView(c, 0));
  const std::string header = "2013年06月14日";
  painter.zoomFrame(kZoomFrame, kZoomCell, header);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(painter.zoomFrame(kZoomFrame, kZoomCell, header));
  ref::KeepFastest(referenceFrame, start, state);
  if (toolkitFrame > 0) state.counters["toolkit_over_cairo_pango"] = toolkitFrame / referenceFrame;
  if (const char* path = std::getenv("KESTO_BENCH_PICTURE")) painter.savePng(path);
}

void Register() {
  for (int view = 0; view < 4; ++view) {
    const std::string name = std::string("View/") + kViewNames[view];
    benchmark::RegisterBenchmark((name + "/Toolkit").c_str(), ViewWithToolkit, view)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((name + "/CairoPango").c_str(), ViewWithCairoAndPango, view)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("ZoomFrame/Toolkit", FrameWithToolkit)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ZoomFrame/CairoPango", FrameWithCairoAndPango)
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Register();
  benchmark::RunSpecifiedBenchmarks();
  for (int view = 0; view < 4; ++view)
    if (toolkitView[view] > 0 && referenceView[view] > 0)
      std::printf(
          "%-8s view into its image: toolkit %.1f us, cairo and pango %.1f us, ratio %.2f "
          "(goal: at most 1.5)\n",
          kViewNames[view], toolkitView[view] / 1e3, referenceView[view] / 1e3,
          toolkitView[view] / referenceView[view]);
  if (toolkitFrame > 0 && referenceFrame > 0)
    std::printf(
        "One zoom frame: toolkit %.1f us, cairo and pango %.1f us, ratio %.2f (goal: at "
        "most 1.5)\n",
        toolkitFrame / 1e3, referenceFrame / 1e3, toolkitFrame / referenceFrame);
  benchmark::Shutdown();
  return 0;
}
