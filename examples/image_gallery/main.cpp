// The image gallery: a picture with alpha stretched and cropped, an animated GIF playing, an icon
// recoloured, and an image list's row, all from the program's own resources (gallery.rc).
// With --check it only builds the window, checks what it loaded and ends, for the test suite.
#include <cstring>

#include "examples/image_gallery/image_gallery_scene.h"

namespace {

HGUI Resource(int id, const KCHAR* type) {
  return _ImageResource(nullptr, KESTO_RESOURCE_ID(id), type);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  if (!_Kesto(nullptr)) return 1;
  const image_gallery::Pictures pictures{
      Resource(103, KTEXT("PNG")),
      Resource(104, KTEXT("GIF")),
      {Resource(105, KTEXT("ICO")), Resource(105, KTEXT("ICO")), Resource(105, KTEXT("ICO"))}};
  const bool loaded = pictures.photo && pictures.animation && pictures.icons[0] &&
                      pictures.icons[1] && pictures.icons[2] &&
                      _GetImageCount(pictures.animation) == 4;
  const HGUI window = loaded ? image_gallery::Build(100, 100, pictures) : 0;
  if (window && !check) _RunWindow(window);
  if (window && check) _DestroyHGUI(window);
  _UnKesto();
  return window ? 0 : 1;
}
