/* The C application's test with the toolkit's testing kit: the check box's caption is drawn
 * (also where its face is missing: on Windows this test runs in a Wine prefix without the Song
 * face's replacement); a click on the box ticks it and tells the window; a second click clears
 * it; the box is drawn differently each time; a message box the application opens is found
 * through the kit, as the person at the screen finds it, and answered. On Windows it includes
 * windows.h before the
 * toolkit's headers, as Windows programs do, and the window is a real one. Exit code 0 when
 * every check holds. */
#ifdef _WIN32
#include <windows.h>
#endif

#include <stdio.h>

#include "check_box.h"
#include "kesto/testing.h"

static int passed = 0, failed = 0;

static void check(int ok, const char *what) {
  printf("%s %s\n", ok ? "ok:  " : "FAIL:", what);
  if (ok) {
    ++passed;
  } else {
    ++failed;
  }
}

/* Inside the message box's own loop: the box is the active toolkit window, in front of the
 * application's; Enter presses its default button. */
static HGUI found_box = 0, first_window = 0;
static int windows_seen = 0, box_is_dialog = 0;
static void AnswerBox(void *data) {
  (void)data;
  found_box = KestoTestActiveWindow();
  box_is_dialog = _IsDialog(found_box);
  HGUI windows[4] = {0};
  windows_seen = KestoTestWindows(windows, 4);
  first_window = windows[0];
  KestoTestKey(found_box, VK_RETURN);
}

/* The caption's dark pixels: right of the 18-pixel box, on the light theme colour. */
static int CaptionInk(HGUI window) {
  int ink = 0;
  for (int y = 30; y < 50; ++y) {
    for (int x = 40; x < 170; ++x) {
      const KCOLOR c = KestoTestPixel(window, x, y);
      if (((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80) ++ink;
    }
  }
  return ink;
}

int main(void) {
  KestoTestReset();
  if (!_Kesto(NULL)) return 1;
  const HGUI window = OpenCheckWindow(100, 100);
  check(window != 0, "the window opens");
  KestoTestAdvance(20);
  const HGUI box = _GetElement(window, CHECK_ID);
  check(_IsChecked(box) == 0, "the box starts clear");
  check(CaptionInk(window) > 40, "its caption is drawn");
#ifdef _WIN32
  check(IsWindow((HWND)_GetHWND(window)) != 0, "it is a window of the system");
#endif
  const KCOLOR clear = KestoTestPixel(window, 29, 40);

  KestoTestClick(window, 29, 40, KTEST_LEFT);
  KestoTestAdvance(20);
  check(_IsChecked(box) == 1, "a click ticks it");
  check(CheckCommands() == 1, "and tells the window");
  KTESTPICTURE ticked = {0, 0, NULL};
  check(KestoTestCapture(window, &ticked) && ticked.width == 220 && ticked.height == 100,
        "the window's pixels are read");

  KestoTestClick(window, 29, 40, KTEST_LEFT);
  KestoTestAdvance(20);
  check(_IsChecked(box) == 0 && CheckCommands() == 2, "a second click clears it");
  check(KestoTestPixel(window, 29, 40) == clear, "and it looks clear again");
  KTESTPICTURE now = {0, 0, NULL};
  KTESTMATCH match;
  check(KestoTestCapture(window, &now) && KestoTestCompare(&now, &ticked, 0, &match) &&
            match.exact < match.total,
        "a ticked box looks otherwise");
  KestoTestFreePicture(&now);
  KestoTestFreePicture(&ticked);
  const KCHAR text[] = {'S', 'a', 'v', 'e', '?', 0};
  KestoTestAt(KestoTestNow() + 100, AnswerBox, NULL);
  const int answer = _MessageBox(window, text, NULL, MB_YESNO | MB_ICONQUESTION);
  check(found_box != 0 && found_box != window && box_is_dialog,
        "the message box is found as the active window");
  check(windows_seen == 2 && first_window == found_box, "in front of the application's window");
  check(answer == IDYES, "and Enter answers its default button");
  check(KestoTestActiveWindow() == window, "afterwards the window is in front again");

  check(KestoTestFailureCount() == 0, "the session reported no failure");

  _UnKesto();
  KestoTestReset();
  printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
