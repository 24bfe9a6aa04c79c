// The pointer vector and the wide string: growth and shrinking in whole steps, order of items
// and characters, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kesto/core/ptr_vector.h"
#include "kesto/core/wide_string.h"

namespace kesto {
namespace {

using KStr = std::basic_string<KCHAR>;

// Drives the two growable buffers through their free functions, then reads count, capacity and
// storage straight from the records, so both the answers and the memory layout are pinned down.
// Each fixture owns one container, created by a member initialiser before the test body and
// destroyed in TearDown through the address of its holder. The vector tests fill with known values
// and compare the items and the unused tail; the string tests compare the whole text.
class PtrVectorTest : public ::testing::Test {
 protected:
  void TearDown() override { DestroyPtrVector(&v_); }
  // Appends 10, 20, 30 and so on, so in a vector that was empty the item at index i is (i + 1) *
  // 10. Append answers the new count, which is why the loop runs from 1. A failed ASSERT here
  // leaves only this helper; the calling test goes on.
  void Fill(std::uint32_t n) {
    for (std::uint32_t i = 1; i <= n; ++i) ASSERT_EQ(PtrVectorAppend(v_, i * 10), i);
  }
  // The braces pick the iterator range constructor, since pointers do not convert to the integer
  // item type. With null items and count 0 both ends are equal and the copy is empty.
  std::vector<std::uintptr_t> Items() const { return {v_->items, v_->items + v_->count}; }
  // Places after the last item must stay 0.
  bool TailIsZero() const {
    for (std::uint32_t i = v_->count; i < v_->capacity; ++i) {
      if (v_->items[i] != 0) return false;
    }
    return true;
  }
  PtrVector* v_ = NewPtrVector();
};

TEST_F(PtrVectorTest, StartsEmptyAndGrowsInStepsOf128) {
  EXPECT_EQ(v_->count, 0u);
  EXPECT_EQ(v_->capacity, 0u);
  EXPECT_EQ(v_->items, nullptr);
  Fill(128);
  EXPECT_EQ(v_->capacity, 128u);
  // The 129th item is the first that does not fit. It adds one step of 128, and the 127 places
  // behind it must read as 0.
  ASSERT_EQ(PtrVectorAppend(v_, 7), 129u);
  EXPECT_EQ(v_->capacity, 256u);
  EXPECT_EQ(v_->items[0], 10u);
  EXPECT_EQ(v_->items[128], 7u);
  EXPECT_TRUE(TailIsZero());
}

TEST_F(PtrVectorTest, ShrinksByOneStepWhenAWholeStepIsSpare) {
  Fill(129);  // 129 items in 256 places
  // Index 5 holds 60. Its removal leaves 128 items, exactly one step, so 256 places fall to 128.
  // Below the gap 50 stays at index 4; above it 70 moves down to 5 and 1290 from 128 to 127.
  ASSERT_EQ(PtrVectorRemoveAt(v_, 5), 1);
  EXPECT_EQ(v_->count, 128u);
  EXPECT_EQ(v_->capacity, 128u);
  EXPECT_EQ(v_->items[4], 50u);
  EXPECT_EQ(v_->items[5], 70u);
  EXPECT_EQ(v_->items[127], 1290u);
  // The next removal has no spare step: in place.
  ASSERT_EQ(PtrVectorRemoveAt(v_, 127), 1);
  EXPECT_EQ(v_->capacity, 128u);
  EXPECT_EQ(v_->count, 127u);
  EXPECT_TRUE(TailIsZero());
}

TEST_F(PtrVectorTest, RemovesInPlaceKeepingOrder) {
  Fill(4);
  // Remove looks for a value, RemoveAt takes an index. Dropping 20 leaves 10, 30, 40; index 2 then
  // drops 40 and index 0 drops 10, which covers the middle and both ends.
  ASSERT_EQ(PtrVectorRemove(v_, 20), 1);
  EXPECT_EQ(Items(), (std::vector<std::uintptr_t>{10, 30, 40}));
  ASSERT_EQ(PtrVectorRemoveAt(v_, 2), 1);
  ASSERT_EQ(PtrVectorRemoveAt(v_, 0), 1);
  EXPECT_EQ(Items(), (std::vector<std::uintptr_t>{30}));
  EXPECT_TRUE(TailIsZero());
  // The last item goes in place too (a vector of one never shrinks).
  ASSERT_EQ(PtrVectorRemoveAt(v_, 0), 1);
  EXPECT_EQ(v_->count, 0u);
  // An emptied vector is not back in its starting state: it keeps 128 places, where a new one has
  // 0.
  EXPECT_EQ(v_->capacity, 128u);
}

TEST_F(PtrVectorTest, RefusesWhatIsNotThere) {
  EXPECT_EQ(PtrVectorRemoveAt(v_, 0), 0);  // no items yet
  Fill(2);
  // An index equal to the count is already out of range: with two items only 0 and 1 are valid.
  EXPECT_EQ(PtrVectorRemoveAt(v_, 2), 0);
  EXPECT_EQ(PtrVectorRemove(v_, 99), 0);
  EXPECT_EQ(Items(), (std::vector<std::uintptr_t>{10, 20}));
  // 0 can serve as the refusal because a successful append answers the new count, which is at
  // least 1.
  EXPECT_EQ(PtrVectorAppend(nullptr, 1), 0u);
  EXPECT_EQ(PtrVectorRemoveAt(nullptr, 0), 0);
  EXPECT_EQ(PtrVectorRemove(nullptr, 1), 0);
}

TEST(PtrVectorDestroy, ClearsTheHolderOnce) {
  PtrVector* v = NewPtrVector();
  PtrVectorAppend(v, 1);
  // Destroy takes the address of the holder so that it can set it to null; a second call finds
  // that null and answers 0.
  EXPECT_EQ(DestroyPtrVector(&v), 1);
  EXPECT_EQ(v, nullptr);
  EXPECT_EQ(DestroyPtrVector(&v), 0);
  EXPECT_EQ(DestroyPtrVector(nullptr), 0);
}

class WideStringTest : public ::testing::Test {
 protected:
  void TearDown() override { DestroyWideString(&s_); }
  // The buffer may still be null, and building a string from a null pointer is undefined, so null
  // reads as empty text. Otherwise reading stops at the first zero, so a comparison also checks
  // where the text is terminated.
  KStr Text() const { return s_->chars ? KStr(s_->chars) : KStr(); }
  WideString* s_ = NewWideString();
};

TEST_F(WideStringTest, AssignTakesTheLeastMultipleOf64AboveTheLength) {
  const struct {
    std::size_t length;
    std::uint32_t capacity;
  } cases[] = {{0, 64}, {1, 64}, {63, 64}, {64, 128}, {127, 128}, {128, 192}};
  // One string goes through all the cases, so each assignment after the first also replaces older
  // text. The capacity is (length / 64 + 1) * 64: 63 gives 64, 64 gives 128.
  for (const auto& c : cases) {
    const KStr text(c.length, KCHAR('a'));
    ASSERT_EQ(WideStringAssign(s_, text.c_str()), 1);
    EXPECT_EQ(s_->length, c.length) << c.length;
    EXPECT_EQ(s_->capacity, c.capacity) << c.length;
    EXPECT_EQ(Text(), text);
  }
}

TEST_F(WideStringTest, InsertGrowsOnlyWhenFull) {
  ASSERT_EQ(WideStringAssign(s_, KStr(63, KCHAR('x')).c_str()), 1);
  // An insert may fill the buffer to the last place: 63 + 1 = 64 in a capacity of 64, although
  // assigning 64 characters takes 128.
  ASSERT_EQ(WideStringInsert(s_, 0, KCHAR('A')), 1);
  EXPECT_EQ(s_->length, 64u);
  EXPECT_EQ(s_->capacity, 64u);
  // Index 64 equals the length and so means the end. The full buffer gains one block, giving 65
  // characters in 128.
  ASSERT_EQ(WideStringInsert(s_, 64, KCHAR('Z')), 1);
  EXPECT_EQ(s_->length, 65u);
  EXPECT_EQ(s_->capacity, 128u);
  EXPECT_EQ(Text(), KCHAR('A') + KStr(63, KCHAR('x')) + KCHAR('Z'));
}

TEST_F(WideStringTest, InsertIntoANewStringAndInTheMiddle) {
  ASSERT_EQ(WideStringInsert(s_, 0, KCHAR('b')), 1);
  EXPECT_EQ(s_->capacity, 64u);
  // The text is built out of order: a goes before b, d goes to the end at index 2, and c at index
  // 2 pushes d to 3.
  ASSERT_EQ(WideStringInsert(s_, 0, KCHAR('a')), 1);
  ASSERT_EQ(WideStringInsert(s_, 2, KCHAR('d')), 1);
  ASSERT_EQ(WideStringInsert(s_, 2, KCHAR('c')), 1);
  EXPECT_EQ(Text(), KStr(KTEXT("abcd")));
}

TEST_F(WideStringTest, DeleteShrinksWhenAWholeBlockIsSpare) {
  ASSERT_EQ(WideStringAssign(s_, KStr(64, KCHAR('x')).c_str()), 1);  // 64 in 128
  // Marks the character to delete; among identical ones the removal of a wrong index would go
  // unnoticed.
  s_->chars[10] = KCHAR('y');
  ASSERT_EQ(WideStringDelete(s_, 10), 1);
  EXPECT_EQ(s_->capacity, 64u);
  EXPECT_EQ(Text(), KStr(63, KCHAR('x')));
  // 62 of 64: no whole block spare, the buffer stays.
  ASSERT_EQ(WideStringDelete(s_, 62), 1);
  EXPECT_EQ(s_->capacity, 64u);
  EXPECT_EQ(Text(), KStr(62, KCHAR('x')));
}

TEST_F(WideStringTest, RefusesBadArguments) {
  ASSERT_EQ(WideStringAssign(s_, KTEXT("ab")), 1);
  // For a length of 2, Insert accepts indexes 0 to 2 but Delete only 0 and 1. Character 0 is
  // refused as well, since inside the text it would read as the terminator.
  EXPECT_EQ(WideStringInsert(s_, 3, KCHAR('c')), 0);
  EXPECT_EQ(WideStringInsert(s_, 1, 0), 0);
  EXPECT_EQ(WideStringDelete(s_, 2), 0);
  EXPECT_EQ(WideStringAssign(s_, nullptr), 0);
  EXPECT_EQ(Text(), KStr(KTEXT("ab")));
  EXPECT_EQ(WideStringAssign(nullptr, KTEXT("a")), 0);
  EXPECT_EQ(WideStringInsert(nullptr, 0, KCHAR('a')), 0);
  EXPECT_EQ(WideStringDelete(nullptr, 0), 0);
  WideString* other = NewWideString();
  EXPECT_EQ(DestroyWideString(&other), 1);
  EXPECT_EQ(other, nullptr);
  EXPECT_EQ(DestroyWideString(&other), 0);
}

}  // namespace
}  // namespace kesto
