// The installer's system layer on Windows: the real calls.
#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shellapi.h>

#include <vector>

#include "installer/system/installer_system.h"
#include "installer/system/win32_links.h"

namespace installer {
namespace {

const wchar_t* W(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
const wchar_t* W(const char16_t* s) { return reinterpret_cast<const wchar_t*>(s); }

class Win32File final : public SystemFile {
 public:
  explicit Win32File(HANDLE handle) : handle_(handle) {}
  ~Win32File() override { Close(); }

  bool Close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    BOOL ok = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return ok != FALSE;
  }

  bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) override {
    DWORD n = 0;
    BOOL ok = ReadFile(handle_, buffer, size, &n, nullptr);
    *got = n;
    return ok != FALSE;
  }
  bool Write(const void* buffer, std::uint32_t size, std::uint32_t* written) override {
    DWORD n = 0;
    BOOL ok = WriteFile(handle_, buffer, size, &n, nullptr);
    *written = n;
    return ok != FALSE;
  }
  bool Size(std::uint64_t* size) override {
    DWORD high = 0;
    DWORD low = GetFileSize(handle_, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return false;
    *size = (static_cast<std::uint64_t>(high) << 32) | low;
    return true;
  }

 private:
  HANDLE handle_;
};

std::unique_ptr<SystemFile> Wrap(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32File>(handle);
}

// CreateFileA for the ANSI file functions, with the link checks above for a relative name.
HANDLE OpenA(const char* name, DWORD access, DWORD disposition) {
  if (!IsRelativeA(name)) {
    return CreateFileA(name, access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (!CrossesNoLinkA(name, LastPart::kMustNotBeLink)) return INVALID_HANDLE_VALUE;
  return RefuseReparsePoint(CreateFileA(name, access, 0, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr));
}

HANDLE OpenW(const std::u16string& path, DWORD access, DWORD disposition) {
  const std::wstring name(W(path));
  if (!IsRelative(name)) {
    return CreateFileW(name.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
  }
  if (!CrossesNoLink(name, LastPart::kMustNotBeLink)) return INVALID_HANDLE_VALUE;
  return RefuseReparsePoint(CreateFileW(name.c_str(), access, 0, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr));
}

class Win32LinkFile final : public ShellLinkFile {
 public:
  explicit Win32LinkFile(IPersistFile* file) : file_(file) {}
  ~Win32LinkFile() override { file_->Release(); }
  std::int32_t Save(const std::u16string& linkFile, bool remember) override {
    return file_->Save(W(linkFile), remember ? TRUE : FALSE);
  }

 private:
  IPersistFile* file_;
};

class Win32Link final : public ShellLink {
 public:
  explicit Win32Link(IShellLinkW* link) : link_(link) {}
  ~Win32Link() override { link_->Release(); }
  std::int32_t SetPath(const std::u16string& target) override {
    return link_->SetPath(W(target));
  }
  std::int32_t SetArguments(const char16_t* arguments) override {
    return link_->SetArguments(W(arguments));
  }
  std::int32_t SetDescription(const std::u16string& description) override {
    return link_->SetDescription(W(description));
  }
  std::int32_t SetWorkingDirectory(const char16_t* directory) override {
    return link_->SetWorkingDirectory(W(directory));
  }
  std::unique_ptr<ShellLinkFile> QueryPersistFile() override {
    IPersistFile* file = nullptr;
    if (FAILED(link_->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
        !file) {
      return nullptr;
    }
    return std::make_unique<Win32LinkFile>(file);
  }

 private:
  IShellLinkW* link_;
};

class Win32System final : public InstallerSystem {
 public:
  ~Win32System() override { ReleasePackage(); }

  bool ConvertAnsiName(const char* name, std::u16string* used) override {
    std::wstring wide;
    if (!ToWide(name, &wide)) return false;
    used->assign(reinterpret_cast<const char16_t*>(wide.c_str()), wide.size());
    return true;
  }
  std::unique_ptr<SystemFile> OpenForReadA(const char* name) override {
    return Wrap(OpenA(name, GENERIC_READ, OPEN_EXISTING));
  }
  std::unique_ptr<SystemFile> CreateAlwaysA(const char* name) override {
    return Wrap(OpenA(name, GENERIC_WRITE, CREATE_ALWAYS));
  }
  std::unique_ptr<SystemFile> OpenAlwaysTruncatedA(const char* name) override {
    HANDLE h = OpenA(name, GENERIC_WRITE, OPEN_ALWAYS);
    if (h != INVALID_HANDLE_VALUE) SetEndOfFile(h);  // at offset 0: the old contents go
    return Wrap(h);
  }
  bool RemoveFileA(const char* name) override {
    return CrossesNoLinkA(name, LastPart::kMayBeALink) && DeleteFileA(name) != FALSE;
  }
  bool MakeDirectoryA(const char* name) override {
    return CrossesNoLinkA(name, LastPart::kNotChecked) && CreateDirectoryA(name, nullptr) != FALSE;
  }
  bool WriteResourceA(const char* target, const char* type, std::uint16_t id,
                      std::uint16_t language, const void* data, std::uint32_t size) override {
    if (!CrossesNoLinkA(target, LastPart::kMustNotBeLink)) return false;
    HANDLE update = BeginUpdateResourceA(target, FALSE);
    if (!update) return false;
    BOOL written = UpdateResourceA(update, type, MAKEINTRESOURCEA(id), language,
                                   const_cast<void*>(data), size);
    BOOL committed = EndUpdateResourceW(update, FALSE);
    return written && committed;
  }
  bool WriteIniEntryA(const char* section, const char* key, const char* value,
                      const char* file) override {
    // A name without a folder part goes to the Windows directory: there is nothing below the
    // installation folder to check.
    std::wstring name;
    bool bare = ToWide(file, &name) && name.find_first_of(L"\\/") == std::wstring::npos &&
                !(name.size() >= 2 && name[1] == L':');
    return (bare || CrossesNoLinkA(file, LastPart::kMustNotBeLink)) &&
           WritePrivateProfileStringA(section, key, value, file) != FALSE;
  }

  bool AcquirePackage(const std::uint8_t** data, std::uint32_t* size) override {
    ReleasePackage();
    HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(101), L"PACK");
    if (!found) return false;
    DWORD bytes = SizeofResource(nullptr, found);
    HGLOBAL loaded = LoadResource(nullptr, found);
    if (!loaded) return false;
    void* locked = LockResource(loaded);
    if (!locked) {
      FreeResource(loaded);
      return false;
    }
    package_ = loaded;
    *data = static_cast<const std::uint8_t*>(locked);
    *size = bytes;
    return true;
  }
  void ReleasePackage() override {
    if (package_) FreeResource(package_);
    package_ = nullptr;
  }

  bool MakeDirectoryW(const std::u16string& path) override {
    return CrossesNoLink(W(path), LastPart::kNotChecked) && CreateDirectoryW(W(path), nullptr) != FALSE;
  }
  bool ChangeCurrentDirectory(const std::u16string& path) override {
    return SetCurrentDirectoryW(W(path)) != FALSE;
  }
  bool QueryCurrentDirectory(std::u16string* path) override {
    DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return false;
    std::vector<wchar_t> buffer(needed + 1, L'\0');
    DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n == 0 || n >= buffer.size()) return false;
    path->assign(reinterpret_cast<const char16_t*>(buffer.data()), n);
    return true;
  }
  std::unique_ptr<SystemFile> OpenAlwaysW(const std::u16string& path) override {
    return Wrap(OpenW(path, GENERIC_WRITE, OPEN_ALWAYS));
  }
  bool RemoveFileW(const std::u16string& path) override {
    return CrossesNoLink(W(path), LastPart::kMayBeALink) && DeleteFileW(W(path)) != FALSE;
  }

  int ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) override {
    BOOL usedDefault = FALSE;
    bool utf = GetACP() == CP_UTF8;  // that code page takes no default-character flag
    int n = WideCharToMultiByte(CP_ACP, 0, W(text), -1, out, outSize, nullptr,
                                utf ? nullptr : &usedDefault);
    *lossy = usedDefault != FALSE;
    return n;
  }

  std::u16string SpecialFolderPath(SpecialFolder folder) override {
    wchar_t buffer[MAX_PATH] = {};
    int id = folder == SpecialFolder::Desktop ? CSIDL_DESKTOP : CSIDL_APPDATA;
    if (!SHGetSpecialFolderPathW(nullptr, buffer, id, FALSE)) return u"";
    return std::u16string(reinterpret_cast<const char16_t*>(buffer));
  }
  void ComInitialize() override { (void)CoInitialize(nullptr); }
  void ComUninitialize() override { CoUninitialize(); }
  std::unique_ptr<ShellLink> CreateShellLink() override {
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))) ||
        !link) {
      return nullptr;
    }
    return std::make_unique<Win32Link>(link);
  }
  std::intptr_t ShellRun(const char16_t* verb, const std::u16string& file, int show) override {
    return reinterpret_cast<std::intptr_t>(
        ShellExecuteW(nullptr, W(verb), W(file), nullptr, nullptr, show));
  }

 private:
  HGLOBAL package_ = nullptr;
};

}  // namespace

std::unique_ptr<InstallerSystem> MakePlatformSystem() { return std::make_unique<Win32System>(); }

}  // namespace installer
