// Every element constructor runs the one creation of CreateElementOfKind, so they all answer
// alike when the new element is destroyed while it is being made: whichever step of its creation
// a callback destroys it in, the constructor answers 0 and leaves nothing behind (no child of
// the parent, no handle, no memory: the sanitizers see to the last).
#include <vector>

#include "kesto/core/element_lookup.h"
#include "tests/core/forwarding_rendering.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

// Code run where the platform makes a font, which every creation does at least once (the
// element's default font; a list's children each make theirs). At the first font after arming,
// the new element is its parent's last child; at font number `destroyAt` it is destroyed.
class DestroyOnFont final : public ForwardingRendering {
 public:
  void Arm(HGUI parent, int destroyAt) {
    parent_ = parent;
    destroyAt_ = destroyAt;
    fonts_ = 0;
    made_ = 0;
  }
  int fonts() const { return fonts_; }
  HGUI made() const { return made_; }

  Font createFont(const platform::LogicalFont& font) override {
    ++fonts_;
    if (fonts_ == 1) {
      const PtrVector* children = ChildrenOf(parent_);
      made_ = children && children->count ? static_cast<HGUI>(children->items[children->count - 1])
                                          : 0;
    }
    if (fonts_ == destroyAt_) _DestroyHGUI(made_);
    return ForwardingRendering::createFont(font);
  }

 private:
  HGUI parent_ = 0;
  int destroyAt_ = 0;
  int fonts_ = 0;
  HGUI made_ = 0;
};

struct Constructor {
  const char* name;
  HGUI (*make)(HGUI parent);
};

const Constructor kConstructors[] = {
    {"_Element", [](HGUI p) { return _Element(0, 0, 40, 20, p, 1, nullptr, 0); }},
    {"_Button", [](HGUI p) { return _Button(0, 0, 60, 24, KTEXT("OK"), p, 1); }},
    {"_Check", [](HGUI p) { return _Check(0, 0, 80, 20, KTEXT("Remember"), p, 1, 1); }},
    {"_Edit", [](HGUI p) { return _Edit(0, 0, 80, 20, p, 1, EDIT_STYLE_PASSWORD); }},
    {"_FreeBox", [](HGUI p) { return _FreeBox(0, 0, 200, 120, 40, 40, p, 1, 0); }},
    {"_Lable", [](HGUI p) { return _Lable(0, 0, KTEXT("Link"), p, 1, 12); }},
    {"_List", [](HGUI p) { return _List(0, 0, 200, 120, p, 1); }},
    {"_Slider", [](HGUI p) { return _Slider(0, 0, 16, 100, p, p, 1, 1); }},
    {"_SliderBar", [](HGUI p) { return _SliderBar(0, 0, 100, 15, p, 1, 0); }},
    {"_Static",
     [](HGUI p) {
       return _Static(0, 0, KTEXT("Text"), p, 1, KTEXT("\u5B8B\u4F53"), 12, 0xFF000000);
     }},
};

class ElementCreationTest : public UiTest {
 protected:
  std::vector<HGUI> Children(HGUI parent) {
    std::vector<HGUI> handles;
    if (const PtrVector* v = ChildrenOf(parent))
      for (std::uint32_t i = 0; i < v->count; ++i) handles.push_back(static_cast<HGUI>(v->items[i]));
    return handles;
  }
};

TEST_F(ElementCreationTest, EveryConstructorAnswersNothingWhenItsElementIsDestroyedWhileMade) {
  const HGUI w = Window(300, 200);
  const HGUI parent = Element(w, 0, 0, 300, 200);
  const HGUI keep = Element(parent, 0, 0, 10, 10);
  DestroyOnFont hook;
  for (const Constructor& c : kConstructors) {
    SCOPED_TRACE(c.name);
    hook.Arm(parent, 0);  // counts the fonts a whole creation makes
    const HGUI whole = c.make(parent);
    ASSERT_NE(whole, 0u);
    const int fonts = hook.fonts();
    ASSERT_GE(fonts, 1);
    EXPECT_EQ(hook.made(), whole);
    _DestroyHGUI(whole);
    for (int at = 1; at <= fonts; ++at) {
      SCOPED_TRACE(at);
      hook.Arm(parent, at);
      EXPECT_EQ(c.make(parent), 0u);
      EXPECT_EQ(_IsElement(hook.made()), 0);
      EXPECT_EQ(Children(parent), std::vector<HGUI>{keep});
      EXPECT_EQ(ERec(keep)->nextSibling, keep);
      EXPECT_EQ(ERec(keep)->prevSibling, keep);
    }
  }
  hook.Arm(parent, 0);
  EXPECT_NE(kConstructors[0].make(parent), 0u);  // and the toolkit goes on making elements
}

}  // namespace
}  // namespace kesto::tests
