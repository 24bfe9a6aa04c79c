// The status filter (status_filter.h).
#include "status_filter.h"

#include "waybill_edits.h"
#include "waybills.h"

namespace korvanta {

namespace {

const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体
constexpr KCOLOR kFontColor = 0xFFFEFEFE;

}  // namespace

const std::vector<std::u16string>& FilterStatuses() {
  // The ones asked for most first: the drop-down shows four without scrolling.
  static const std::vector<std::u16string> statuses = {u"全部",   u"运输中", u"已签收",
                                                       u"问题件", u"已揽收", u"派送中"};
  return statuses;
}

HGUI MakeStatusFilter(HGUI window, int labelId, int comboId) {
  _Static(12, kFilterRowY + 4, KTEXT("状态"), window, labelId, kSong, 12, kFontColor);
  const HGUI combo = _ComboBox(kFilterX, kFilterRowY, kFilterWidth, kFilterHeight, window, comboId,
                               EDIT_STYLE_READONLY);
  if (!combo) return 0;
  const std::vector<std::u16string>& statuses = FilterStatuses();
  for (std::size_t i = 0; i < statuses.size(); ++i)
    _AddToCombo(combo, K(statuses[i]), static_cast<int>(i), 0);
  _SetText(combo, K(statuses[0]));
  return combo;
}

std::u16string ChosenStatus(HGUI combo) {
  const int chosen = _GetComboValue(combo);
  const std::vector<std::u16string>& statuses = FilterStatuses();
  return chosen > 0 && chosen < static_cast<int>(statuses.size()) ? statuses[chosen]
                                                                  : std::u16string();
}

std::vector<int> FilterWaybills(HGUI window, HGUI combo, const std::vector<int>& rows,
                                bool openOnly) {
  const WaybillEdits& edits = EditsOf(window);
  const std::u16string wanted = ChosenStatus(combo);
  std::vector<int> kept;
  kept.reserve(rows.size());
  for (const int index : rows) {
    if (edits.deleted.count(index)) continue;
    const std::u16string status = StatusOf(edits, index);
    if (openOnly && status == DeliveredStatus()) continue;
    if (!wanted.empty() && status != wanted) continue;
    kept.push_back(index);
  }
  return kept;
}

}  // namespace korvanta
