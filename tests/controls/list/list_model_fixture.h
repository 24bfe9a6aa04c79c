// The fixture of the List's model tests: a shown window holding a 300 x 200 list at (10, 10),
// whose rows, cells and scroll bars the tests read straight from the records.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "kesto/controls/list/list_internal.h"
#include "kesto/controls/slider/slider.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

class ListModelTest : public UiTest {
 protected:
  static constexpr int kW = 300, kH = 200;

  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(400, 300);
    list_ = _List(10, 10, kW, kH, window_, 9);
    ASSERT_NE(list_, 0u);
  }

  ListRecord* L() { return LookupList(list_); }
  static std::u16string U(const KCHAR* s) {
    std::u16string u;
    for (; *s; ++s) u.push_back(static_cast<char16_t>(*s));
    return u;
  }
  static std::vector<KCHAR> K(const std::u16string& s) {
    std::vector<KCHAR> k;
    for (char16_t c : s) k.push_back(static_cast<KCHAR>(c));
    k.push_back(0);
    return k;
  }

  // Rows whose first cell holds each text, in order.
  void Rows(const std::vector<std::u16string>& texts) {
    for (const auto& t : texts) ASSERT_NE(_AddItemToList(list_, K(t).data(), 0, 0), 0);
  }
  // A cell's text through _GetListItemText ("<none>" when it answers 0).
  std::u16string Cell(int row, int column) {
    std::vector<KCHAR> buffer(20001, 0);
    if (!_GetListItemText(list_, row, column, buffer.data(), 20000)) return u"<none>";
    return U(buffer.data());
  }
  // Column 0 of every row, in display order.
  std::vector<std::u16string> Column0() {
    std::vector<std::u16string> texts;
    for (int r = 0; r < _GetListItemCount(list_); ++r) texts.push_back(Cell(r, 0));
    return texts;
  }

  // The scroll bars as the layout left them.
  SliderRecord* HBar() { return LookupSlider(L()->hScrollBar); }
  SliderRecord* VBar() { return LookupSlider(L()->vScrollBar); }
  static KRECT Rect(const SliderRecord* s) {
    const ElementRecord& e = s->element;
    return {e.left, e.top, e.right, e.bottom};
  }

  HGUI window_ = 0, list_ = 0;
};

}  // namespace kesto::tests

// Rectangles compared and printed by the test macros.
inline bool operator==(const KRECT& a, const KRECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& os, const KRECT& r) {
  return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
