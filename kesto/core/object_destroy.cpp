// _DestroyHGUI: every object is taken apart by the destroyer of its type.
#include "kesto/core/element.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/core/window.h"
#include "kesto/image/image_records.h"
#include "kesto/platform/windowing.h"

using namespace kesto;

extern "C" {

int KESTO_API _DestroyHGUI(HGUI h) {
  if (!Toolkit().started) return 0;
  switch (ObjectType(h)) {
    case RES_WINDOW:
    case RES_POPUPMENU:
    case RES_COMBOLIST:
    case RES_DATELIST:
    case RES_POPUP13:
      // The window procedure releases the record when the platform window goes.
      DestroyToolkitWindow(LookupWindow(h));
      return 1;
    case RES_DIALOG:
      _EndDialog(h, 0);
      return 1;
    case RES_TIMER:
      _KillTimer2(h);
      return 1;
    case RES_ELEMENT:
      return DestroyElement(h);
    case RES_IMAGE:
      _ReleaseImage(h);
      return 1;
    case RES_IMAGELIST:
      _DestroyImageList(h);
      return 1;
    case 0:
      // Not a toolkit object: perhaps a platform window made elsewhere.
      if (!platform::windowing().isWindow(h)) return 0;
      platform::windowing().destroyWindow(h);
      return 1;
    default:
      // Draw surfaces are released by the paint that made them; nothing else is known here.
      return 0;
  }
}

}  // extern "C"
