// The controls gallery: one window holding every control Kesto has built (push buttons, check
// boxes, static texts, labels and the Edit in each of their looks, a list, slider bars, scroll
// bars, and a button that opens a message box). Hover, click, drag and type to try them.
// With --check it only builds the window and ends, for the test suite.
#include <cstring>

#include "examples/controls_gallery/controls_gallery_scene.h"

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  if (!_Kesto(nullptr)) return 1;
  const HGUI window = controls_gallery::Build(100, 100);
  if (window && !check) _RunWindow(window);
  if (window && check) _DestroyHGUI(window);
  _UnKesto();
  return window ? 0 : 1;
}
