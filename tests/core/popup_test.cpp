// The pop-up facility: where a pop-up goes on the work area, that it is an owned top-level window
// a test finds by what is in front, that only one is open, and every way it closes (Esc, the
// loss of the focus, a click outside, its owner or the owner's window or parent destroyed, also
// from inside its own callbacks, another pop-up, the toolkit stopped), leaving nothing behind.
#include "kesto/core/popup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "kesto/platform/windowing.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

using platform::windowing;

// Placement is tested first as plain rectangle arithmetic through PlacePopup, then with real
// pop-ups opened by OpenPopup. The fixture keeps a window, a panel in it and a field in the panel,
// and a test opens a pop-up for one of them. Typically it checks Shown, sets off one way of
// closing, lets the driver run until idle and checks Gone. Loops that destroy part of the chain
// call Rebuild so that the next round starts with all three.
constexpr int kEscape = 0x1B;

TEST(PopupPlacement, BelowAndRightWhereThereIsRoomElseFlippedThenKeptOnTheArea) {
  // The area starts at 40 and not at 0, so a placement that took the top of the screen as its
  // limit would fail.
  const KRECT area{0, 40, 1000, 700};  // a task bar above
  // An edge that touches the area's bottom counts as no room: 620 + 80 = 700 flips the pop-up
  // above, to 600 - 80 = 520, while 619 + 80 = 699 stays below. To the right, 900 + 150 = 1050
  // passes 1000, so the right edges are aligned and left is 980 - 150 = 830. With the anchor from
  // 60 to 680 neither side fits, since 60 - 80 = -20, and the top is held at 40.
  const struct Case {
    const char* what;
    KRECT anchor;
    int width, height;
    KRECT want;
  } cases[] = {
      {"below, left edges aligned", {100, 100, 220, 122}, 150, 80, {100, 122, 250, 202}},
      {"a point", {300, 300, 300, 300}, 169, 76, {300, 300, 469, 376}},
      {"its bottom edge at the area's: above", {100, 600, 220, 620}, 150, 80, {100, 520, 250, 600}},
      {"one pixel above it: below", {100, 599, 220, 619}, 150, 80, {100, 619, 250, 699}},
      {"no room below: above", {100, 650, 220, 672}, 150, 80, {100, 570, 250, 650}},
      {"no room right: ends at the anchor's right",
       {900, 100, 980, 122},
       150,
       80,
       {830, 122, 980, 202}},
      {"a point in the corner: above and left",
       {990, 690, 990, 690},
       169,
       76,
       {821, 614, 990, 690}},
      {"no room above either: kept on the area", {100, 60, 220, 680}, 150, 80, {100, 40, 250, 120}},
      {"an anchor off the area's left", {-200, 100, -100, 120}, 150, 80, {0, 120, 150, 200}},
      {"taller than the area: cut to it", {100, 100, 100, 100}, 150, 12004, {100, 40, 250, 700}},
      {"wider than the area: cut to it", {100, 100, 100, 100}, 150025, 79, {0, 100, 1000, 179}},
      {"no size", {100, 100, 100, 100}, -5, 0, {100, 100, 100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sizes out of range must still give a proper rectangle: -5 by 0 yields an empty one at the
    // anchor, and a height of 12004 is cut to the area's 40 to 700.
    const KRECT got = PlacePopup(c.anchor, c.width, c.height, area);
    EXPECT_EQ(got.left, c.want.left);
    EXPECT_EQ(got.top, c.want.top);
    EXPECT_EQ(got.right, c.want.right);
    EXPECT_EQ(got.bottom, c.want.bottom);
  }
}

class PopupTest : public UiTest {
 protected:
  static constexpr int kPopupWidth = 120, kPopupHeight = 80;

  void SetUp() override {
    UiTest::SetUp();
    Rebuild();
  }
  // The owner's window, a panel in it and the field in the panel, each made again when gone.
  void Rebuild() {
    // The order is from the outside in, because destroying a window or panel takes its children
    // along and a child needs a living parent. The handles start at 0, so the first call builds
    // all three.
    if (!_IsWindow(owner_)) owner_ = Window(300, 200);
    if (!_IsElement(panel_)) panel_ = Element(owner_, 20, 20, 200, 120);
    if (!_IsElement(field_)) field_ = Element(panel_, 10, 10, 100, 24);
    driver().runUntilIdle();
    ClearLog();
  }

  // A pop-up whose class callback records, below the owner's screen rectangle (anchor) or at
  // the point given.
  HGUI Open(HGUI owner, KRECT anchor, int resType = RES_POPUP13, bool topmost = false) {
    // The record is zeroed and handed to OpenPopup. Nothing here frees it, whether a handle or 0
    // comes back.
    auto* record = static_cast<PopupRecord*>(std::calloc(1, sizeof(PopupRecord)));
    return OpenPopup(record, {.resType = resType,
                              .owner = owner,
                              .anchor = anchor,
                              .width = kPopupWidth,
                              .height = kPopupHeight,
                              .classCallback = Callback(),
                              .topmost = topmost});
  }
  HGUI OpenUnder(HGUI element) { return Open(element, ScreenRect(element)); }

  // An element's or window's rectangle on the screen.
  static KRECT ScreenRect(HGUI h) {
    KRECT window{};
    windowing().windowRect(_GetHWND(h), window);
    // A window is done at this point. An element's rectangle is relative to its window, so the
    // window's corner is added: the field starts at 20 + 10 = 30, which gives 130 on the screen
    // for a window at 100.
    if (!_IsElement(h)) return window;
    KRECT r{};
    _GetElePosRc(h, &r);
    return KRECT{window.left + r.left, window.top + r.top, window.left + r.right,
                 window.top + r.bottom};
  }
  // Gone, and the facility holds none open.
  static bool Gone(HGUI popup) { return !LookupPopup(popup) && OpenPopupWindow() == 0; }
  static bool Shown(HGUI popup) {
    // The driver's window list, its active window and the facility's own record must all agree.
    // The test for an empty list comes first because front() needs an element.
    const std::vector<HGUI> windows = Driver::get().windows();
    return !windows.empty() && windows.front() == popup && Driver::get().activeWindow() == popup &&
           OpenPopupWindow() == popup;
  }

  HGUI owner_ = 0, panel_ = 0, field_ = 0;
};

TEST_F(PopupTest, OpensBelowItsOwnerAsAnOwnedWindowInFrontWithTheFocus) {
  const HGUI popup = OpenUnder(field_);
  ASSERT_NE(popup, 0u);
  EXPECT_TRUE(Shown(popup));
  EXPECT_EQ(_GetResType(popup), RES_POPUP13);
  EXPECT_EQ(LookupPopup(popup)->owner, field_);
  EXPECT_EQ(_GetParent(popup), _GetHWND(owner_)) << "its platform owner is the owner's window";
  EXPECT_EQ(windowing().focus(), _GetHWND(popup));
  const KRECT field = ScreenRect(field_), got = ScreenRect(popup);
  EXPECT_EQ(got.left, field.left);
  // The bottom edge is exclusive, so equal values mean that the two touch without a gap or an
  // overlap.
  EXPECT_EQ(got.top, field.bottom);
  EXPECT_EQ(got.right - got.left, kPopupWidth);
  EXPECT_EQ(got.bottom - got.top, kPopupHeight);
  EXPECT_TRUE(Log().Saw(popup, WM_CREATE));
}

TEST_F(PopupTest, AtTheWorkAreasEdgesItOpensAboveAndToTheLeft) {
  const KRECT area = windowing().workArea();
  // The field ends 54 below the window's top, which is 46 above the area's bottom and too little
  // for a height of 80. Its left edge is 220 from the right side, enough for a width of 120.
  _Move(owner_, area.right - 250, area.bottom - 100, 250, 100, 1);
  driver().runUntilIdle();
  const KRECT field = ScreenRect(field_);
  ASSERT_GT(field.bottom + kPopupHeight, area.bottom);
  const HGUI popup = OpenUnder(field_);
  ASSERT_NE(popup, 0u);
  const KRECT got = ScreenRect(popup);
  EXPECT_EQ(got.bottom, field.top) << "above the field";
  EXPECT_EQ(got.left, field.left) << "there is room to the right";
  // A point at the bottom-right corner: above it and to its left.
  const HGUI menu =
      Open(owner_, KRECT{area.right - 5, area.bottom - 5, area.right - 5, area.bottom - 5},
           RES_POPUP13, true);
  ASSERT_NE(menu, 0u);
  EXPECT_EQ(_IsWindow(popup), 0) << "opening one closed the other";
  const KRECT corner = ScreenRect(menu);
  // A point has no width or height, so the flipped pop-up ends exactly on it in both directions.
  EXPECT_EQ(corner.right, area.right - 5);
  EXPECT_EQ(corner.bottom, area.bottom - 5);
}

TEST_F(PopupTest, EscAndEveryLossOfTheFocusCloseIt) {
  const HGUI other = _Window(500, 400, 200, 150, nullptr, 0, STYLE_SHOW, Callback(), 0);
  ASSERT_NE(other, 0u);
  const struct Way {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so the handles are passed as
    // arguments.
    void (*close)(HGUI popup, HGUI owner, HGUI other);
  } ways[] = {
      {"Esc", [](HGUI popup, HGUI, HGUI) { PressKey(popup, kEscape); }},
      {"the focus moved to another window", [](HGUI, HGUI, HGUI other) { _SetFocus(other); }},
      {"a click on another window", [](HGUI, HGUI, HGUI other) { Click(other, 50, 50); }},
      {"a click on the owner's window", [](HGUI, HGUI owner, HGUI) { Click(owner, 250, 180); }},
  };
  // The click at (250, 180) lies beyond the panel, which ends at (220, 140), and so hits the bare
  // window.
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    const HGUI popup = OpenUnder(field_);
    ASSERT_TRUE(Shown(popup));
    // Cleared after opening, so that the WM_DESTROY found below belongs to this round.
    ClearLog();
    way.close(popup, owner_, other);
    driver().runUntilIdle();
    EXPECT_EQ(_IsWindow(popup), 0);
    EXPECT_TRUE(Gone(popup));
    EXPECT_TRUE(Log().Saw(popup, WM_DESTROY));
    EXPECT_EQ(_IsElement(field_), 1);
  }
}

TEST_F(PopupTest, AClickOutsideClosesItAndGoesOnToWhereItWasAimed) {
  const HGUI popup = OpenUnder(field_);
  ASSERT_TRUE(Shown(popup));
  ClearLog();
  // The field covers 30 to 130 across and 30 to 54 down. The point (50, 50) is on it, just above
  // the pop-up that starts at 54.
  Click(owner_, 30 + 20, 30 + 20);  // on the field, inside the panel
  EXPECT_EQ(_IsWindow(popup), 0);
  EXPECT_TRUE(Log().Saw(field_, WM_LBUTTONDOWN));
  EXPECT_TRUE(Log().Saw(field_, WM_APP_CLICK));
  EXPECT_EQ(driver().activeWindow(), owner_);
}

TEST_F(PopupTest, ClicksAndKeysInsideItDoNotCloseIt) {
  const HGUI popup = OpenUnder(field_);
  ASSERT_TRUE(Shown(popup));
  Click(popup, 40, 30);
  PressKey(popup, 'A');
  Click(popup, 60, 50, kRightButton);
  EXPECT_TRUE(Shown(popup));
  EXPECT_TRUE(Log().Saw(popup, WM_APP_CLICK));
  EXPECT_TRUE(Log().Saw(popup, WM_KEYDOWN));
}

TEST_F(PopupTest, ItNeverOutlivesItsOwner) {
  const char* const ways[] = {"the owner", "the owner's parent", "the owner's window"};
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(ways[way]);
    const HGUI popup = OpenUnder(field_);
    ASSERT_TRUE(Shown(popup));
    // Destroying the panel or the window reaches the field only as a descendant, and the pop-up
    // must close for that as well.
    _DestroyHGUI(way == 0 ? field_ : way == 1 ? panel_ : owner_);
    driver().runUntilIdle();
    EXPECT_EQ(_IsWindow(popup), 0);
    EXPECT_TRUE(Gone(popup));
    Rebuild();
  }
}

TEST_F(PopupTest, ItsOwnCallbacksMayDestroyTheOwnerOrItself) {
  enum Victim { kOwner, kOwnersWindow, kItself };
  const struct Way {
    const char* what;
    unsigned message;  // of the pop-up, whose callback destroys the victim
    Victim victim;
  } ways[] = {
      {"the owner, on a click in the pop-up", WM_APP_CLICK, kOwner},
      {"the owner's window, on a click in the pop-up", WM_APP_CLICK, kOwnersWindow},
      {"the pop-up itself, on a click in it", WM_APP_CLICK, kItself},
      {"the owner, from the pop-up's WM_DESTROY", WM_DESTROY, kOwner},
      {"the owner's window, from the pop-up's WM_DESTROY", WM_DESTROY, kOwnersWindow},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    const HGUI popup = OpenUnder(field_);
    ASSERT_TRUE(Shown(popup));
    // What is left is kOwnersWindow, which stands for the whole window and takes the field with
    // it.
    const HGUI victim = way.victim == kOwner ? field_ : way.victim == kItself ? popup : owner_;
    On(popup, way.message, [victim] {
      _DestroyHGUI(victim);
      return 1;
    });
    // For WM_DESTROY the pop-up is closed with Esc, so the owner goes while the pop-up is already
    // being destroyed and the two teardowns nest.
    if (way.message == WM_APP_CLICK)
      Click(popup, 40, 30);
    else
      PressKey(popup, kEscape);
    driver().runUntilIdle();
    EXPECT_EQ(_IsWindow(popup), 0);
    EXPECT_TRUE(Gone(popup));
    // The field survives only where the pop-up destroyed itself.
    EXPECT_EQ(_IsElement(field_), way.victim == kItself ? 1 : 0);
    Rebuild();
  }
}

TEST_F(PopupTest, OneAtATimeAndNoneForAnOwnerThatNamesNothing) {
  const HGUI first = OpenUnder(field_);
  const HGUI second = OpenUnder(panel_);
  ASSERT_NE(second, 0u);
  EXPECT_EQ(_IsWindow(first), 0);
  EXPECT_TRUE(Shown(second));

  // Closing the open one tells its owner, who destroys the owner of the next: none opens.
  On(second, WM_DESTROY, [this] {
    _DestroyHGUI(field_);
    return 0;
  });
  // The field still exists when its rectangle is taken and the call begins. It goes while the
  // previous pop-up is being closed, so the owner has to be checked after that step too.
  EXPECT_EQ(OpenUnder(field_), 0u);
  EXPECT_EQ(_IsWindow(second), 0);
  EXPECT_EQ(OpenPopupWindow(), 0u);
  EXPECT_EQ(driver().windows(), std::vector<HGUI>{owner_});

  // field_ still holds the old handle, which no longer names an element.
  EXPECT_EQ(Open(field_, KRECT{}), 0u) << "a destroyed owner";
  EXPECT_EQ(Open(4999, KRECT{}), 0u) << "a handle that names nothing";
  // Owner 0 means no owner and is accepted, unlike a handle that names nothing.
  const HGUI unowned = Open(0, KRECT{10, 10, 10, 10});
  EXPECT_NE(unowned, 0u) << "a pop-up may belong to nobody";
  EXPECT_EQ(_GetParent(unowned), 0u);
}

TEST_F(PopupTest, TheToolkitStopsWithAPopupOpen) {
  const HGUI popup = OpenUnder(field_);
  ASSERT_TRUE(Shown(popup));
  // The pop-up and its owner's window are both still open here, so the stop has to take down the
  // pair.
  StopWithEverythingOpen();
}

}  // namespace
}  // namespace kesto::tests
