// The fixture of the List's interaction tests: a shown window holding a page element (the list's
// parent, which hears its notifications) and a 300 x 200 list at (10, 10) of the page with four
// columns of 80 pixels and rows whose cells say where they are; the list, its scroll bars and its
// page edit are recorded like every other object. Points are given in the list's own
// coordinates; input goes through the test driver and time is the virtual clock.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "kesto/controls/list/list_internal.h"
#include "kesto/controls/slider/slider.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

class ListUiTest : public UiTest {
 protected:
  static constexpr int kW = 300, kH = 200, kListId = 9, kTick = 20;
  static constexpr int kVkControl = 0x11;

  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(420, 320);
    page_ = Element(window_, 0, 0, 420, 320, 4);
    list_ = Make(page_, 10, 10);
  }

  // A list of four 80-pixel columns "c0" .. "c3" and `rows` rows whose cells read "r<row>c<col>".
  HGUI Make(HGUI parent, int x, int y, int rows = 20, int width = kW, int height = kH) {
    const HGUI list = _List(x, y, width, height, parent, kListId);
    EXPECT_NE(list, 0u);
    // Texts made with snprintf: GCC 12 warns falsely on short string concatenations for MinGW.
    char text[32];
    for (int c = 0; c < 4; ++c) {
      std::snprintf(text, sizeof text, "c%d", c);
      _AddColumnToList(list, K(text).data(), 80);
    }
    for (int r = 0; r < rows; ++r) {
      std::snprintf(text, sizeof text, "r%dc0", r);
      _AddItemToList(list, K(text).data(), 0, r);
      for (int c = 1; c < 4; ++c) {
        std::snprintf(text, sizeof text, "r%dc%d", r, c);
        _SetItemText(list, r, c, K(text).data());
      }
    }
    _RegisterCallback(list, Callback());
    if (ListRecord* l = LookupList(list)) {
      for (HGUI child : {l->hScrollBar, l->vScrollBar, l->pageEdit}) {
        if (child) _RegisterCallback(child, Callback());
      }
    }
    driver().runUntilIdle();
    Paint();
    ClearLog();
    return list;
  }

  static std::vector<KCHAR> K(const std::string& s) {
    std::vector<KCHAR> k(s.begin(), s.end());
    k.push_back(0);
    return k;
  }

  ListRecord* L() { return LookupList(list_); }
  ListColumn* Column(int index) { return ListColumnAt(L(), static_cast<std::uint32_t>(index)); }
  // The creation indices of the columns in display order.
  std::vector<int> Order() {
    std::vector<int> order;
    for (int i = 0; i < ListColumnCount(L()); ++i) order.push_back(Column(i)->key - 1);
    return order;
  }
  // The selected rows, in order.
  std::vector<int> Selected() {
    std::vector<int> rows;
    for (int r = 0; r < ListRowCount(L()); ++r)
      if (ListRow(L(), static_cast<std::uint32_t>(r))->selected) rows.push_back(r);
    return rows;
  }
  // Column 0's text of each row, in display order.
  std::string FirstCell(int row) {
    const WideString* text = ListCellText(ListRow(L(), static_cast<std::uint32_t>(row)), 1);
    return text ? std::string(text->chars, text->chars + text->length) : "<none>";
  }

  // The WM_NOTIFY codes the page heard, in order; each carried the list's id.
  std::vector<int> Notes() {
    std::vector<int> codes;
    for (const Event& e : Log().Events(WM_NOTIFY, page_)) {
      EXPECT_EQ(e.lParam, static_cast<KLPARAM>(kListId));
      codes.push_back(static_cast<int>(e.wParam));
    }
    return codes;
  }
  std::vector<Event> PageEvents(unsigned message) { return Log().Events(message, page_); }

  // A point of the list (or of another element) in the window's client coordinates.
  KPOINT At(int x, int y, HGUI element = 0) {
    KRECT r{};
    _GetElePosRc(element ? element : list_, &r);
    return {r.left + x, r.top + y};
  }
  void MoveOn(int x, int y) {
    const KPOINT p = At(x, y);
    MoveTo(window_, p.x, p.y);
  }
  void HoldOn(int x, int y, int button = kLeftButton) {
    const KPOINT p = At(x, y);
    MoveTo(window_, p.x, p.y);
    Press(window_, p.x, p.y, button);
  }
  void ReleaseOn(int x, int y, int button = kLeftButton) {
    const KPOINT p = At(x, y);
    Release(window_, p.x, p.y, button);
  }
  void ClickOn(int x, int y, int button = kLeftButton) {
    const KPOINT p = At(x, y);
    MoveTo(window_, p.x, p.y);
    Click(window_, p.x, p.y, button);
  }
  // The cursor moves with the button held: nothing reaches the list until the next tick.
  void DragTo(int x, int y) {
    const KPOINT p = At(x, y);
    driver().mouseMove(Hwnd(window_), p.x, p.y);
    driver().runUntilIdle();
  }
  void Ticks(int n = 1) { driver().advance(static_cast<unsigned>(kTick * n)); }
  // Past the double-click interval, so that the next press starts afresh.
  void Pause() { driver().advance(600); }
  void CtrlDown() { KeyDown(window_, kVkControl); }
  void CtrlUp() { KeyUp(window_, kVkControl); }

  int Tracking() { return Rec(window_)->trackingMode; }

  HGUI window_ = 0, page_ = 0, list_ = 0;
};

}  // namespace kesto::tests
