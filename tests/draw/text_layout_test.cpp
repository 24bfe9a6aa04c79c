// Text layout on both backends: the ink of _TextOut, _TextOutEx and _DrawText for a table of
// strings, sizes and flags lies within one pixel of Wine's GDI+ and GDI on every side (the
// tables in text_layout/ come from a Windows run), and the Song face's glyphs are whole at every
// size the toolkit and the installer use.
#include "tests/draw/text_cells.h"

namespace kesto::testing {
namespace {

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

const KCHAR* K(const char16_t* s) { return reinterpret_cast<const KCHAR*>(s); }

class TextLayoutTest : public TextCellsTest {};

TEST_F(TextLayoutTest, TextOutExInkFollowsGdiPlusForEveryFlagTheControlsUse) {
  std::vector<TextCell> cells;
  for (const Sample& s : kStrings)
    for (int size : {9, 10, 12, 16})
      for (unsigned flags : {0x00u, 0x08u, 0x18u, 0x1Cu, 0x01u, 0x02u, 0x04u, 0x05u, 0x12u}) {
        char name[64];
        std::snprintf(name, sizeof name, "%s_%d_%02x", s.key, size, flags);
        cells.push_back({name, [=](HGUI d) {
                           const KRECT r{6, 4, 214, 52};
                           _TextOutEx(d, &r, K(s.text), -1, flags, kSong, size, 0xFF000000, 0);
                         }});
      }
  for (const Sample& s : kStrings)
    for (int size : {9, 12, 16}) {
      char name[64];
      std::snprintf(name, sizeof name, "textout_%s_%d", s.key, size);
      cells.push_back({name, [=](HGUI d) {
                         _TextOut(d, 5, 8, K(s.text), -1, kSong, size, 0xFF000000, 0);
                       }});
    }
  // Wrapping within a narrow box, and a bold line.
  cells.push_back({"wrap_latin_12", [](HGUI d) {
                     const KRECT r{4, 2, 100, 54};
                     _TextOutEx(d, &r, K(u"Install the program now"), -1, 0, kSong, 12,
                                0xFF000000, 0);
                   }});
  cells.push_back({"wrap_chinese_12", [](HGUI d) {
                     const KRECT r{4, 2, 80, 54};
                     _TextOutEx(d, &r, K(u"\u5b89\u88c5\u76ee\u5f55\u5b89\u88c5\u76ee\u5f55"),
                                -1, 4, kSong, 12, 0xFF000000, 0);
                   }});
  cells.push_back({"bold_mixed_12", [](HGUI d) {
                     const KRECT r{6, 4, 214, 52};
                     _TextOutEx(d, &r, K(u"Talvo\u7269\u6d41"), -1, 0x18, kSong, 12, 0xFF000000,
                                1);
                   }});
  ExpectTable("text_out", cells, InkOf(cells));
}

TEST_F(TextLayoutTest, DrawTextInkFollowsGdiForTheFormatFlags) {
  struct Format {
    const char* key;
    unsigned format;
  } formats[] = {
      {"left", 0x0},          {"center", 0x1},       {"right", 0x2},
      {"vcenter", 0x24},      {"vcenter_center", 0x25}, {"bottom_right", 0x2A},
      {"wordbreak", 0x10},    {"wordbreak_center", 0x11}, {"ellipsis", 0x8020},
      {"noprefix", 0x800},    {"noclip_right", 0x102},
  };
  struct Text {
    const char* key;
    const char16_t* text;
  } texts[] = {
      {"latin", u"Install to D:\\Program Files"},
      {"chinese", u"\u5b89\u88c5\u76ee\u5f55\u5b89\u88c5\u76ee\u5f55\u5b89\u88c5"},
      {"prefix", u"&File && more"},
      {"lines", u"\u7b2c\u4e00\u884c\n\u7b2c\u4e8c\u884c"},  // 第一行 / 第二行
  };
  std::vector<TextCell> cells;
  for (const Text& t : texts)
    for (const Format& f : formats)
      for (int height : {15, 12}) {
        char name[80];
        std::snprintf(name, sizeof name, "%s_%s_%d", t.key, f.key, height);
        cells.push_back({name,
                         [=](HGUI d) {
                           KRECT r{8, 4, 140, 50};
                           _DrawText(d, &r, K(t.text), -1, f.format);
                         },
                         [=](HGUI e) { _SetFont(e, height, kSong, 0xFF000000, 0); }});
      }
  ExpectTable("draw_text", cells, InkOf(cells));
}

}  // namespace
}  // namespace kesto::testing
