// The fixture of the Edit's tests: a window holding a parent element (both recording every
// message) with an Edit inside, the Edit's texts as strings, character widths in its font, and a
// mouse drag that lets the held-button timer tick along the way, as a hand does.
#pragma once

#include <string>

#include "kesto/controls/edit/edit.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

inline constexpr int kEditId = 7;
inline constexpr KWPARAM kCtrl = 0x11, kShift = 0x10;
inline constexpr int kVkBack = 0x08, kVkReturn = 0x0D, kVkLeft = 0x25, kVkRight = 0x27,
                     kVkDelete = 0x2E, kVkTab = 0x09;

class EditTest : public UiTest {
 protected:
  // The window (400 x 200) and the parent element at (20, 30, 360 x 140).
  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(400, 200);
    parent_ = Element(window_, 20, 30, 360, 140);
  }

  // An Edit of the parent at (x, y), recording like every other object, focused on request.
  HGUI MakeEdit(unsigned style = 0, int width = 120, int height = 22, bool focus = true,
                int x = 10, int y = 10) {
    const HGUI edit = _Edit(x, y, width, height, parent_, kEditId, style);
    EXPECT_NE(edit, 0u);
    _RegisterCallback(edit, Callback());
    if (focus) {
      EXPECT_EQ(_SetFocus(edit), 1);
    }
    driver().runUntilIdle();
    ClearLog();
    return edit;
  }

  // Window client coordinates of a point of the Edit made by MakeEdit at (x, y).
  KPOINT At(HGUI edit, int x, int y) {
    KRECT r{};
    _GetElePosRc(edit, &r);
    return KPOINT{r.left + x, r.top + y};
  }

  static EditRecord* ERecord(HGUI edit) { return LookupEdit(edit); }

  static std::u16string Shown(HGUI edit) {
    const EditRecord* e = LookupEdit(edit);
    return e && e->text->chars ? std::u16string(reinterpret_cast<const char16_t*>(e->text->chars),
                                                e->text->length)
                               : std::u16string();
  }
  static std::u16string Real(HGUI edit) {
    const EditRecord* e = LookupEdit(edit);
    return e && e->realText->chars
               ? std::u16string(reinterpret_cast<const char16_t*>(e->realText->chars),
                                e->realText->length)
               : std::u16string();
  }
  static void SetText(HGUI edit, const std::u16string& text) {
    ASSERT_EQ(_SetText(edit, reinterpret_cast<const KCHAR*>(text.c_str())), 1);
  }

  // Width of one unit, and of a string summed unit by unit, in the Edit's font.
  static int Width(HGUI edit, char16_t c) {
    return _GetFontSize(reinterpret_cast<uintptr_t>(LookupElement(edit)->font),
                        static_cast<KCHAR>(c));
  }
  static int Width(HGUI edit, const std::u16string& s) {
    int w = 0;
    for (char16_t c : s) w += Width(edit, c);
    return w;
  }

  void TypeText(const std::u16string& text) { Type(window_, text); }
  void Key(int vk, std::initializer_list<int> modifiers = {}) {
    PressKey(window_, vk, modifiers);
  }
  void Ctrl(char letter) { PressKey(window_, letter, {static_cast<int>(kCtrl)}); }

  // A left press at `from` (Edit coordinates), the cursor moved to each x of `path` with one
  // held-button tick after each move, and the release at the last point followed by the final
  // tick.
  void DragSelect(HGUI edit, int fromX, std::initializer_list<int> path, int y = 10) {
    const KPOINT from = At(edit, fromX, y);
    Driver& d = driver();
    d.mouseMove(_GetHWND(window_), from.x, from.y);
    d.mouseDown(_GetHWND(window_), from.x, from.y);
    d.runUntilIdle();
    d.advance(20);
    KPOINT last = from;
    for (int x : path) {
      last = At(edit, x, y);
      d.mouseMove(_GetHWND(window_), last.x, last.y);
      d.runUntilIdle();
      d.advance(20);
    }
    d.mouseUp(_GetHWND(window_), last.x, last.y);
    d.runUntilIdle();
    d.advance(20);
  }

  // The WM_COMMAND notification codes the parent received, in order.
  std::vector<unsigned> Notifications() const {
    std::vector<unsigned> codes;
    for (const Event& e : Log().Events(WM_COMMAND, parent_))
      codes.push_back(static_cast<unsigned>(e.wParam >> 16));
    return codes;
  }

  HGUI window_ = 0, parent_ = 0;
};

}  // namespace kesto::tests
