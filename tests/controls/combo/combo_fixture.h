// The fixture of the combo box's tests: a combo in the control fixture's page, the drop-down that
// is open (found as a person finds it, by what is in front), and where its button, its entries
// and their delete buttons are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kesto/controls/combo/combo.h"
#include "kesto/platform/windowing.h"
#include "tests/controls/common/control_fixture.h"

namespace kesto::tests {

inline constexpr int kVkEscape = 0x1B;

class ComboTest : public ControlTest {
 protected:
  static constexpr int kX = 20, kY = 20, kComboWidth = 150, kComboHeight = 22, kEntry = 25;

  static const KCHAR* K(std::u16string_view s) { return reinterpret_cast<const KCHAR*>(s.data()); }

  // A combo at (kX, kY) in the page, recorded, with the entries given (values 100, 101, ...).
  HGUI Combo(std::vector<std::u16string> entries = {}, unsigned style = 0, int x = kX, int y = kY,
             int width = kComboWidth) {
    const HGUI combo = Recorded(_ComboBox(x, y, width, kComboHeight, page_, 7, style));
    for (std::size_t i = 0; i < entries.size(); ++i)
      EXPECT_EQ(_AddToCombo(combo, K(entries[i]), static_cast<int>(100 + i), 0), 1);
    driver().runUntilIdle();
    ClearLog();
    return combo;
  }
  static std::vector<std::u16string> Cities(int n) {
    const char16_t* names[] = {u"北京", u"上海", u"广州", u"深圳", u"成都",
                               u"杭州", u"武汉", u"西安", u"南京", u"重庆"};
    std::vector<std::u16string> out;
    for (int i = 0; i < n; ++i) out.push_back(names[i % 10]);
    return out;
  }

  // The middle of the drop button, in the window's client coordinates.
  static KPOINT ButtonOf(HGUI combo) {
    KRECT r{};
    _GetElePosRc(combo, &r);
    return KPOINT{r.right - (r.bottom - r.top) / 2, (r.top + r.bottom) / 2};
  }
  void ClickButton(HGUI combo) {
    const KPOINT p = ButtonOf(combo);
    MoveTo(p.x, p.y);
    Click(p.x, p.y);
  }

  // The drop-down open now: the active window when it is one.
  HGUI DropDown() {
    const HGUI active = driver().activeWindow();
    return LookupComboDropDown(active) ? active : 0;
  }
  ComboDropDownRecord* DropRec() { return LookupComboDropDown(DropDown()); }

  // The middle of entry i in the drop-down's client coordinates, as it is scrolled now.
  KPOINT Entry(int i) {
    const HGUI d = DropDown();
    const int scroll = d ? LookupWindow(d)->scrollY : 0;
    return KPOINT{40, scroll + 2 + i * kEntry + kEntry / 2};
  }
  void HoverEntry(int i) {
    const KPOINT p = Entry(i);
    tests::MoveTo(DropDown(), p.x, p.y);
  }
  void ClickEntry(int i) {
    const HGUI d = DropDown();
    ASSERT_NE(d, 0u);
    const KPOINT p = Entry(i);
    tests::MoveTo(d, p.x, p.y);
    tests::Click(d, p.x, p.y);
  }
  // The middle of entry i's delete button.
  KPOINT DeleteButton(HGUI combo, int i) {
    const HGUI d = DropDown();
    const KRECT r = ComboDeleteButton(LookupCombo(combo), _GetWidth(d), i);
    const int scroll = LookupWindow(d)->scrollY;
    return KPOINT{(r.left + r.right) / 2, scroll + (r.top + r.bottom) / 2};
  }

  // A screen rectangle: of a window, or of an element on its window.
  static KRECT ScreenRect(HGUI h) {
    KRECT window{};
    platform::windowing().windowRect(_GetHWND(h), window);
    if (!_IsElement(h)) return window;
    KRECT r{};
    _GetElePosRc(h, &r);
    return KRECT{window.left + r.left, window.top + r.top, window.left + r.right,
                 window.top + r.bottom};
  }

  // The edit's text as _GetText on the combo answers it.
  static std::u16string Text(HGUI combo) { return TextOf(combo, 400); }
  static std::u16string EntryText(HGUI combo, int i) {
    KCHAR buffer[64] = {};
    if (!_GetComboItemText(combo, i, buffer, 63)) return u"<none>";
    return std::u16string(reinterpret_cast<const char16_t*>(buffer));
  }

  std::vector<Event> ToParent(unsigned message) const { return Log().Events(message, page_); }
};

}  // namespace kesto::tests
