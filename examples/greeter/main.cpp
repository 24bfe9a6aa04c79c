// The greeter program: opens the window and runs it until it is closed.
#include "greeter.h"

int main() {
  if (!_Kesto(nullptr)) return 1;
  const HGUI window = greeter::Open(200, 150);
  if (window) _RunWindow(window);
  _UnKesto();
  return window ? 0 : 1;
}
