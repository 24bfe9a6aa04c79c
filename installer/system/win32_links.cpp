// Links below the installation folder on Windows (see win32_links.h).
#include "installer/system/win32_links.h"

#include <vector>

namespace installer {
namespace {

// Walks a relative name from the current directory and refuses it once an existing component turns
// out to be reached through a link. CrossesNoLink carries the resolved path of the folder reached
// so far and compares each component's own resolved path with it. Nothing is remembered between
// calls, so each one walks the whole name again. The answer describes the moment of the check
// only, which is why RefuseReparsePoint examines the handle opened afterwards.
bool IsReparsePoint(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The final path of an existing file or folder, links resolved; empty when it cannot be had.
std::wstring FinalPathOf(const std::wstring& path) {
  // Attributes alone are asked for, which no file's sharing forbids.
  HANDLE handle = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return L"";
  std::wstring result;
  // Without a buffer the call returns the size it needs. The second result is below the buffer's
  // size only on success, so a path that grew in between leaves `result` empty.
  DWORD needed = GetFinalPathNameByHandleW(handle, nullptr, 0, FILE_NAME_NORMALIZED);
  if (needed > 0) {
    std::vector<wchar_t> buffer(needed + 1, L'\0');
    DWORD n = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()),
                                        FILE_NAME_NORMALIZED);
    if (n > 0 && n < buffer.size()) result.assign(buffer.data(), n);
  }
  CloseHandle(handle);
  while (result.size() > 1 && (result.back() == L'\\' || result.back() == L'/')) result.pop_back();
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

// An empty `a` is a failed lookup and matches nothing. Case is ignored because a name may be
// spelled otherwise than on disk.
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
  // The length -1 makes the count include the terminator: "abc" gives 4, and an empty name 1, not
  // a failure.
  int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name, -1, nullptr, 0);
  if (n <= 0) return false;
  std::vector<wchar_t> buffer(static_cast<std::size_t>(n));
  if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, name, -1, buffer.data(), n) != n) {
    return false;
  }
  wide->assign(buffer.data());
  return true;
}

bool CrossesNoLink(const std::wstring& name, LastPart lastPart) {
  if (!IsRelative(name)) return true;
  std::wstring folder = FinalPathOf(L".");
  if (folder.empty()) return false;
  std::size_t start = 0;
  while (start < name.size()) {
    std::size_t end = name.find_first_of(L"\\/", start);
    if (end == std::wstring::npos) end = name.size();
    const std::wstring part = name.substr(start, end - start);
    const bool last = name.find_first_not_of(L"\\/", end) == std::wstring::npos;
    start = end + 1;
    if (part.empty() || part == L".") continue;
    if (part == L"..") {  // taken away with the part before it, as Windows reads the path
      folder = ParentOf(folder);
      continue;
    }
    if (last && lastPart == LastPart::kNotChecked) break;
    const std::wstring prefix = name.substr(0, end);
    DWORD attributes = GetFileAttributesW(prefix.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) break;  // nothing of that name: nor below it
    if (IsReparsePoint(attributes)) return last && lastPart == LastPart::kMayBeALink;
    const std::wstring actual = FinalPathOf(prefix);
    // With `folder` \\?\C:\App and part "Data.", a real folder resolves to \\?\C:\App\Data and
    // matches; one resolving to \\?\D:\Data does not. A failed lookup is refused too.
    if (!SamePath(actual, folder + L"\\" + Trimmed(part))) return false;
    folder = actual;
  }
  return true;
}

bool CrossesNoLinkA(const char* name, LastPart last) {
  std::wstring wide;
  return ToWide(name, &wide) ? CrossesNoLink(wide, last) : !IsRelativeA(name);
}

HANDLE RefuseReparsePoint(HANDLE handle) {
  if (handle == INVALID_HANDLE_VALUE) return handle;
  BY_HANDLE_FILE_INFORMATION info = {};
  // Attributes that cannot be read count as a link, so the handle is closed.
  if (!GetFileInformationByHandle(handle, &info) || IsReparsePoint(info.dwFileAttributes)) {
    CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

}  // namespace installer
