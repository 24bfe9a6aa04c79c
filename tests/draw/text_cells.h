// A grid of cells, each an element that paints itself white and then runs one drawing of a
// test, painted in one window at once; afterwards the ink of each cell: the box of its pixels
// darker than a mid grey, in the cell's own coordinates. Text tests compare these boxes between
// the backends through tables checked in beside the tests (text_layout/*.tsv), which the Windows
// run writes when KESTO_RECORD_TEXT_LAYOUT is set.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

struct InkBox {
  int left = -1, top = -1, right = -1, bottom = -1;  // right and bottom inclusive; -1: no ink
  bool empty() const { return left < 0; }
};

struct TextCell {
  TextCell(std::string n, std::function<void(HGUI)> p, std::function<void(HGUI)> s = {})
      : name(std::move(n)), paint(std::move(p)), setup(std::move(s)) {}
  std::string name;
  std::function<void(HGUI draw)> paint;
  std::function<void(HGUI element)> setup;  // run once the cell's element exists (its font)
};

class TextCellsTest : public UiTest {
 protected:
  static constexpr int kCellWidth = 220, kCellHeight = 56, kColumns = 8, kRows = 16;

  // Paints every cell and returns their ink boxes in order, a window of at most kColumns x
  // kRows cells at a time (a window must lie on the screen to be read back under Wine).
  std::vector<InkBox> InkOf(const std::vector<TextCell>& cells) {
    std::vector<InkBox> boxes;
    for (std::size_t from = 0; from < cells.size(); from += kColumns * kRows) {
      const std::vector<TextCell> part(
          cells.begin() + static_cast<std::ptrdiff_t>(from),
          cells.begin() + static_cast<std::ptrdiff_t>(std::min(cells.size(), from + kColumns * kRows)));
      const std::vector<InkBox> got = InkOfOneWindow(part, from);
      boxes.insert(boxes.end(), got.begin(), got.end());
    }
    return boxes;
  }

  Picture picture_;
  std::size_t firstCell_ = 0;

  std::vector<InkBox> InkOfOneWindow(const std::vector<TextCell>& cells, std::size_t first) {
    const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
    const HGUI w = Window(kColumns * kCellWidth, rows * kCellHeight);
    std::vector<HGUI> elements;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
      const HGUI e = Element(w, col * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight);
      elements.push_back(e);
      if (cells[i].setup) cells[i].setup(e);
      On(e, WM_APP_DRAW, [this, paint = cells[i].paint] {
        const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
        const KRECT all{0, 0, kCellWidth, kCellHeight};
        _FillRect(d, &all, 0xFFFFFFFF);
        paint(d);
        return 1;
      });
    }
    Paint();
    Picture& picture = picture_;
    picture = Picture{};
    firstCell_ = first;
    EXPECT_TRUE(driver().capture(Hwnd(w), picture));
    _DestroyHGUI(w);
    // KESTO_TEXT_CELLS_PNG=<dir> keeps the grid for looking at.
    if (const char* dir = std::getenv("KESTO_TEXT_CELLS_PNG"))
      driver().savePng(picture, std::string(dir) + "/" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                    "_" + std::to_string(first) + "_" + BackendName() + ".png");
    std::vector<InkBox> boxes;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int x0 = static_cast<int>(i) % kColumns * kCellWidth;
      const int y0 = static_cast<int>(i) / kColumns * kCellHeight;
      InkBox b;
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
          if (!Inked(picture.at(x0 + x, y0 + y))) continue;
          if (b.empty()) b = {x, y, x, y};
          b.left = std::min(b.left, x);
          b.right = std::max(b.right, x);
          b.top = std::min(b.top, y);
          b.bottom = std::max(b.bottom, y);
        }
      boxes.push_back(b);
    }
    return boxes;
  }

  // Whether the pixel (x, y) of cell i (counted over every window) is inked; cells of the last
  // window painted only.
  bool TopRowInked(std::size_t i, int x, int y) const {
    const std::size_t k = i - firstCell_;
    const int x0 = static_cast<int>(k) % kColumns * kCellWidth;
    const int y0 = static_cast<int>(k) / kColumns * kCellHeight;
    return Inked(picture_.at(x0 + x, y0 + y));
  }

  static bool Inked(std::uint32_t p) {
    return std::min({p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF}) < 0xA0;
  }

  // Compares the boxes with the table `name` (tests/draw/text_layout/<name>.tsv) within one
  // pixel on every side, or writes the table on Windows when asked. Prints the largest
  // deviation of each side.
  void ExpectTable(const std::string& name, const std::vector<TextCell>& cells,
                   const std::vector<InkBox>& boxes) {
    const std::string path = ReferencePath("draw/text_layout/" + name);
    const std::string table = path.substr(0, path.size() - 4) + ".tsv";
    if (std::getenv("KESTO_RECORD_TEXT_LAYOUT") && !IsHeadless()) {
      std::ofstream out(table);
      for (std::size_t i = 0; i < cells.size(); ++i)
        out << cells[i].name << '\t' << boxes[i].left << '\t' << boxes[i].top << '\t'
            << boxes[i].right << '\t' << boxes[i].bottom << '\n';
      ASSERT_TRUE(static_cast<bool>(out)) << table;
      return;
    }
    std::ifstream in(table);
    ASSERT_TRUE(static_cast<bool>(in)) << table << " is missing";
    std::map<std::string, InkBox> want;
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string key;
      InkBox b;
      std::getline(fields, key, '\t');
      fields >> b.left >> b.top >> b.right >> b.bottom;
      want[key] = b;
    }
    int worst[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto found = want.find(cells[i].name);
      ASSERT_NE(found, want.end()) << cells[i].name << " is not in " << table;
      const InkBox& w = found->second;
      const InkBox& g = boxes[i];
      if (w.empty() || g.empty()) {
        EXPECT_EQ(w.empty(), g.empty()) << cells[i].name << ": ink on one side only";
        continue;
      }
      const int d[4] = {g.left - w.left, g.top - w.top, g.right - w.right, g.bottom - w.bottom};
      for (int k = 0; k < 4; ++k) worst[k] = std::max(worst[k], std::abs(d[k]));
      EXPECT_TRUE(std::abs(d[0]) <= 1 && std::abs(d[1]) <= 1 && std::abs(d[2]) <= 1 &&
                  std::abs(d[3]) <= 1)
          << cells[i].name << ": ink " << g.left << "," << g.top << " - " << g.right << ","
          << g.bottom << ", Wine's " << w.left << "," << w.top << " - " << w.right << ","
          << w.bottom;
    }
    std::printf("[ layout ] %s: largest deviation left %d top %d right %d bottom %d\n",
                name.c_str(), worst[0], worst[1], worst[2], worst[3]);
  }

  // Compares rows of whole numbers with the table `name` (tests/draw/text_layout/<name>.tsv)
  // exactly, or writes the table on Windows when KESTO_RECORD_TEXT_LAYOUT is set.
  void ExpectRows(const std::string& name,
                  const std::vector<std::pair<std::string, std::vector<int>>>& rows) {
    const std::string path = ReferencePath("draw/text_layout/" + name);
    const std::string table = path.substr(0, path.size() - 4) + ".tsv";
    if (std::getenv("KESTO_RECORD_TEXT_LAYOUT") && !IsHeadless()) {
      std::ofstream out(table);
      for (const auto& [key, values] : rows) {
        out << key;
        for (int v : values) out << '\t' << v;
        out << '\n';
      }
      ASSERT_TRUE(static_cast<bool>(out)) << table;
      return;
    }
    std::ifstream in(table);
    ASSERT_TRUE(static_cast<bool>(in)) << table << " is missing";
    std::map<std::string, std::vector<int>> want;
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::string key;
      std::getline(fields, key, '\t');
      std::vector<int> values;
      for (int v; fields >> v;) values.push_back(v);
      want[key] = values;
    }
    for (const auto& [key, values] : rows) {
      const auto found = want.find(key);
      ASSERT_NE(found, want.end()) << key << " is not in " << table;
      EXPECT_EQ(values, found->second) << key;
    }
  }
};

}  // namespace kesto::tests
