// Every element constructor runs the one creation of CreateElementOfKind, so they all answer
// alike when the new element is destroyed while it is being made: whichever step of its creation
// a callback destroys it in, the constructor answers 0 and leaves nothing behind (no child of
// the parent, no handle, no memory: the sanitizers see to the last).
#include <vector>

#include "kesto/core/element_lookup.h"
#include "tests/core/constructors.h"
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
  for (const Constructor& c : kElementConstructors) {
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
  EXPECT_NE(kElementConstructors[0].make(parent), 0u);  // and the toolkit goes on making elements
}

}  // namespace
}  // namespace kesto::tests
