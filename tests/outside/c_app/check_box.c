/* The C application's window (check_box.h). */
#include "check_box.h"

/* OnWindow counts check box commands in one static total, shared by all windows opened here and
   not reset between them. */
static int commands = 0;

static int KESTO_API OnWindow(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM lParam) {
  (void)self;
  (void)lParam;
  /* The low word of wParam is the sender's id. */
  if (message == WM_COMMAND && (wParam & 0xFFFF) == CHECK_ID) {
    ++commands;
    return 1;
  }
  return 0;
}

HGUI OpenCheckWindow(int x, int y) {
  const HGUI window = _Window(x, y, 220, 100, KTEXT("C"), 0, STYLE_SHOW, &OnWindow, 0);
  if (window) _Check(20, 30, 150, 20, KTEXT("Remember me"), window, CHECK_ID, 0);
  return window;
}

int CheckCommands(void) { return commands; }
