// The public header's Win32 numbers: kesto.h compiles as strict C11 (public_numbers_c11.c), and
// what C sees there is what the toolkit works with, since its own names for the numbers it
// takes are defined from the public ones.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kesto/platform/rendering.h"
#include "kesto/platform/windowing.h"
#include "tests/core/public_numbers_c11.h"

namespace kesto::tests {
namespace {

std::map<std::string, long> NumbersInC11() {
  std::map<std::string, long> numbers;
  for (int i = 0; i < kKestoNumberCountC11; ++i)
    numbers[kKestoNumbersC11[i].name] = kKestoNumbersC11[i].value;
  return numbers;
}

TEST(PublicHeaderTest, TheNumbersAsStrictC11SeesThemAreTheOnesTheToolkitUses) {
  namespace pf = platform;
  const std::map<std::string, long> c = NumbersInC11();
  const struct {
    const char* name;
    long inside;
  } ties[] = {
      {"SW_HIDE", pf::kShowHide},               {"SW_SHOWNORMAL", pf::kShowNormal},
      {"SW_SHOWMINIMIZED", pf::kShowMinimized}, {"SW_MAXIMIZE", pf::kShowMaximize},
      {"SW_SHOW", pf::kShow},                   {"SWP_NOSIZE", pf::kSwpNoSize},
      {"SWP_NOMOVE", pf::kSwpNoMove},           {"SWP_NOZORDER", pf::kSwpNoZOrder},
      {"SWP_SHOWWINDOW", pf::kSwpShowWindow},   {"SWP_HIDEWINDOW", pf::kSwpHideWindow},
      {"VK_LBUTTON", pf::kVkLButton},           {"VK_TAB", pf::kVkTab},
      {"VK_RETURN", pf::kVkReturn},             {"VK_CONTROL", pf::kVkControl},
      {"DT_CALCRECT", pf::kDtCalcRect},         {"DT_NOPREFIX", pf::kDtNoPrefix},
      {"DT_MODIFYSTRING", pf::kDtModifyString}, {"DT_SINGLELINE", pf::kDtSingleLine},
      {"DT_PREFIXONLY", pf::kDtPrefixOnly},
  };
  for (const auto& tie : ties) {
    ASSERT_EQ(c.count(tie.name), 1u) << tie.name;
    EXPECT_EQ(c.at(tie.name), tie.inside) << tie.name;
  }
  EXPECT_EQ(c.size(), static_cast<std::size_t>(kKestoNumberCountC11));  // no name twice
}

}  // namespace
}  // namespace kesto::tests
