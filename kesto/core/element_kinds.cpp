// The table of element kinds, one row per kind number. Adding a control: its folder under
// kesto/controls/<name>/ defines `extern const ElementKind k<Name>Kind`, declared in its header,
// and its row here points at it.
#include "kesto/core/element_kinds.h"

#include <cstdlib>

#include "kesto/controls/button/button.h"
#include "kesto/controls/calendar/calendar.h"
#include "kesto/controls/check/check.h"
#include "kesto/controls/combo/combo.h"
#include "kesto/controls/date_picker/date_picker.h"
#include "kesto/controls/edit/edit.h"
#include "kesto/controls/free_box/free_box.h"
#include "kesto/controls/lable/lable.h"
#include "kesto/controls/list/list.h"
#include "kesto/controls/slider/slider.h"
#include "kesto/controls/slider_bar/slider_bar.h"
#include "kesto/controls/static/static.h"
#include "kesto/core/registry.h"

namespace kesto {

namespace {

const ElementKind kElementKind{.kind = KIND_ELEMENT,
                               .name = "Element",
                               .recordSize = sizeof(ElementRecord),
                               .classCallback = &DefaultElementPaint};

// Indexed by kind number; 6 to 8 are no kind.
const ElementKind* const kKinds[] = {
    &kElementKind,     // 0
    &kButtonKind,      // 1
    &kSliderKind,      // 2
    &kEditKind,        // 3
    &kCheckKind,       // 4
    &kListKind,        // 5
    nullptr,           // 6
    nullptr,           // 7
    nullptr,           // 8
    &kComboBoxKind,    // 9
    &kDatePickerKind,  // 10
    &kStaticKind,      // 11
    &kLableKind,       // 12
    &kFreeBoxKind,     // 13
    &kSliderBarKind,   // 14
    &kCalendarKind,    // 15
};

}  // namespace

const ElementKind* FindElementKind(int kind) {
  constexpr int count = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
  return kind >= 0 && kind < count ? kKinds[kind] : nullptr;
}

const ElementKind* KindOf(HGUI h) {
  const ElementRecord* e = LookupElement(h);
  return e ? FindElementKind(e->kind) : nullptr;
}

const ElementTick* FindElementTick(int code) {
  for (const ElementKind* kind : kKinds) {
    if (!kind) continue;
    for (const ElementTick& tick : kind->ticks)
      if (tick.code == code) return &tick;
  }
  return nullptr;
}

ElementRecord* NewElementRecord(int kind) {
  const ElementKind* k = FindElementKind(kind);
  if (!k || k->recordSize < sizeof(ElementRecord)) return nullptr;
  auto* record = static_cast<ElementRecord*>(std::calloc(1, k->recordSize));
  if (record) record->kind = kind;
  return record;
}

}  // namespace kesto
