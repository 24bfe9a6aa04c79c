/* The C application: the check box window until it is closed. */
#include "check_box.h"

int main(void) {
  if (!_Kesto(NULL)) return 1;
  const HGUI window = OpenCheckWindow(200, 150);
  if (window) _RunWindow(window);
  _UnKesto();
  return window ? 0 : 1;
}
