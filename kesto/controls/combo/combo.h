// The combo box (element kind 9): an Edit child (id 1) over the whole combo but a square drop
// button at its right end, and a list of entries (a text, a value, optionally a picture) that a
// click on the button shows in a drop-down below it: a pop-up window of resource type 11 opened
// through the toolkit's pop-up facility (kesto/core/popup.h), which places it (above the combo
// where the work area has no room below), keeps it alone and closes it on Esc, on the loss of
// the focus and with the combo. Choosing an entry copies its text into the edit and its value
// into the combo and tells the parent. COMBO_EDITABLE adds a row under the entries to add one (an
// edit and a plus button), COMBO_DELETABLE a delete button on the hovered entry.
//
// Files: combo.cpp (constructor, descriptor, class callback, opening and closing),
// combo_items.cpp (the entries and the exported operations on them), combo_drop_down.cpp (the
// drop-down's class callback), combo_paint.cpp (the drop button, the drop-down and its plus
// button).
#pragma once

#include <cstdint>

#include "kesto/core/element_kinds.h"
#include "kesto/core/popup.h"
#include "kesto/core/records.h"

namespace kesto {

// Style bits (public names in kesto.h); the other bits of the word are the edit's.
inline constexpr std::uint32_t kComboEditable = COMBO_EDITABLE;
inline constexpr std::uint32_t kComboDeletable = COMBO_DELETABLE;
inline constexpr std::uint32_t kComboImages = COMBO_IMAGES;
inline constexpr std::uint32_t kComboImageBand = COMBO_IMAGE_BAND;

inline constexpr int kComboEditId = 1;
inline constexpr int kDropDownSliderId = 1, kDropDownEditId = 2, kDropDownAddId = 3;
inline constexpr int kDropDownSliderWidth = 14;

struct ComboItem {
  WideString* text;
  HGUI image;            // held by the entry (the image's holders + 1), or 0
  std::int32_t value;    // the caller's value
  KCOMBOITEM reference;  // what _FirstComboItem and _NextComboItem hand out for it
};

struct ComboRecord {
  ElementRecord element;
  PtrVector* items;               // ComboItem pointers in order
  HGUI edit;                      // the edit child, id 1, left of the drop button
  std::int32_t iterIndex;         // where _FirstComboItem / _NextComboItem stand
  std::int32_t value;             // the value of the entry chosen last
  std::int32_t itemHeight;        // 25: one entry of the drop-down
  std::int32_t dropped;           // 1 while the drop-down is taken to be open
  std::int32_t dropWidth;         // the drop-down's width: the combo's, widened by long texts
  std::int32_t dropMaxHeight;     // 100: the largest height of the entry area
  std::uint32_t style;            // combo bits and the edit's
  std::int32_t closedUnderMouse;  // the drop-down closed with the mouse on the button, and no
                                  // press has reached the combo since (ComboPopupClosed)
};

// Resource type 11.
struct ComboDropDownRecord {
  PopupRecord popup;       // the window and the combo that opened it
  std::int32_t hotItem;    // the entry under the mouse, 0 at creation
  std::int32_t deleteHot;  // 1 while the mouse is on hotItem's delete button
};

extern const ElementKind kComboBoxKind;

ComboRecord* LookupCombo(HGUI h);
ComboDropDownRecord* LookupComboDropDown(HGUI h);
// The entry, nullptr outside the entries.
ComboItem* ComboItemAt(const ComboRecord* combo, std::int64_t index);
std::int64_t ComboItemCount(const ComboRecord* combo);

// ---- The entries (combo_items.cpp) ----
// Frees every entry and the vector: the kind's release of its fields.
void ReleaseComboItems(ElementRecord* record);

// ---- The drop-down (combo_drop_down.cpp) ----
// Opens the drop-down for the combo below its screen rectangle; its handle, or 0.
HGUI OpenComboDropDown(HGUI combo, const KRECT& anchor, int width, int height);
int KESTO_API ComboDropDownCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);
// The entry area's delete button of entry h, in content coordinates of a drop-down cw wide.
KRECT ComboDeleteButton(const ComboRecord* combo, int cw, std::int64_t h);

// ---- Painting (combo_paint.cpp) ----
void PaintCombo(HGUI draw, const ComboRecord* combo, const KPAINTREQUEST* request);
void PaintComboDropDown(HGUI self, HGUI draw, const KPAINTREQUEST* request);
int KESTO_API PaintComboAddButton(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);

}  // namespace kesto
