// The table of resource types, and _DestroyHGUI, which destroys every object by its type's row.
#include "kesto/core/object_types.h"

#include "kesto/controls/tray/tray.h"
#include "kesto/core/element.h"
#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/core/window.h"
#include "kesto/draw/surface.h"
#include "kesto/image/image_records.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

// The window procedure releases the record when the platform window goes.
int DestroyWindowObject(HGUI h) {
  DestroyToolkitWindow(LookupWindow(h));
  return 1;
}
void ShutDownWindow(HGUI h) { DestroyToolkitWindow(LookupWindow(h)); }

int EndDialogObject(HGUI h) {
  _EndDialog(h, 0);
  return 1;
}
void ShutDownDialog(HGUI h) { _EndDialog(h, 0); }

int DestroyMenuObject(HGUI h) {
  _DestroyMenu(h);
  return 1;
}

int KillTimerObject(HGUI h) {
  _KillTimer2(h);
  return 1;
}
void ShutDownTimer(HGUI h) { _KillTimer2(h); }

// A surface still registered at shutdown belongs to an unfinished paint: nothing reaches the
// screen.
void ShutDownDraw(HGUI h) { ReleaseDrawSurface(0, h); }

// _DestroyHGUI on an image is one release of it (the holder rule); at shutdown every image goes,
// whatever its holders.
int ReleaseImageObject(HGUI h) {
  _ReleaseImage(h);
  return 1;
}

// A tray icon goes from the notification area and from its window's list.
void ShutDownPallet(HGUI h) { DestroyPallet(h); }

int DestroyImageListObject(HGUI h) {
  _DestroyImageList(h);
  return 1;
}
void ShutDownImageList(HGUI h) { _DestroyImageList(h); }

// Elements and popups are left to _DestroyHGUI after the walk's first step.
const ResourceType kTypes[] = {
    {RES_WINDOW, "window", &DestroyWindowObject, &ShutDownWindow},
    {RES_DIALOG, "dialog", &EndDialogObject, &ShutDownDialog},
    {RES_MENU, "menu", &DestroyMenuObject, nullptr},
    {RES_TIMER, "timer", &KillTimerObject, &ShutDownTimer},
    {RES_ELEMENT, "element", &DestroyElement, nullptr},
    {RES_PALLET, "tray icon", &DestroyPallet, &ShutDownPallet},
    {RES_IMAGE, "image", &ReleaseImageObject, &DisposeImage},
    {RES_IMAGELIST, "image list", &DestroyImageListObject, &ShutDownImageList},
    {RES_DRAW, "draw surface", nullptr, &ShutDownDraw},
    {RES_POPUPMENU, "popup menu window", &DestroyWindowObject, nullptr},
    {RES_COMBOLIST, "combo drop-down window", &DestroyWindowObject, nullptr},
    {RES_DATELIST, "date drop-down window", &DestroyWindowObject, nullptr},
    {RES_POPUP13, "popup window", &DestroyWindowObject, nullptr},
};

}  // namespace

const ResourceType* FindResourceType(int resType) {
  for (const ResourceType& t : kTypes)
    if (t.resType == resType) return &t;
  return nullptr;
}

}  // namespace kesto

using namespace kesto;

extern "C" int KESTO_API _DestroyHGUI(HGUI h) {
  if (!Toolkit().started) return 0;
  const int type = ObjectType(h);
  if (type == 0) {
    // Not a toolkit object: perhaps a platform window, made elsewhere or the toolkit's own.
    if (!platform::windowing().isWindow(h)) return 0;
    if (WindowRecord* window = LookupWindow(ToolkitWindowOf(h)))
      DestroyToolkitWindow(window);
    else
      platform::windowing().destroyWindow(h);
    return 1;
  }
  const ResourceType* row = FindResourceType(type);
  return row && row->destroy ? row->destroy(h) : 0;
}
