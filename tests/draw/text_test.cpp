// Text drawing: the Song face's glyphs whole at every size the toolkit uses, and the arguments
// of _DrawText, _TextOut and _TextOutEx: null texts, lengths of -1, 0 and past the text, long
// and unknown faces, handles of the wrong kind, places and sizes far out, long texts.
#include <climits>

#include "tests/draw/text_cells.h"

namespace kesto::tests {
namespace {

const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // "宋体"
const KCHAR* K(const char16_t* s) { return reinterpret_cast<const KCHAR*>(s); }

class TextTest : public TextCellsTest {};

// 目 and 录 begin with a horizontal stroke: with a lost top row the top of the ink would be a
// few dots; every glyph must still reach most of the em. All cells fit in one window.
TEST_F(TextTest, TheSongFaceGlyphsAreWholeAtEverySizeTheToolkitUses) {
  const char16_t* glyphs[] = {u"\u76ee", u"\u5f55", u"\u5b89", u"\u88c5"};  // 目 录 安 装
  std::vector<TextCell> cells;
  std::vector<double> ems;
  for (const char16_t* g : glyphs) {
    for (int size = 9; size <= 16; ++size) {
      cells.push_back({"pt", [=](HGUI d) { _TextOut(d, 4, 4, K(g), 1, kSong, size, 0xFF000000, 0); }});
      ems.push_back(size * 96.0 / 72.0);
    }
    // The default element font: a cell of 15 pixels.
    cells.push_back({"cell", [=](HGUI d) {
                       KRECT r{4, 4, 60, 40};
                       _DrawText(d, &r, K(g), 1, 0);
                     }});
    ems.push_back(14);
  }
  const std::vector<InkBox> boxes = InkOf(cells);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const InkBox& b = boxes[i];
    const int glyph = static_cast<int>(i / 9);
    ASSERT_FALSE(b.empty()) << i;
    const int height = b.bottom - b.top + 1, width = b.right - b.left + 1;
    EXPECT_GE(height, 0.75 * ems[i]) << "glyph " << glyph << " at em " << ems[i];
    if (glyph < 2) {
      // The top stroke (within the ink's top two rows: a Ming stroke ends in a serif a pixel
      // higher) is a run across most of the glyph.
      int longest = 0;
      for (int y = b.top; y <= b.top + 1; ++y) {
        int run = 0;
        for (int x = b.left; x <= b.right; ++x) {
          run = TopRowInked(i, x, y) ? run + 1 : 0;
          longest = std::max(longest, run);
        }
      }
      EXPECT_GE(longest, 0.4 * width) << "glyph " << glyph << " at em " << ems[i];
    }
  }
}

TEST_F(TextTest, BadArgumentsHaveADefinedResultAndReadNothingPastTheText) {
  const HGUI w = Window(200, 60);
  const HGUI e = Element(w, 0, 0, 200, 60);
  KRECT r{0, 0, 200, 60};
  // A text of three characters in a buffer of exactly that: nothing may be read past its zero.
  KCHAR* exact = new KCHAR[4]{'a', 'b', 'c', 0};
  KCHAR longFace[40];
  for (int i = 0; i < 39; ++i) longFace[i] = 'F';
  longFace[39] = 0;
  const KCHAR unknown[] = {'N', 'o', 'S', 'u', 'c', 'h', 0};
  // 10,000 characters, a space among every ten, Chinese and Latin.
  std::vector<KCHAR> longText;
  for (int i = 0; i < 10000; ++i) longText.push_back(i % 10 == 9 ? ' ' : i % 3 ? 'x' : 0x5B89);
  longText.push_back(0);
  std::vector<int> results, far;
  On(e, WM_APP_DRAW, [&] {
    const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    results = {
        _TextOut(d, 0, 0, nullptr, -1, kSong, 12, 0xFF000000, 0),
        _TextOutEx(d, &r, nullptr, -1, 0, kSong, 12, 0xFF000000, 0),
        _DrawText(d, &r, nullptr, -1, 0),
        _TextOutEx(d, nullptr, exact, -1, 0, kSong, 12, 0xFF000000, 0),
        _DrawText(d, nullptr, exact, -1, 0),
        _TextOut(d, 0, 0, exact, 1000, kSong, 12, 0xFF000000, 0),   // cut at the zero
        _TextOutEx(d, &r, exact, 1000, 0, kSong, 12, 0xFF000000, 0),
        _DrawText(d, &r, exact, 1000, 0),
        _TextOut(d, 0, 0, exact, 0, kSong, 12, 0xFF000000, 0),
        _DrawText(d, &r, exact, 0, 0),
        _TextOut(d, 0, 0, exact, -7, kSong, 12, 0xFF000000, 0),
        _DrawText(d, &r, exact, -7, 0),
        _TextOut(d, 0, 0, exact, -1, longFace, 12, 0xFF000000, 0),  // no such face: 1
        _TextOutEx(d, &r, exact, -1, 0, unknown, 12, 0xFF000000, 0),
        _TextOut(d, 0, 0, exact, -1, nullptr, 12, 0xFF000000, 0),
        _TextOut(d, 0, 0, exact, -1, kSong, 0, 0xFF000000, 0),
        _TextOut(e, 0, 0, exact, -1, kSong, 12, 0xFF000000, 0),     // not a surface: 1
        _TextOutEx(e, &r, exact, -1, 0, kSong, 12, 0xFF000000, 0),  // but 0 here
        _DrawText(e, &r, exact, -1, 0),
    };
    // Places and sizes far beyond the surface, and long texts: drawn as far as they show.
    KRECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    for (unsigned format : {0x0u, 0x25u, 0x2Au, 0x11u, 0x8020u}) {
      KRECT box = all;
      far.push_back(_DrawText(d, &box, exact, -1, format));
      far.push_back(_TextOutEx(d, &all, exact, -1, format & 0x1F, kSong, 12, 0xFF000000, 0));
    }
    far.push_back(_TextOut(d, INT_MAX - 2, INT_MIN + 2, exact, -1, kSong, 12, 0xFF000000, 0));
    far.push_back(_TextOut(d, 5, 5, exact, -1, kSong, 100000, 0xFF000000, 1));
    far.push_back(_DrawText(d, &r, longText.data(), -1, 0x24));
    far.push_back(_DrawText(d, &r, longText.data(), -1, 0x10));
    far.push_back(_TextOutEx(d, &r, longText.data(), -1, 0, kSong, 9, 0xFF000000, 0));
    far.push_back(_TextOut(d, 0, 0, longText.data(), -1, kSong, 9, 0xFF000000, 0));
    return 1;
  });
  Paint();
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(far, std::vector<int>(far.size(), 1));
  EXPECT_EQ(far.size(), 16u);
  delete[] exact;
}

TEST_F(TextTest, DrawTextNeedsAnElementAndMeasuresInItsCoordinates) {
  const HGUI w = Window(200, 60);
  const HGUI e = Element(w, 30, 10, 150, 40);
  const KCHAR text[] = {'a', 'b', 0};
  int onWindow = -1, measured = -1;
  KRECT calc{5, 5, 100, 30};
  On(w, WM_APP_DRAW, [&] {
    KRECT r{0, 0, 10, 10};
    onWindow = _DrawText(static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam), &r, text, -1, 0);
    return 0;
  });
  On(e, WM_APP_DRAW, [&] {
    measured = _DrawText(static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam), &calc, text, -1,
                         0x400);  // DT_CALCRECT
    return 1;
  });
  Paint();
  EXPECT_EQ(onWindow, 0);
  EXPECT_EQ(measured, 1);
  EXPECT_EQ(calc.left, 5);
  EXPECT_EQ(calc.top, 5);
  EXPECT_GT(calc.right, 5);
  EXPECT_GT(calc.bottom, 5 + 10);
  EXPECT_LT(calc.right, 40);
}

}  // namespace
}  // namespace kesto::tests
