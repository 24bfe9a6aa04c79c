// Figures of the List's painting on the headless backend, per full repaint of a 600 x 400 list
// (seven columns, the first pinned, both scroll bars, the pager, every fifth row selected):
//   ListRepaint/Rows1000          1,000 rows, at the top
//   ListRepaint/Rows100000        100,000 rows, at the top
//   ListRepaint/Rows100000Middle  100,000 rows, scrolled half way down
//   ListRepaint/CairoPango        the same texts and shapes drawn straight with cairo and pango
//                                 (a 600 x 400 image made and freed per repaint, one layout for
//                                 every text)
// At the end the ratios: 100,000 rows over 1,000 (goal: at most 1.2) and the toolkit over cairo
// and pango (goal: at most 1.5).
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/fastest_time.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace {

namespace pf = kesto::platform;

constexpr int kW = 600, kH = 400, kColumns = 7, kHeader = 28, kRow = 22;
// The widths add up to 700 against a list 600 wide, so the columns overflow it: the last one
// starts at 550 and shows 50 of its 150 pixels.
constexpr int kWidths[kColumns] = {110, 90, 90, 70, 110, 80, 150};
constexpr KCOLOR kTheme = 0xFF5B9BD5;

// The cell texts of row r, column c, as UTF-8 and as UTF-16.
std::string Cell(int r, int c) {
  // The texts depend on r and c alone, so the toolkit's list and the cairo drawing get the same
  // strings without sharing a table.
  static const char* const people[] = {"王芳", "李强", "张伟", "刘洋", "陈静", "赵磊"};
  static const char* const states[] = {"已发货", "运输中", "已签收"};
  char buffer[48];
  switch (c) {
    case 0:
      std::snprintf(buffer, sizeof buffer, "YD%06d", r);
      return buffer;
    case 1:
      return people[r % 6];
    case 2:
      return people[(r * 5 + 2) % 6];
    case 3:
      return states[r % 3];
    case 4:
      // Month stays within 1 to 12 and day within 1 to 28, so every row has a valid date: row 9
      // gives 2026-10-28.
      std::snprintf(buffer, sizeof buffer, "2026-%02d-%02d", 1 + r % 12, 1 + (r * 3) % 28);
      return buffer;
    case 5:
      std::snprintf(buffer, sizeof buffer, "%d.%d kg", 1 + (r * 13) % 40, r % 10);
      return buffer;
    default:
      return "易碎品 轻放";
  }
}
const char* const kTitles[kColumns] = {"运单号", "发货人", "收货人", "状态",
                                       "日期",   "重量",   "备注"};

// Decodes UTF-8 into one KCHAR per character, with a closing zero. The input must be well-formed,
// with sequences of at most three bytes, as the texts here are. The lead byte tells how many bytes
// follow, and each of those adds six bits: E9 87 8D starts as 9, becomes 0x247 and ends as 0x91CD.
std::vector<KCHAR> Wide(const std::string& utf8) {
  std::vector<KCHAR> out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::uint32_t cp = b;
    int extra = 0;
    if (b >= 0xE0)
      cp = b & 0x0F, extra = 2;
    else if (b >= 0xC0)
      cp = b & 0x1F, extra = 1;
    for (int k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += 1 + extra;
    out.push_back(static_cast<KCHAR>(cp));
  }
  out.push_back(0);
  return out;
}

// Holds the toolkit open for one benchmark. Declared first in Repaint, it is destroyed last, after
// the window is gone. The theme colour is set to the one the cairo drawing uses, so both blend the
// same tint.
struct Toolkit {
  Toolkit() {
    _Kesto(nullptr);
    _SetThemeColor(kTheme);
  }
  ~Toolkit() { _UnKesto(); }
};

// Zero means not measured yet: KeepFastest then takes the first time it gets, and CairoPango
// leaves the ratios out.
double figures[3] = {0, 0, 0};  // 1,000 rows, 100,000 rows, cairo and pango

// Builds the list, then times full repaints of it. A null figure means the time goes only into the
// benchmark's own table.
void Repaint(benchmark::State& state, int rows, bool middle, double* figure) {
  Toolkit toolkit;
  const HGUI w = _Window(0, 0, kW, kH, nullptr, 0, STYLE_SHOW, nullptr, 0);
  const HGUI list = _List(0, 0, kW, kH, w, 1);
  for (int c = 0; c < kColumns; ++c) _AddColumnToList(list, Wide(kTitles[c]).data(), kWidths[c]);
  for (int r = 0; r < rows; ++r) {
    // The row has to exist before _SetItemText can address it by its index, so the first cell is
    // added and the other six are set afterwards.
    _AddItemToList(list, Wide(Cell(r, 0)).data(), 0, r);
    for (int c = 1; c < kColumns; ++c) _SetItemText(list, r, c, Wide(Cell(r, c)).data());
    if (r % 5 == 0) _SelListItem(list, r, 1);
  }
  // Page 3 of 12, the same numbers the cairo drawing writes into its pager.
  _SetLsitPageCount(list, 12);
  _SetCurrentPage(list, 3);
  if (middle) _SendMessage(_GetElement(list, 2), WM_APP_SCROLL, 0, kH / 2 - 20);
  const KHWND hwnd = _GetHWND(w);
  // Taken after the list is filled and scrolled, since KeepFastest divides all the time since this
  // point by the iterations. Any setup moved below this line would count as repaint time.
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // The redraw is only asked for here; sending the collect timer's message by hand makes the
    // paint happen within this iteration instead of whenever the timer fires.
    _Redraw(list, REDRAW_WHOLE, 0, nullptr, nullptr);
    pf::windowing().sendMessage(hwnd, WM_TIMER, TIMER_PAINT_COLLECT, 0);
  }
  if (figure) kesto::bench::KeepFastest(*figure, start, state);
  _DestroyHGUI(w);
}

// ---- The same texts and shapes straight with cairo and pango ----

void Rgb(cairo_t* cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, ((argb >> 24) & 0xFF) / 255.0);
}
void Fill(cairo_t* cr, double x, double y, double w, double h, std::uint32_t argb) {
  Rgb(cr, argb);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}
void Frame(cairo_t* cr, double x, double y, double w, double h, std::uint32_t argb) {
  Rgb(cr, argb);
  cairo_set_line_width(cr, 1);
  // The half pixel puts the one-pixel stroke on pixel centres; on whole coordinates it would
  // spread over two pixels and blur. With w - 1 the outline stays inside the box: 0.5 to 599.5 for
  // a width of 600.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  cairo_stroke(cr);
}
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, std::uint32_t argb) {
  Rgb(cr, argb);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x1, y1 + 0.5);
  cairo_line_to(cr, x2, y2 + 0.5);
  cairo_stroke(cr);
}
void Gradient(cairo_t* cr, double x, double y, double w, double h, std::uint32_t from,
              std::uint32_t to) {
  // Both ends have the same x, so the colour changes from top to bottom only.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  for (const auto& [offset, c] : {std::pair{0.0, from}, std::pair{1.0, to}})
    cairo_pattern_add_color_stop_rgba(p, offset, ((c >> 16) & 0xFF) / 255.0,
                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      ((c >> 24) & 0xFF) / 255.0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  // The context holds its own reference to its source, so the pattern can be released here.
  cairo_pattern_destroy(p);
}
// One line of text, vertically centred in its box and clipped to it.
void Text(cairo_t* cr, PangoLayout* layout, const std::string& text, double x, double y, double w,
          double h) {
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  int tw = 0, th = 0;
  pango_layout_get_pixel_size(layout, &tw, &th);
  // A clip can only shrink, so without this save and the restore below each text would cut down
  // the area left for everything drawn after it.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, x, y + (h - th) / 2);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
}
// The tip is at (x, y + 8) and the base 5 pixels away on the side of dir: 1 points the triangle
// left, -1 right.
void Triangle(cairo_t* cr, double x, double y, int dir) {
  Rgb(cr, 0xFF646464);
  cairo_move_to(cr, x, y + 8);
  cairo_line_to(cr, x + 5 * dir, y + 3);
  cairo_line_to(cr, x + 5 * dir, y + 13);
  cairo_close_path(cr);
  cairo_fill(cr);
}
void Bar(cairo_t* cr, double x, double y, double w, double h, bool vertical) {
  Fill(cr, x, y, w, h, 0xFFFFFFFF);
  const double s = vertical ? w : h;
  for (int k = 0; k < 3; ++k) {  // two arrows and the thumb
    // The arrows are squares as wide as the bar is thick; the thumb has a fixed length of 120 and
    // starts 40 past the first arrow. The vertical bar, 384 high, has arrows at 0 and 368 and its
    // thumb from 56 to 176.
    const double bx = vertical ? x : (k == 0 ? x : k == 1 ? x + w - s : x + s + 40);
    const double by = vertical ? (k == 0 ? y : k == 1 ? y + h - s : y + s + 40) : y;
    const double bw = vertical ? s : (k == 2 ? 120 : s), bh = vertical ? (k == 2 ? 120 : s) : s;
    Gradient(cr, bx, by, bw, bh, 0xFFFFFFFF, 0xFFC8C8C8);
    Frame(cr, bx, by, bw, bh, 0xFF828282);
  }
}

std::uint32_t CairoPangoRepaint(int rows) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
  cairo_t* cr = cairo_create(image);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("AR PL UMing CN 12px");
  pango_layout_set_font_description(layout, font);
  // The theme's colour with its alpha replaced by 0x50, about 31 %, so the white below shows
  // through.
  const std::uint32_t tint = (kTheme & 0xFFFFFF) | 0x50000000u;

  Fill(cr, 0, 0, kW, kH, 0xFFFFFFFF);
  Fill(cr, 0, 0, kW, kHeader, 0xFFF0F0F0);
  Frame(cr, 0, 0, kW, kHeader, 0xFF828282);
  auto column = [&](int c, double left, bool pinned) {
    const double w = kWidths[c];
    // Wipes the full height of the pinned column, header included, so that nothing drawn earlier
    // shows through it.
    if (pinned) Fill(cr, 0, 0, w, kH, 0xFFFFFFFF);
    for (int r = 0; r < rows; ++r) {
      const double y = kHeader + r * kRow;
      // Row 16 starts at 380 and row 17 at 402, so 17 rows are drawn however large the count is.
      if (y >= kH) break;
      Line(cr, left, y + kRow, left + w - 1, y + kRow, 0xFF646464);
      Line(cr, left + w - 1, y, left + w - 1, y + kRow, 0xFF969696);
      if (r % 5 == 0) Fill(cr, left, y, w - 1, kRow, tint);
      Text(cr, layout, Cell(r, c), left + 3, y, w - 4, kRow);
    }
    // The gradient laid over this is partly transparent, so it needs a plain ground; the pinned
    // column has the white from above instead.
    if (!pinned) Fill(cr, left - 1, 0, w + 1, kHeader - 1, 0xFFF0F0F0);
    Gradient(cr, left - 1, 0, w + 1, kHeader - 1, 0xFFF0F0F0, (kTheme & 0xFFFFFF) | 0x9B000000u);
    Text(cr, layout, kTitles[c], left + 2, 0, w - 2, kHeader);
    Fill(cr, left - 1, 0, 2, kHeader, 0xFF828282);
  };
  double left = 0;
  for (int c = 0; c < kColumns && left < kW; ++c) {
    if (c > 0) column(c, left, false);
    left += kWidths[c];
  }
  // The pinned column comes last, to lie on top of its neighbours.
  column(0, 0, true);
  // The pager, the scroll bars, their corner and the frame.
  Gradient(cr, 0, kH - 16, kW, 16, 0xFFF0F0F0, (kTheme & 0xFFFFFF) | 0x90000000u);
  for (const double x : {178.0, 172.0}) Triangle(cr, x + 5, kH - 16, -1);
  for (const double x : {26.0, 20.0}) Triangle(cr, x, kH - 16, 1);
  Fill(cr, 70, kH - 15, 40, 14, 0xFFE6E6E6);
  Frame(cr, 70, kH - 15, 40, 14, 0xFF646464);
  Text(cr, layout, "/12", 110, kH - 14, 40, 14);
  Text(cr, layout, "3", 70, kH - 14, 40, 14);
  Bar(cr, kW - 16, 0, 16, kH - 16, true);
  Bar(cr, 200, kH - 16, kW - 216, 16, false);
  Fill(cr, kW - 16, kH - 16, 16, 16, 0xFFE6E6E6);
  Frame(cr, 0, 0, kW, kH, 0xFF828282);

  // Cairo may still hold back drawing; the flush is required before the pixels are read directly.
  cairo_surface_flush(image);
  // Returning a pixel gives the caller a result to keep alive. The index counts 600 pixels to a
  // row, which holds because ARGB32 rows have no padding at four bytes a pixel. It must be read
  // before the surface, which owns the data, is destroyed.
  const std::uint32_t centre = reinterpret_cast<const std::uint32_t*>(
      cairo_image_surface_get_data(image))[(kH / 2) * kW + kW / 2];
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
  return centre;
}

void Rows1000(benchmark::State& state) { Repaint(state, 1000, false, &figures[0]); }
void Rows100000(benchmark::State& state) { Repaint(state, 100000, false, &figures[1]); }
void Rows100000Middle(benchmark::State& state) { Repaint(state, 100000, true, nullptr); }
void CairoPango(benchmark::State& state) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) benchmark::DoNotOptimize(CairoPangoRepaint(1000));
  kesto::bench::KeepFastest(figures[2], start, state);
  // Under a filter that leaves out either toolkit run its figure is still zero, and no ratio is
  // reported.
  if (figures[0] > 0 && figures[1] > 0) {
    state.counters["rows100000_over_rows1000"] = figures[1] / figures[0];
    state.counters["toolkit_over_cairo_pango"] = figures[0] / figures[2];
  }
}

BENCHMARK(Rows1000)->Name("ListRepaint/Rows1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(Rows100000)->Name("ListRepaint/Rows100000")->Unit(benchmark::kMicrosecond);
BENCHMARK(Rows100000Middle)->Name("ListRepaint/Rows100000Middle")->Unit(benchmark::kMicrosecond);
// Registered last because benchmarks run in this order by default and this one reads the figures
// the first two leave behind.
BENCHMARK(CairoPango)->Name("ListRepaint/CairoPango")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
