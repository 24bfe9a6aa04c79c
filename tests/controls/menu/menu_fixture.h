// The fixture of the menus' tests: an owner window whose callbacks record, menus built from a
// list of rows, the pop-up that is open (found as a person finds it, by what is in front) and
// the places of its rows, and where things are on the screen.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "kesto/controls/menu/menu.h"
#include "kesto/platform/windowing.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

inline constexpr int kVkEscape = 0x1B, kVkAlt = 0x12, kVkF10 = 0x79;

struct MenuRow {
  std::u16string_view text;  // empty: a separator
  int id;
};

class MenuTest : public UiTest {
 protected:
  static constexpr int kRowHeight = 24;

  void SetUp() override {
    UiTest::SetUp();
    owner_ = Window(400, 300);
    driver().runUntilIdle();
    ClearLog();
  }

  static const KCHAR* K(std::u16string_view s) { return reinterpret_cast<const KCHAR*>(s.data()); }
  static const KCHAR* Song() { return K(u"宋体"); }

  // A menu of 12-point black Song rows of kRowHeight pixels.
  static HGUI MakeMenu(std::initializer_list<MenuRow> rows, int flags = 0,
                       int rowHeight = kRowHeight) {
    const HGUI menu = _Menu(rowHeight, flags, Song(), 12, 0xFF000000u);
    for (const MenuRow& row : rows) {
      const std::u16string text(row.text);
      EXPECT_EQ(_AddMenuItem(menu, 0, K(text), row.id, 0), 1);
    }
    return menu;
  }
  static HGUI ThreeRows() {
    return MakeMenu({{u"查看详情", 11}, {u"复制运单号", 12}, {u"删除", 13}});
  }

  // The pop-up open now, as a person finds it: the active window when it is a menu.
  HGUI Popup() {
    const HGUI active = driver().activeWindow();
    return LookupPopupMenu(active) ? active : 0;
  }
  PopupMenuRecord* PopupRec() { return LookupPopupMenu(Popup()); }
  int Hovered() { return PopupRec() ? PopupRec()->hoverItem : -2; }

  // The middle of row i in the pop-up's client coordinates.
  static KPOINT Row(HGUI popup, int i, int rowHeight = kRowHeight) {
    return KPOINT{_GetWidth(popup) / 2, 2 + i * rowHeight + rowHeight / 2};
  }
  void HoverRow(int i) {
    const HGUI popup = Popup();
    ASSERT_NE(popup, 0u);
    MoveTo(popup, Row(popup, i).x, Row(popup, i).y);
  }
  void ClickRow(int i) {
    const HGUI popup = Popup();
    ASSERT_NE(popup, 0u);
    const KPOINT p = Row(popup, i);
    MoveTo(popup, p.x, p.y);
    Click(popup, p.x, p.y);
  }

  // The same click queued only, for a step that runs inside a modal loop (a dialog's, a message
  // box's), which then takes it.
  void QueueClickRow(int i) {
    const HGUI popup = Popup();
    ASSERT_NE(popup, 0u);
    const KPOINT p = Row(popup, i);
    driver().mouseMove(_GetHWND(popup), p.x, p.y);
    driver().mouseDown(_GetHWND(popup), p.x, p.y);
    driver().mouseUp(_GetHWND(popup), p.x, p.y);
  }

  // A client point of a window on the screen, and a window's screen rectangle.
  static KPOINT Screen(HGUI window, int x, int y) {
    KRECT r{};
    platform::windowing().windowRect(_GetHWND(window), r);
    return KPOINT{r.left + x, r.top + y};
  }
  static KRECT ScreenRect(HGUI window) {
    KRECT r{};
    platform::windowing().windowRect(_GetHWND(window), r);
    return r;
  }

  // The WM_COMMANDs `target` received, their wParam as an int.
  std::vector<int> Commands(HGUI target) const {
    std::vector<int> ids;
    for (const Event& e : Log().Events(WM_COMMAND, target))
      ids.push_back(static_cast<std::int32_t>(e.wParam));
    return ids;
  }

  HGUI owner_ = 0;
};

}  // namespace kesto::tests
