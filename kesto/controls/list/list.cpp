// The List (element kind 5): its constructor `_List`, the kind's descriptor and its class
// callback, a short switch that hands each message to the unit that handles it: the painter
// (PaintList), the mouse, wheel and pager handlers, the held-button ticks, and the size-change
// layout (list_layout.cpp).
//
// Messages it handles: WM_CREATE (takes the focus on a press), WM_SIZE, WM_MOUSEMOVE,
// WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_APP_RCLICK,
// WM_RBUTTONDBLCLK, WM_MOUSEWHEEL, WM_MOUSELEAVE, WM_APP_DRAW, WM_APP_CLICK, the end-of-scroll
// notes of its scroll bars (WM_APP_SCROLL_END_V, _H), WM_APP_EDIT_ENTER and
// WM_APP_EDIT_KILLFOCUS from its page box, and the held-button ticks LIST_TICK_SELECT,
// LIST_TICK_RESIZE and LIST_TICK_MOVE.
//
// Messages it sends its parent: WM_NOTIFY (event code, list id) after mouse events and for the
// scroll bars' end-of-scroll notes; WM_APP_LIST_PREV_PAGE, WM_APP_LIST_NEXT_PAGE (currentPage,
// list id) and WM_APP_LIST_GOTO_PAGE (typed page, list id) from the pager.
#include "kesto/controls/list/list.h"

#include "kesto/controls/list/list_internal.h"
#include "kesto/core/delivery.h"
#include "kesto/core/element.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

void ReleaseListFields(ElementRecord* record) {
  DestroyListContents(reinterpret_cast<ListRecord*>(record));
}

int KESTO_API ListClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  if (message == WM_CREATE) {
    // Delivered by the common creation, before the list's vectors exist.
    if (ElementRecord* e = LookupElement(self)) e->focusEnabled = 1;
    return 0;
  }
  ListRecord* list = LookupList(self);
  if (!list) return 0;
  switch (message) {
    case WM_SIZE: {
      const auto packed = static_cast<std::uint32_t>(lParam);
      ListLayoutForSize(self, static_cast<int>(packed & 0xFFFF), static_cast<int>(packed >> 16));
      return 0;
    }
    case WM_MOUSEMOVE:
      return ListOnMouseMove(self, list, lParam);
    case WM_MOUSELEAVE:
      return ListOnMouseLeave(self, list);
    case WM_LBUTTONDOWN:
      return ListOnLeftDown(self, list, wParam, lParam);
    case WM_LBUTTONUP:
      return ListOnLeftUp(self, list, lParam);
    case WM_LBUTTONDBLCLK:
      return ListOnLeftDoubleClick(self, list, lParam);
    case WM_APP_CLICK:
      return ListOnClick(self, list, lParam);
    case WM_RBUTTONDOWN:
      return ListOnRightDown(self, list, wParam, lParam);
    case WM_RBUTTONUP:
    case WM_APP_RCLICK:
      return ListOnRightUp(self, list, message, lParam);
    case WM_RBUTTONDBLCLK:
      return ListOnRightDoubleClick(self, list, lParam);
    case WM_MOUSEWHEEL:
      return ListOnWheel(self, list, wParam);
    case WM_APP_DRAW:
      PaintList(self, list, static_cast<HGUI>(wParam),
                reinterpret_cast<const KPAINTREQUEST*>(lParam));
      return 0;
    case WM_APP_SCROLL_END_V:
    case WM_APP_SCROLL_END_H:
      ListNotify(list, static_cast<int>(message));
      return 0;
    case WM_APP_EDIT_ENTER:
      return ListOnPageEditEnter(self, list);
    case WM_APP_EDIT_KILLFOCUS:
      return ListOnPageEditKillFocus(self, list);
    case kTickListSelect:
      return ListOnSelectTick(self, list, wParam);
    case kTickListResize:
      return ListOnResizeTick(self, list, wParam);
    case kTickListMove:
      return ListOnMoveTick(self, list, wParam);
    default:
      return 0;
  }
}

// The list's own step of its creation: the row and column vectors, the settings and the three
// children. Both scroll bars scroll the list itself and stay in place over its content. Making a
// child may run callbacks, so the record is looked up again after each one.
bool FinishList(HGUI self, ListRecord* list, int width, int height) {
  list->items = NewPtrVector();
  list->columns = NewPtrVector();
  if (!list->items || !list->columns) return false;
  list->hotColumn = -1;
  list->headerHeight = kListHeaderHeight;
  list->rowHeight = kListRowHeight;
  list->multiSelect = 1;
  list->lockFirstColumn = 1;
  list->dropColumn = -1;
  list->pagerEnabled = 1;

  const int bar = kListBarThickness;
  const HGUI hBar = _Slider(0, SubSat(height, bar), width, bar, self, self, kListHScrollId, 0);
  if (!(list = LookupList(self))) return false;
  list->hScrollBar = hBar;
  if (!hBar) return false;
  const HGUI vBar = _Slider(SubSat(width, bar), 0, bar, height, self, self, kListVScrollId, 1);
  if (!(list = LookupList(self))) return false;
  list->vScrollBar = vBar;
  if (!vBar) return false;
  // The page box takes digits only, five of them. A list is made whole or not at all: without
  // its page box (a full registry) the constructor fails and takes the bars with it.
  const HGUI edit = _Edit(70, SubSat(height, 15), 40, 14, self, kListPageEditId, EDIT_STYLE_DIGITS);
  if (!(list = LookupList(self))) return false;
  list->pageEdit = edit;
  if (!edit) return false;
  DeliverMessage(edit, WM_APP_SET_LIMIT, 5, 0);
  for (const HGUI child : {hBar, vBar, edit}) {
    _Show(child, SW_HIDE);
    if (!LookupList(self)) return false;
  }
  return true;
}

}  // namespace

constexpr ElementTick kListTicks[] = {{kTickListSelect, TickRun::kHeldButton},
                                      {kTickListResize, TickRun::kHeldButton},
                                      {kTickListMove, TickRun::kHeldButton}};

const ElementKind kListKind{.kind = KIND_LIST,
                            .name = "List",
                            .recordSize = sizeof(ListRecord),
                            .classCallback = &ListClassCallback,
                            .releaseFields = &ReleaseListFields,
                            .ticks = kListTicks};

ListRecord* LookupList(HGUI h) {
  ElementRecord* e = LookupElement(h);
  if (!e || e->kind != KIND_LIST) return nullptr;
  auto* list = reinterpret_cast<ListRecord*>(e);
  return list->items && list->columns ? list : nullptr;
}

int ListNotify(const ListRecord* list, int code) {
  return DeliverMessage(list->element.parent, WM_NOTIFY, static_cast<KWPARAM>(code),
                        list->element.id);
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _List(int x, int y, int width, int height, HGUI parent, int id) {
  return CreateControl<ListRecord>(kListKind, {x, y, width, height, parent, id},
                                   [width, height](HGUI self, ListRecord& list) {
                                     return FinishList(self, &list, width, height);
                                   });
}

}  // extern "C"
