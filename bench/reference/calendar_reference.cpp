// The calendar benchmark's reference drawn with plain cairo and pango calls.
#include "bench/reference/calendar_reference.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <tuple>
#include <utility>

#include "bench/reference/cairo_shapes.h"

namespace kesto::bench {

namespace {

// Draws month calendar views and single zoom frames with plain cairo and pango calls. State's
// render() turns a view into an image its caller owns: renderView() reads one pixel of it and
// frees it, while setZoomViews() keeps two such images. That call has to come before the first
// zoomFrame(), which scales the kept pair onto white, puts the header on top and copies the result
// to the window image that savePng() writes. The texts share the fonts and the pango context held
// in State.
constexpr int kSide = 160;

// The selected cell: the rounded gradient and frame, and every other pixel of a frame 2 pixels
// inside.
void Highlight(cairo_t* cr, const KRECT& r, bool day) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  const KCOLOR top = 0x1E96C8FA, bottom = day ? 0x3296C8D2 : 0x1E96C8D2;
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, r.top, 0, r.bottom);
  for (const auto& [at, c] : {std::pair{0.0, top}, std::pair{1.0, bottom}})
    cairo_pattern_add_color_stop_rgba(gradient, at, ((c >> 16) & 0xFF) / 255.0,
                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                      (c >> 24) / 255.0);
  // The rectangle's right and bottom count as part of the cell, hence w + 1 and h + 1: the fill
  // then reaches the same outer pixels as the 1-pixel frame stroked at half-pixel offsets below.
  RoundPath(cr, r.left, r.top, w + 1, h + 1, 3);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  RoundPath(cr, r.left + 0.5, r.top + 0.5, w, h, 3);
  Source(cr, day ? 0xFFA0C8FF : 0x64A0C8FF);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Source(cr, day ? 0xFF000000 : 0x64000000);
  const int fx = r.left + 2, fy = r.top + 2, fw = w - 4, fh = h - 4;
  // For a cell 40 wide at left 0 the dots of the top row sit at x = 2, 4 ... 36 and the right
  // column at x = 37. All squares go into one path and one fill, so the top left one, added by
  // both loops, is blended once even in the translucent colour.
  for (int x = 0; x < fw; x += 2) {
    cairo_rectangle(cr, fx + x, fy, 1, 1);
    cairo_rectangle(cr, fx + x, fy + fh - 1, 1, 1);
  }
  for (int y = 0; y < fh; y += 2) {
    cairo_rectangle(cr, fx, fy + y, 1, 1);
    cairo_rectangle(cr, fx + fw - 1, fy + y, 1, 1);
  }
  cairo_fill(cr);
}

}  // namespace

struct CalendarPainter::State {
  PangoFonts fonts;
  cairo_surface_t* window = nullptr;
  cairo_surface_t* outer = nullptr;
  cairo_surface_t* inner = nullptr;

  void text(cairo_t* cr, const CalendarText& t) {
    PangoLayout* layout = pango_layout_new(fonts.context());
    pango_layout_set_font_description(layout, fonts.font(t.pixels, t.bold));
    pango_layout_set_text(layout, t.text.c_str(), -1);
    Source(cr, t.color);
    cairo_move_to(cr, t.x, t.y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
  }

  // The view into a new transparent image of its own.
  cairo_surface_t* render(const CalendarView& view) {
    // A new ARGB32 image starts out transparent, and what the view leaves bare stays so; in a zoom
    // the white ground shows through there.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* cr = cairo_create(image);
    pango_cairo_update_context(cr, fonts.context());
    if (view.dayLine) {
      Source(cr, 0xFF8CBEE6);
      cairo_rectangle(cr, 5, 50, 151, 1);
      cairo_fill(cr);
    }
    if (view.highlight.right > view.highlight.left) Highlight(cr, view.highlight, view.dayColours);
    for (const CalendarText& t : view.texts) text(cr, t);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    return image;
  }

  // Has to be drawn after the zoomed images, which reach into the top 32 rows and would cover the
  // band.
  void header(cairo_t* cr, const std::string& date) {
    Source(cr, 0xFFFFFFFF);
    cairo_rectangle(cr, 0, 0, kSide, 32);
    cairo_fill(cr);
    Source(cr, 0xFF000000);
    for (const int side : {1, -1}) {
      const double tip = side > 0 ? 3 : 157, base = side > 0 ? 7 : 153;
      cairo_move_to(cr, tip, 10);
      cairo_line_to(cr, base, 6);
      cairo_line_to(cr, base, 14);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    text(cr, CalendarText{35, 10, date, 12, 0xFF000000, false});
  }
};

CalendarPainter::CalendarPainter() : state_(std::make_unique<State>()) {}

CalendarPainter::~CalendarPainter() {
  for (cairo_surface_t* s : {state_->window, state_->outer, state_->inner})
    if (s) cairo_surface_destroy(s);
}

std::uint32_t CalendarPainter::renderView(const CalendarView& view) {
  cairo_surface_t* image = state_->render(view);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(
      data + 100 * cairo_image_surface_get_stride(image) + 80 * 4);
  cairo_surface_destroy(image);
  return pixel;
}

void CalendarPainter::setZoomViews(const CalendarView& outer, const CalendarView& inner) {
  // Frees the pair of an earlier call; both are null before the first.
  for (cairo_surface_t* s : {state_->outer, state_->inner})
    if (s) cairo_surface_destroy(s);
  state_->outer = state_->render(outer);
  state_->inner = state_->render(inner);
}

std::uint32_t CalendarPainter::zoomFrame(int k, int cell, const std::string& header) {
  State& s = *state_;
  if (!s.window) s.window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
  cairo_t* cr = cairo_create(surface);
  pango_cairo_update_context(cr, s.fonts.context());
  Source(cr, 0xFFFFFFFF);
  cairo_paint(cr);
  // The outer image enlarged about the cell, the inner one growing from the cell.
  const int column = (cell - 1) % 4, row = (cell - 1) / 4;
  // The outer image is a grid of four by four 40-pixel squares whose top row holds no cells. Frame
  // 3 about cell 6 (column 1, row 1): outer side 400 at (-79, -159), so the cell's square, now 100
  // wide, lies at (21, 41), just where the inner image of side 100 goes.
  const int outerSide = 80 * (k + 2), innerSide = 20 * (k + 2);
  const double g = 26.6667 * k;
  const double ox = kSide - outerSide + (3 - column) * g, oy = kSide - outerSide + (2 - row) * g;
  // Left or top edge of the inner image by grid square. Rows look up row + 1 to pass the top row
  // without cells; the last column and row are held to the image's far edge instead. A cell
  // outside 1..12 would index past the table.
  const double steps[3] = {0, 40 - std::floor(6.66666 * k), 80 - std::floor(13.333 * k)};
  const double ix = column == 3 ? kSide - innerSide : steps[column];
  const double iy = row == 2 ? kSide - innerSide : steps[row + 1];
  for (const auto& [image, x, y, side] :
       {std::tuple{s.outer, ox, oy, outerSide}, std::tuple{s.inner, ix, iy, innerSide}}) {
    cairo_save(cr);
    cairo_translate(cr, std::trunc(x), std::trunc(y));
    cairo_scale(cr, side / static_cast<double>(kSide), side / static_cast<double>(kSide));
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  s.header(cr, header);
  cairo_destroy(cr);
  return Blit(surface, s.window, kSide / 2, kSide / 2);
}

bool CalendarPainter::savePng(const char* path) const {
  // There is no window image until the first zoomFrame(), so before that the answer is false;
  // renderView() does not make one.
  return state_->window && cairo_surface_write_to_png(state_->window, path) == CAIRO_STATUS_SUCCESS;
}

}  // namespace kesto::bench
