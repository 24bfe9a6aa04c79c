// Delivery to the two callbacks of windows and elements, and the queued route through the
// platform window (_SendMessage, _PostMessage).
#include <gtest/gtest.h>

#include "kesto/core/delivery.h"
#include "kesto/core/registry.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"
#include "tests/support/toolkit_fixture.h"

namespace kesto {
namespace {

using platform::windowing;
using tests::builtIn;
using tests::user;

constexpr unsigned kPing = 0x0401;  // a message nobody else sends

// Gives each test a recorded window and an element hosted by it, both wired to the shared `user`
// and `builtIn` recorders. Tests script the answers through `action` and then read `calls`, so one
// loop over both handles checks the same rule for windows and elements.
class DeliveryTest : public tests::ToolkitTest {
 protected:
  void SetUp() override {
    tests::ToolkitTest::SetUp();
    // The recorders are globals shared by all tests, so an action or calls left by an earlier test
    // must go before the window is made and starts to record.
    user.Clear();
    builtIn.Clear();
    window_ = tests::RecordedWindow();
    ASSERT_NE(window_, 0u);
    element_ = Fake<ElementRecord>(RES_ELEMENT, &element);
    // The parent link gives the element its hosting window, which `_SendMessage` and
    // `_PostMessage` need.
    element->parent = window_;
    element->enabled = 1;
    element->userCallback = &tests::UserCallback;
    element->classCallback = &tests::ClassCallback;
    // Drops what creating the window recorded, so tests start from empty logs.
    user.calls.clear();
    builtIn.calls.clear();
  }
  void TearDown() override {
    // Done before the base teardown, because actions may capture the fixture or a test's finished
    // locals and must not run on messages sent from there.
    user.Clear();
    builtIn.Clear();
    tests::ToolkitTest::TearDown();
  }
  KHWND hwnd() const { return _GetHWND(window_); }
  // Disables the window or the element.
  void Disable(HGUI target) {
    if (target == window_) {
      windowing().enableWindow(hwnd(), false);
    } else {
      element->enabled = 0;
    }
  }

  HGUI window_ = 0;
  HGUI element_ = 0;
  ElementRecord* element = nullptr;
};

// With the user answer 3 the result is 3 and the class callback stays silent; with no action the
// recorder answers 0, so the class callback's 7 comes back.
TEST_F(DeliveryTest, ANonzeroApplicationAnswerKeepsTheBuiltInBehaviourOut) {
  builtIn.action = [](HGUI, unsigned, KWPARAM, KLPARAM) { return 7; };
  for (HGUI target : {window_, element_}) {
    user.action = [](HGUI, unsigned, KWPARAM, KLPARAM) { return 3; };
    EXPECT_EQ(DeliverMessage(target, kPing, 1, 2), 3);
    EXPECT_FALSE(builtIn.Saw(kPing));
    user.action = nullptr;
    EXPECT_EQ(DeliverMessage(target, kPing, 1, 2), 7);
    ASSERT_EQ(builtIn.Messages({kPing}).size(), 1u);
    EXPECT_EQ(builtIn.calls.back().self, target);
    EXPECT_EQ(builtIn.calls.back().wParam, 1u);
    EXPECT_EQ(builtIn.calls.back().lParam, 2);
    user.calls.clear();
    builtIn.calls.clear();
  }
}

TEST_F(DeliveryTest, ADisabledTargetGetsOnlyPainting) {
  for (HGUI target : {window_, element_}) {
    Disable(target);
    user.calls.clear();  // the platform tells a window that it was disabled
    builtIn.calls.clear();
    // The answer is 1, as if handled, although neither callback ran.
    EXPECT_EQ(DeliverMessage(target, WM_LBUTTONDOWN, 0, 0), 1) << target;
    EXPECT_TRUE(user.calls.empty());
    EXPECT_TRUE(builtIn.calls.empty());
    DeliverMessage(target, WM_APP_DRAW, 0, 0);
    EXPECT_TRUE(user.Saw(WM_APP_DRAW));
    EXPECT_TRUE(builtIn.Saw(WM_APP_DRAW));
    user.calls.clear();
    builtIn.calls.clear();
  }
}

// The enabled state counts again between the two callbacks: the user callback answers 0, yet the
// result is 1 and the class callback is not reached.
TEST_F(DeliveryTest, ACallbackThatDisablesItsTargetStopsTheBuiltInOne) {
  for (HGUI target : {window_, element_}) {
    user.action = [this](HGUI self, unsigned, KWPARAM, KLPARAM) {
      Disable(self);
      return 0;
    };
    EXPECT_EQ(DeliverMessage(target, kPing, 0, 0), 1) << target;
    EXPECT_TRUE(builtIn.calls.empty());
  }
}

TEST_F(DeliveryTest, ACallbackThatDestroysItsTargetEndsTheDelivery) {
  // A 9 coming back would show that delivery went on after the target was gone.
  builtIn.action = [](HGUI, unsigned, KWPARAM, KLPARAM) { return 9; };
  user.action = [](HGUI self, unsigned message, KWPARAM, KLPARAM) {
    // Only the ping destroys, since destruction can send messages to this same callback.
    if (message == kPing) _DestroyHGUI(self);
    return 0;
  };
  EXPECT_EQ(DeliverMessage(window_, kPing, 0, 0), 0);
  EXPECT_FALSE(builtIn.Saw(kPing));
  EXPECT_EQ(_IsWindow(window_), 0);
  // Nothing is called for a handle that names nothing now.
  user.calls.clear();
  EXPECT_EQ(DeliverMessage(window_, kPing, 0, 0), 0);
  EXPECT_EQ(DeliverMessage(0, kPing, 0, 0), 0);
  EXPECT_TRUE(user.calls.empty());
}

// The callback's own value is not passed on: 5 becomes 1, and 0 stays 0.
TEST_F(DeliveryTest, SendDeliversAtOnceAndAnswersOneOrZero) {
  user.action = [](HGUI, unsigned message, KWPARAM, KLPARAM) { return message == kPing ? 5 : 0; };
  EXPECT_EQ(_SendMessage(window_, kPing, 0, 0), 1);
  EXPECT_EQ(_SendMessage(element_, kPing, 4, 6), 1);
  EXPECT_EQ(user.calls.back().self, element_);
  EXPECT_EQ(user.calls.back().wParam, 4u);
  EXPECT_EQ(_SendMessage(window_, kPing + 1, 0, 0), 0);
  // No hosting window, no delivery.
  const HGUI timer = Fake(RES_TIMER);
  EXPECT_EQ(_SendMessage(timer, kPing, 0, 0), 0);
  EXPECT_EQ(_SendMessage(0, kPing, 0, 0), 0);
  EXPECT_EQ(_PostMessage(timer, kPing, 0, 0), 0);
}

TEST_F(DeliveryTest, APostedMessageArrivesAfterThoseAlreadyQueued) {
  // Empties the queue of messages left from setup, so that only the three posted below are in
  // play.
  driver().runUntilIdle();
  user.calls.clear();
  windowing().postMessage(hwnd(), kPing + 1, 0, 0);
  EXPECT_EQ(_PostMessage(element_, kPing + 2, 0, 0), 1);
  windowing().postMessage(hwnd(), kPing + 3, 0, 0);
  EXPECT_TRUE(user.calls.empty());
  driver().runUntilIdle();
  // `Messages` filters in order of arrival, not in the order of its argument, so this comparison
  // checks the sequence too.
  EXPECT_EQ(user.Messages({kPing + 1, kPing + 2, kPing + 3}),
            (std::vector<unsigned>{kPing + 1, kPing + 2, kPing + 3}));
}

TEST_F(DeliveryTest, APlatformWindowStandsForItsToolkitWindow) {
  // A number that also names a toolkit object would be taken as that object, and the test would
  // prove nothing.
  if (LookupObject(hwnd())) GTEST_SKIP() << "platform handle numbers overlap toolkit handles";
  DeliverMessage(hwnd(), kPing, 0, 0);
  ASSERT_TRUE(user.Saw(kPing));
  EXPECT_EQ(user.calls.back().self, window_);
}

TEST_F(DeliveryTest, PacketsThatCannotBeDeliveredAreDroppedSafely) {
  // Something that is not a packet of ours is not touched.
  EXPECT_EQ(windowing().sendMessage(hwnd(), WM_APP_DELIVER, window_, 12345), 0);
  // A message posted to a window that goes before the queue is read is not delivered (and,
  // under the leak checker, not lost).
  EXPECT_EQ(_PostMessage(window_, kPing, 0, 0), 1);
  _DestroyHGUI(window_);
  driver().runUntilIdle();
  // A window that is being destroyed takes no messages any more.
  const HGUI other = tests::RecordedWindow();
  // Starting at -1 tells a refused send, which answers 0, from a WM_DESTROY that never came.
  int sent = -1;
  user.action = [&](HGUI self, unsigned message, KWPARAM, KLPARAM) {
    if (message == WM_DESTROY) sent = _SendMessage(self, kPing, 0, 0);
    // Answering 1 means a delivered ping would have made `sent` 1.
    return 1;
  };
  _DestroyHGUI(other);
  EXPECT_EQ(sent, 0);
  EXPECT_FALSE(user.Saw(kPing));
}

}  // namespace
}  // namespace kesto
