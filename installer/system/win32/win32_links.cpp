// Links below the installation folder on Windows (see win32_links.h).
#include "installer/system/win32/win32_links.h"

#include <algorithm>
#include <vector>

namespace installer {
namespace {

bool IsReparsePoint(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::wstring FinalPathOfHandle(HANDLE handle) {
  std::wstring result;
  DWORD needed = GetFinalPathNameByHandleW(handle, nullptr, 0, FILE_NAME_NORMALIZED);
  if (needed > 0) {
    std::vector<wchar_t> buffer(needed + 1, L'\0');
    DWORD n = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                        FILE_NAME_NORMALIZED);
    if (n > 0 && n < buffer.size()) result.assign(buffer.data(), n);
  }
  while (result.size() > 1 && (result.back() == L'\\' || result.back() == L'/')) result.pop_back();
  return result;
}

// The final path of an existing file or folder, links resolved; empty when it cannot be had.
// With `pin`, the handle is opened without delete sharing and handed back open in `*pin` (when
// someone holds the file open for deleting, it is opened as without `pin` and `*pin` stays
// INVALID_HANDLE_VALUE).
std::wstring FinalPathOf(const std::wstring& path, HANDLE* pin = nullptr) {
  // Otherwise attributes alone are asked for, which no file's sharing forbids.
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
  HANDLE handle = INVALID_HANDLE_VALUE;
  if (pin) {
    // Sharing binds only handles that may touch the contents: the pin asks to list the folder,
    // so that its missing delete sharing keeps others from renaming or deleting it.
    handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY, share, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  }
  const bool pinned = handle != INVALID_HANDLE_VALUE;
  if (!pinned) {
    handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, share | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  }
  if (handle == INVALID_HANDLE_VALUE) return L"";
  std::wstring result = FinalPathOfHandle(handle);
  if (pinned && !result.empty()) {
    *pin = handle;
  } else {
    CloseHandle(handle);
  }
  return result;
}

// Windows drops the trailing dots and spaces of a component.
std::wstring Trimmed(std::wstring part) {
  while (!part.empty() && (part.back() == L'.' || part.back() == L' ')) part.pop_back();
  return part;
}

std::wstring ParentOf(const std::wstring& path) {
  std::size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? path : path.substr(0, slash);
}

// At most this many folders are held (a package naming one folder in many spellings cannot run
// the process out of handles); past it folders are checked every time.
constexpr std::size_t kMostRemembered = 4096;

// The attributes of an open file, or INVALID_FILE_ATTRIBUTES. The basic information alone is
// asked for: the whole of GetFileInformationByHandle makes Wine work out the file's name, which
// costs as much as opening it.
DWORD AttributesOf(HANDLE handle) {
  FILE_BASIC_INFO info = {};
  if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &info, sizeof info)) {
    return INVALID_FILE_ATTRIBUTES;
  }
  return info.FileAttributes;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  return !a.empty() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                            static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

bool IsRelative(const std::wstring& name) {
  if (name.empty() || name[0] == L'\\' || name[0] == L'/') return false;
  return !(name.size() >= 2 && name[1] == L':');
}

bool IsRelativeA(const char* name) {
  return name[0] != '\\' && name[0] != '/' && !(name[0] != '\0' && name[1] == ':');
}

bool ToWide(const char* name, std::wstring* wide) {
  wide->clear();
  int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name, -1, nullptr, 0);
  if (n <= 0) return false;
  std::vector<wchar_t> buffer(static_cast<std::size_t>(n));
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name, -1, buffer.data(), n) != n) {
    return false;
  }
  wide->assign(buffer.data());
  return true;
}

bool LinkChecker::RootPath(std::wstring* path) {
  std::wstring current;
  DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed > 0) {
    std::vector<wchar_t> buffer(needed + 1, L'\0');
    DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (n > 0 && n < buffer.size()) current.assign(buffer.data(), n);
  }
  if (current.empty() || current != currentDirectory_) {
    Forget();
    root_ = FinalPathOf(L".");
    if (!root_.empty()) currentDirectory_ = current;
  }
  *path = root_;
  return !root_.empty();
}

void LinkChecker::Forget() {
  for (auto& [prefix, folder] : folders_) CloseHandle(folder.pin);
  folders_.clear();
  currentDirectory_.clear();
  root_.clear();
}

bool LinkChecker::CrossesNoLink(const std::wstring& name, LastPart lastPart) {
  if (!IsRelative(name)) return true;
  std::wstring folder;
  if (!RootPath(&folder)) return false;
  // The remembered folder last walked into whose attributes are still to be read again (see
  // win32_links.h): only the deepest of a run of remembered folders can have changed.
  HANDLE deepest = INVALID_HANDLE_VALUE;
  auto deepestStillAFolder = [&deepest] {
    if (deepest == INVALID_HANDLE_VALUE) return true;
    const DWORD attributes = AttributesOf(deepest);
    const bool ok = attributes != INVALID_FILE_ATTRIBUTES && !IsReparsePoint(attributes);
    deepest = INVALID_HANDLE_VALUE;
    return ok;
  };
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = name.find_first_of(L"\\/", start);
    if (end == std::wstring::npos) end = name.size();
    const std::wstring part = name.substr(start, end - start);
    const bool last = name.find_first_not_of(L"\\/", end) == std::wstring::npos;
    start = end + 1;
    if (part.empty() || part == L".") continue;
    if (part == L"..") {  // taken away with the part before it, as Windows reads the path
      if (!deepestStillAFolder()) return false;
      folder = ParentOf(folder);
      continue;
    }
    if (last && lastPart == LastPart::kNotChecked) break;
    const std::wstring prefix = name.substr(0, end);
    if (!last) {
      auto known = folders_.find(prefix);
      if (known != folders_.end()) {
        deepest = known->second.pin;
        folder = known->second.finalPath;
        continue;
      }
    }
    if (!deepestStillAFolder()) return false;
    DWORD attributes = GetFileAttributesW(prefix.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) break;  // nothing of that name: nor below it
    if (IsReparsePoint(attributes)) return last && lastPart == LastPart::kMayBeALink;
    HANDLE pin = INVALID_HANDLE_VALUE;
    const bool remember = !last && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                          folders_.size() < kMostRemembered;
    const std::wstring actual = FinalPathOf(prefix, remember ? &pin : nullptr);
    if (!SamePath(actual, folder + L"\\" + Trimmed(part))) {
      if (pin != INVALID_HANDLE_VALUE) CloseHandle(pin);
      return false;
    }
    if (pin != INVALID_HANDLE_VALUE) {
      folders_.emplace(prefix, Folder{pin, actual});
      deepest = pin;  // read again at once below: it may have changed since the attributes
    }
    folder = actual;
  }
  return deepestStillAFolder();
}

bool LinkChecker::HoldsFolderA(const char* name) {
  std::wstring wide;
  std::wstring root;
  if (folders_.empty() || !ToWide(name, &wide) || !RootPath(&root)) return false;
  // Held, it can be neither deleted nor renamed, so the name is taken whatever it has become.
  return folders_.count(wide) != 0;
}

HANDLE LinkChecker::HeldFolderOf(const std::wstring& name, std::wstring* lastPart,
                                 std::wstring* folderPath) {
  std::wstring root;
  if (folders_.empty() || !IsRelative(name) || !RootPath(&root)) return INVALID_HANDLE_VALUE;
  const std::size_t cut = name.find_last_of(L"\\/");
  if (cut == std::wstring::npos || currentDirectory_.size() + 1 + name.size() >= MAX_PATH) {
    return INVALID_HANDLE_VALUE;
  }
  std::wstring part = name.substr(cut + 1);
  if (part.empty() || part == L"." || part == L".." || part != Trimmed(part) ||
      part.find_first_of(L"<>:\"|?*") != std::wstring::npos ||
      std::any_of(part.begin(), part.end(), [](wchar_t c) { return c < 0x20; })) {
    return INVALID_HANDLE_VALUE;
  }
  auto known = folders_.find(name.substr(0, cut));
  if (known == folders_.end()) return INVALID_HANDLE_VALUE;
  const DWORD attributes = AttributesOf(known->second.pin);
  if (attributes == INVALID_FILE_ATTRIBUTES || IsReparsePoint(attributes)) {
    return INVALID_HANDLE_VALUE;  // the walk by the name refuses it
  }
  *lastPart = std::move(part);
  if (folderPath) *folderPath = known->second.finalPath;
  return known->second.pin;
}

HANDLE LinkChecker::HeldFolderOfA(const char* name, std::wstring* lastPart,
                                  std::wstring* folderPath) {
  std::wstring wide;
  return ToWide(name, &wide) ? HeldFolderOf(wide, lastPart, folderPath) : INVALID_HANDLE_VALUE;
}

bool LinkChecker::CrossesNoLinkA(const char* name, LastPart last) {
  std::wstring wide;
  return ToWide(name, &wide) ? CrossesNoLink(wide, last) : !IsRelativeA(name);
}

HANDLE RefuseReparsePoint(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return handle;
  const DWORD attributes = AttributesOf(handle);
  if (attributes == INVALID_FILE_ATTRIBUTES || IsReparsePoint(attributes)) {
    CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

}  // namespace installer
