// The main window of the Talvo logistics client: a caption strip with the program's title, a
// search row (a field, two buttons, two check boxes, an about link), a filter row (the status
// and the date range of date_range.h), the waybill list with its right-click menu, the depot
// cards beside it (depot_cards.h) and a status line that counts the waybills and says where the
// program is installed; its tray icon (client_tray.h) brings it back, and closing it asks first.
// Written against the toolkit's public header only (the clipboard aside, clipboard.h).
#pragma once

#include <string>

#include "install_info.h"
#include "kesto/kesto.h"

namespace korvanta {

inline constexpr int kWidth = 1020, kHeight = 560;
inline constexpr int kListX = 10, kListY = 104, kListWidth = 780, kListHeight = 412;
inline constexpr int kDepotX = 800, kDepotWidth = 210;

// The ids of the window's elements.
enum : int {
  kCaption = 1,
  kSearchLabel,
  kSearchEdit,
  kSearchButton,
  kResetButton,
  kOpenOnlyCheck,
  kPinCheck,
  kAboutLink,
  kWaybillList,
  kStatusLine,
  kStatusLabel,  // the status filter's row (status_filter.h)
  kStatusFilter,
  kDepotPanel
};

// The window's title, which its caption strip shows too.
inline constexpr char16_t kTitle[] = u"Talvo物流软件 V3.1";

// Sets the client's theme and opens the window at (x, y) of the screen, showing the first page
// of all waybills; 0 when the toolkit is not started.
HGUI OpenMainWindow(int x, int y, const InstallInfo& install);
// The status line's text.
std::u16string StatusText(HGUI window);

}  // namespace korvanta
