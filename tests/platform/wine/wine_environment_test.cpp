// The machine the Windows tests run on must look like the installer's users' machines.
#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

// Asks Windows and GDI+ directly for the code page, desktop size, a font and a writable drive,
// with no state shared between the tests.
TEST(WineEnvironment, AnsiCodePageIsChinese) { EXPECT_EQ(GetACP(), 936u); }

TEST(WineEnvironment, DesktopIs1920By1080) {
  RECT r{};
  ASSERT_TRUE(GetClientRect(GetDesktopWindow(), &r));
  EXPECT_EQ(r.right - r.left, 1920);
  EXPECT_EQ(r.bottom - r.top, 1080);
}

TEST(WineEnvironment, SongFaceResolves) {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  Gdiplus::GpFontFamily* family = nullptr;
  EXPECT_EQ(Gdiplus::DllExports::GdipCreateFontFamilyFromName(L"\u5b8b\u4f53", nullptr, &family),
            Gdiplus::Ok);
  // The family has to go before GdiplusShutdown, since GDI+ objects can't be used or freed after
  // it.
  if (family) Gdiplus::DllExports::GdipDeleteFontFamily(family);
  Gdiplus::GdiplusShutdown(token);
}

TEST(WineEnvironment, DriveDIsWritable) {
  // A directory left over from an interrupted run counts as success, and the removal below then
  // clears it.
  ASSERT_TRUE(CreateDirectoryW(L"D:\\wine-env-probe", nullptr) ||
              GetLastError() == ERROR_ALREADY_EXISTS);
  EXPECT_TRUE(RemoveDirectoryW(L"D:\\wine-env-probe"));
}
