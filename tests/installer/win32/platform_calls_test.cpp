// What the installer writes, read back through the Windows calls themselves (run under Wine).
#include <windows.h>

#include <objbase.h>
#include <shlguid.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "installer/shortcut.h"
#include "installer/unpacker.h"
#include "tests/installer/support/package_bytes.h"
#include "tests/installer/support/test_system.h"

namespace installer::tests {
namespace {

// The unpacking tests build a package in memory, have Unpack store it in the test's own folder and
// run the real installer on it, then check the outcome by other means: resource and profile calls,
// renames or plain file reads. Unpack also moves the current directory there, and relative paths
// used later in a test depend on that. The shortcut test calls CreateShortcut directly, and the
// last test only asks for a package. OwnFolder finds the running program, because the resource
// target is expected beside it.
std::filesystem::path OwnFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(path).parent_path();
}

// Unpacks `package` with `dir` as the current directory.
int Unpack(const TestDir& dir, installer::InstallerSystem& system, const PackageBytes& package) {
  dir.write("pkg.wkp", package.str());
  system.ChangeCurrentDirectory(dir.system());
  return installer::UnpackPackage(system, "pkg.wkp");
}

TEST(Win32Calls, AResourceRecordIsReadBackFromItsTargetUnderLanguage2052) {
  TestDir dir;
  std::filesystem::copy_file(OwnFolder() / "installer_resource_target.exe",
                             dir.host() / "target.exe");
  auto system = installer::MakePlatformSystem();
  const std::string data = "Talvo resource data";
  ASSERT_EQ(Unpack(dir, *system,
                   PackageBytes::header(1).resource("target.exe", 7, "TALVODATA", data)),
            installer::UNPACK_COMPLETE);

  HMODULE module = LoadLibraryExW((dir.host() / "target.exe").c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  HRSRC found = FindResourceExW(module, L"TALVODATA", MAKEINTRESOURCEW(7), 2052);
  ASSERT_NE(found, nullptr);
  ASSERT_EQ(SizeofResource(module, found), data.size() + 1);
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(bytes, data.size()), data);
  EXPECT_EQ(bytes[data.size()], '\0');
  // Nothing under another language.
  EXPECT_EQ(FindResourceExW(module, L"TALVODATA", MAKEINTRESOURCEW(7), 1033), nullptr);
  FreeLibrary(module);
}

TEST(Win32Calls, AnIniRecordIsReadBackWithGetPrivateProfileString) {
  TestDir dir;
  auto system = installer::MakePlatformSystem();
  ASSERT_EQ(Unpack(dir, *system,
                   PackageBytes::header(2)
                       .ini(".\\cfg.ini", "Main", "Server", "10.0.0.1")
                       .ini(".\\cfg.ini", "Main", "Name", "\xce\xef\xc1\xf7")),
            installer::UNPACK_COMPLETE);
  char value[64] = {};
  GetPrivateProfileStringA("Main", "Server", "", value, sizeof value, ".\\cfg.ini");
  EXPECT_STREQ(value, "10.0.0.1");
  GetPrivateProfileStringA("main", "NAME", "", value, sizeof value, ".\\cfg.ini");
  EXPECT_STREQ(value, "\xce\xef\xc1\xf7");
  EXPECT_EQ(dir.read("cfg.ini"), "[Main]\r\nServer=10.0.0.1\r\nName=\xce\xef\xc1\xf7\r\n");
}

TEST(Win32Calls, AShortcutIsReadBackThroughTheShellLinkObject) {
  TestDir dir;
  auto system = installer::MakePlatformSystem();
  const std::u16string target = dir.system() + u"\\Orvik\\KORVANTA\\KORVANTA.exe";
  const std::u16string link = dir.system() + u"\\Talvo物流软件.lnk";
  EXPECT_EQ(installer::CreateShortcut(*system, target, link), 0);
  ASSERT_TRUE(std::filesystem::exists(dir.host() / L"Talvo物流软件.lnk"));

  // COM is started only after CreateShortcut has returned, so the installer code cannot count on
  // its caller having done it.
  ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  IShellLinkW* shellLink = nullptr;
  ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IShellLinkW, reinterpret_cast<void**>(&shellLink))));
  IPersistFile* file = nullptr;
  ASSERT_TRUE(SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  // The cast works because wchar_t is 16 bits wide on Windows, as char16_t is.
  ASSERT_TRUE(SUCCEEDED(file->Load(reinterpret_cast<const wchar_t*>(link.c_str()), STGM_READ)));

  wchar_t text[MAX_PATH] = {};
  shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
  EXPECT_EQ(std::wstring(text), std::wstring(reinterpret_cast<const wchar_t*>(target.c_str())));
  text[0] = L'\0';
  shellLink->GetDescription(text, MAX_PATH);
  EXPECT_EQ(std::wstring(text), L"Talvo物流软件");
  // The buffer is seeded with a letter so that an empty result shows the call wrote it, not that
  // it was empty before.
  text[0] = L'x';
  shellLink->GetArguments(text, MAX_PATH);
  EXPECT_EQ(std::wstring(text), L"");
  text[0] = L'x';
  shellLink->GetWorkingDirectory(text, MAX_PATH);
  EXPECT_EQ(std::wstring(text), L"");
  file->Release();
  shellLink->Release();
  CoUninitialize();
}

TEST(Win32Calls, FilesLargerThanTheWriteBufferAreWrittenWhole) {
  // Sizes about the layer's buffer (256 KB) and the 4096-byte chunks, both record kinds.
  TestDir dir;
  auto system = installer::MakePlatformSystem();
  std::string data;
  for (std::size_t i = 0; i < 3 * 256 * 1024 + 4097; ++i) {
    data += static_cast<char>('a' + (i * 7 + i / 4096) % 26);
  }
  const std::string big = data.substr(0, 256 * 1024 + 1);
  ASSERT_EQ(Unpack(dir, *system,
                   PackageBytes::header(3)
                       .file("one.bin", data)
                       .fileDirs("d\\five.bin", true, big)
                       .file("d\\exact.bin", data.substr(0, 256 * 1024))),
            installer::UNPACK_COMPLETE);
  EXPECT_EQ(dir.read("one.bin"), data);
  EXPECT_EQ(dir.read("d/five.bin"), big);
  EXPECT_EQ(dir.read("d/exact.bin"), data.substr(0, 256 * 1024));
}

TEST(Win32Calls, AFolderWalkedInAnInstallCannotBeReplacedUntilThePackageIsReleased) {
  // The layer remembers the folders it walked for the rest of the install and holds them open:
  // while it does, nobody can rename or delete one and put a link in its place.
  TestDir dir;
  auto system = installer::MakePlatformSystem();
  ASSERT_EQ(Unpack(dir, *system, PackageBytes::header(1).fileDirs("d\\e\\a.txt", true, "a")),
            installer::UNPACK_COMPLETE);
  const std::wstring d = (dir.host() / L"d").wstring();
  const std::wstring e = (dir.host() / L"d" / L"e").wstring();
  EXPECT_FALSE(MoveFileW(d.c_str(), (d + L"-moved").c_str()));
  EXPECT_FALSE(MoveFileW(e.c_str(), (e + L"-moved").c_str()));
  // Once the install is over the folders are free again.
  system->ReleasePackage();
  EXPECT_TRUE(MoveFileW(e.c_str(), (e + L"-moved").c_str()));
  EXPECT_TRUE(MoveFileW(d.c_str(), (d + L"-moved").c_str()));
  // A second unpack walks afresh: the folders are made again where they were.
  ASSERT_EQ(installer::UnpackPackage(*system, "pkg.wkp"), installer::UNPACK_COMPLETE);
  EXPECT_EQ(dir.read("d/e/a.txt"), "a");
}

// With no package in the program the call has to report false; data and size are not looked at
// afterwards.
TEST(Win32Calls, TheTestProgramCarriesNoPackageResource) {
  auto system = installer::MakePlatformSystem();
  const std::uint8_t* data = nullptr;
  std::uint32_t size = 0;
  EXPECT_FALSE(system->AcquirePackage(&data, &size));
}

}  // namespace
}  // namespace installer::tests
