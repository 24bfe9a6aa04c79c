// The status filter above the waybill list: the label 状态 and a combo box of 全部 and the
// waybills' statuses (its edit read-only, so that only a status can be chosen). The rows the
// search found are narrowed to the chosen status, and waybills the list's menu deleted or marked
// as delivered are left out or counted as delivered.
#pragma once

#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace korvanta {

inline constexpr int kFilterRowY = 74;
inline constexpr int kFilterX = 92, kFilterWidth = 120, kFilterHeight = 22;

// The label and the combo in `window`, 全部 chosen; the combo's handle, 0 when it cannot be
// made. Choosing an entry sends the window WM_COMMAND (comboId, combo).
HGUI MakeStatusFilter(HGUI window, int labelId, int comboId);
// The entries of the combo, 全部 first; an entry's value is its index here.
const std::vector<std::u16string>& FilterStatuses();
// The status chosen in the combo, empty for 全部.
std::u16string ChosenStatus(HGUI combo);
// `rows` (generator indices, in order) without the deleted waybills, those whose status is not
// the chosen one, and with `openOnly` those delivered.
std::vector<int> FilterWaybills(HGUI window, HGUI combo, const std::vector<int>& rows,
                                bool openOnly);

}  // namespace korvanta
