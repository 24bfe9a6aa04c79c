// The registry full at 5,000 objects, with each constructor: short of the slots a whole object
// takes it answers 0 and leaves nothing (no slot, no child, no memory: the leak checker sees to
// the last), paints are skipped, and once objects are freed everything works again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "kesto/core/element_lookup.h"
#include "kesto/core/popup.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "tests/core/constructors.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

constexpr unsigned kClose = 0x0401;
// Records of a type that names nothing fill the registry's slots.
constexpr int kFillerType = 99;

int dialogsMade = 0;
int KESTO_API ClosingDialog(HGUI self, unsigned message, KWPARAM, KLPARAM) {
  if (message == WM_CREATE) {
    ++dialogsMade;
    _PostMessage(self, kClose, 0, 0);
  }
  if (message == kClose) _EndDialog(self, 1);
  return 0;
}

HGUI OpenDialog() {
  for (HGUI h = 1; h <= kRegistryCapacity; ++h)
    if (ObjectType(h) == RES_DIALOG) return h;
  return 0;
}

class HardeningRegistryFullTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(300, 200);
    parent_ = Painted(window_, 0, 0, 300, 200, 0xFF102030);
    dialogsMade = 0;
  }
  void TearDown() override {
    Unfill();
    UiTest::TearDown();
  }

  std::uint32_t Used() const { return Toolkit().registry->used; }
  std::uint32_t Free() const { return kRegistryCapacity - Used(); }

  // Fills the registry, then frees `free` slots again.
  void FillLeaving(std::uint32_t free) {
    while (Free() > free) {
      auto* filler = static_cast<ObjectHeader*>(std::calloc(1, sizeof(ObjectHeader)));
      filler->resType = kFillerType;
      fillers_.push_back(RegisterObject(filler));
    }
  }
  void Unfill() {
    for (const HGUI h : fillers_) std::free(UnregisterObject(h));
    fillers_.clear();
  }

  std::vector<HGUI> Children() const {
    std::vector<HGUI> handles;
    if (const PtrVector* v = ChildrenOf(parent_))
      for (std::uint32_t i = 0; i < v->count; ++i)
        handles.push_back(static_cast<HGUI>(v->items[i]));
    return handles;
  }

  // Short of slots by one or more, the constructor makes nothing; with them all, the object.
  void Check(const Constructor& c) {
    SCOPED_TRACE(c.name);
    const std::vector<HGUI> children = Children();
    for (int free = 0; free < c.slots; ++free) {
      SCOPED_TRACE(free);
      FillLeaving(static_cast<std::uint32_t>(free));
      const std::uint32_t used = Used();
      EXPECT_EQ(c.make(parent_), 0u);
      EXPECT_EQ(Used(), used);
      EXPECT_EQ(Children(), children);
      Unfill();
    }
    FillLeaving(static_cast<std::uint32_t>(c.slots));
    const HGUI made = c.make(parent_);
    EXPECT_NE(made, 0u);
    EXPECT_EQ(Free(), 0u);
    Unfill();
    if (_IsImage(made)) {
      _ReleaseImage(made);
    } else {
      _DestroyHGUI(made);
    }
    EXPECT_EQ(Children(), children);
  }

  // Opens the pop-up of `made` with the registry short of the slots the whole pop-up takes, by
  // one or more: none opens and nothing is left; with them all, it opens.
  void CheckPopup(const char* name, HGUI made, void (*open)(HGUI made, HGUI window)) {
    SCOPED_TRACE(name);
    ASSERT_NE(made, 0u);
    auto openAndClose = [&] {
      open(made, window_);
      Paint();
      const HGUI popup = OpenPopupWindow();
      if (popup) ClosePopup(popup);
      Paint();
      return popup;
    };
    const std::uint32_t before = Used();
    open(made, window_);
    Paint();
    ASSERT_NE(OpenPopupWindow(), 0u);
    const std::uint32_t slots = Used() - before;
    ClosePopup(OpenPopupWindow());
    Paint();
    ASSERT_EQ(Used(), before);
    for (std::uint32_t free = 0; free < slots; ++free) {
      SCOPED_TRACE(free);
      FillLeaving(free);
      const std::uint32_t used = Used();
      EXPECT_EQ(openAndClose(), 0u);
      EXPECT_EQ(Used(), used);
      Unfill();
    }
    FillLeaving(slots);
    EXPECT_NE(openAndClose(), 0u);
    Unfill();
    EXPECT_EQ(Used(), before);
    _DestroyHGUI(made);
  }

  HGUI window_ = 0, parent_ = 0;
  std::vector<HGUI> fillers_;
};

TEST_F(HardeningRegistryFullTest, EveryConstructorMakesItsObjectWholeOrNothing) {
  for (const Constructor& c : kElementConstructors) Check(c);
  for (const Constructor& c : kObjectConstructors) Check(c);
}

HGUI ComboOf(HGUI parent, unsigned style) {
  const HGUI combo = _ComboBox(10, 10, 120, 22, parent, 1, style);
  for (int i = 0; i < 20; ++i) _AddToCombo(combo, KTEXT("Entry"), i, 0);  // more than show
  return combo;
}

void Click(HGUI made, HGUI) { _SendMessage(made, WM_APP_CLICK, 0, 0); }

// The menu is made for each pop-up, which takes it when it closes; one not shown is destroyed.
void PopUpMenu(HGUI, HGUI window) {
  const HGUI menu = _Menu(20, 0, KTEXT("\u5B8B\u4F53"), 12, 0xFF000000);
  _AddMenuItem(menu, 0, KTEXT("Open"), 1, 0);
  _AddMenuItem(menu, 0, KTEXT(""), 0, 0);
  if (!_PopupMenu(menu, window, 50, 50)) _DestroyMenu(menu);
}

TEST_F(HardeningRegistryFullTest, PopupsOpenWholeOrNotAtAll) {
  CheckPopup("combo", ComboOf(parent_, 0), &Click);
  CheckPopup("editable combo", ComboOf(parent_, COMBO_EDITABLE), &Click);
  CheckPopup("date picker", _DateTime(10, 40, 120, 22, parent_, 2, 0), &Click);
  CheckPopup("menu", _Element(0, 0, 1, 1, parent_, 3, nullptr, 0), &PopUpMenu);
  CheckPopup("system menu", _Element(0, 0, 1, 1, parent_, 4, nullptr, 0),
             [](HGUI, HGUI window) { _PopupSysMenu(window, 50, 50); });
}

TEST_F(HardeningRegistryFullTest, DialogsAndMessageBoxesDoNotOpenUntilThereIsASlot) {
  auto dialog = [this] { return _DialogBox(200, 100, window_, STYLE_SHOW, &ClosingDialog, 0); };
  auto box = [this] { return _MessageBox(window_, KTEXT("Full"), KTEXT("Kesto"), MB_OK); };
  FillLeaving(0);
  EXPECT_EQ(dialog(), 0);
  EXPECT_EQ(box(), 0);
  EXPECT_EQ(dialogsMade, 0);
  EXPECT_EQ(_Enabled(window_), 1);  // a dialog that was not made does not disable its owner
  Unfill();
  FillLeaving(1);
  EXPECT_EQ(dialog(), 1);
  EXPECT_EQ(dialogsMade, 1);
  HGUI boxDialog = 0;
  driver().at(driver().now() + 50, [&] {
    boxDialog = OpenDialog();
    KeyDown(window_, VK_RETURN);  // the box has the focus: Enter presses its OK button
  });
  EXPECT_EQ(box(), IDOK);
  EXPECT_NE(boxDialog, 0u);
  EXPECT_EQ(Free(), 1u);
}

TEST_F(HardeningRegistryFullTest, PaintsWaitForASlotForTheirSurface) {
  const KHWND hwnd = Hwnd(window_);
  Paint();
  ASSERT_EQ(driver().pixel(hwnd, 150, 100), 0xFF102030u);
  FillLeaving(0);
  _SetTimer(window_, 0, 1, nullptr);  // refused: nothing fires
  const HGUI cover = _Element(0, 0, 300, 200, window_, 2, nullptr, 0);
  EXPECT_EQ(cover, 0u);
  _Redraw(window_, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();  // skipped: the surface has no slot
  EXPECT_EQ(driver().pixel(hwnd, 150, 100), 0xFF102030u);
  Unfill();
  const HGUI red = Painted(window_, 100, 80, 20, 20, 0xFFFF0000);
  ASSERT_NE(red, 0u);
  _Redraw(window_, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(driver().pixel(hwnd, 110, 90), 0xFFFF0000u);
  EXPECT_EQ(driver().pixel(hwnd, 150, 150), 0xFF102030u);
}

}  // namespace
}  // namespace kesto::tests
