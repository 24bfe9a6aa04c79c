/* A program that uses kesto.dll instead of carrying the toolkit (Windows only): it starts the
 * toolkit, makes a hidden window with an element and a button, reads them back and stops.
 * Exit code 0 when the calls answered as they should. */
#include <stdio.h>

#include "kesto/kesto.h"

int main(void) {
  if (_Kesto(NULL) != 1) return 1;
  int ok = 1;
  const HGUI window = _Window(10, 10, 200, 100, KTEXT("dll"), 0, 0, NULL, 0);
  const HGUI element = _Element(5, 6, 50, 40, window, 9, NULL, 0);
  const HGUI button = _Button(60, 10, 80, 24, KTEXT("OK"), window, 10);
  ok = ok && _IsWindow(window) && _IsElement(element) && _IsElement(button);
  ok = ok && _GetWidth(element) == 50 && _GetElement(window, 10) == button;
  ok = ok && _DestroyHGUI(window) == 1 && !_IsElement(element);
  _UnKesto();
  printf("kesto.dll: %s\n", ok ? "every call answered" : "a call failed");
  return ok ? 0 : 2;
}
