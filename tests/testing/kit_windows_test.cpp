// The testing kit finds the windows a test did not make by what is in front (kesto/testing.h):
// the active toolkit window and the toolkit's windows in z-order, with a dialog and the message
// boxes it opens among them, from inside their own loops.
#include <vector>

#include "tests/testing/kit_fixture.h"

namespace kesto::tests {
namespace {

constexpr int kReturn = 0x0D;  // VK_RETURN

std::vector<HGUI> Windows() {
  std::vector<HGUI> windows(static_cast<std::size_t>(KestoTestWindows(nullptr, 0)));
  KestoTestWindows(windows.data(), static_cast<int>(windows.size()));
  return windows;
}

// What the steps inside the loops saw, and what they were given.
struct Scene {
  HGUI dialog = 0, box = 0;
  std::vector<HGUI> withDialog, withBox;
  HGUI activeAfterBox = 0;
  int boxResult = -1;
};
Scene* scene = nullptr;

int KESTO_API Quiet(HGUI, unsigned, KWPARAM, KLPARAM) { return 0; }

// Inside the message box's loop: the box is found and answered with Enter.
void InsideTheBox(void*) {
  scene->box = KestoTestActiveWindow();
  scene->withBox = Windows();
  KestoTestQueueKey(scene->box, kReturn, 1);
  KestoTestQueueKey(scene->box, kReturn, 0);
}

// Inside the dialog's loop: the dialog is found and opens a message box over itself; when that
// is answered, the dialog ends.
void InsideTheDialog(void*) {
  scene->dialog = KestoTestActiveWindow();
  scene->withDialog = Windows();
  KestoTestAt(KestoTestNow() + 100, &InsideTheBox, nullptr);
  scene->boxResult = _MessageBox(scene->dialog, KTEXT("Saved."), KTEXT("Kesto"), 0);
  scene->activeAfterBox = KestoTestActiveWindow();
  _EndDialog(scene->dialog, 5);
}

TEST_F(KitTest, WindowsATestDidNotMakeAreFoundByWhatIsInFront) {
  EXPECT_EQ(KestoTestActiveWindow(), 0u);
  EXPECT_EQ(KestoTestWindows(nullptr, 0), 0);
  const HGUI hidden = _Window(400, 100, 100, 80, nullptr, 0, 0, &Record, 0);
  const HGUI back = Window();
  const HGUI front = Window();
  EXPECT_EQ(KestoTestActiveWindow(), front);
  EXPECT_EQ(Windows(), (std::vector<HGUI>{front, back, hidden}));
  HGUI first = 0;
  EXPECT_EQ(KestoTestWindows(&first, 1), 3) << "only as many as asked for are written";
  EXPECT_EQ(first, front);

  // A dialog that opens a message box over itself, each found from inside its own loop.
  Scene s;
  scene = &s;
  KestoTestAt(100, &InsideTheDialog, nullptr);
  EXPECT_EQ(_DialogBox(200, 120, front, STYLE_SHOW | STYLE_CENTER, &Quiet, 0), 5);
  scene = nullptr;

  EXPECT_EQ(_IsDialog(s.dialog), 0) << "the dialog was found, and it is gone";
  ASSERT_NE(s.dialog, 0u);
  EXPECT_NE(s.dialog, front);
  EXPECT_EQ(s.withDialog, (std::vector<HGUI>{s.dialog, front, back, hidden}));
  ASSERT_NE(s.box, 0u);
  EXPECT_NE(s.box, s.dialog);
  EXPECT_EQ(s.withBox, (std::vector<HGUI>{s.box, s.dialog, front, back, hidden}));
  EXPECT_EQ(s.boxResult, 1) << "IDOK: Enter reached the box found";
  EXPECT_EQ(s.activeAfterBox, s.dialog);
  EXPECT_EQ(KestoTestActiveWindow(), front);
  EXPECT_EQ(Windows(), (std::vector<HGUI>{front, back, hidden}));

  // Elements and other handles are never answered.
  _Element(10, 10, 20, 20, front, 0, &Record, 0);
  EXPECT_EQ(Windows().size(), 3u);
  _DestroyHGUI(front);
  EXPECT_EQ(Windows(), (std::vector<HGUI>{back, hidden}));
}

}  // namespace
}  // namespace kesto::tests
