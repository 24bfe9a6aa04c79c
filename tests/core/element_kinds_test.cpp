// The table of element kinds and of resource types: every kind number finds its own row, the
// core's behaviour follows the rows' flags, and numbers that are no kind are refused.
#include <map>

#include "kesto/controls/slider/slider.h"
#include "kesto/core/element_kinds.h"
#include "kesto/core/object_timer.h"
#include "kesto/core/object_types.h"
#include "kesto/core/toolkit_timers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

// Checks the kind table the core works from. Lookups by kind number and by tick code have to agree
// with the rows themselves, and a number without a row is refused. The behaviour tests then make
// elements of chosen kinds, let the fixture's driver move time on and read the messages it logged.
// Where the kind number itself matters, they pair NewElementRecord with CreateElementCommon.
class ElementKindsTest : public UiTest {};

TEST_F(ElementKindsTest, EveryKindNumberFindsItsOwnRowAndOthersNone) {
  for (int kind : {KIND_ELEMENT, KIND_BUTTON, KIND_SLIDER, KIND_EDIT, KIND_CHECK, KIND_LIST,
                   KIND_COMBOBOX, KIND_DATETIME, KIND_STATIC, KIND_LABLE, KIND_FREEBOX,
                   KIND_SLIDERBAR, KIND_MONTHCAL}) {
    const ElementKind* row = FindElementKind(kind);
    ASSERT_NE(row, nullptr) << kind;
    EXPECT_EQ(row->kind, kind);
    EXPECT_GE(row->recordSize, sizeof(ElementRecord)) << row->name;
  }
  for (int none : {-1, 6, 7, 8, 16, 1000}) EXPECT_EQ(FindElementKind(none), nullptr) << none;
  EXPECT_EQ(FindElementKind(KIND_ELEMENT)->classCallback, &DefaultElementPaint);
  EXPECT_GE(FindElementKind(KIND_SLIDER)->recordSize, sizeof(SliderHeader));
  for (int type : {RES_WINDOW, RES_DIALOG, RES_TIMER, RES_ELEMENT, RES_DRAW, RES_POPUPMENU,
                   RES_COMBOLIST, RES_DATELIST, RES_POPUP13})
    EXPECT_EQ(FindResourceType(type)->resType, type);
}

TEST_F(ElementKindsTest, AnElementOfNoKnownKindIsNotDestroyedByItsHandle) {
  const HGUI w = Window(100, 100);
  ElementRecord* record = NewElementRecord(KIND_ELEMENT);
  // The record is allocated as KIND_ELEMENT because NewElementRecord(7) gives none, then created
  // under kind 7. _DestroyHGUI finds no row for 7 and answers 0, leaving handle and record in
  // place. Putting the known kind back lets the same call succeed, so the test ends with nothing
  // left over.
  const HGUI e = CreateElementCommon(record, 0, 0, 10, 10, w, nullptr, Callback(), 0, 7, 0);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(_DestroyHGUI(e), 0);
  EXPECT_EQ(LookupElement(e), record);
  record->kind = KIND_ELEMENT;
  EXPECT_EQ(_DestroyHGUI(e), 1);
  EXPECT_EQ(LookupElement(e), nullptr);
  EXPECT_EQ(NewElementRecord(7), nullptr);
}

TEST_F(ElementKindsTest, OnlyAFocusedKindThatOwnsTheCaretGetsTheBlink) {
  const HGUI w = Window(200, 100);
  ElementRecord* edit = NewElementRecord(KIND_EDIT);
  const HGUI caretOwner =
      CreateElementCommon(edit, 0, 0, 50, 20, w, nullptr, Callback(), 0, KIND_EDIT, 0);
  const HGUI plain = Element(w, 60, 0, 50, 20);
  ASSERT_NE(caretOwner, 0u);
  // The plain element takes the focus first, so its zero shows that focus alone brings no blink.
  for (HGUI e : {plain, caretOwner}) {
    _EnableFocus(e, 1);
    ASSERT_EQ(_SetFocus(e), 1);
    ClearLog();
    driver().advance(1000);  // two blinks
    EXPECT_EQ(Messages(e, {WM_APP_CARET}).size(), e == caretOwner ? 2u : 0u);
  }
}

TEST_F(ElementKindsTest, KindsWithoutTextHooksHaveNoText) {
  const HGUI w = Window(100, 100);
  const HGUI e = Element(w, 0, 0, 10, 10);
  // The 'x' is a marker: a refused read has to leave the buffer untouched, not even writing a
  // terminator.
  KCHAR buffer[8] = {'x', 0};
  const KCHAR text[] = {'a', 0};
  EXPECT_EQ(_GetText(e, buffer, 8), 0);
  EXPECT_EQ(_GetPassword(e, buffer, 8), 0);
  EXPECT_EQ(_SetText(e, text), 0);
  EXPECT_EQ(buffer[0], 'x');
}

TEST_F(ElementKindsTest, EachTickCodeBelongsToOneKindAndIsFoundByItsCode) {
  std::map<int, int> owner;
  for (int kind = KIND_ELEMENT; kind <= KIND_MONTHCAL; ++kind) {
    const ElementKind* row = FindElementKind(kind);
    if (!row) continue;
    for (const ElementTick& tick : row->ticks) {
      // emplace answers false for a code already in the map, so a code shared by two rows, or
      // repeated in one, fails here.
      EXPECT_TRUE(owner.emplace(tick.code, kind).second) << row->name << " " << tick.code;
      // Compares addresses, so the lookup has to return the table's own entry and not an equal
      // copy.
      EXPECT_EQ(FindElementTick(tick.code), &tick);
    }
  }
  EXPECT_EQ(owner.count(kTickDelayedRedraw), 0u);  // the core's own
  EXPECT_EQ(FindElementTick(kTickDelayedRedraw), nullptr);
  EXPECT_EQ(owner[EDIT_TICK_SELECT], KIND_EDIT);
  for (int code : {LIST_TICK_SELECT, LIST_TICK_RESIZE, LIST_TICK_MOVE})
    EXPECT_EQ(owner[code], KIND_LIST);
  for (int code : {0x83EF, 0x83F0, 0x83F1}) EXPECT_EQ(owner[code], KIND_FREEBOX);
}

TEST_F(ElementKindsTest, AnEveryTickCodeIsDeliveredOnEachTickWithoutHoldingMovesBack) {
  int code = 0;
  for (const ElementTick& tick : FindElementKind(KIND_FREEBOX)->ticks)
    if (tick.run == TickRun::kEveryTick) code = tick.code;
  ASSERT_NE(code, 0);
  const HGUI w = Window(100, 100);
  const HGUI e = Element(w, 0, 0, 10, 10);
  ClearLog();
  StartObjectTimer(e, 20, code, REDRAW_WHOLE);
  driver().advance(60);
  const std::vector<Event> ticks = Log().Events(static_cast<unsigned>(code));
  // 60 / 20 gives three ticks. The log is not cleared after the timer stops, so the later count of
  // 3 means that no fourth tick came.
  ASSERT_EQ(ticks.size(), 3u);
  for (const Event& tick : ticks) EXPECT_EQ(tick.wParam, 0u);
  EXPECT_EQ(Rec(w)->trackingMode, 0);
  StopObjectTimer(e);
  driver().advance(60);
  EXPECT_EQ(Log().Events(static_cast<unsigned>(code)).size(), 3u);
}

}  // namespace
}  // namespace kesto::tests
