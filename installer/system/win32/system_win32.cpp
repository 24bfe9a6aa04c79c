// The installer's system layer on Windows: the real calls.
#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <shlguid.h>
#include <shlobj.h>
#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "installer/system/installer_system.h"
#include "installer/system/win32/win32_faults.h"
#include "installer/system/win32/win32_folder_files.h"
#include "installer/system/win32/win32_links.h"

namespace installer {
namespace {

const wchar_t* W(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
const wchar_t* W(const char16_t* s) { return reinterpret_cast<const wchar_t*>(s); }

// Writes all of `size` bytes, as many WriteFile calls as it takes; false when one fails or
// writes nothing.
bool WriteAll(HANDLE handle, const char* data, std::size_t size) {
  while (size > 0) {
    DWORD n = 0;
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!WriteFile(handle, data, ask, &n, nullptr) || n == 0) return false;
    data += n;
    size -= n;
  }
  return true;
}

// A file of the system. Files are read and written through a buffer of their own, so that the
// unpacker's 4096-byte chunks do not cost a ReadFile or WriteFile each (each a trip through Wine's
// server there); a file opened for writing is written out when its buffer fills, and when it
// closes. A write that fails when the buffer goes out is reported by the Write call that sent it
// out, or by Close: either way the caller sees the file as not written, as it would have seen
// the chunk's own failed write.
class Win32File final : public SystemFile {
 public:
  explicit Win32File(HANDLE handle) : handle_(handle) {}
  ~Win32File() override { Close(); }

  bool Close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return true;
    bool ok = Flush() && !failed_;
    ok = CloseHandle(handle_) != FALSE && ok;
    handle_ = INVALID_HANDLE_VALUE;
    return ok;
  }

  bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) override {
    *got = 0;
    if (!Flush()) return false;
    char* out = static_cast<char*>(buffer);
    while (*got < size) {
      if (begin_ == end_) {
        DWORD n = 0;
        if (size - *got >= kBufferSize) {  // a large read goes straight to the file
          if (!ReadFile(handle_, out + *got, size - *got, &n, nullptr)) return false;
          *got += n;
          break;  // as one ReadFile call: what it gave is all this call gives
        }
        if (!Buffer()) return false;
        if (!ReadFile(handle_, buffer_.get(), kBufferSize, &n, nullptr)) return false;
        if (n == 0) break;
        begin_ = 0;
        end_ = n;
      }
      const std::size_t take = std::min<std::size_t>(end_ - begin_, size - *got);
      std::memcpy(out + *got, buffer_.get() + begin_, take);
      begin_ += take;
      *got += static_cast<std::uint32_t>(take);
    }
    return true;
  }

  bool Write(const void* buffer, std::uint32_t size, std::uint32_t* written) override {
    *written = 0;
    if (!DropReadAhead()) return false;
    if (pending_ + size > kBufferSize && !Flush()) return false;
    if (size >= kBufferSize) {  // a large write goes straight to the file, as one WriteFile
      DWORD n = 0;
      BOOL ok = WriteFile(handle_, buffer, size, &n, nullptr);
      *written = n;
      return ok != FALSE;
    }
    if (!Buffer()) {
      DWORD n = 0;
      BOOL ok = WriteFile(handle_, buffer, size, &n, nullptr);
      *written = n;
      return ok != FALSE;
    }
    std::memcpy(buffer_.get() + pending_, buffer, size);
    pending_ += size;
    *written = size;
    return true;
  }

  bool Size(std::uint64_t* size) override {
    if (!Flush()) return false;
    DWORD high = 0;
    DWORD low = GetFileSize(handle_, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return false;
    *size = (static_cast<std::uint64_t>(high) << 32) | low;
    return true;
  }

 private:
  static constexpr std::size_t kBufferSize = 256 * 1024;

  bool Buffer() {
    if (!buffer_) buffer_.reset(new (std::nothrow) char[kBufferSize]);
    return buffer_ != nullptr;
  }
  // Writes out what is held. A failure is kept for Close as well: those bytes are lost.
  bool Flush() {
    if (pending_ == 0) return true;
    const bool ok = WriteAll(handle_, buffer_.get(), pending_);
    pending_ = 0;
    if (!ok) failed_ = true;
    return ok;
  }
  // Before a write: bytes read ahead and not taken are given back, so the write lands where the
  // reads left off.
  bool DropReadAhead() {
    if (begin_ == end_) return true;
    LARGE_INTEGER back;
    back.QuadPart = -static_cast<LONGLONG>(end_ - begin_);
    begin_ = end_ = 0;
    return SetFilePointerEx(handle_, back, nullptr, FILE_CURRENT) != FALSE;
  }

  HANDLE handle_;
  std::unique_ptr<char[]> buffer_;  // made on first use
  std::size_t begin_ = 0;           // read buffer: the bytes not yet taken
  std::size_t end_ = 0;
  std::size_t pending_ = 0;         // write buffer: the bytes not yet written out
  bool failed_ = false;             // a buffered write failed when it went out
};

std::unique_ptr<SystemFile> Wrap(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32File>(handle);
}

// CreateFileA for the ANSI file functions, with the link checks above for a relative name.
// `*existed` (when given) tells whether the file was there before (OPEN_ALWAYS).
HANDLE OpenA(LinkChecker& links, const char* name, DWORD access, DWORD disposition,
             bool* existed = nullptr) {
  HANDLE handle = INVALID_HANDLE_VALUE;
  bool madeNew = false;
  if (!IsRelativeA(name)) {
    handle = CreateFileA(name, access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  } else if (links.CrossesNoLinkA(name, LastPart::kMustNotBeLink)) {
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    if (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS) {
      // A new file first: making one never follows a link, not even a link to nothing, which
      // under Wine shows no attributes and so passes the walk as a missing name. A name that is
      // taken and still shows nothing is such a link, and is refused.
      handle = CreateFileA(name, access, 0, nullptr, CREATE_NEW, flags, nullptr);
      madeNew = handle != INVALID_HANDLE_VALUE;
      if (!madeNew && GetLastError() == ERROR_FILE_EXISTS &&
          GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES) {
        handle = CreateFileA(name, access, 0, nullptr, disposition, flags, nullptr);
      }
    } else {
      handle = CreateFileA(name, access, 0, nullptr, disposition, flags, nullptr);
    }
  }
  if (existed) *existed = !madeNew && GetLastError() == ERROR_ALREADY_EXISTS;
  return IsRelativeA(name) ? RefuseReparsePoint(handle) : handle;
}

HANDLE OpenW(LinkChecker& links, const std::u16string& path, DWORD access, DWORD disposition) {
  const std::wstring name(W(path));
  if (!IsRelative(name)) {
    return CreateFileW(name.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
  }
  if (!links.CrossesNoLink(name, LastPart::kMustNotBeLink)) return INVALID_HANDLE_VALUE;
  return RefuseReparsePoint(CreateFileW(name.c_str(), access, 0, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                                        nullptr));
}

// A new file made in the held folder a relative name ends in (win32_folder_files.h);
// INVALID_HANDLE_VALUE when the call goes by the name instead.
HANDLE CreateInHeldFolderA(LinkChecker& links, const char* name, DWORD access) {
  std::wstring part;
  HANDLE folder = links.HeldFolderOfA(name, &part);
  return folder == INVALID_HANDLE_VALUE ? folder : CreateNewFileIn(folder, part, access);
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
    return Wrap(OpenA(links_, name, GENERIC_READ, OPEN_EXISTING));
  }
  std::unique_ptr<SystemFile> CreateAlwaysA(const char* name) override {
    HANDLE made = CreateInHeldFolderA(links_, name, GENERIC_WRITE);
    if (made != INVALID_HANDLE_VALUE) return Wrap(made);
    return Wrap(OpenA(links_, name, GENERIC_WRITE, CREATE_ALWAYS));
  }
  std::unique_ptr<SystemFile> OpenAlwaysTruncatedA(const char* name) override {
    HANDLE made = CreateInHeldFolderA(links_, name, GENERIC_WRITE);
    if (made != INVALID_HANDLE_VALUE) return Wrap(made);
    bool existed = true;
    HANDLE h = OpenA(links_, name, GENERIC_WRITE, OPEN_ALWAYS, &existed);
    // At offset 0: the old contents go (a file just made has none).
    if (h != INVALID_HANDLE_VALUE && existed) SetEndOfFile(h);
    return Wrap(h);
  }
  bool RemoveFileA(const char* name) override {
    // In a held folder, nothing of the name or the plain file itself is found and deleted there,
    // without a walk; a reinstall deletes every file it replaces.
    std::wstring part, folderPath;
    HANDLE folder = links_.HeldFolderOfA(name, &part, &folderPath);
    if (folder != INVALID_HANDLE_VALUE) {
      switch (DeleteFromFolder(folder, folderPath, part)) {
        case FolderDelete::kMissing:
          SetLastError(ERROR_FILE_NOT_FOUND);
          return false;
        case FolderDelete::kDeleted:
          return true;
        case FolderDelete::kByName:
          break;
      }
    }
    return links_.CrossesNoLinkA(name, LastPart::kMayBeALink) && DeleteFileA(name) != FALSE;
  }
  bool MakeDirectoryA(const char* name) override {
    // The unpacker asks for every folder along every name: one this install holds exists.
    if (links_.HoldsFolderA(name)) {
      SetLastError(ERROR_ALREADY_EXISTS);
      return false;
    }
    return links_.CrossesNoLinkA(name, LastPart::kNotChecked) &&
           CreateDirectoryA(name, nullptr) != FALSE;
  }
  bool WriteResourceA(const char* target, const char* type, std::uint16_t id,
                      std::uint16_t language, const void* data, std::uint32_t size) override {
    if (!links_.CrossesNoLinkA(target, LastPart::kMustNotBeLink)) return false;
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
    return (bare || links_.CrossesNoLinkA(file, LastPart::kMustNotBeLink)) &&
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
    links_.Forget();  // the install is over: its folders are no longer held
  }

  bool MakeDirectoryW(const std::u16string& path) override {
    return links_.CrossesNoLink(W(path), LastPart::kNotChecked) &&
           CreateDirectoryW(W(path), nullptr) != FALSE;
  }
  bool ChangeCurrentDirectory(const std::u16string& path) override {
    links_.Forget();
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
    return Wrap(OpenW(links_, path, GENERIC_WRITE, OPEN_ALWAYS));
  }
  bool RemoveFileW(const std::u16string& path) override {
    return links_.CrossesNoLink(W(path), LastPart::kMayBeALink) && DeleteFileW(W(path)) != FALSE;
  }

  SystemFault lastFault() override { return FaultOfLastError(); }
  bool freeSpace(const std::u16string& folder, std::uint64_t* bytes) override {
    return FreeSpaceOf(folder, bytes);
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
  LinkChecker links_;  // the folders walked in this install (see win32_links.h)
};

}  // namespace

std::unique_ptr<InstallerSystem> MakePlatformSystem() { return std::make_unique<Win32System>(); }

}  // namespace installer
