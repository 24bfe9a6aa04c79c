// A program that includes windows.h before kesto.h: this source does so in C++, and
// windows_first_c11.c in strict C11. Both compile with warnings as errors, and every Win32
// number kesto.h defines of its own (public_numbers_c11.c, which sees no windows.h) is the one
// windows.h gives under the same name.
#include <windows.h>

#include <map>
#include <string>

#include "kesto/kesto.h"
#include "tests/core/public_numbers_c11.h"
#include "tests/core/win32/windows_first_c11.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

std::map<std::string, long> Numbers(const KestoNumber* table, int count) {
  std::map<std::string, long> numbers;
  for (int i = 0; i < count; ++i) numbers[table[i].name] = table[i].value;
  return numbers;
}

TEST(WindowsHeaderTest, KestoNumbersAreWindowsNumbersWhicheverHeaderCameFirst) {
#define KESTO_NUMBER(name) {#name, static_cast<long>(name)},
  const KestoNumber windows[] = {
#include "tests/core/public_numbers.h"
  };
#undef KESTO_NUMBER
  const int count = static_cast<int>(sizeof windows / sizeof windows[0]);
  const std::map<std::string, long> expected = Numbers(windows, count);
  EXPECT_EQ(Numbers(kKestoNumbersC11, kKestoNumberCountC11), expected);
  EXPECT_EQ(Numbers(kKestoNumbersAfterWindows, kKestoNumberCountAfterWindows), expected);
}

class WindowsFirstProgramTest : public UiTest {};

TEST_F(WindowsFirstProgramTest, ItsMessageBoxTakesWindowsFlagsAndAnswersWindowsCodes) {
  // MB_DEFBUTTON2 of MB_YESNOCANCEL focuses No; Enter presses it.
  driver().at(driver().now() + 60, [this] {
    driver().keyDown(0, VK_RETURN);
    driver().keyUp(0, VK_RETURN);
  });
  EXPECT_EQ(KestoAskFromWindowsFirstC11(0), IDNO);
}

}  // namespace
}  // namespace kesto::tests
