// The table of element kinds and of resource types: every kind number finds its own row, the
// core's behaviour follows the rows' flags, and numbers that are no kind are refused.
#include "kesto/core/element_kinds.h"
#include "kesto/core/object_types.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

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
  KCHAR buffer[8] = {'x', 0};
  const KCHAR text[] = {'a', 0};
  EXPECT_EQ(_GetText(e, buffer, 8), 0);
  EXPECT_EQ(_GetPassword(e, buffer, 8), 0);
  EXPECT_EQ(_SetText(e, text), 0);
  EXPECT_EQ(buffer[0], 'x');
}

}  // namespace
}  // namespace kesto::tests
