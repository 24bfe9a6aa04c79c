// The skin demo: one window with the toolkit's caption buttons, rounded frame, nested elements
// and primitives. Drag the background to move it, its edges to resize it.
#include "examples/skin_demo/skin_demo_scene.h"

int main() {
  if (!_Kesto(nullptr)) return 1;
  const HGUI window = skin_demo::Build(200, 150, nullptr);
  if (window) _RunWindow(window);
  _UnKesto();
  return window ? 0 : 1;
}
