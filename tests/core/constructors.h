// Every constructor of the toolkit, one row each, for the tests that hold all of them to the same
// rule (made whole or not at all, whatever a callback or a full registry does). A new element
// kind or object type joins with one row here.
#pragma once

#include <span>

#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace kesto::tests {

struct Constructor {
  const char* name;
  HGUI (*make)(HGUI parent);  // the new object, 0 when it was not made
  int slots;                  // registry slots the whole object takes
};

// The element kinds, made in `parent` (an element of a shown window).
inline const Constructor kElementConstructors[] = {
    {"_Element", [](HGUI p) { return _Element(0, 0, 40, 20, p, 1, nullptr, 0); }, 1},
    {"_Button", [](HGUI p) { return _Button(0, 0, 60, 24, KTEXT("OK"), p, 1); }, 1},
    {"_Check", [](HGUI p) { return _Check(0, 0, 80, 20, KTEXT("Remember"), p, 1, 1); }, 1},
    {"_ComboBox", [](HGUI p) { return _ComboBox(0, 0, 120, 22, p, 1, COMBO_EDITABLE); }, 2},
    {"_DateTime", [](HGUI p) { return _DateTime(0, 0, 120, 22, p, 1, 0); }, 2},  // its edit
    {"_Edit", [](HGUI p) { return _Edit(0, 0, 80, 20, p, 1, EDIT_STYLE_PASSWORD); }, 1},
    {"_FreeBox", [](HGUI p) { return _FreeBox(0, 0, 200, 120, 40, 40, p, 1, 0); }, 3},  // two bars
    {"_Lable", [](HGUI p) { return _Lable(0, 0, KTEXT("Link"), p, 1, 12); }, 1},
    {"_List", [](HGUI p) { return _List(0, 0, 200, 120, p, 1); }, 4},  // two bars, a page box
    {"_MonthCal", [](HGUI p) { return _MonthCal(0, 0, p, 1); }, 3},    // the images of two views
    {"_Slider", [](HGUI p) { return _Slider(0, 0, 16, 100, p, p, 1, 1); }, 1},
    {"_SliderBar", [](HGUI p) { return _SliderBar(0, 0, 100, 15, p, 1, 0); }, 1},
    {"_Static",
     [](HGUI p) {
       return _Static(0, 0, KTEXT("Text"), p, 1, KTEXT("\u5B8B\u4F53"), 12, 0xFF000000);
     },
     1},
};

// The other objects that persist: windows, timers, images, image lists, menus and tray icons;
// `parent` is the element whose window they take (a window to capture, a timer's target, the
// window a tray icon belongs to).
inline const Constructor kObjectConstructors[] = {
    {"_Window", [](HGUI) { return _Window(40, 40, 200, 100, nullptr, 0, STYLE_SHOW, nullptr, 0); },
     1},
    {"_SetTimer", [](HGUI p) { return _SetTimer(p, 0x7FFF, 1000, nullptr); }, 1},
    {"_CreateImage", [](HGUI) { return _CreateImage(8, 8); }, 1},
    {"_CreateImageFromHGUI", [](HGUI p) { return _CreateImageFromHGUI(p); }, 1},
    {"_ImageIcon",
     [](HGUI) { return _ImageIcon(platform::windowing().loadSystemIcon(platform::kIconAsterisk)); },
     1},
    {"_ImageList", [](HGUI) { return _ImageList(); }, 1},
    {"_Pallet", [](HGUI p) { return _Pallet(_GetHWINDOW(p), 0x0500, 0, KTEXT("Kesto"), 1); }, 1},
    {"_Menu", [](HGUI) { return _Menu(20, MENU_IMAGES, KTEXT("\u5B8B\u4F53"), 12, 0xFF000000); },
     1},
};

}  // namespace kesto::tests
