// Files opened relative to a folder handle (see win32_folder_files.h).
#include "installer/system/win32/win32_folder_files.h"

#include <winternl.h>

namespace installer {
namespace {

// From the driver kit's headers, which MinGW's winternl.h leaves out.
constexpr ULONG kFileCreate = 0x00000002;
constexpr ULONG kFileNonDirectoryFile = 0x00000040;
constexpr ULONG kFileSynchronousIoNonAlert = 0x00000020;
constexpr ULONG kFileOpenReparsePoint = 0x00200000;
constexpr NTSTATUS kObjectNameNotFound = static_cast<NTSTATUS>(0xC0000034);

// The name as the object attributes' string: a part of a path is far below its 32,767 limit.
struct RelativeName {
  RelativeName(HANDLE folder, const std::wstring& name) {
    text.Buffer = const_cast<PWSTR>(name.c_str());
    text.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    text.MaximumLength = text.Length;
    InitializeObjectAttributes(&attributes, &text, OBJ_CASE_INSENSITIVE, folder, nullptr);
  }
  UNICODE_STRING text{};
  OBJECT_ATTRIBUTES attributes{};
};

}  // namespace

HANDLE CreateNewFileIn(HANDLE folder, const std::wstring& name, DWORD access) {
  RelativeName relative(folder, name);
  IO_STATUS_BLOCK status{};
  HANDLE handle = nullptr;
  // CreateFileW asks for these two for every file it opens.
  const NTSTATUS made = NtCreateFile(
      &handle, access | SYNCHRONIZE | FILE_READ_ATTRIBUTES, &relative.attributes, &status, nullptr,
      FILE_ATTRIBUTE_NORMAL, 0, kFileCreate,
      kFileNonDirectoryFile | kFileSynchronousIoNonAlert | kFileOpenReparsePoint, nullptr, 0);
  return NT_SUCCESS(made) ? handle : INVALID_HANDLE_VALUE;
}

bool MissingFrom(HANDLE folder, const std::wstring& name) {
  RelativeName relative(folder, name);
  IO_STATUS_BLOCK status{};
  HANDLE handle = nullptr;
  const NTSTATUS opened =
      NtOpenFile(&handle, FILE_READ_ATTRIBUTES | SYNCHRONIZE, &relative.attributes, &status,
                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                 kFileSynchronousIoNonAlert | kFileOpenReparsePoint);
  if (NT_SUCCESS(opened)) CloseHandle(handle);
  return opened == kObjectNameNotFound;
}

}  // namespace installer
