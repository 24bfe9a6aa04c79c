// Every control made, sized, moved, set, painted and clicked with positions, sizes, font sizes,
// ranges, positions and indexes near the ends of the int range: the arithmetic stays defined (the
// sanitizers' integer checks) and each paint costs what it shows.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "kesto/core/element_lookup.h"
#include "tests/support/extreme_values.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

const KCHAR kFace[] = {0x5B8B, 0x4F53, 0};
const KCHAR kText[] = {'T', 'a', 'l', 'v', 'o', 0x7269, 0x6D41, 0};

class HardeningControlExtremesTest : public UiTest {
 protected:
  // Every kind with the geometry (x, y, w, h), and the size `size` where a kind takes one.
  std::vector<HGUI> MakeAll(HGUI parent, int x, int y, int w, int h, int size) {
    return {_Button(x, y, w, h, kText, parent, 1),
            _Check(x, y, w, h, kText, parent, 2, size & 1),
            _Edit(x, y, w, h, parent, 3, static_cast<unsigned>(size)),
            _Lable(x, y, kText, parent, 4, size),
            _Static(x, y, kText, parent, 5, kFace, size, 0xFF000000),
            _List(x, y, w, h, parent, 6),
            _Slider(x, y, w, h, parent, parent, 7, size & 1),
            _SliderBar(x, y, w, h, parent, 8, size & 1),
            _ComboBox(x, y, w, h, parent, 9, COMBO_EDITABLE | COMBO_DELETABLE | COMBO_IMAGES),
            _MonthCal(x, y, parent, 10),
            _DateTime(x, y, w, h, parent, 11, 0),
            _FreeBox(x, y, w, h, size, size, parent, 12,
                     FREEBOX_STYLE_ROUNDED | FREEBOX_STYLE_BACKGROUND |
                         FREEBOX_STYLE_ROUNDED_ITEMS | (size & FREEBOX_STYLE_COLUMNS))};
  }

  // Each pop-up opened, painted, hovered and closed: the combo's and the picker's drop-downs,
  // and a menu with rows `rowHeight` high in `fontSize` at (x, y) of the screen.
  void OpenPopups(HGUI window, const std::vector<HGUI>& made, int x, int y, int rowHeight,
                  int fontSize) {
    for (const HGUI h : made) {
      const ElementRecord* e = LookupElement(h);
      if (!e || (e->kind != KIND_COMBOBOX && e->kind != KIND_DATETIME)) continue;
      _SendMessage(h, WM_APP_CLICK, 0, 0);
      Paint();
      if (const HGUI popup = KestoTestActiveWindow(); popup != window) {
        MoveTo(popup, 5, 5);
        MoveTo(popup, 30, 60);
      }
      KestoTestAdvance(300);
      PressKey(KestoTestActiveWindow(), VK_ESCAPE);
    }
    const HGUI menu = _Menu(rowHeight, MENU_IMAGES | MENU_IMAGE_BAND, kFace, fontSize, 0xFF000000);
    _AddMenuItem(menu, 0, kText, 1, 0);
    _AddMenuItem(menu, 0, KTEXT(""), 0, 0);
    _AddMenuItem(menu, 0, kText, 2, 0);
    if (!_PopupMenu(menu, window, x, y)) _DestroyMenu(menu);
    Paint();
    MoveTo(KestoTestActiveWindow(), 10, 10);
    PressKey(KestoTestActiveWindow(), VK_ESCAPE);
  }

  // What each kind is told with the value v, then a paint and some input over the window.
  void Exercise(HGUI window, const std::vector<HGUI>& made, int v) {
    for (const HGUI h : made) {
      if (!h) continue;
      _SetText(h, kText);
      _SetCheckFontSize(h, v);
      _SetSliderMaxPos(h, v);
      _SetSliderRange(h, v);
      _SetSliderBarPos(h, v);
      _SetH_SliderPos(h, v);
      _SetV_SliderPos(h, v);
      _AddColumnToList(h, kText, v);
      _AddColumnToList(h, kText, 40);
      _AddItemToList(h, kText, v, v);
      _SetItemText(h, v, v, kText);
      _SetItemText(h, 0, 1, kText);
      KCHAR buffer[8];
      _GetListItemText(h, v, 0, buffer, 8);
      _SelListItem(h, v, 1);
      _SelListItem(h, 0, v);
      _SetLsitPageCount(h, v);
      _SetCurrentPage(h, v);
      _TestMouseMoveSelect(h, static_cast<unsigned>(v));
      _TestMosemoveSubItem(h, static_cast<unsigned>(v));
      int rows[4];
      _GetListAllSelect(h, rows, 4);
      _GetCaretPos(h);
      _SetFont(h, v, kFace, 0xFF000000, 0);
      _AddToCombo(h, kText, v, 0);
      _AddToCombo(h, kText, 0, 0);
      _RemoveComboItem(h, v);
      _GetComboItemText(h, v, buffer, 8);
      _SetDate(h, v, v, v);
      for (int i = 0; i < 30; ++i) _AddToFreeBox(h, kText, 0, v, i);  // more than show
      _AddToFreeBox(h, kText, 0, v, v);
      _SetFreeBoxItemValue(h, v, v);
      _GetFreeBoxItemText(h, v, buffer, 8);
    }
    OpenPopups(window, made, v, v, v, v);
    OpenPopups(window, made, v, 100, 20, 12);
    _Redraw(window, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
    for (int y = 5; y < 200; y += 23) {
      for (int x = 5; x < 300; x += 31) {
        Click(window, x, y);
        if ((x + y) % 3 == 0) Drag(window, {x, y}, {300 - x, 200 - y});
      }
    }
    DoubleClick(window, 60, 30);
    Click(window, 60, 30, kRightButton);
    KestoTestWheel(window, 100, 100, 120);
    PressKey(window, VK_TAB);
    Type(window, u"7a");
    KestoTestAdvance(200);
  }
};

TEST_F(HardeningControlExtremesTest, EveryKindMadeAndUsedWithFarOutNumbers) {
  const HGUI w = Window(300, 200);
  const HGUI parent = Element(w, 0, 0, 300, 200);
  ForEachExtremePair([&](int a, int b) {
    std::vector<HGUI> made = MakeAll(parent, a, 5, b, 20, 12);
    for (const HGUI h : MakeAll(parent, 10, a, 120, b, a)) made.push_back(h);
    for (const HGUI h : made) {
      if (!h) continue;
      _Move(h, b, a, a, b, 1);
      _SetPos(h, 0, 5, 5, b, a, 0);
    }
    for (const HGUI h : made) _DestroyHGUI(h);
  });
  // Free boxes whose margins and gaps lie far out, painted, hovered and dragged in.
  ForEachExtremePair([&](int a, int b) {
    const HGUI box = _FreeBox(0, 0, 300, 200, 40, 30, parent, 1, a & FREEBOX_STYLE_COLUMNS);
    for (int i = 0; i < 20; ++i) _AddToFreeBox(box, kText, 0, i, i);
    _SetFreeBoxItemDistance(box, a, b, b, a);
    _Redraw(box, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
    Drag(w, {20, 20}, {250, 150});
    KestoTestWheel(w, 100, 100, -120);
    KestoTestAdvance(100);
    _DestroyHGUI(box);
  });
  // Made where they show, then told far-out numbers one at a time.
  ForEachExtreme([&](int v) {
    const std::vector<HGUI> made = MakeAll(parent, 10, 10, 200, 120, 12);
    for (const HGUI h : made) EXPECT_NE(h, 0u);
    Exercise(w, made, v);
    for (const HGUI h : made) _DestroyHGUI(h);
  });
  // Pop-ups of controls placed far out: their anchors on the screen stay defined.
  ForEachExtreme([&](int v) {
    const std::vector<HGUI> made = MakeAll(parent, v, ~v, 120, 22, 12);
    OpenPopups(w, made, ~v, v, 20, 12);
    for (const HGUI h : made) _DestroyHGUI(h);
  });
  // The theme's font size, which check boxes and message boxes take.
  ForEachExtreme([&](int v) {
    _SetThemeFontSize(v);
    const HGUI check = _Check(10, 10, 100, 20, kText, parent, 1, 1);
    _Redraw(check, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
    KestoTestAt(
        KestoTestNow() + 50, [](void*) { KestoTestKey(KestoTestActiveWindow(), VK_RETURN); },
        nullptr);
    _MessageBox(w, kText, kText, MB_OK);
    _DestroyHGUI(check);
  });
  _SetThemeFontSize(12);
  // Huge controls partly on the window, painted and clicked.
  ForEachExtreme([&](int v) {
    const std::vector<HGUI> made = MakeAll(parent, -100, 10, v, 150, v);
    Exercise(w, made, 100);
    for (const HGUI h : made) _DestroyHGUI(h);
  });
}

}  // namespace
}  // namespace kesto::tests
