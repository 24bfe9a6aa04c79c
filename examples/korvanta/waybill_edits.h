// What the user has done to the demo's waybills through the list's menu: waybills marked as
// delivered and waybills deleted, kept per window for as long as it is open. The generator's
// waybills themselves never change.
#pragma once

#include <set>
#include <string>

#include "kesto/kesto.h"

namespace korvanta {

struct WaybillEdits {
  std::set<int> delivered;  // generator indices marked 已签收
  std::set<int> deleted;    // generator indices no longer shown
};

// The edits of a window, made empty on first use; ForgetEdits when the window goes.
WaybillEdits& EditsOf(HGUI window);
void ForgetEdits(HGUI window);

// The status a waybill shows: 已签收 once marked, else the generator's.
std::u16string StatusOf(const WaybillEdits& edits, int index);
// The generator index of the waybill with this number, -1 for none.
int WaybillIndexOf(const std::u16string& number);

}  // namespace korvanta
