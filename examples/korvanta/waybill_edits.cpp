// The user's edits of the demo's waybills (waybill_edits.h).
#include "waybill_edits.h"

#include <map>
#include <unordered_map>

#include "waybills.h"

namespace korvanta {

namespace {

std::map<HGUI, WaybillEdits>& AllEdits() {
  static std::map<HGUI, WaybillEdits> edits;
  return edits;
}

}  // namespace

WaybillEdits& EditsOf(HGUI window) { return AllEdits()[window]; }

void ForgetEdits(HGUI window) { AllEdits().erase(window); }

std::u16string StatusOf(const WaybillEdits& edits, int index) {
  if (edits.delivered.count(index)) return DeliveredStatus();
  return MakeWaybill(index).cells[kStatus];
}

int WaybillIndexOf(const std::u16string& number) {
  static const std::unordered_map<std::u16string, int> indices = [] {
    std::unordered_map<std::u16string, int> map;
    for (int i = 0; i < kWaybillCount; ++i) map.emplace(MakeWaybill(i).cells[kNumber], i);
    return map;
  }();
  const auto found = indices.find(number);
  return found == indices.end() ? -1 : found->second;
}

}  // namespace korvanta
