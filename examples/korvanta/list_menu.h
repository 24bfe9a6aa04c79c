// The waybill list's right-click menu: 查看详情 (a box with the waybill's fields), 复制运单号 (the
// number to the clipboard), 标记为已签收 (its status becomes 已签收), a separator, and 删除 (the
// waybill leaves the list). A right click selects the row under it; the menu acts on that row.
#pragma once

#include <vector>

#include "kesto/kesto.h"

namespace korvanta {

// The menu's command ids, as the window receives them in WM_COMMAND.
enum : int { kMenuDetails = 201, kMenuCopyNumber, kMenuMarkDelivered, kMenuDelete };

// A right click on the list pops the menu up where it was clicked (the list's application
// callback is the menu's).
void AttachWaybillMenu(HGUI list);
// Pops the menu up at a screen point for the waybill of the list's selected row; 1 when it shows.
int PopupWaybillMenu(HGUI window, HGUI list, KPOINT at);
// Carries out a command of the menu on its waybill: 1 for the menu's ids, 0 for any other.
// Marking and deleting change the window's edits and the page in place (its order and the rows
// before it stay); a waybill the filter no longer lets through leaves `rows` (the window's
// found waybills) and the list.
int WaybillMenuCommand(HGUI window, HGUI list, HGUI filter, bool openOnly, int id,
                       std::vector<int>& rows);
// After a page is shown: the status cells of the waybills marked as delivered.
void ShowMarkedStatuses(HGUI window, HGUI list);

}  // namespace korvanta
