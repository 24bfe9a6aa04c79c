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
constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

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

FolderDelete DeleteFromFolder(HANDLE folder, const std::wstring& folderPath,
                              const std::wstring& name) {
  RelativeName relative(folder, name);
  IO_STATUS_BLOCK status{};
  HANDLE handle = nullptr;
  // As DeleteFileW opens the file to delete: shared, a link itself rather than what it names.
  const NTSTATUS opened = NtOpenFile(
      &handle, DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE, &relative.attributes, &status,
      kShareAll, kFileNonDirectoryFile | kFileSynchronousIoNonAlert | kFileOpenReparsePoint);
  if (opened == kObjectNameNotFound) return FolderDelete::kMissing;
  if (!NT_SUCCESS(opened)) return FolderDelete::kByName;
  // The handle is the name itself when its final path is the folder's followed by the name: not
  // a link of any kind (Wine shows a host link to a file as the file it names, which only its
  // final path gives away). One call with room for every path that passes HeldFolderOf (its
  // whole path is within MAX_PATH; the final path may be longer, by links below the drive).
  constexpr DWORD kRoom = 2 * MAX_PATH;
  wchar_t buffer[kRoom];
  const DWORD length = GetFinalPathNameByHandleW(handle, buffer, kRoom, FILE_NAME_NORMALIZED);
  const std::wstring expected = folderPath + L"\\" + name;
  FILE_DISPOSITION_INFO disposition{TRUE};
  const bool itself =
      length > 0 && length < kRoom &&
      CompareStringOrdinal(buffer, static_cast<int>(length), expected.c_str(),
                           static_cast<int>(expected.size()), TRUE) == CSTR_EQUAL;
  // A read-only file refuses the disposition, as it refuses DeleteFileW.
  const bool deleted = itself && SetFileInformationByHandle(handle, FileDispositionInfo,
                                                            &disposition, sizeof disposition);
  CloseHandle(handle);  // the file goes with its last handle
  return deleted ? FolderDelete::kDeleted : FolderDelete::kByName;
}

}  // namespace installer
