// The waybill list of the main window: one page of waybills in the toolkit's list control, with
// its pager strip; a click on a column's header sorts the page by that column. The pager's
// requests (WM_APP_LIST_PREV_PAGE, WM_APP_LIST_NEXT_PAGE, WM_APP_LIST_GOTO_PAGE) go to the
// list's parent, which answers them with ShowWaybillPage.
#pragma once

#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace korvanta {

// The list with its columns, empty; 0 when it cannot be made.
HGUI MakeWaybillList(HGUI parent, int x, int y, int width, int height, int id);
// Shows page `page` (0-based) of the waybills `rows` (generator indices) and the page numbers
// in the pager, and repaints the list.
void ShowWaybillPage(HGUI list, const std::vector<int>& rows, int page);
// The rows the list shows now, and one cell's text (a column of waybills.h).
int WaybillRowCount(HGUI list);
std::u16string WaybillCell(HGUI list, int row, int column);
// Whether the first column (the waybill number) stays in place when the list scrolls sideways.
void PinNumberColumn(HGUI list, bool pinned);

}  // namespace korvanta
