// The win32 imaging backend on the real system: where there is no printer (Wine has none
// here), the printer's device context cannot be made, and _PrintImage answers 0 with nothing
// made that could be left behind.
#include <windows.h>

#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

class ImagingWin32Test : public ImageTest {};

TEST_F(ImagingWin32Test, PrintingWithoutAPrinterAnswersZero) {
  HDC printer = CreateDCW(L"WINSPOOL", L"No Such Printer", nullptr, nullptr);
  if (printer) {
    DeleteDC(printer);
    GTEST_SKIP() << "this system has a printer of that name";
  }
  const HGUI chart = LoadFixture("chart_24x18.png");
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(_PrintImage(L"WINSPOOL", L"No Such Printer", nullptr, L"chart", chart), 0);
  EXPECT_EQ(_IsImage(chart), 1);
}

}  // namespace
}  // namespace kesto::tests
