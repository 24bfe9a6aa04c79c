// The message box's keys through real input: Enter (on key-down) and Space (on key-up) press the
// focused button, Left and Right move the focus with wrapping among the type's buttons, the
// default-button bits choose where the focus starts, and types 7 to 15 have nothing to press.
#include <vector>

#include "tests/controls/message_box/message_box_fixture.h"

namespace kesto::tests {
namespace {

class MessageBoxKeysTest : public MessageBoxTest {
 protected:
  // The focus of the open box, -1 when none is open.
  static int Focus(HGUI box) { return box ? Record(box).focusButton : -1; }
};

TEST_F(MessageBoxKeysTest, EnterPressesTheButtonWithTheStartingFocus) {
  // MB_OK: OK; MB_OKCANCEL: OK; MB_ABORTRETRYIGNORE: Abort; MB_YESNOCANCEL: Yes; MB_YESNO: Yes;
  // MB_RETRYCANCEL: Retry; MB_CANCELTRYCONTINUE: Cancel.
  const int expected[] = {1, 1, 3, 6, 6, 4, 2};
  for (unsigned type = 0; type < 7; ++type) {
    EXPECT_EQ(Run(0, KTEXT("Enter"), type, {[&](HGUI) { QueueKey(kVkEnter); }}),
              expected[type])
        << type;
  }
}

TEST_F(MessageBoxKeysTest, SpaceActsWhenItIsReleased) {
  bool openAfterKeyDown = false;
  const int result = Run(0, KTEXT("Space"), 3,
                         {[&](HGUI) { QueueKey(kVkRight); },  // to No
                          [&](HGUI) { driver().keyDown(0, kVkSpace); },
                          [&](HGUI box) {
                            openAfterKeyDown = box != 0;
                            driver().keyUp(0, kVkSpace);
                          }});
  EXPECT_TRUE(openAfterKeyDown);
  EXPECT_EQ(result, 7);
}

TEST_F(MessageBoxKeysTest, ArrowsMoveTheFocusAndWrapForEveryType) {
  // The focus as made, after Right three times, then after Left three times; then Enter.
  const struct {
    unsigned type;
    std::vector<int> focus;
    int result;
  } cases[] = {
      {0, {3, 3, 3, 3, 3, 3, 3}, 1},   // one button: the focus stays
      {1, {2, 3, 2, 3, 2, 3, 2}, 1},   // two buttons: middle and right
      {2, {1, 2, 3, 1, 3, 2, 1}, 3},   // three: 1, 2, 3, round
      {3, {1, 2, 3, 1, 3, 2, 1}, 6},
      {4, {2, 3, 2, 3, 2, 3, 2}, 6},
      {5, {2, 3, 2, 3, 2, 3, 2}, 4},
      {6, {1, 2, 3, 1, 3, 2, 1}, 2},
  };
  for (const auto& c : cases) {
    std::vector<int> seen;
    std::vector<Step> steps;
    for (int key : {kVkRight, kVkRight, kVkRight, kVkLeft, kVkLeft, kVkLeft, kVkEnter}) {
      steps.push_back([&, key](HGUI box) {
        seen.push_back(Focus(box));
        QueueKey(key);
      });
    }
    EXPECT_EQ(Run(0, KTEXT("Arrows"), c.type, steps), c.result) << c.type;
    EXPECT_EQ(seen, c.focus) << c.type;
  }
}

TEST_F(MessageBoxKeysTest, TheDefaultButtonBitsChooseTheStartingFocus) {
  const struct {
    unsigned flags;
    int focus, result;
  } cases[] = {
      {4 | 0x100, 2, 6},   // MB_YESNO | MB_DEFBUTTON2: Yes, the middle place
      {0 | 0x100, 3, 1},   // MB_OK | MB_DEFBUTTON2: the one button
      {1 | 0x200, 3, 2},   // MB_OKCANCEL | MB_DEFBUTTON3: Cancel
      {2 | 0x100, 2, 4},   // MB_ABORTRETRYIGNORE | MB_DEFBUTTON2: Retry
      {6 | 0x200, 3, 11},  // MB_CANCELTRYCONTINUE | MB_DEFBUTTON3: Continue
      {3 | 0x300, 1, 6},   // MB_DEFBUTTON4 and others: as made, Yes
      {5 | 0xF00, 2, 4},
  };
  for (const auto& c : cases) {
    int focus = -1;
    EXPECT_EQ(Run(0, KTEXT("Default"), c.flags,
                  {[&](HGUI box) {
                    focus = Focus(box);
                    QueueKey(kVkEnter);
                  }}),
              c.result)
        << std::hex << c.flags;
    EXPECT_EQ(focus, c.focus) << std::hex << c.flags;
  }
}

TEST_F(MessageBoxKeysTest, TypesPastSixHaveNothingToPress) {
  for (unsigned type : {7u, 15u}) {
    std::vector<int> focus;
    const int result =
        Run(0, KTEXT("Blank"), type,
            {[&](HGUI) { QueueKey(kVkEnter); },
             [&](HGUI) { QueueKey(kVkRight); },
             [&](HGUI box) {
               focus.push_back(Focus(box));
               driver().keyDown(0, kVkSpace);
               driver().keyUp(0, kVkSpace);
               QueueClick(box, PlaceCentre(box, kPlaceMiddle));
             },
             [&](HGUI box) {
               focus.push_back(Focus(box));
               _DestroyHGUI(box);  // the only way out
             }});
    EXPECT_EQ(result, 0) << type;
    EXPECT_EQ(focus, (std::vector<int>{3, 2})) << type;
  }
}

}  // namespace
}  // namespace kesto::tests
