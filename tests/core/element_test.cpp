// Elements: the tree (children, sibling ring, destruction order), creation vetoes, geometry and
// the common operations on state, focus and ids.
#include "kesto/controls/slider/slider.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

// Drives elements through the toolkit's public calls and then checks both the answers and the
// records behind them. Most tests build a small tree under one window, clear the log, make one
// change and compare the logged messages with the links, rectangles or flags it left. Clearing
// comes after the setup because creation and painting may log messages of their own. Expected
// positions are relative to the parent unless a test asks for window or screen coordinates.
class ElementTest : public UiTest {};

// Copies the handles out, so a result stays valid after the tree changes. The parent has to be a
// live window or element: when it is no window, the element lookup is dereferenced unchecked.
std::vector<HGUI> Children(HGUI parent) {
  std::vector<HGUI> out;
  const PtrVector* v = LookupWindow(parent) ? LookupWindow(parent)->children
                                            : LookupElement(parent)->children;
  for (std::uint32_t i = 0; i < v->count; ++i) out.push_back(static_cast<HGUI>(v->items[i]));
  return out;
}

TEST_F(ElementTest, SiblingsFormARingInCreationOrderThatSurvivesRemoval) {
  const HGUI w = Window(300, 200);
  const HGUI a = Element(w, 0, 0, 10, 10);
  // An only child is linked to itself in both directions, so the ring has no null ends.
  EXPECT_EQ(ERec(a)->nextSibling, a);
  EXPECT_EQ(ERec(a)->prevSibling, a);
  const HGUI b = Element(w, 0, 0, 10, 10);
  const HGUI c = Element(w, 0, 0, 10, 10);
  EXPECT_EQ(ERec(c)->nextSibling, a);
  EXPECT_EQ(ERec(a)->prevSibling, c);
  EXPECT_EQ(ERec(a)->nextSibling, b);

  // Takes out the middle of a, b, c: both neighbours have to be joined to each other while the
  // ring still closes from c to a.
  EXPECT_EQ(_DestroyHGUI(b), 1);
  EXPECT_EQ(Children(w), (std::vector<HGUI>{a, c}));
  EXPECT_EQ(ERec(a)->nextSibling, c);
  EXPECT_EQ(ERec(c)->nextSibling, a);
  EXPECT_EQ(ERec(c)->prevSibling, a);
}

TEST_F(ElementTest, DestroyingAParentDestroysEveryChildFirstInCreationOrder) {
  const HGUI w = Window(300, 200);
  const HGUI parent = Element(w, 0, 0, 100, 100);
  std::vector<HGUI> kids;
  for (int i = 0; i < 10; ++i) kids.push_back(Element(parent, i, 0, 5, 5));
  ClearLog();
  EXPECT_EQ(_DestroyHGUI(parent), 1);
  std::vector<HGUI> destroyed;
  for (const Event& e : Events(WM_DESTROY)) destroyed.push_back(e.self);
  std::vector<HGUI> expected = kids;
  // The parent's own WM_DESTROY comes last, so the children are told while their parent has not
  // yet been.
  expected.push_back(parent);
  EXPECT_EQ(destroyed, expected);
  for (HGUI k : kids) EXPECT_EQ(_IsElement(k), 0);
  EXPECT_TRUE(Children(w).empty());
}

TEST_F(ElementTest, CreationFailsWithoutTraceWhenWmCreateAnswersNonzeroOrDestroysTheElement) {
  const HGUI w = Window(300, 200);
  const HGUI keep = Element(w, 0, 0, 10, 10);
  // Handles are issued in rotation: the next ones are the elements being created.
  On(keep + 1, WM_CREATE, [] { return 1; });
  EXPECT_EQ(_Element(0, 0, 10, 10, w, 0, Callback(), 0), 0u);
  // The vetoed creation used up keep + 1, and its handle is not issued again at once.
  const HGUI next = keep + 2;
  // A successful _DestroyHGUI answers 1, so the callback answers 0, which alone would accept the
  // element. Creation therefore has to notice that the element is gone, not just look at the
  // answer.
  On(next, WM_CREATE, [next] { return _DestroyHGUI(next) - 1; });  // destroyed, answers 0
  EXPECT_EQ(_Element(0, 0, 10, 10, w, 0, Callback(), 0), 0u);
  EXPECT_EQ(Children(w), (std::vector<HGUI>{keep}));
  EXPECT_EQ(ERec(keep)->nextSibling, keep);
  EXPECT_EQ(_Element(0, 0, 10, 10, 0, 0, nullptr, 0), 0u);  // no parent
}

TEST_F(ElementTest, SetPosMovesAndSizesByItsFlagsAndAlwaysRepaintsTheParent) {
  struct Case {
    unsigned flags;
    KRECT rect;
    std::vector<unsigned> messages;
  } cases[] = {
      {0, {5, 6, 35, 46}, {WM_MOVE, WM_SIZE}},
      {platform::kSwpNoSize, {5, 6, 25, 26}, {WM_MOVE}},
      {platform::kSwpNoMove, {1, 2, 31, 42}, {WM_SIZE}},
      {platform::kSwpNoSize | platform::kSwpNoMove, {1, 2, 21, 22}, {}},
  };
  const HGUI w = Window(300, 200);
  // Each element starts as {1, 2, 21, 22} and is asked to go to (5, 6) with size 30 x 40. With
  // kSwpNoSize the old 20 x 20 is kept, giving {5, 6, 25, 26}; with kSwpNoMove the old corner is
  // kept, giving {1, 2, 31, 42}.
  for (const Case& c : cases) {
    const HGUI e = Element(w, 1, 2, 20, 20);
    // Painting first means the pending redraw checked below is the one _SetPos asks for, even in
    // the case that neither moves nor sizes.
    Paint();
    ClearLog();
    EXPECT_EQ(_SetPos(e, 0, 5, 6, 30, 40, c.flags), 1);
    const ElementRecord* r = ERec(e);
    EXPECT_EQ((std::vector<int>{r->left, r->top, r->right, r->bottom}),
              (std::vector<int>{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}))
        << c.flags;
    EXPECT_EQ(Messages(e, {WM_MOVE, WM_SIZE}), c.messages) << c.flags;
    EXPECT_EQ(Rec(w)->redrawPending, 1);
    KRECT client{};
    _GetRect(w, &client);
    // The dirty area has to reach the window's right edge, far beyond the element's own rectangle.
    EXPECT_EQ(Rec(w)->dirtyRect.right, client.right);
    _DestroyHGUI(e);
  }
  const HGUI e = Element(w, 0, 0, 10, 10);
  // Hiding works even when the position and size arguments are both ignored.
  _SetPos(e, 0, 0, 0, 0, 0, platform::kSwpNoSize | platform::kSwpNoMove | platform::kSwpHideWindow);
  EXPECT_EQ(_IsShow(e), 0);
}

TEST_F(ElementTest, VisibilityIsOwnForIsShowAndInheritedForIsVisible) {
  const HGUI w = Window(300, 200);
  const HGUI outer = Element(w, 0, 0, 100, 100);
  const HGUI inner = Element(outer, 0, 0, 10, 10);
  EXPECT_EQ(_Show(inner, 5), 1);
  // The value given to _Show is kept as it is, not reduced to 0 or 1.
  EXPECT_EQ(_IsShow(inner), 5);
  EXPECT_EQ(_IsVisible(inner), 1);
  _Show(outer, 0);
  EXPECT_EQ(_IsVisible(inner), 0);
  EXPECT_EQ(_IsShow(inner), 5);
  // The single message comes from the element's own _Show. Hiding the outer element sends the
  // inner one nothing, and neither did its creation.
  EXPECT_EQ(Messages(inner, {WM_SHOWWINDOW}), std::vector<unsigned>{WM_SHOWWINDOW});
}

TEST_F(ElementTest, PositionInTheWindowFollowsAncestorsAndTheirContentOffsets) {
  const HGUI w = Window(300, 200);
  _SetV_SliderPos(w, -40);
  const HGUI box = Element(w, 10, 50, 200, 100);
  _SetH_SliderPos(box, 7);
  const HGUI child = Element(box, 3, 4, 20, 10);
  // A Slider scrolling its own parent stays put while the content behind it scrolls.
  auto* bar = static_cast<SliderHeader*>(std::calloc(1, sizeof(SliderHeader)));
  // The element record is passed as part of a whole SliderHeader, so the core can reach the
  // slider's owner field from the element.
  const HGUI barHandle = CreateElementCommon(&bar->element, 190, 0, 10, 100, box, nullptr,
                                             nullptr, 0, KIND_SLIDER, 0);
  ASSERT_NE(barHandle, 0u);
  // Naming the box as owner exempts the bar from the box's offset of 7 but not from the window's
  // -40, so the bar is expected at x = 200 and y = 10.
  bar->owner = box;

  KRECT r{};
  // Left is 10 + 7 + 3 = 20 and top is 50 - 40 + 4 = 14; adding the size 20 x 10 gives right 40
  // and bottom 24.
  EXPECT_EQ(_GetElePosRc(child, &r), 1);
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
            (std::vector<int>{10 + 7 + 3, 50 - 40 + 4, 40, 24}));
  _GetElePosRc(barHandle, &r);
  EXPECT_EQ(r.left, 10 + 190);
  EXPECT_EQ(r.top, 50 - 40);
  EXPECT_EQ(_GetElePosRc(child, nullptr), 0);
  EXPECT_EQ(_GetElePosRc(w, &r), 0);

  // Screen points lose the window's position and every left and top, but no offsets.
  KPOINT p{100 + 10 + 3 + 1, 100 + 50 + 4 + 2};
  // From (114, 156) go the window's (100, 100), the box's (10, 50) and the child's (3, 4), leaving
  // (1, 2). The scroll offsets 7 and -40 play no part.
  EXPECT_EQ(_PtToRela(&p, child), 1);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 2);
}

TEST_F(ElementTest, FocusGoesOnlyToShownEnabledFocusableElementsAndDiesWithThem) {
  const HGUI w = Window(300, 200);
  const HGUI a = Element(w, 0, 0, 10, 10);
  const HGUI b = Element(w, 20, 0, 10, 10);
  EXPECT_EQ(_SetFocus(a), 0);  // focus not enabled
  _EnableFocus(a, 1);
  _EnableFocus(b, 1);
  EXPECT_EQ(_SetFocus(a), 1);
  _Enable(b, 0);
  EXPECT_EQ(_SetFocus(b), 0);
  _Enable(b, 1);
  _Show(b, 0);
  EXPECT_EQ(_SetFocus(b), 0);
  // The refused attempts on b must not have taken the focus from a.
  EXPECT_EQ(Rec(w)->focusElement, a);
  _Show(b, 1);
  ClearLog();
  EXPECT_EQ(_SetFocus(b), 1);
  // Handle 0 gathers the messages of both elements in one sequence, which shows that a loses the
  // focus before b gets it.
  EXPECT_EQ(Messages(0, {WM_SETFOCUS, WM_KILLFOCUS}),
            (std::vector<unsigned>{WM_KILLFOCUS, WM_SETFOCUS}));
  EXPECT_EQ(Events(WM_KILLFOCUS)[0].self, a);
  EXPECT_EQ(ERec(a)->focused, 0);
  EXPECT_EQ(ERec(b)->focused, 1);
  _DestroyHGUI(b);
  // The window's record must drop the handle with the element, or later key input would be aimed
  // at a dead one.
  EXPECT_EQ(Rec(w)->focusElement, 0u);
}

TEST_F(ElementTest, OperationsRefuseHandlesOfTheWrongType) {
  const HGUI w = Window(300, 200);
  const HGUI e = Element(w, 0, 0, 10, 10, 7);
  Element(e, 0, 0, 5, 5, 9);
  const HGUI timer = Fake(RES_TIMER);
  KRECT r{};
  KCHAR text[4] = {};
  EXPECT_EQ(_GetElement(w, 7), e);
  EXPECT_EQ(_GetElement(w, 9), 0u);  // a grandchild is not searched
  EXPECT_EQ(_GetElePosRc(timer, &r), 0);
  EXPECT_EQ(_EnableFocus(w, 1), 0);
  EXPECT_EQ(_CheckElement(timer, 1), 0);
  EXPECT_EQ(_SetFocus(timer), 0);
  EXPECT_EQ(_SetFont(e, 0, KTEXT("x"), 0, 0), 0);
  EXPECT_EQ(_SetFont(e, 12, nullptr, 0, 0), 0);
  EXPECT_EQ(_SetFont(w, 12, KTEXT("x"), 0, 0), 0);
  EXPECT_EQ(_GetText(e, text, 4), 0);
  EXPECT_EQ(_SetText(e, KTEXT("abc")), 0);
  EXPECT_EQ(_SetMousePenet(w, 1), 0);
  // Ids and user data belong to every object.
  EXPECT_EQ(_SetId(timer, 4), 1);
  EXPECT_EQ(_GetId(timer), 4);
  EXPECT_EQ(_SetUserData(timer, 5), 1);
  EXPECT_EQ(_GetUserData(timer), 5);
  EXPECT_EQ(_GetUserData(0), 0);
  // Both 0 and a number that names no object read as user data 0, so a caller cannot tell them
  // from an object whose data is 0.
  EXPECT_EQ(_GetUserData(6000), 0);
}

TEST_F(ElementTest, MoveDeliversMoveAndSizeWithPackedPoints) {
  const HGUI w = Window(300, 200);
  const HGUI e = Element(w, 0, 0, 10, 10);
  ClearLog();
  EXPECT_EQ(_Move(e, 3, 4, 50, 60, 0), 1);
  EXPECT_EQ(Events(WM_MOVE).at(0).lParam, Pt(3, 4));
  // WM_SIZE carries width and height, not the far corner, which would be (53, 64).
  EXPECT_EQ(Events(WM_SIZE).at(0).lParam, Pt(50, 60));
  EXPECT_EQ(_GetWidth(e), 50);
  EXPECT_EQ(_GetHeight(e), 60);
  EXPECT_EQ(_Get_X_Pos(e), 3);
  EXPECT_EQ(_Get_Y_Pos(w), 100);
}

}  // namespace
}  // namespace kesto::tests
