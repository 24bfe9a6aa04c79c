// The FreeBox (element kind 13): its constructor, the kind's descriptor, the class callback and
// the operations on the box as a whole (style, distances, lock). The items are
// free_box_items.cpp, the grid and the scroll bars free_box_layout.cpp, the mouse and the ticks
// free_box_mouse.cpp, the painter free_box_paint.cpp.
//
// Handles: WM_MOUSEMOVE, WM_LBUTTONDBLCLK, WM_MOUSELEAVE, WM_APP_CLICK, WM_MOUSEWHEEL, WM_SIZE,
// WM_DESTROY (its animation timer stops), WM_APP_DRAW, kTickFreeBoxDrag (held button: wParam 1
// while held, 0 once after the release), kTickFreeBoxDrop (every tick of the glide) and
// kTickFreeBoxFlash (called straight on each tick after a hover change). All answer 0.
// Sends its parent: WM_COMMAND, WM_APP_FREEBOX_DRAWITEM, WM_APP_FREEBOX_DRAWBACK,
// WM_APP_FREEBOX_LEAVE, WM_APP_FREEBOX_DROPPED and WM_APP_FREEBOX_DBLCLK (free_box.h).
#include "kesto/controls/free_box/free_box.h"

#include "kesto/core/element.h"
#include "kesto/core/object_timer.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

constexpr int kFirstSlot = 10, kGap = 10;
constexpr KCOLOR kBackColor = 0xFFFFFFFF, kItemColor = 0xE63AB4E6, kHoverColor = 0x64646464;

void ReleaseFreeBoxFields(ElementRecord* record) {
  DestroyFreeBoxItems(reinterpret_cast<FreeBoxRecord*>(record));
}

int KESTO_API FreeBoxClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  FreeBoxRecord* b = LookupFreeBox(self);
  if (!b) return 0;
  switch (message) {
    case WM_MOUSEMOVE:
      return FreeBoxMouseMove(self, b, lParam);
    case WM_LBUTTONDBLCLK:
      return FreeBoxDoubleClick(self, b);
    case WM_MOUSELEAVE:
      return FreeBoxMouseLeave(self, b);
    case WM_APP_CLICK:
      return FreeBoxClick(self, b, lParam);
    case WM_MOUSEWHEEL:
      FreeBoxWheel(self, b, wParam);
      return 0;
    case WM_SIZE:
      FreeBoxLayout(self);
      return 0;
    case WM_DESTROY:
      // A drag or a glide ends with the box: the window delivers mouse moves again at once.
      StopObjectTimer(self);
      return 0;
    case WM_APP_DRAW:
      PaintFreeBox(self, static_cast<HGUI>(wParam), reinterpret_cast<const KPAINTREQUEST*>(lParam));
      return 0;
    case kTickFreeBoxDrag:
      return FreeBoxDragTick(self, b, wParam);
    case kTickFreeBoxDrop:
      return FreeBoxDropTick(self, b);
    case kTickFreeBoxFlash:
      return FreeBoxFlashTick(self, b);
    default:
      return 0;
  }
}

// The box's own step: the item vector, the settings, and its two scroll bars, hidden until the
// items outgrow the view. Making a bar may run callbacks, so the record is looked up again.
bool FinishFreeBox(HGUI self, FreeBoxRecord* b, int width, int height, int itemWidth,
                   int itemHeight, unsigned style) {
  b->items = NewPtrVector();
  if (!b->items) return false;
  b->itemWidth = itemWidth;
  b->itemHeight = itemHeight;
  b->marginLeft = b->marginTop = kFirstSlot;
  b->gapX = b->gapY = kGap;
  b->hoverIndex = b->dragIndex = b->dragFrom = b->dragTo = -1;
  b->boxStyle = static_cast<std::int32_t>(style);
  b->backColor = kBackColor;
  b->itemColor = kItemColor;
  b->hoverColor = kHoverColor;

  const int bar = kFreeBoxBarThickness;
  const HGUI vBar = _Slider(SubSat(width, bar), 0, bar, height, self, self, kFreeBoxVScrollId, 1);
  if (!(b = LookupFreeBox(self)) || !vBar) return false;
  b->vScrollBar = vBar;
  const HGUI hBar = _Slider(0, SubSat(height, bar), width, bar, self, self, kFreeBoxHScrollId, 0);
  if (!(b = LookupFreeBox(self)) || !hBar) return false;
  b->hScrollBar = hBar;
  for (const HGUI child : {vBar, hBar}) {
    if (ElementRecord* e = LookupElement(child)) e->visible = 0;
  }
  return true;
}

}  // namespace

constexpr ElementTick kFreeBoxTicks[] = {{kTickFreeBoxDrag, TickRun::kHeldButton},
                                         {kTickFreeBoxDrop, TickRun::kEveryTick},
                                         {kTickFreeBoxFlash, TickRun::kClassCallback}};

const ElementKind kFreeBoxKind{.kind = KIND_FREEBOX,
                               .name = "FreeBox",
                               .recordSize = sizeof(FreeBoxRecord),
                               .classCallback = &FreeBoxClassCallback,
                               .releaseFields = &ReleaseFreeBoxFields,
                               .ticks = kFreeBoxTicks};

FreeBoxRecord* LookupFreeBox(HGUI h) {
  ElementRecord* e = LookupElement(h);
  if (!e || e->kind != KIND_FREEBOX) return nullptr;
  auto* b = reinterpret_cast<FreeBoxRecord*>(e);
  // A box whose own step has not made its items yet is not one to work on.
  return b->items ? b : nullptr;
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _FreeBox(int x, int y, int width, int height, int itemWidth, int itemHeight,
                        HGUI parent, int id, unsigned int style) {
  return CreateControl<FreeBoxRecord>(
      kFreeBoxKind, {x, y, width, height, parent, id}, [=](HGUI self, FreeBoxRecord& b) {
        return FinishFreeBox(self, &b, width, height, itemWidth, itemHeight, style);
      });
}

unsigned int KESTO_API _GetFreeBoxStyle(HGUI box) {
  const FreeBoxRecord* b = LookupFreeBox(box);
  return b ? static_cast<unsigned>(b->boxStyle) : 0;
}

int KESTO_API _SetFreeBoxStyle(HGUI box, unsigned int style) {
  FreeBoxRecord* b = LookupFreeBox(box);
  if (!b) return 0;
  b->boxStyle = static_cast<std::int32_t>(style);
  FreeBoxLayout(box);  // the flow may have turned
  return 1;
}

int KESTO_API _SetFreeBoxItemDistance(HGUI box, int marginLeft, int marginTop, int gapX,
                                      int gapY) {
  FreeBoxRecord* b = LookupFreeBox(box);
  if (!b) return 0;
  b->marginLeft = marginLeft;
  b->marginTop = marginTop;
  b->gapX = gapX;
  b->gapY = gapY;
  FreeBoxLayout(box);
  return 1;
}

int KESTO_API _LockFreeBoxItem(HGUI box, int lock) {
  FreeBoxRecord* b = LookupFreeBox(box);
  if (!b) return 0;
  if (lock) {
    b->boxStyle |= FREEBOX_STYLE_LOCKED;
  } else {
    b->boxStyle &= ~FREEBOX_STYLE_LOCKED;
  }
  return 1;
}

}  // extern "C"
