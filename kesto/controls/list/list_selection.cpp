// The List's selection, its hit tests of rows and columns, the pinned first column and the pager's
// numbers. Every operation answers 0 when the toolkit is not started or the handle is no list.
#include "kesto/controls/list/list_internal.h"
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {

ListRecord* StartedList(HGUI h) { return Toolkit().started ? LookupList(h) : nullptr; }

}  // namespace

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _LockFirstHeader(HGUI list, int flag) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  l->lockFirstColumn = flag;
  return 1;
}

int KESTO_API _LockFirstHeadered(HGUI list) {
  const ListRecord* l = StartedList(list);
  return l ? l->lockFirstColumn : 0;
}

int KESTO_API _GetSelCount(HGUI list) {
  const ListRecord* l = StartedList(list);
  if (!l) return 0;
  int count = 0;
  for (std::uint32_t i = 0; i < l->items->count; ++i) count += ListRow(l, i)->selected != 0;
  return count;
}

int KESTO_API _GetListItemCount(HGUI list) {
  const ListRecord* l = StartedList(list);
  return l ? ListRowCount(l) : 0;
}

int KESTO_API _GetListSubItemCount(HGUI list) {
  const ListRecord* l = StartedList(list);
  return l ? ListColumnCount(l) : 0;
}

int KESTO_API _GetListAllSelect(HGUI list, int* indices, int capacity) {
  const ListRecord* l = StartedList(list);
  if (!l || !indices) return 0;
  int written = 0;
  for (std::uint32_t i = 0; i < l->items->count && written < capacity; ++i) {
    if (ListRow(l, i)->selected) indices[written++] = static_cast<int>(i);
  }
  return written;
}

int KESTO_API _SelListItem(HGUI list, int row, int value) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  // Rows outside the list are accepted and ignored.
  if (row >= 0 && row < ListRowCount(l)) ListRow(l, static_cast<std::uint32_t>(row))->selected = value;
  return 1;
}

int KESTO_API _CancelListSelect(HGUI list) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  for (std::uint32_t i = 0; i < l->items->count; ++i) ListRow(l, i)->selected = 0;
  _Redraw(list, REDRAW_WHOLE, 0, nullptr, nullptr);
  return 1;
}

int KESTO_API _TestMouseMoveSelect(HGUI list, unsigned int point) {
  const ListRecord* l = StartedList(list);
  if (!l || l->rowHeight == 0) return 0;
  // The header band is not excluded: the division truncates toward zero, so a point less than a
  // row above the first row still names row 0.
  const std::int64_t y = point >> 16;
  const std::int64_t row = (y - l->element.scrollY - l->headerHeight) / l->rowHeight;
  return row >= 0 && row < ListRowCount(l) ? ListRow(l, static_cast<std::uint32_t>(row))->selected
                                           : 0;
}

int KESTO_API _TestMosemoveSubItem(HGUI list, unsigned int point) {
  const ListRecord* l = StartedList(list);
  if (!l) return -1;
  const std::int64_t x = point & 0xFFFF;
  std::int64_t left = l->element.scrollX;
  for (std::uint32_t i = 0; i < l->columns->count; ++i) {
    const ListColumn* column = ListColumnAt(l, i);
    if (left < x && x < left + column->width) return column->key - 1;
    left += column->width;
  }
  return -1;
}

int KESTO_API _GetListPageCount(HGUI list) {
  const ListRecord* l = StartedList(list);
  return l ? l->pageCount : 0;
}

int KESTO_API _SetLsitPageCount(HGUI list, int count) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  l->pageCount = count;
  return 1;
}

int KESTO_API _GetCurrentPage(HGUI list) {
  const ListRecord* l = StartedList(list);
  return l ? l->currentPage : 0;
}

int KESTO_API _SetCurrentPage(HGUI list, int page) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  l->currentPage = page;
  return 1;
}

int KESTO_API _EnableListPage(HGUI list, int flag) {
  ListRecord* l = StartedList(list);
  if (!l) return 0;
  l->pagerEnabled = flag;
  return 1;
}

}  // extern "C"
