// The slot table and the registry built on it: handles in rotation, a full table, type tests,
// navigation from handles to windows and parents, destroying by type, and _ZeroDword.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "kesto/core/registry.h"
#include "kesto/kesto.h"
#include "tests/support/toolkit_fixture.h"

namespace kesto {
namespace {

// Covers the slot table alone first, then the registry through the public handle functions. The
// table tests take an index from AllocSlot, fill it with SetSlot and release it with FreeSlot,
// each starting with an empty table. The registry tests get their handles from Fake, which
// registers zero-filled records of a requested type, so type tests and navigation depend only on
// that type and the fields a test sets. The last test uses neither and clears bytes in a local
// buffer.
int dummy;  // an object the table can point at

class SlotTableTest : public ::testing::Test {
 protected:
  // Takes the pointer's address because destroying the table also sets the pointer to null.
  void TearDown() override { DestroySlotTable(&table_); }
  SlotTable* table_ = CreateSlotTable(kRegistryCapacity);
};

TEST_F(SlotTableTest, IssuesHandlesInRotation) {
  const std::uint32_t a = AllocSlot(table_);
  ASSERT_EQ(SetSlot(table_, a, &dummy), 1);
  const std::uint32_t b = AllocSlot(table_);
  ASSERT_EQ(SetSlot(table_, b, &dummy), 1);
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  EXPECT_EQ(FreeSlot(table_, 1), &dummy);
  EXPECT_EQ(AllocSlot(table_), 3u);  // a freed handle waits for the wrap
  // Slot 3 counts as used although nothing was stored in it: two allocations, one release and a
  // third allocation make 2 - 1 + 1 = 2.
  EXPECT_EQ(table_->used, 2u);
}

TEST_F(SlotTableTest, WrapsToTheFirstFreeSlotAndFillsUp) {
  // Valid handles run from 1 up to and including the capacity, which leaves 0 free to mean that no
  // slot was found.
  for (std::uint32_t i = 1; i <= kRegistryCapacity; ++i) {
    ASSERT_EQ(AllocSlot(table_), i);
    SetSlot(table_, i, &dummy);
  }
  EXPECT_EQ(AllocSlot(table_), 0u);  // full
  // The higher slot is released first, yet 3 comes back before 7: free slots are found by scanning
  // upwards, not in the order of their release.
  FreeSlot(table_, 7);
  FreeSlot(table_, 3);
  EXPECT_EQ(AllocSlot(table_), 3u);  // from 5000 on to 1, 2 (taken), 3
  SetSlot(table_, 3, &dummy);
  EXPECT_EQ(AllocSlot(table_), 7u);
  SetSlot(table_, 7, &dummy);
  EXPECT_EQ(AllocSlot(table_), 0u);
}

TEST_F(SlotTableTest, RefusesBadIndicesAndEmptySlots) {
  // The capacity itself is still a valid index, so the first bad one is one above it.
  const std::uint32_t out = kRegistryCapacity + 1;
  EXPECT_EQ(SetSlot(table_, 0, &dummy), 0);
  EXPECT_EQ(SetSlot(table_, out, &dummy), 0);
  // Null cannot be stored, since null is how GetSlot and FreeSlot report that they found nothing.
  EXPECT_EQ(SetSlot(table_, 1, nullptr), 0);
  EXPECT_EQ(GetSlot(table_, 0), nullptr);
  EXPECT_EQ(GetSlot(table_, out), nullptr);
  EXPECT_EQ(FreeSlot(table_, 1), nullptr);  // nothing used yet
  SetSlot(table_, AllocSlot(table_), &dummy);
  EXPECT_EQ(FreeSlot(table_, 2), nullptr);  // empty slot
  EXPECT_EQ(FreeSlot(table_, out), nullptr);
  // The failed releases must not lower the count that the single allocation raised to 1.
  EXPECT_EQ(table_->used, 1u);
  EXPECT_EQ(GetSlot(nullptr, 1), nullptr);
  EXPECT_EQ(AllocSlot(nullptr), 0u);
}

TEST(SlotTableCreate, NeedsMoreThanOneSlotAndDestroysOnce) {
  EXPECT_EQ(CreateSlotTable(0), nullptr);
  EXPECT_EQ(CreateSlotTable(1), nullptr);
  // Two slots are the smallest table accepted.
  SlotTable* table = CreateSlotTable(2);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(DestroySlotTable(&table), 1);
  EXPECT_EQ(table, nullptr);
  EXPECT_EQ(DestroySlotTable(&table), 0);
}

using RegistryTest = tests::ToolkitTest;

TEST_F(RegistryTest, FirstHandlesAreOneAndTwo) {
  EXPECT_EQ(Fake(RES_TIMER), 1u);
  EXPECT_EQ(Fake(RES_TIMER), 2u);
}

TEST_F(RegistryTest, TypeTestsByResourceType) {
  // _IsWindow, _IsDialog, _IsElement, _IsDraw, _IsImage, _IsImageList, _IsMenu, _IsTimer
  const struct {
    int type;
    // One column for each function, in the order given above. A dialog passes both _IsWindow and
    // _IsDialog, while popup menus and the combo and date lists are windows only.
    int expected[8];
  } cases[] = {
      {RES_WINDOW, {1, 0, 0, 0, 0, 0, 0, 0}},   {RES_DIALOG, {1, 1, 0, 0, 0, 0, 0, 0}},
      {RES_MENU, {0, 0, 0, 0, 0, 0, 1, 0}},     {RES_TIMER, {0, 0, 0, 0, 0, 0, 0, 1}},
      {RES_ELEMENT, {0, 0, 1, 0, 0, 0, 0, 0}},  {RES_PALLET, {0, 0, 0, 0, 0, 0, 0, 0}},
      {RES_IMAGE, {0, 0, 0, 0, 1, 0, 0, 0}},    {RES_IMAGELIST, {0, 0, 0, 0, 0, 1, 0, 0}},
      {RES_DRAW, {0, 0, 0, 1, 0, 0, 0, 0}},     {RES_POPUPMENU, {1, 0, 0, 0, 0, 0, 0, 0}},
      {RES_COMBOLIST, {1, 0, 0, 0, 0, 0, 0, 0}}, {RES_DATELIST, {1, 0, 0, 0, 0, 0, 0, 0}},
      {RES_POPUP13, {1, 0, 0, 0, 0, 0, 0, 0}},  {14, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const HGUI h = Fake(c.type);
    const int actual[8] = {_IsWindow(h), _IsDialog(h),    _IsElement(h), _IsDraw(h),
                           _IsImage(h),  _IsImageList(h), _IsMenu(h),    _IsTimer(h)};
    EXPECT_EQ(_GetResType(h), c.type);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(actual[i], c.expected[i]) << "type " << c.type << " test " << i;
    }
    // A pallet's row is all zeros, so this separate test is the only one that recognises it.
    EXPECT_EQ(IsPallet(h), c.type == RES_PALLET);
  }
}

TEST_F(RegistryTest, HandlesThatNameNothing) {
  const HGUI live = Fake(RES_WINDOW);
  // With live at 1, live + 1 is an index within range whose slot is empty; the others are outside
  // the table.
  for (HGUI h : {HGUI{0}, HGUI{kRegistryCapacity + 1}, HGUI{live + 1}, HGUI{0xFFFFFFFFu}}) {
    EXPECT_EQ(_GetResType(h), 0) << h;
    EXPECT_EQ(_IsWindow(h), 0) << h;
    EXPECT_EQ(_GetParent(h), 0u) << h;
    EXPECT_EQ(_GetHWINDOW(h), 0u) << h;
  }
  EXPECT_EQ(_GetResType(live), RES_WINDOW);
}

TEST_F(RegistryTest, NavigatesFromNestedElementsToTheirWindow) {
  WindowRecord* window = nullptr;
  const HGUI w = Fake(RES_DIALOG, &window);
  // Invented values that belong to no platform window, so the answers below can only come from the
  // records.
  window->hwnd = 0x12345;
  window->ownerHwnd = 0x777;
  ElementRecord* outer = nullptr;
  ElementRecord* inner = nullptr;
  const HGUI e1 = Fake(RES_ELEMENT, &outer);
  const HGUI e2 = Fake(RES_ELEMENT, &inner);
  outer->parent = w;
  inner->parent = e1;

  // The search climbs from e2 through e1 to the window record and reads its hwnd there.
  EXPECT_EQ(_GetHWND(e2), 0x12345u);
  EXPECT_EQ(_GetHWINDOW(e2), w);
  EXPECT_EQ(_GetHWINDOW(w), w);
  EXPECT_EQ(_GetParent(e2), e1);
  EXPECT_EQ(_GetParent(e1), w);
  EXPECT_EQ(_GetParent(w), 0x777u);  // a window's parent is the owner's platform window
}

TEST_F(RegistryTest, ANonWindowObjectIsNotTriedAsAPlatformWindow) {
  const HGUI draw = Fake(RES_DRAW);
  const HGUI timer = Fake(RES_TIMER);
  EXPECT_EQ(_GetHWND(draw), 0u);
  EXPECT_EQ(_GetHWND(timer), 0u);
  EXPECT_EQ(_DestroyHGUI(draw), 0);  // a draw surface is released by its paint only
  EXPECT_EQ(_GetResType(draw), RES_DRAW);
  EXPECT_EQ(_DestroyHGUI(draw + 100), 0);
}

TEST(ZeroDword, ClearsWholeWords) {
  const struct {
    unsigned size;
    // The size rounded up to whole four-byte words: 1 clears 4 bytes and 5 clears 8, so a caller's
    // buffer must have room for the rounded size.
    int cleared;
  } cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {8, 8}};
  for (const auto& c : cases) {
    // Longer than the largest clear, so that bytes 8 to 15 show any write past the end.
    alignas(4) unsigned char bytes[16];
    std::memset(bytes, 0xAB, sizeof bytes);
    _ZeroDword(bytes, c.size);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(bytes[i], i < c.cleared ? 0 : 0xAB) << "size " << c.size << " byte " << i;
    }
  }
  _ZeroDword(nullptr, 8);  // nothing to clear
}

}  // namespace
}  // namespace kesto
