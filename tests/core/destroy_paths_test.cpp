// Every kind of object the toolkit makes goes by each of its destroy paths: by its own handle
// (_DestroyHGUI by resource type and element kind), with the window that holds it, and when the
// toolkit stops with it alive. Afterwards every handle it had is invalid, the notification area
// is empty, the images it held are let go, nothing leaks (the sanitizers see to that natively)
// and the toolkit starts again cleanly.
//
// One row per kind: a new control, resource type or pop-up joins with a row of kKinds, and the
// coverage test below fails until it has one.
#include <algorithm>
#include <string>
#include <vector>

#include "kesto/core/element_kinds.h"
#include "kesto/core/object_types.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/testing.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

// What a row made: the handles that go with the object (the object first, then its children,
// pop-ups and the images only it holds), those that go with the window but not with the object,
// those that outlive the window (image lists and the images they hold), and the icons its
// pallets show.
struct Made {
  std::vector<HGUI> owned;
  std::vector<HGUI> inWindow;
  std::vector<HGUI> standalone;
  int trayIcons = 0;
};

struct Kind {
  const char* name;
  int resType;
  int elementKind;  // -1 for what is no element
  void (*make)(HGUI window, Made& made);
};

// The children of an element, depth first, for the handles that go with it.
void Children(HGUI h, Made& made) {
  if (const ElementRecord* e = LookupElement(h); e && e->children) {
    for (std::uint32_t i = 0; i < e->children->count; ++i) {
      const auto child = static_cast<HGUI>(e->children->items[i]);
      made.owned.push_back(child);
      Children(child, made);
    }
  }
}

// An element and everything under it.
void Element(HGUI h, Made& made) {
  made.owned.push_back(h);
  Children(h, made);
}

// The pop-up in front, which the last click or call opened.
HGUI OpenedPopUp(int resType) {
  const HGUI front = KestoTestActiveWindow();
  EXPECT_EQ(_GetResType(front), resType);
  return front;
}

// A combo box with entries, some with a picture only they hold, and its drop-down open; the
// drop-down first when it is the object.
void ComboWithDropDown(HGUI w, Made& m, bool dropDownFirst) {
  const HGUI combo = _ComboBox(0, 0, 150, 22, w, 1, 0);
  const HGUI image = _CreateImage(8, 8);
  for (int i = 0; i < 10; ++i) _AddToCombo(combo, KTEXT("北京"), i, i % 2 ? image : 0);
  _ReleaseImage(image);
  _SendMessage(combo, WM_APP_CLICK, 0, 0);  // its drop button's click
  const HGUI dropDown = OpenedPopUp(RES_COMBOLIST);
  if (dropDownFirst) {
    m.owned.push_back(dropDown);
    m.inWindow.push_back(combo);  // closing the drop-down leaves the combo
    m.inWindow.push_back(image);
    return;
  }
  Element(combo, m);
  m.owned.push_back(dropDown);
  m.owned.push_back(image);
}

// A date picker with its drop-down calendar open.
void PickerWithDropDown(HGUI w, Made& m, bool dropDownFirst) {
  const HGUI picker = _DateTime(0, 0, 140, 24, w, 1, 0);
  _SendMessage(picker, WM_APP_CLICK, 0, 0);
  const HGUI dropDown = OpenedPopUp(RES_DATELIST);
  if (dropDownFirst) {
    m.owned.push_back(dropDown);
    m.inWindow.push_back(picker);
    return;
  }
  Element(picker, m);
  m.owned.push_back(dropDown);
}

// A menu of two rows and a separator; the first row shows the picture when there is one.
HGUI MenuOf(HGUI image) {
  const HGUI menu = _Menu(24, MENU_IMAGES, KTEXT("宋体"), 12, 0xFF000000);
  _AddMenuItem(menu, image, KTEXT("查看详情"), 1, 0);
  _AddMenuItem(menu, 0, KTEXT(""), 0, 0);
  _AddMenuItem(menu, 0, KTEXT("删除"), 2, 0);
  return menu;
}

const Kind kKinds[] = {
    {"plain element", RES_ELEMENT, KIND_ELEMENT,
     [](HGUI w, Made& m) {
       const HGUI panel = _Element(10, 10, 100, 80, w, 1, nullptr, 0);
       _Element(5, 5, 20, 20, panel, 2, nullptr, 0);  // a child goes with it
       Element(panel, m);
     }},
    {"button", RES_ELEMENT, KIND_BUTTON,
     [](HGUI w, Made& m) { Element(_Button(0, 0, 60, 24, KTEXT("确定"), w, 1), m); }},
    {"check box", RES_ELEMENT, KIND_CHECK,
     [](HGUI w, Made& m) { Element(_Check(0, 0, 80, 20, KTEXT("记住"), w, 1, 1), m); }},
    {"static", RES_ELEMENT, KIND_STATIC,
     [](HGUI w, Made& m) {
       Element(_Static(0, 0, KTEXT("文本"), w, 1, KTEXT("宋体"), 12, 0xFF000000), m);
     }},
    {"lable", RES_ELEMENT, KIND_LABLE,
     [](HGUI w, Made& m) { Element(_Lable(0, 0, KTEXT("链接"), w, 1, 12), m); }},
    {"edit", RES_ELEMENT, KIND_EDIT,
     [](HGUI w, Made& m) {
       const HGUI edit = _Edit(0, 0, 80, 20, w, 1, 0);
       _SetText(edit, KTEXT("D:\\Program Files\\"));
       _SetFocus(edit);  // the focus and its caret go with it
       Element(edit, m);
     }},
    {"list with rows, scroll bars and its page box", RES_ELEMENT, KIND_LIST,
     [](HGUI w, Made& m) {
       const HGUI list = _List(0, 0, 200, 120, w, 1);
       _AddColumnToList(list, KTEXT("运单号"), 90);
       for (int i = 0; i < 20; ++i) _AddItemToList(list, KTEXT("YD000001"), 0, i);
       _SetItemText(list, 3, 0, KTEXT("YD000004"));
       Element(list, m);
     }},
    {"the window's own scroll bar", RES_ELEMENT, KIND_SLIDER,
     [](HGUI w, Made& m) {
       const HGUI bar = _Slider(384, 0, 16, 300, w, w, 2, 1);
       _SetSliderMaxPos(bar, 50);
       Element(bar, m);
     }},
    {"slider bar", RES_ELEMENT, KIND_SLIDERBAR,
     [](HGUI w, Made& m) { Element(_SliderBar(0, 0, 100, 15, w, 1, 0), m); }},
    {"free box holding images, mid-hover", RES_ELEMENT, KIND_FREEBOX,
     [](HGUI w, Made& m) {
       const HGUI box = _FreeBox(0, 0, 300, 200, 64, 50, w, 1, 0);
       const HGUI image = _CreateImage(8, 8);
       for (int i = 0; i < 30; ++i) _AddToFreeBox(box, KTEXT("仓库"), i % 2 ? image : 0, i, i);
       _ReleaseImage(image);  // the creator's hold goes; the items keep it
       _SendMessage(box, WM_MOUSEMOVE, 0, (30 << 16) | 30);  // its hover timer runs
       Element(box, m);
       m.owned.push_back(image);
     }},
    {"toolkit timer", RES_TIMER, -1,
     [](HGUI w, Made& m) { m.owned.push_back(_SetTimer(w, 7, 100, nullptr)); }},
    {"timer of an element", RES_TIMER, -1,
     [](HGUI w, Made& m) {
       // The element's timer outlives the element and goes with the window (or by its handle).
       const HGUI e = _Element(0, 0, 10, 10, w, 1, nullptr, 0);
       m.owned.push_back(_SetTimer(e, 8, 100, nullptr));
       m.inWindow.push_back(e);
     }},
    {"tray icon with a picture", RES_PALLET, -1,
     [](HGUI w, Made& m) {
       const HGUI image = _CreateImage(8, 8);  // the pallet is its one holder
       m.owned.push_back(_Pallet(w, 0x0401, image, KTEXT("Talvo"), 1));
       m.owned.push_back(image);
       ++m.trayIcons;
     }},
    {"tray icon whose picture an image list shares", RES_PALLET, -1,
     [](HGUI w, Made& m) {
       // The picture is held twice: by the pallet and by an image list, which outlives it.
       const HGUI image = _CreateImage(8, 8);
       const HGUI list = _ImageList();
       _AddImageToList(list, image, 0, 0, 8, 8, 0);
       m.owned.push_back(_Pallet(w, 0x0401, image, nullptr, 2));
       m.standalone.push_back(list);
       m.standalone.push_back(image);
       ++m.trayIcons;
     }},
    {"image list", RES_IMAGELIST, -1,
     [](HGUI, Made& m) {
       const HGUI list = _ImageList();
       _AddImageToList(list, _CreateImage(4, 4), 0, 0, 4, 4, 0);
       m.standalone.push_back(list);
       m.standalone.push_back(_GetImage(list, 0));
     }},
    {"image", RES_IMAGE, -1, [](HGUI, Made& m) { m.standalone.push_back(_CreateImage(4, 4)); }},
    {"another window", RES_WINDOW, -1,
     [](HGUI w, Made& m) {
       const HGUI owned = _Window(0, 0, 120, 80, nullptr, w, STYLE_SHOW, nullptr, 0);
       m.owned.push_back(owned);
       Element(_Button(0, 0, 60, 24, KTEXT("OK"), owned, 1), m);
       std::rotate(m.owned.begin(), m.owned.end() - 1, m.owned.end());
       m.owned.insert(m.owned.begin(), owned);
       m.owned.pop_back();
     }},
    {"combo box with entries and pictures, its drop-down open", RES_ELEMENT, KIND_COMBOBOX,
     [](HGUI w, Made& m) { ComboWithDropDown(w, m, false); }},
    {"combo box's open drop-down", RES_COMBOLIST, -1,
     [](HGUI w, Made& m) { ComboWithDropDown(w, m, true); }},
    {"menu with rows and a picture", RES_MENU, -1,
     [](HGUI, Made& m) {
       // A menu belongs to no window; its one row holding the picture is the picture's one
       // holder, so the menu's end frees it.
       const HGUI image = _CreateImage(8, 8);
       m.standalone.push_back(MenuOf(image));
       m.standalone.push_back(image);
     }},
    {"menu popped up", RES_POPUPMENU, -1,
     [](HGUI w, Made& m) {
       const HGUI menu = MenuOf(0);
       EXPECT_EQ(_PopupMenu(menu, w, 40, 40), 1);
       m.owned.push_back(KestoTestActiveWindow());  // the pop-up takes its menu with it
       m.owned.push_back(menu);
     }},
    {"month calendar mid-animation", RES_ELEMENT, KIND_MONTHCAL,
     [](HGUI w, Made& m) {
       const HGUI calendar = _MonthCal(0, 0, w, 1);
       _SendMessage(calendar, WM_LBUTTONDOWN, 1, (12 << 16) | 80);  // the title zooms out
       Element(calendar, m);
     }},
    {"date picker, its drop-down open", RES_ELEMENT, KIND_DATETIME,
     [](HGUI w, Made& m) { PickerWithDropDown(w, m, false); }},
    {"date picker's open drop-down", RES_DATELIST, -1,
     [](HGUI w, Made& m) { PickerWithDropDown(w, m, true); }},
};

// Types no row covers, and why.
bool Exempt(int resType) {
  return resType == RES_DIALOG       // modal: its loop is the message box's and the wizard's tests'
         || resType == RES_DRAW      // lives only while a paint runs; never destroyed by handle
         || resType == RES_POPUP13;  // nothing makes it
}

class DestroyPathsTest : public UiTest {
 protected:
  static std::uint32_t Registered() { return Toolkit().registry ? Toolkit().registry->used : 0; }
  static int TrayIcons() { return KestoTestTrayIcons(nullptr, 0); }
  static bool Alive(HGUI h) { return _GetResType(h) != 0; }

  // Every row made in `window` (each into its own part of `all`).
  std::vector<Made> MakeEvery(HGUI window) {
    std::vector<Made> all;
    for (const Kind& k : kKinds) {
      Made m;
      k.make(window, m);
      for (HGUI h : m.owned) EXPECT_TRUE(Alive(h)) << k.name << " " << h;
      all.push_back(m);
    }
    Paint();
    return all;
  }
};

TEST_F(DestroyPathsTest, EveryBuiltKindAndEveryTypeHasARow) {
  for (int kind = KIND_ELEMENT; kind <= KIND_MONTHCAL; ++kind) {
    const ElementKind* row = FindElementKind(kind);
    if (!row || !row->classCallback) continue;  // no kind, or a kind not built yet
    EXPECT_TRUE(std::any_of(std::begin(kKinds), std::end(kKinds),
                            [&](const Kind& k) { return k.elementKind == kind; }))
        << row->name << " has no row";
  }
  for (int type = RES_WINDOW; type <= RES_POPUP13; ++type) {
    const ResourceType* row = FindResourceType(type);
    if (!row || Exempt(type)) continue;
    EXPECT_TRUE(std::any_of(std::begin(kKinds), std::end(kKinds),
                            [&](const Kind& k) { return k.resType == type; }))
        << row->name << " has no row";
  }
}

TEST_F(DestroyPathsTest, EachObjectGoesByItsOwnHandle) {
  const HGUI w = Window(400, 300);
  const std::uint32_t before = Registered();
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    Made m;
    k.make(w, m);
    Paint();
    const HGUI object = m.owned.empty() ? m.standalone.front() : m.owned.front();
    EXPECT_EQ(_GetResType(object), k.resType);
    EXPECT_EQ(_DestroyHGUI(object), 1);
    for (HGUI h : m.owned) EXPECT_FALSE(Alive(h)) << h;
    for (HGUI h : m.inWindow) EXPECT_TRUE(Alive(h)) << h;
    for (HGUI h : m.inWindow) _DestroyHGUI(h);
    for (HGUI h : m.standalone) _DestroyHGUI(h);
    EXPECT_EQ(TrayIcons(), 0);
    EXPECT_EQ(Registered(), before);
    Paint();
  }
  EXPECT_TRUE(Alive(w));
}

TEST_F(DestroyPathsTest, EveryObjectGoesWithTheWindowThatHoldsIt) {
  const std::uint32_t before = Registered();
  const HGUI w = Window(400, 300);
  const std::vector<Made> all = MakeEvery(w);
  int icons = 0;
  for (const Made& m : all) icons += m.trayIcons;
  ASSERT_EQ(TrayIcons(), icons);
  EXPECT_EQ(_DestroyHGUI(w), 1);
  EXPECT_FALSE(Alive(w));
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (HGUI h : all[i].owned) EXPECT_FALSE(Alive(h)) << kKinds[i].name << " " << h;
    for (HGUI h : all[i].inWindow) EXPECT_FALSE(Alive(h)) << kKinds[i].name << " " << h;
    for (HGUI h : all[i].standalone) EXPECT_TRUE(Alive(h)) << kKinds[i].name << " " << h;
  }
  EXPECT_EQ(TrayIcons(), 0);
  driver().advance(1000);  // timers of what went stop on their next tick
  for (const Made& m : all)
    for (HGUI h : m.standalone) _DestroyHGUI(h);
  EXPECT_EQ(Registered(), before);
}

TEST_F(DestroyPathsTest, EveryObjectGoesWhenTheToolkitStopsWithItAlive) {
  const HGUI w = Window(400, 300);
  MakeEvery(w);
  MakeEvery(Window(300, 200));  // a second window, made after the first's objects
  ASSERT_GT(TrayIcons(), 0);
  EXPECT_EQ(_UnKesto(), 1);
  EXPECT_EQ(Toolkit().registry, nullptr);
  EXPECT_EQ(TrayIcons(), 0);
  EXPECT_EQ(KestoTestWindows(nullptr, 0), 0);
  driver().advance(1000);

  // It starts again as new: handle 1 first, and every kind made once more.
  ASSERT_EQ(_Kesto(nullptr), 1);
  const HGUI again = Window(400, 300);
  EXPECT_EQ(again, 1u);
  MakeEvery(again);
  EXPECT_GT(TrayIcons(), 0);
}

}  // namespace
}  // namespace kesto::tests
