// The controls benchmark's reference scene drawn with plain cairo and pango calls.
#include "bench/reference/controls_reference.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "bench/reference/cairo_shapes.h"

namespace kesto::bench {

namespace {

// Paints a list of simple controls with plain cairo and pango calls. ControlsPainter::repaint()
// fills a new off-screen image with the background, has State::draw() paint the controls in array
// order, later ones over earlier ones, and blits the result to the window image kept for
// savePng(). Each shape draws its text through State::text(), which either makes a layout for that
// one use or, when layouts are kept, finds it by the control's position in the array.
constexpr KCOLOR kBorder = 0xFA828282, kOrange = 0xFFFCC247, kWhite = 0xFFFFFFFF,
                 kShade = 0xFFC8C8C8, kSelection = 0x645064C8, kFrame = 0xFF828282;
constexpr int kBoxSize = 18, kTickSize = 13;

// The half-pixel inset centres the 1-pixel line on pixels, which keeps it sharp and inside the
// box: x = 10 and w = 80 stroke from 10.5 to 89.5, covering pixels 10 to 89.
void FrameRound(cairo_t* cr, int x, int y, int w, int h, KCOLOR c) {
  RoundPath(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
  Source(cr, c);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Fill(cairo_t* cr, int x, int y, int w, int h, KCOLOR c) {
  Source(cr, c);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

}  // namespace

struct ControlsPainter::State {
  PangoFonts fonts;
  cairo_surface_t* window = nullptr;
  bool keepLayouts = false;
  // A slot is looked up by index alone, without comparing text, size or underline. A painter that
  // keeps layouts must therefore be given the same controls in the same order each time; colour
  // and position may change, being applied at drawing. One slot per control is enough because
  // every shape draws one text.
  std::vector<PangoLayout*> kept;  // by control, when layouts are kept
  int index = 0;  // of the control being drawn

  // Lays the text out and draws it with its top left at (x, y), or centred in the box when
  // `centre` is set.
  void text(cairo_t* cr, const ControlDraw& c, double x, double y, bool centre, int boxWidth,
            int boxHeight) {
    PangoLayout* layout = nullptr;
    if (keepLayouts && index < static_cast<int>(kept.size()) && kept[index]) {
      layout = kept[index];
    } else {
      layout = make(c);
      if (keepLayouts) {
        kept.resize(std::max(kept.size(), static_cast<std::size_t>(index + 1)), nullptr);
        kept[index] = layout;
      }
    }
    if (centre) {
      int w = 0, h = 0;
      pango_layout_get_pixel_size(layout, &w, &h);
      // Whole-pixel division: a caption 53 wide in a box of 80 moves right by 13. One wider than
      // the box gets a negative offset and is cut at both sides by the clip.
      x += (boxWidth - w) / 2;
      y += (boxHeight - h) / 2;
    }
    Source(cr, c.color);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    if (!keepLayouts) g_object_unref(layout);
  }

  PangoLayout* make(const ControlDraw& c) {
    PangoLayout* layout = pango_layout_new(fonts.context());
    pango_layout_set_font_description(layout, fonts.font(c.pixels));
    pango_layout_set_text(layout, c.text, -1);
    if (c.underline) {
      PangoAttrList* attributes = pango_attr_list_new();
      // The list takes over the attribute, which by default spans the whole text, and the layout
      // takes its own reference to the list, so only the list is released here.
      pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      pango_layout_set_attributes(layout, attributes);
      pango_attr_list_unref(attributes);
    }
    return layout;
  }

  // The check mark: a small picture made per paint, as the check box makes it.
  static void tick(cairo_t* cr, int x, int y) {
    cairo_surface_t* picture =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTickSize, kTickSize);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int row = 0; row < kTickSize; ++row)
      for (int col = 0; col < kTickSize; ++col) {
        // A V leaning right: down to (5, 9) from the left, up to (12, 1) on the right.
        const int stroke = col < 5 ? 5 + col : 9 - (col - 5) * 8 / 7;
        // Three pixels of ink per column: column 4 has its centre at row 9 and inks rows 8 to 10,
        // column 12 has it at row 1 and inks rows 0 to 2.
        const bool ink = std::abs(row - stroke) < 2;
        auto* px = reinterpret_cast<std::uint32_t*>(data + row * stride) + col;
        *px = ink ? 0xFF606060u : 0u;
      }
    // The pixels were written behind cairo's back, so it must be told before the picture is used
    // as a source.
    cairo_surface_mark_dirty(picture);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(picture);
  }

  void draw(cairo_t* cr, const ControlDraw& c) {
    // Save and restore confine the clip to this control; without them the clips would intersect
    // and later controls would vanish.
    cairo_save(cr);
    cairo_rectangle(cr, c.x, c.y, c.width, c.height);
    cairo_clip(cr);
    switch (c.shape) {
      case Shape::kText:
        text(cr, c, c.x, c.y, false, 0, 0);
        break;
      case Shape::kButton: {
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, c.y, 0, c.y + c.height);
        cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(gradient, 1, 0xC8 / 255.0, 0xC8 / 255.0,
                                         0xC8 / 255.0);
        RoundPath(cr, c.x, c.y, c.width, c.height, 3);
        cairo_set_source(cr, gradient);
        cairo_fill(cr);
        cairo_pattern_destroy(gradient);
        text(cr, c, c.x, c.y, true, c.width, c.height);
        FrameRound(cr, c.x, c.y, c.width, c.height, kBorder);
        if (c.hovered) FrameRound(cr, c.x + 1, c.y + 1, c.width - 2, c.height - 2, kOrange);
        break;
      }
      case Shape::kCheck:
        RoundPath(cr, c.x, c.y, kBoxSize, kBoxSize, 3);
        Source(cr, kWhite);
        cairo_fill(cr);
        if (c.checked) tick(cr, c.x + 2, c.y + 3);
        FrameRound(cr, c.x, c.y, kBoxSize, kBoxSize, c.hovered ? kOrange : kFrame);
        text(cr, c, c.x + kBoxSize, c.y + 1, false, 0, 0);
        break;
      case Shape::kEdit:
        Fill(cr, c.x, c.y, c.width, c.height, kWhite);
        // Text and selection band both start 2 pixels in and move with the scroll: scroll 30 and a
        // selection from 40 to 70 put a band 30 wide at x + 12. The band is translucent, so the
        // text below it still shows. The caret ignores the scroll; caretX must already include it.
        text(cr, c, c.x + 2 - c.scroll, c.y + (c.height - c.pixels) / 2, false, 0, 0);
        if (c.selectTo > c.selectFrom)
          Fill(cr, c.x + 2 + c.selectFrom - c.scroll, c.y + 4, c.selectTo - c.selectFrom,
               c.height - 8, kSelection);
        if (c.caretX >= 0) Fill(cr, c.x + c.caretX, c.y + 2, 1, c.height - 4, 0xFF000000);
        // The frame comes last to cover scrolled text that runs over the left edge.
        Source(cr, kFrame);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, c.x + 0.5, c.y + 0.5, c.width - 1, c.height - 1);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
  }
};

ControlsPainter::ControlsPainter(bool keepLayouts) : state_(std::make_unique<State>()) {
  state_->keepLayouts = keepLayouts;
}

ControlsPainter::~ControlsPainter() {
  // Without kept layouts this list is empty, as text() releases each layout after drawing it.
  for (PangoLayout* layout : state_->kept)
    if (layout) g_object_unref(layout);
  if (state_->window) cairo_surface_destroy(state_->window);
}

std::uint32_t ControlsPainter::repaint(int width, int height, KCOLOR background,
                                       const ControlDraw* controls, int count) {
  State& s = *state_;
  // The window image keeps the size of the first repaint, so one painter needs the same width and
  // height on every call.
  if (!s.window) s.window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  pango_cairo_update_context(cr, s.fonts.context());
  Fill(cr, 0, 0, width, height, background);
  // The loop counts in State's own index because text() reads it to find the control's kept
  // layout.
  for (s.index = 0; s.index < count; ++s.index) s.draw(cr, controls[s.index]);
  cairo_destroy(cr);
  return Blit(surface, s.window, width / 2, height / 2);
}

bool ControlsPainter::savePng(const char* path) const {
  return state_->window && cairo_surface_write_to_png(state_->window, path) == CAIRO_STATUS_SUCCESS;
}

}  // namespace kesto::bench
