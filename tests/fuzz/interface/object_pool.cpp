/*
 * Files toolkit handles in one bounded list per kind and hands them back by number. keep() admits
 * a handle after asking the toolkit for its type; refresh() asks again, moves those that no longer
 * fit to the gone list and picks up dialogs and pop-ups now open. live() does not check, so a
 * handle freed since the last refresh() can still come out of it.
 */
#include "tests/fuzz/interface/object_pool.h"

#include <algorithm>

#include "kesto/core/registry.h"
#include "kesto/testing.h"

namespace kesto::tests {

KindType TypeOf(Kind kind) {
  switch (kind) {
    case Kind::kWindow: return {RES_WINDOW, -1};
    case Kind::kDialog: return {RES_DIALOG, -1};
    case Kind::kElement: return {RES_ELEMENT, KIND_ELEMENT};
    case Kind::kButton: return {RES_ELEMENT, KIND_BUTTON};
    case Kind::kCheck: return {RES_ELEMENT, KIND_CHECK};
    case Kind::kEdit: return {RES_ELEMENT, KIND_EDIT};
    case Kind::kLable: return {RES_ELEMENT, KIND_LABLE};
    case Kind::kList: return {RES_ELEMENT, KIND_LIST};
    case Kind::kSlider: return {RES_ELEMENT, KIND_SLIDER};
    case Kind::kSliderBar: return {RES_ELEMENT, KIND_SLIDERBAR};
    case Kind::kStatic: return {RES_ELEMENT, KIND_STATIC};
    case Kind::kCombo: return {RES_ELEMENT, KIND_COMBOBOX};
    case Kind::kCalendar: return {RES_ELEMENT, KIND_MONTHCAL};
    case Kind::kDatePicker: return {RES_ELEMENT, KIND_DATETIME};
    case Kind::kFreeBox: return {RES_ELEMENT, KIND_FREEBOX};
    case Kind::kImage: return {RES_IMAGE, -1};
    case Kind::kImageList: return {RES_IMAGELIST, -1};
    case Kind::kTimer: return {RES_TIMER, -1};
    case Kind::kMenu: return {RES_MENU, -1};
    case Kind::kPallet: return {RES_PALLET, -1};
    case Kind::kPopup: return {RES_POPUPMENU, -1};  // and the drop-downs' types
    case Kind::kDraw: return {RES_DRAW, -1};
    case Kind::kCount: break;
  }
  return {0, -1};
}

bool IsElementKind(Kind kind) { return TypeOf(kind).resType == RES_ELEMENT; }

const char* NameOf(Kind kind) {
  // Indexed by the enum's value, so the names must follow Kind's order; the assertion catches a
  // missing name but not two swapped ones.
  static const char* const kNames[] = {
      "window",     "dialog", "element",  "button",      "check",    "edit",
      "lable",      "list",   "slider",   "slider bar",  "static",   "combo box",
      "calendar",   "date picker", "free box", "image", "image list", "timer",
      "menu",       "tray icon", "pop-up", "draw surface"};
  static_assert(sizeof(kNames) / sizeof(kNames[0]) == kKindCount);
  return kind == Kind::kCount ? "?" : kNames[static_cast<int>(kind)];
}

bool ObjectPool::isOfKind(Kind kind, HGUI h) const {
  const int type = _GetResType(h);
  // A pop-up may have one of a range of types, so it is settled before TypeOf(), which gives just
  // the first of them.
  if (kind == Kind::kPopup) return type >= RES_POPUPMENU && type <= RES_DATELIST;
  const KindType want = TypeOf(kind);
  if (type != want.resType) return false;
  if (want.elementKind < 0) return true;
  // Elements share RES_ELEMENT, so the record's kind tells them apart; one without a record fits
  // no kind.
  const ElementRecord* e = LookupElement(h);
  return e && e->kind == want.elementKind;
}

HGUI ObjectPool::keep(Kind kind, HGUI h) {
  if (h == 0 || !isOfKind(kind, h)) return h;
  std::vector<HGUI>& v = live_[Index(kind)];
  // A handle already listed must not push out the oldest one.
  if (std::find(v.begin(), v.end(), h) != v.end()) return h;
  if (v.size() >= kMaxPerKind) v.erase(v.begin());  // still alive, only no longer picked
  v.push_back(h);
  return h;
}

HGUI ObjectPool::live(Kind kind, std::uint32_t pick) const {
  const std::vector<HGUI>& v = live_[Index(kind)];
  // With 5 handles a pick of 17 gives index 2; the empty test keeps the remainder from dividing by
  // zero.
  return v.empty() ? 0 : v[pick % v.size()];
}

HGUI ObjectPool::gone(std::uint32_t pick) const {
  return gone_.empty() ? 0 : gone_[pick % gone_.size()];
}

void ObjectPool::markGone(HGUI h) {
  if (std::find(gone_.begin(), gone_.end(), h) != gone_.end()) return;
  if (gone_.size() >= kMaxGone) gone_.erase(gone_.begin());
  gone_.push_back(h);
}

void ObjectPool::refresh() {
  for (int k = 0; k < kKindCount; ++k) {
    std::vector<HGUI>& v = live_[static_cast<std::size_t>(k)];
    // After an erase i stays, because the next handle slides into its place: when the second of
    // three goes, the third is checked at index 1.
    for (std::size_t i = 0; i < v.size();) {
      if (isOfKind(static_cast<Kind>(k), v[i])) {
        ++i;
      } else {
        markGone(v[i]);
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
  HGUI windows[64];
  const int n = std::min(KestoTestWindows(windows, 64), 64);
  for (int i = 0; i < n; ++i) {
    const int type = _GetResType(windows[i]);
    if (type == RES_DIALOG) keep(Kind::kDialog, windows[i]);
    if (type >= RES_POPUPMENU && type <= RES_DATELIST) keep(Kind::kPopup, windows[i]);
  }
}

void ObjectPool::clear() {
  // Nothing is asked of the toolkit here. The gone list keeps its last 64 handles, so with more
  // live ones the later kinds win.
  for (std::vector<HGUI>& v : live_) {
    for (HGUI h : v) markGone(h);
    v.clear();
  }
}

}  // namespace kesto::tests
