// The message box's mouse through real input: a click on each drawn button ends the box with
// that button's code; a press on a place that is not drawn, or on no place, does nothing; a
// press dragged off its button and released elsewhere keeps the box open with the focus where
// the press put it; the close button closes an MB_OK box with 0 and no other; the system menu's
// close item asks the same way.
#include <vector>

#include "tests/controls/message_box/message_box_fixture.h"

namespace kesto::tests {
namespace {

class MessageBoxMouseTest : public MessageBoxTest {
 protected:
  // The focus, the hovered place, the mouse state, the window's trackingMode and whether the
  // held-button timer runs (it is stopped by looking).
  static std::vector<int> State(HGUI box) {
    if (!box) return {};
    const MessageBoxRecord& r = Record(box);
    return {r.focusButton, r.hoverButton, r.mouseState, LookupWindow(box)->trackingMode,
            _KillTimer(box, 1)};
  }
};

TEST_F(MessageBoxMouseTest, AClickOnEachDrawnButtonAnswersItsCode) {
  const struct {
    unsigned type;
    int left, middle, right;  // 0: not drawn
  } cases[] = {{0, 0, 0, 1}, {1, 0, 1, 2}, {2, 3, 4, 5},  {3, 6, 7, 2},
               {4, 0, 6, 7}, {5, 0, 4, 2}, {6, 2, 10, 11}};
  for (const auto& c : cases) {
    const int codes[] = {c.left, c.middle, c.right};
    for (int place = kPlaceLeft; place <= kPlaceRight; ++place) {
      if (!codes[place - 1]) continue;
      EXPECT_EQ(Run(0, KTEXT("Click"), c.type,
                    {[&](HGUI box) { QueueClick(box, PlaceCentre(box, place)); }}),
                codes[place - 1])
          << "type " << c.type << ", place " << place;
    }
  }
}

TEST_F(MessageBoxMouseTest, APressWhereNoButtonIsDrawnChangesNothing) {
  const struct {
    unsigned type;
    int place;  // kPlaceNone: the text band
    int focus, result;
  } cases[] = {{1, kPlaceLeft, 2, 1},
               {0, kPlaceMiddle, 3, 1},
               {0, kPlaceLeft, 3, 1},
               {4, kPlaceNone, 2, 6}};
  // A text wide enough for the box's whole width, 490 pixels, so every place lies inside it.
  const KCHAR* wide = KTEXT("Nothing is drawn there, nothing is drawn there, nothing at all.");
  for (const auto& c : cases) {
    std::vector<int> state;
    EXPECT_EQ(Run(0, wide, c.type,
                  {[&](HGUI box) {
                     const KPOINT at =
                         c.place ? PlaceCentre(box, c.place) : KPOINT{_GetWidth(box) / 2, 50};
                     QueueClick(box, at);
                   },
                   [&](HGUI box) {
                     state = State(box);
                     QueueKey(kVkEnter);
                   }}),
              c.result)
        << c.type << "/" << c.place;
    // The focus as made, only hovering, nothing held back, no timer.
    EXPECT_EQ(state, (std::vector<int>{c.focus, c.place, kBoxHovering, 0, 0}))
        << c.type << "/" << c.place;
  }
}

TEST_F(MessageBoxMouseTest, APressDraggedOffItsButtonEndsNothingAndKeepsTheFocus) {
  // Released on the text band, inside the box, and released outside the box (over nothing of
  // the box: the release reaches it not at all).
  for (const bool outside : {false, true}) {
    SCOPED_TRACE(outside ? "released outside" : "released on the band");
    std::vector<int> held, released;
    const int result = Run(
        0, KTEXT("Drag"), 1,  // MB_OKCANCEL, the focus on OK
        {[&](HGUI box) {
           QueueMove(box, PlaceCentre(box, kPlaceRight));
           QueuePress(box, PlaceCentre(box, kPlaceRight));  // Cancel
         },
         [&](HGUI box) {
           held = {Record(box).focusButton, Record(box).hoverButton, Record(box).mouseState,
                   LookupWindow(box)->trackingMode};
           const KPOINT off = outside ? KPOINT{_GetWidth(box) + 40, _GetHeight(box) / 2}
                                      : KPOINT{_GetWidth(box) / 2, 50};
           for (int i = 1; i <= 4; ++i) QueueMove(box, KPOINT{off.x, off.y - 4 + i});
           QueueRelease(box, off);
         },
         [&](HGUI box) {
           released = State(box);
           QueueKey(kVkEnter);
         }});
    EXPECT_EQ(held, (std::vector<int>{kPlaceRight, kPlaceRight, kBoxPressed, 1}));
    // Still the focus; the mouse moves let through again after the release, the timer gone.
    EXPECT_EQ(released.size(), 5u);
    if (released.size() == 5u) {
      EXPECT_EQ(released[0], kPlaceRight);
      EXPECT_EQ(released[1], kPlaceNone);
      EXPECT_EQ(released[3], 0);
      EXPECT_EQ(released[4], 0);
    }
    EXPECT_EQ(result, 2);  // Enter pressed Cancel
  }
}

TEST_F(MessageBoxMouseTest, TheCloseButtonClosesOnlyABoxOfOneButton) {
  EXPECT_EQ(Run(0, KTEXT("Close"), 0x40,
                {[&](HGUI box) { QueueClick(box, CloseButton(box)); }}),
            0);
  bool open = false;
  EXPECT_EQ(Run(0, KTEXT("Close"), 4,
                {[&](HGUI box) { QueueClick(box, CloseButton(box)); },
                 [&](HGUI box) {
                   open = box != 0;
                   QueueKey(kVkEnter);
                 }}),
            6);
  EXPECT_TRUE(open);
}

TEST_F(MessageBoxMouseTest, TheSystemMenusCloseItemAsksAsTheCloseButtonDoes) {
  // The close item of the system menu posts WM_COMMAND -3 to the window.
  auto closeItem = [](HGUI box) { _PostMessage(box, WM_COMMAND, static_cast<KWPARAM>(-3), 0); };
  EXPECT_EQ(Run(0, KTEXT("Menu"), 0, {closeItem}), 0);
  bool open = false;
  EXPECT_EQ(Run(0, KTEXT("Menu"), 5,
                {closeItem,
                 [&](HGUI box) {
                   open = box != 0;
                   QueueKey(kVkEnter);
                 }}),
            4);
  EXPECT_TRUE(open);
}

}  // namespace
}  // namespace kesto::tests
