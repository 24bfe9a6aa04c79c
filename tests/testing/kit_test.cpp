// The public testing kit (kesto/testing.h) through its C interface, as an application's tests
// use it: the virtual clock and scripted actions, a message loop left with nothing to wait for,
// scripted input reaching controls (also from inside a running loop), and pixels, PNG files and
// the comparison with a reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "kesto/kesto.h"
#include "kesto/testing.h"

namespace {

// Exercises the kit's C functions from a gtest fixture and checks what arrives at callbacks, in
// controls and on the screen. The fixture resets the kit and starts the toolkit around each test,
// and Record notes what the test's windows receive through the global `seen`, which points into
// the running fixture. Failures reported by the kit come in through Failed and fail the test
// unless it has announced that it expects one. Time passes only where a test advances the clock or
// runs a message loop, so painting and timed actions have to be given time before their effects
// are checked.
constexpr int kButtonId = 7, kEditId = 8;
constexpr int kBack = 0x08;  // VK_BACK

struct Seen {
  std::vector<unsigned> messages;
  std::vector<KWPARAM> commands;
};
// Record is a plain function without a pointer to the fixture, so it finds the current log here;
// null outside a test, when messages are ignored.
Seen* seen = nullptr;

int KESTO_API Record(HGUI, unsigned message, KWPARAM wParam, KLPARAM) {
  if (seen) {
    seen->messages.push_back(message);
    // Only the low 16 bits are kept, so that an entry compares directly with a control id such as
    // kButtonId.
    if (message == WM_COMMAND) seen->commands.push_back(wParam & 0xFFFF);
  }
  return 0;
}

// Fills the whole element, in coordinates that start at its own corner, on the drawing target that
// arrives in wParam.
int KESTO_API PaintRed(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const KRECT all{0, 0, _GetWidth(self), _GetHeight(self)};
  _FillRect(static_cast<HGUI>(wParam), &all, 0xFFE02020);
  return 1;
}

class KitTest : public ::testing::Test {
 protected:
  // The handler goes in first, so that a failure reported during the reset or the start already
  // reaches this fixture.
  void SetUp() override {
    KestoTestSetFailureHandler(&Failed, this);
    KestoTestReset();
    ASSERT_EQ(_Kesto(nullptr), 1);
    seen = &seen_;
  }
  // The toolkit stops while `seen` and the handler are still set, so messages and failures on the
  // way out are caught; both are cleared before the fixture they point to is gone.
  void TearDown() override {
    _UnKesto();
    KestoTestReset();
    seen = nullptr;
    KestoTestSetFailureHandler(nullptr, nullptr);
  }
  // Static because the kit takes a plain function; the fixture comes back through the pointer
  // given in SetUp. The text is copied into `failures_`.
  static void Failed(const char* text, void* self) {
    auto* test = static_cast<KitTest*>(self);
    test->failures_.push_back(text);
    if (!test->expectFailure_) ADD_FAILURE() << text;
  }
  HGUI Window(unsigned flags = 0) {
    const HGUI w = _Window(100, 100, 240, 160, nullptr, 0, flags | STYLE_SHOW, &Record, 0);
    EXPECT_NE(w, 0u);
    return w;
  }

  Seen seen_;
  std::vector<std::string> failures_;
  bool expectFailure_ = false;
};

TEST_F(KitTest, TheClockMovesOnlyWhenAskedAndRunsActionsInTimeOrder) {
  struct Log {
    std::vector<std::uint32_t> times;
  } log;
  auto note = [](void* data) { static_cast<Log*>(data)->times.push_back(KestoTestNow()); };
  EXPECT_EQ(KestoTestNow(), 0u);
  // Queued out of order on purpose: 100 must still run before 300.
  KestoTestAt(300, note, &log);
  KestoTestAt(100, note, &log);
  KestoTestAt(5000, note, &log);
  // Going idle does not move the clock, so not even the action at 100 is due.
  KestoTestRunUntilIdle();
  EXPECT_TRUE(log.times.empty());
  KestoTestAdvance(250);
  // The action reads 100, not 250: the clock stands at its due time while it runs.
  EXPECT_EQ(log.times, (std::vector<std::uint32_t>{100}));
  KestoTestAdvance(100);
  EXPECT_EQ(log.times, (std::vector<std::uint32_t>{100, 300}));
  EXPECT_EQ(KestoTestNow(), 350u);
  // A reset drops what has not run and starts the clock again.
  _UnKesto();
  KestoTestReset();
  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_EQ(KestoTestNow(), 0u);
  // Goes past 5000, where the dropped action would have added a third entry.
  KestoTestAdvance(6000);
  EXPECT_EQ(log.times.size(), 2u);
  EXPECT_TRUE(std::string(KestoTestBackend()) == "headless" ||
              std::string(KestoTestBackend()) == "win32");
}

TEST_F(KitTest, ALoopWithNothingToWaitForIsReportedAndEnds) {
  const HGUI w = Window();
  // Compared as a difference, so the count need not start at zero for this test.
  const int before = KestoTestFailureCount();
  expectFailure_ = true;
  _RunWindow(w);  // returns: the kit destroys the windows once the idle budget is spent
  EXPECT_EQ(KestoTestFailureCount(), before + 1);
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_FALSE(failures_[0].empty());
  EXPECT_EQ(_IsWindow(w), 0);
}

TEST_F(KitTest, ScriptedInputReachesTheControls) {
  // Movable for the sake of the drag at the end of the test.
  const HGUI w = Window(STYLE_MOVABLE);
  _Button(20, 20, 80, 28, KTEXT("OK"), w, kButtonId);
  const HGUI edit = _Edit(20, 70, 150, 24, w, kEditId, 0);
  KestoTestAdvance(20);

  // The middle of the button, which spans 20 to 100 across and 20 to 48 down.
  KestoTestClick(w, 60, 34, KTEST_LEFT);
  KestoTestAdvance(20);
  EXPECT_EQ(seen_.commands, (std::vector<KWPARAM>{kButtonId}));

  // Inside the edit (70 to 94 down). The click has to come before the typing, which names only the
  // window and not the edit.
  KestoTestClick(w, 60, 82, KTEST_LEFT);
  const KCHAR typed[] = KTEXT("ab\x4E2D");
  // A length of -1 takes the text up to its terminator, and 2 below takes two units: three
  // characters, less the last by Backspace, plus "xy" make "abxy".
  KestoTestText(w, typed, -1);
  KestoTestKey(w, kBack);
  KestoTestText(w, KTEXT("xyz"), 2);
  KCHAR text[16] = {};
  EXPECT_EQ(_GetText(edit, text, 16), 1);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), u"abxy");

  // This point lies outside both controls, so the wheel message is expected at the window's own
  // callback.
  KestoTestWheel(w, 200, 120, 120);
  EXPECT_NE(std::find(seen_.messages.begin(), seen_.messages.end(), WM_MOUSEWHEEL),
            seen_.messages.end());

  // The whole drag is queued before the press starts the window's move loop.
  KestoTestDrag(w, 200, 130, 230, 150, 3, KTEST_LEFT);
  // The window began at (100, 100) and the drag goes 30 right and 20 down; only the direction is
  // checked.
  EXPECT_GT(_Get_X_Pos(w), 100);
  EXPECT_GT(_Get_Y_Pos(w), 100);
}

TEST_F(KitTest, ScriptedActionsDriveARunningLoop) {
  const HGUI w = Window();
  _Button(20, 20, 80, 28, KTEXT("OK"), w, kButtonId);
  struct Script {
    HGUI window;
  } script{w};
  // The press and release are only queued, and the loop inside _RunWindow delivers them. `script`
  // can be a local because both actions run before that call returns.
  KestoTestAt(100, [](void* s) {
    const HGUI window = static_cast<Script*>(s)->window;
    KestoTestQueueMouse(window, KTEST_MOUSE_DOWN, 60, 34, KTEST_LEFT);
    KestoTestQueueMouse(window, KTEST_MOUSE_UP, 60, 34, KTEST_LEFT);
  }, &script);
  // Destroying the window is what ends the loop, so the clock must read exactly 200 afterwards.
  KestoTestAt(200, [](void* s) { _DestroyHGUI(static_cast<Script*>(s)->window); }, &script);
  _RunWindow(w);
  EXPECT_EQ(KestoTestNow(), 200u);
  EXPECT_EQ(seen_.commands, (std::vector<KWPARAM>{kButtonId}));
}

TEST_F(KitTest, PixelsPngFilesAndReferences) {
  _SetThemeColor(0xFF204060);
  const HGUI w = Window();
  // Covers 10 to 40 across and 10 to 30 down: (15, 15) is red, while (5, 5) shows the theme
  // colour.
  _Element(10, 10, 30, 20, w, 0, &PaintRed, 0);
  KestoTestAdvance(20);
  EXPECT_EQ(KestoTestPixel(w, 15, 15), 0xFFE02020u);
  EXPECT_EQ(KestoTestPixel(w, 5, 5), 0xFF204060u);

  KTESTPICTURE got{};
  ASSERT_EQ(KestoTestCapture(w, &got), 1);
  EXPECT_EQ(got.width, 240);
  EXPECT_EQ(got.height, 160);
  // Pixels lie row by row without gaps: row 15, column 15 is index 3615.
  EXPECT_EQ(got.pixels[15 * 240 + 15], 0xFFE02020u);

  // The backend's name keeps runs on different backends from overwriting each other's file.
  const std::string file = std::string("kit_test_") + KestoTestBackend() + ".png";
  ASSERT_EQ(KestoTestSavePng(&got, file.c_str()), 1);
  KTESTPICTURE back{};
  ASSERT_EQ(KestoTestLoadPng(file.c_str(), &back), 1);
  KTESTMATCH m{};
  ASSERT_EQ(KestoTestCompare(&got, &back, 0, &m), 1);
  EXPECT_EQ(m.total, 240u * 160u);
  EXPECT_EQ(m.exact, m.total);
  EXPECT_EQ(KestoTestMatchPng(w, file.c_str(), 0, 1.0), 1);

  // Ten pixels off by 4 in green and ten off by 64 in blue.
  for (int i = 0; i < 10; ++i) back.pixels[i] ^= 0x0400;
  for (int i = 10; i < 20; ++i) back.pixels[i] ^= 0x40;
  ASSERT_EQ(KestoTestSavePng(&back, file.c_str()), 1);
  EXPECT_EQ(KestoTestCompare(&got, &back, 8, &m), 1);
  // Of 38400 pixels 38380 are exact, and 38390 are close because 4 is within the tolerance of 8
  // and 64 is not.
  EXPECT_EQ(m.exact, m.total - 20);
  EXPECT_EQ(m.close, m.total - 10);
  EXPECT_EQ(KestoTestMatchPng(w, file.c_str(), 8, 0.99), 1);
  const std::string gotFile = file.substr(0, file.size() - 4) + "_got.png";
  // Removes a leftover, so that loading the file below proves that the failed match wrote it.
  std::remove(gotFile.c_str());
  EXPECT_EQ(KestoTestMatchPng(w, file.c_str(), 0, 1.0), 0);
  KTESTPICTURE drawn{};
  EXPECT_EQ(KestoTestLoadPng(gotFile.c_str(), &drawn), 1) << "what was drawn is kept";
  EXPECT_EQ(KestoTestCompare(&got, &drawn, 0, &m), 1);
  EXPECT_EQ(m.exact, m.total);

  // Pictures of other sizes do not compare; missing files do not load.
  KTESTPICTURE small{2, 2, got.pixels};
  // `small` borrows the pixels of `got`, so it is not freed below. Even a tolerance of 255, which
  // no channel difference can exceed, does not make up for unequal sizes.
  EXPECT_EQ(KestoTestCompare(&got, &small, 255, &m), 0);
  EXPECT_EQ(m.total, 0u);
  KTESTPICTURE none{};
  EXPECT_EQ(KestoTestLoadPng("kit_test_no_such_file.png", &none), 0);
  EXPECT_EQ(KestoTestMatchPng(w, "kit_test_no_such_file.png", 8, 0.98), 0);
  std::remove("kit_test_no_such_file_got.png");
  std::remove(gotFile.c_str());
  std::remove(file.c_str());
  KestoTestFreePicture(&got);
  KestoTestFreePicture(&back);
  KestoTestFreePicture(&drawn);
}

}  // namespace
