// Text layout on both backends: the ink of _TextOut, _TextOutEx and _DrawText for a table of
// strings, sizes, styles and flags lies within one pixel of Wine's GDI+ and GDI on every side
// (the tables in text_layout/ come from a Windows run).
#include "kesto/platform/rendering.h"
#include "tests/draw/text_cells.h"

namespace kesto::tests {
namespace {

// The tests make lists of named cells or rows from strings, sizes and flags, and hand them to the
// fixture, which compares the measurements with a stored table. Two of them measure ink: InkOf
// runs the cells' paint functions in shared windows, and ExpectTable looks up each box by the
// cell's name. The third draws nothing and compares character widths exactly. A name is therefore
// the key to a table row: it must be unique, and a new or renamed one needs the table recorded
// again.
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // "宋体"

struct Sample {
  const char* key;
  const char16_t* text;
};
const Sample kStrings[] = {
    {"latin", u"Setup Wizard"},
    {"chinese", u"\u5b89\u88c5\u76ee\u5f55"},                         // 安装目录
    {"mixed", u"Talvo\u7269\u6d41\u8f6f\u4ef6 V3.1 \u5b89\u88c5"},    // Talvo物流软件 V3.1 安装
};

// Only valid while KCHAR is as wide as char16_t; the text is not copied or converted.
const KCHAR* K(const char16_t* s) { return reinterpret_cast<const KCHAR*>(s); }

class TextLayoutTest : public TextCellsTest {};

// 108 flag cells, 9 _TextOut cells and 16 boxes make 133, more than the 128 of one window, so
// InkOf paints a second one for the last 5.
TEST_F(TextLayoutTest, TextOutExInkFollowsGdiPlusForEveryFlagTheControlsUse) {
  std::vector<TextCell> cells;
  for (const Sample& s : kStrings)
    for (int size : {9, 10, 12, 16})
      for (unsigned flags : {0x00u, 0x08u, 0x18u, 0x1Cu, 0x01u, 0x02u, 0x04u, 0x05u, 0x12u}) {
        char name[64];
        // For instance latin_9_08: string, size, then flags as two hexadecimal digits.
        std::snprintf(name, sizeof name, "%s_%d_%02x", s.key, size, flags);
        // Captured by value, since the function runs only in InkOf, after the loops and their
        // variables are gone.
        cells.push_back({name, [=](HGUI d) {
                           // Keeps 6 pixels free at the sides of the 220 x 56 cell and 4 above and
                           // below.
                           const KRECT r{6, 4, 214, 52};
                           _TextOutEx(d, &r, K(s.text), -1, flags, kSong, size, 0xFF000000, 0);
                         }});
      }
  for (const Sample& s : kStrings)
    for (int size : {9, 12, 16}) {
      char name[64];
      // The prefix keeps these apart from the _TextOutEx cells, which use the same strings and
      // sizes.
      std::snprintf(name, sizeof name, "textout_%s_%d", s.key, size);
      cells.push_back({name, [=](HGUI d) {
                         _TextOut(d, 5, 8, K(s.text), -1, kSong, size, 0xFF000000, 0);
                       }});
    }
  // Wrapping within a narrow box, line ends, a box too narrow for anything, styles and a
  // translucent colour.
  struct Box {
    const char* key;
    const char16_t* text;
    KRECT rect;
    unsigned flags;
    // The style bits are those of _TextOutEx: 1 bold, 2 italic, 4 underlined. They differ from
    // _SetFont's in the next test, where 2 underlines and 8 is italic.
    int size, style;
    KCOLOR color;
    float turn = 0;  // degrees, about the cell's middle, by the surface's world transform
  } boxes[] = {
      {"wrap_latin_12", u"Install the program now", {4, 2, 100, 54}, 0, 12, 0, 0xFF000000},
      {"wrap_chinese_12", u"\u5b89\u88c5\u76ee\u5f55\u5b89\u88c5\u76ee\u5f55", {4, 2, 80, 54}, 4,
       12, 0, 0xFF000000},
      {"wrap_mixed_10", u"Talvo\u7269\u6d41\u8f6f\u4ef6 V3.1 \u5b89\u88c5", {4, 2, 70, 54}, 0x0C,
       10, 0, 0xFF000000},
      {"lines_12", u"Setup\r\nWizard\n\nDone", {6, 2, 214, 54}, 0x08, 12, 0, 0xFF000000},
      {"trailing_line_end_9", u"\u5b89\u88c5\n", {6, 4, 214, 52}, 0x0A, 9, 0, 0xFF000000},
      {"too_narrow_12", u"\u5b89\u88c5", {6, 4, 14, 52}, 0, 12, 0, 0xFF000000},
      {"bold_mixed_12", u"Talvo\u7269\u6d41", {6, 4, 214, 52}, 0x18, 12, 1, 0xFF000000},
      {"bold_chinese_9", u"\u5b89\u88c5\u76ee\u5f55", {6, 4, 214, 52}, 0x1C, 9, 1, 0xFF000000},
      {"bold_latin_16", u"Setup Wizard", {6, 4, 214, 52}, 0x05, 16, 1, 0xFF000000},
      {"italic_mixed_12", u"Talvo\u7269\u6d41 V3.1", {6, 4, 214, 52}, 0x18, 12, 2, 0xFF000000},
      {"underline_latin_12", u"Setup Wizard", {6, 4, 214, 52}, 0x18, 12, 4 | 8, 0xFF000000},
      {"translucent_mixed_12", u"Talvo\u7269\u6d41", {6, 4, 214, 52}, 0x1C, 12, 0, 0xC0000000},
      {"turned_mixed_12_10", u"Talvo\u7269\u6d41", {70, 14, 150, 42}, 0x1C, 12, 0, 0xFF000000, 10},
      {"turned_latin_9_-20", u"Setup Wizard", {70, 14, 150, 42}, 0x1C, 9, 0, 0xFF000000, -20},
      {"turned_chinese_10_90", u"\u5b89\u88c5", {70, 14, 150, 42}, 0x1C, 10, 0, 0xFF000000, 90},
      {"turned_latin_16_180", u"Setup", {70, 14, 150, 42}, 0x1C, 16, 0, 0xFF000000, 180},
  };
  for (const Box& b : boxes)
    cells.push_back({b.key, [=](HGUI d) {
                       // (110, 28) is the middle of the 220 x 56 cell and also of the turned rows'
                       // rectangle, so the text turns in place. It must come before the text, and
                       // the final 0 ends the rotation with this element, leaving the next cell
                       // upright.
                       if (b.turn != 0) _Rotate(d, 110, 28, b.turn, 0);
                       _TextOutEx(d, &b.rect, K(b.text), -1, b.flags, kSong, b.size, b.color,
                                  b.style);
                     }});
  ExpectTable("text_out", cells, InkOf(cells));
}

TEST_F(TextLayoutTest, DrawTextInkFollowsGdiForTheFormatFlags) {
  struct Format {
    const char* key;
    // Flags of GDI's DrawText, combined. 0x24 is vertical centring (0x4) with single line (0x20),
    // which GDI needs for vertical placement to take effect; 0x25 adds horizontal centring (0x1).
    unsigned format;
  } formats[] = {
      {"left", 0x0},          {"center", 0x1},       {"right", 0x2},
      {"vcenter", 0x24},      {"vcenter_center", 0x25}, {"bottom_right", 0x2A},
      {"wordbreak", 0x10},    {"wordbreak_center", 0x11}, {"ellipsis", 0x8020},
      {"noprefix", 0x800},    {"noclip_right", 0x102},  {"tabs", 0x40},
      {"path_ellipsis", 0x4020}, {"word_ellipsis", 0x40010}, {"edit_control", 0x2010},
  };
  struct Text {
    const char* key;
    const char16_t* text;
  } texts[] = {
      {"latin", u"Install to D:\\Program Files"},
      {"chinese", u"\u5b89\u88c5\u76ee\u5f55\u5b89\u88c5\u76ee\u5f55\u5b89\u88c5"},
      {"prefix", u"&File && more"},
      {"lines", u"\u7b2c\u4e00\u884c\n\u7b2c\u4e8c\u884c"},  // 第一行 / 第二行
      {"tabbed", u"Name\tValue\t&Dir"},
      {"path", u"D:\\Program Files\\Talvo\\bin\\app.exe"},
  };
  std::vector<TextCell> cells;
  // Adds one cell. The font cannot be given to _DrawText, so it goes into the setup function,
  // which sets it on the element before anything is painted. Both functions copy t and f, which
  // are references here.
  auto add = [&](const std::string& name, const Text& t, const Format& f, int height,
                 unsigned style) {
    cells.push_back({name,
                     [=](HGUI d) {
                       // Made anew in every paint, so nothing _DrawText might write to it can
                       // reach another cell.
                       KRECT r{8, 4, 140, 50};
                       _DrawText(d, &r, K(t.text), -1, f.format);
                     },
                     [=](HGUI e) { _SetFont(e, height, kSong, 0xFF000000, style); }});
  };
  for (const Text& t : texts)
    for (const Format& f : formats)
      for (int height : {15, 12})
        add(std::string(t.key) + "_" + f.key + "_" + std::to_string(height), t, f, height, 0);
  // The element font's styles: bold, underline, italic.
  for (const Text& t : {texts[0], texts[1], texts[2]})
    for (unsigned style : {1u, 2u, 8u})
      for (const Format& f : {formats[0], formats[4], formats[6]})
        add(std::string(t.key) + "_" + f.key + "_style" + std::to_string(style) + "_15", t, f, 15,
            style);
  // 180 cells of texts, formats and heights plus 27 styled ones. The styled ones pick formats by
  // index (0 left, 4 vcenter_center, 6 wordbreak), so reordering that array changes what they
  // test.
  ExpectTable("draw_text", cells, InkOf(cells));
}

// GDI's advances (GetCharWidthW, which _GetFontSize answers and the edit control places its caret
// by) for cells and ems of the sizes the toolkit uses, regular and bold: exactly Wine's.
TEST_F(TextLayoutTest, CharacterWidthsAreGdis) {
  // Every character here fits one 16-bit unit, so the loop below can go unit by unit. A row holds
  // the 23 widths in this order; changing the string changes every row.
  const char16_t sample[] = u"Aa Ig.,0123@&W\u5b89\u88c5\u76ee\u5f55\uff0c\u3002\u2026\u20ac\ue000";
  namespace pf = kesto::platform;
  std::vector<std::pair<std::string, std::vector<int>>> rows;
  for (int height : {15, 12, 13, 16, 21, -12, -13, -14, -16, -21})
    for (int weight : {400, 700}) {
      pf::LogicalFont logical;
      // As in GDI, a positive height is that of the character cell and a negative one that of the
      // em, so 12 and -12 are different fonts.
      logical.height = height;
      logical.weight = weight;
      logical.face[0] = kSong[0];
      logical.face[1] = kSong[1];
      const pf::Font font = pf::rendering().createFont(logical);
      // Stops before a null font is measured.
      ASSERT_NE(font, nullptr);
      std::vector<int> widths;
      for (const char16_t* c = sample; *c; ++c)
        widths.push_back(pf::rendering().charWidth(font, static_cast<KCHAR>(*c)));
      // Released by hand in each round, once its widths are taken.
      pf::rendering().deleteFont(font);
      // A key reads like height-12_weight700.
      rows.emplace_back("height" + std::to_string(height) + "_weight" + std::to_string(weight),
                        widths);
    }
  ExpectRows("char_widths", rows);
}

}  // namespace
}  // namespace kesto::tests
