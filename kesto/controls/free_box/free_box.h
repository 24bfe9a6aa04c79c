// The FreeBox: equally sized items, each a picture or a coloured tile with a centred text, in a
// flowing grid (row by row, or column by column), like the icons of a desktop. Items can be
// hovered, clicked, double-clicked and dragged to another place in the order: the others slide
// out of the way and the dragged item glides into its slot when it is let go. Content that does
// not fit scrolls with the box's own scroll bar (across the flow) and the wheel.
//
// Messages handled: WM_MOUSEMOVE (hover, or the start of a drag with the left button held),
// WM_LBUTTONDBLCLK, WM_MOUSELEAVE, WM_APP_CLICK, WM_MOUSEWHEEL, WM_SIZE, WM_DESTROY, WM_APP_DRAW
// and the tick codes kTickFreeBoxDrag (held button), kTickFreeBoxDrop (the glide) and
// kTickFreeBoxFlash (the redraws after a hover change).
// Sends its parent (delivered at once): WM_COMMAND (item id, KFREEBOXITEM*) on a click,
// WM_APP_FREEBOX_DRAWITEM (KFREEBOXPAINT*, KFREEBOXITEM*) before each item is painted,
// WM_APP_FREEBOX_DRAWBACK (KFREEBOXPAINT*, KRECT*) before the background (style 0x2),
// WM_APP_FREEBOX_LEAVE (hoverIndex, box), WM_APP_FREEBOX_DROPPED (0, box) after a drop's glide,
// WM_APP_FREEBOX_DBLCLK (item id, box).
#pragma once

#include <cstdint>

#include "kesto/core/element_kinds.h"
#include "kesto/core/records.h"

namespace kesto {

struct FreeBoxItem {
  WideString* text;
  HGUI image;  // held (holders + 1), or 0
  std::int32_t value1, value2, value3;
  std::int32_t id;
  std::int32_t anim;  // slide step, 0 to 8
  // The reference the iteration handed out for it (KFREEBOXITEMREF), 0 until then.
  std::uint32_t reference;
};

struct FreeBoxRecord {
  ElementRecord element;
  PtrVector* items;  // FreeBoxItem pointers, in display order
  std::int32_t boxStyle;
  std::int32_t itemWidth, itemHeight;
  std::int32_t marginLeft, marginTop;
  std::int32_t gapX, gapY;
  std::int32_t pressItemX, pressItemY;      // the dragged item's place in the view at the press
  std::int32_t pressCursorX, pressCursorY;  // screen cursor at the press
  std::int32_t dragCursorX, dragCursorY;    // screen cursor at the latest drag tick
  std::int32_t pressPoint;                  // box point of the press: x low, y high 16 bits
  std::int32_t flashCount;                  // flash ticks since the latest hover change
  std::int32_t prevHover;                   // the item hovered before the current one
  std::int32_t hoverIndex;                  // the item under the mouse, -1 for none
  std::int32_t dragIndex;                   // where the dragged item is now, -1 for none
  std::int32_t dragFrom;                    // start of the range of items that slide, -1
  std::int32_t dragTo;                      // where the dragged item went last, -1
  std::int32_t dragging;                    // 1 from a drag's start until its glide ends
  std::int32_t iterCursor;                  // _FirstFreeBoxItem / _NextFreeBoxItem
  KCOLOR backColor, itemColor, hoverColor;
  // The box's own scroll bars (children with the box as owner): the vertical one serves the
  // flow by rows, the horizontal one the flow by columns. Each shows only while the content is
  // longer than the view.
  HGUI vScrollBar, hScrollBar;
};

extern const ElementKind kFreeBoxKind;

// Tick codes: the held drag, the glide after the drop, and the redraws after a hover change.
inline constexpr int kTickFreeBoxDrag = 0x83EF;
inline constexpr int kTickFreeBoxDrop = 0x83F0;
inline constexpr int kTickFreeBoxFlash = 0x83F1;

// The FreeBox record under h, or nullptr.
FreeBoxRecord* LookupFreeBox(HGUI h);

// ---- Inside the control (free_box*.cpp) ----

inline constexpr int kFreeBoxBarThickness = 16;
inline constexpr int kFreeBoxVScrollId = 1, kFreeBoxHScrollId = 2;
inline constexpr std::int32_t kFreeBoxColumns = FREEBOX_STYLE_COLUMNS;

// The item at a position, or nullptr outside the items.
FreeBoxItem* FreeBoxItemAt(const FreeBoxRecord* b, std::int64_t index);
std::int64_t FreeBoxCount(const FreeBoxRecord* b);
// Frees one item: its text, its image hold, the item.
void FreeFreeBoxItem(FreeBoxItem* item);
// Frees every item and the vector (the box's destruction).
void DestroyFreeBoxItems(FreeBoxRecord* b);

// A point or a slot's top-left, in 64 bits.
struct FreeBoxPoint {
  std::int64_t x, y;
};

// The slots of a box as they lie now: the flow, its steps and how many slots a row (a column)
// holds. Positions are in content coordinates: the box's own before its scrolling.
struct FreeBoxGrid {
  bool columns;                     // the flow runs down the columns
  std::int64_t itemWidth, itemHeight;
  std::int64_t left, top;           // the first slot
  std::int64_t stepX, stepY;        // item size plus gap
  std::int64_t perLine;             // slots in a row (a column); kUnbounded: the flow never wraps
  std::int64_t count;               // items
  static constexpr std::int64_t kUnbounded = INT64_MAX;

  FreeBoxPoint slot(std::int64_t index) const;
  // The slot that follows `index` in flow order (the next slot of the last item too).
  FreeBoxPoint next(std::int64_t index) const { return slot(index + 1); }
  // Whether no two slots overlap and the flow moves forward: the grid can be searched by
  // arithmetic instead of a walk.
  bool regular() const;
};

// The grid of the box now (its flow shortened by the scroll bar while that shows).
FreeBoxGrid GridOf(const FreeBoxRecord* b);
// The box's scroll offset (zero or negative), added to content positions to give box positions.
FreeBoxPoint ScrollOf(const FreeBoxRecord* b);
// Hit test of a content point: the first item whose slot holds it, and that slot; -1 for none.
std::int64_t FreeBoxHitTest(const FreeBoxRecord* b, const FreeBoxGrid& g, FreeBoxPoint p,
                            FreeBoxPoint* slot);
// The hit test of a box point packed as lParam (x low, y high 16 bits, each signed).
std::int64_t FreeBoxHitTestPoint(const FreeBoxRecord* b, KLPARAM point, FreeBoxPoint* slot);
// The items whose slots the view may show: [first, last), in flow order.
void FreeBoxVisibleRange(const FreeBoxRecord* b, const FreeBoxGrid& g, std::int64_t* first,
                         std::int64_t* last);
// Fits the scroll bars to the items and the box's size: shows the bar across the flow while the
// content is longer than the view, gives it its range and keeps the offset within it. Delivers
// to the bars; answers false when the box is gone afterwards.
bool FreeBoxLayout(HGUI self);
// One wheel message: 20 pixels a notch along the bar that shows.
void FreeBoxWheel(HGUI self, FreeBoxRecord* b, KWPARAM wParam);
// Scrolls the view by `step` pixels through the bar that shows (a drag near an edge).
void FreeBoxScrollBy(HGUI self, FreeBoxRecord* b, int step);

// The mouse and the ticks (free_box_mouse.cpp).
int FreeBoxMouseMove(HGUI self, FreeBoxRecord* b, KLPARAM point);
int FreeBoxDoubleClick(HGUI self, FreeBoxRecord* b);
int FreeBoxMouseLeave(HGUI self, FreeBoxRecord* b);
int FreeBoxClick(HGUI self, FreeBoxRecord* b, KLPARAM point);
int FreeBoxDragTick(HGUI self, FreeBoxRecord* b, KWPARAM held);
int FreeBoxDropTick(HGUI self, FreeBoxRecord* b);
int FreeBoxFlashTick(HGUI self, FreeBoxRecord* b);
// Ends a drag at once: no index names an item any more (the items were cleared).
void EndFreeBoxDrag(HGUI self, FreeBoxRecord* b);

// WM_APP_DRAW (free_box_paint.cpp).
void PaintFreeBox(HGUI self, HGUI draw, const KPAINTREQUEST* request);

}  // namespace kesto
