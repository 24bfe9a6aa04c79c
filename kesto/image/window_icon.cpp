// The window icon: a picture made from the icon image's current frame and set as the window's
// big icon; an image of several frames steps through them on the window's icon timer, each frame
// shown for its own delay, once (resting on the first frame) or for ever. The window holds its
// icon image, and destroys the icons it made.
#include "kesto/core/element_lookup.h"
#include "kesto/image/image_records.h"

namespace pf = kesto::platform;

namespace kesto {

namespace {

constexpr KWPARAM kIconBig = 1;

// Sets an icon of the image's current frame as the window's big icon; the one it replaces was
// made here too and is destroyed.
void ShowIcon(const WindowRecord* w, const ImageRecord* image) {
  const pf::IconHandle icon = pf::imaging().createIcon(image->image);
  const auto previous = static_cast<pf::IconHandle>(pf::windowing().defWindowProc(
      w->hwnd, pf::kWmSetIcon, kIconBig, static_cast<KLPARAM>(icon)));
  pf::imaging().destroyIcon(previous);
}

}  // namespace

void WindowIconTick(WindowRecord* w) {
  pf::windowing().killTimer(w->hwnd, TIMER_WINDOW_ICON);
  const HGUI image = w->iconImage;
  const int count = _GetImageCount(image);
  if (count <= 1) return;
  w->iconFrame = w->iconFrame + 1 >= count ? 0 : w->iconFrame + 1;
  _SetImageFrame(image, w->iconFrame);
  ShowIcon(w, LookupImage(image));
  if (w->iconFrame == 0 && !w->iconLoop) return;  // once round, resting on the first frame
  pf::windowing().setTimer(w->hwnd, TIMER_WINDOW_ICON,
                           static_cast<unsigned>(_GetImageFrameTimer(image, w->iconFrame)));
}

void ReleaseWindowIcon(WindowRecord* w) {
  if (!w->iconImage) return;
  _ReleaseImage(w->iconImage);
  w->iconImage = 0;
  const auto icon = static_cast<pf::IconHandle>(
      pf::windowing().defWindowProc(w->hwnd, pf::kWmSetIcon, kIconBig, 0));
  pf::imaging().destroyIcon(icon);
}

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _SetIcon(HGUI window, HGUI image, int loop) {
  WindowRecord* w = LookupWindow(window);
  const ImageRecord* record = LookupImage(image);
  if (!w || !record) return 0;
  // The new image is held before the old one is let go: setting the same image again keeps it.
  HoldImage(image);
  if (w->iconImage) _ReleaseImage(w->iconImage);
  w->iconFrame = 0;
  w->iconImage = image;
  w->iconLoop = loop;
  ShowIcon(w, record);
  if (_GetImageCount(image) < 2) {
    pf::windowing().killTimer(w->hwnd, TIMER_WINDOW_ICON);
  } else {
    pf::windowing().setTimer(w->hwnd, TIMER_WINDOW_ICON,
                             static_cast<unsigned>(_GetImageFrameTimer(image, 0)));
  }
  return 1;
}

}  // extern "C"
