// Faults of Windows calls and free space (see win32_faults.h).
#include <windows.h>

#include "installer/system/win32/win32_faults.h"

namespace installer {

// Sorts the calling thread's last Windows error into the few faults the system layer tells apart,
// and asks Windows for a folder's free space. The last error is overwritten by later calls, so
// FaultOfLastError has to run directly after the call that failed.
SystemFault FaultOfLastError() {
  switch (GetLastError()) {
    case ERROR_SUCCESS:
      return SystemFault::kNone;
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:
    case ERROR_BAD_UNIT:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DEV_NOT_EXIST:
      return SystemFault::kNoDrive;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
    case ERROR_DIRECTORY:
    case ERROR_CANT_ACCESS_FILE:
      return SystemFault::kNotWritable;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return SystemFault::kInvalidName;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
      return SystemFault::kTooLong;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return SystemFault::kDiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
    case ERROR_BUSY:
      return SystemFault::kInUse;
    default:
      return SystemFault::kOther;
  }
}

bool FreeSpaceOf(const std::u16string& folder, std::uint64_t* bytes) {
  ULARGE_INTEGER available{};
  // The first output counts what the calling user may still use, which a quota can make smaller
  // than the volume's free space.
  if (!GetDiskFreeSpaceExW(reinterpret_cast<const wchar_t*>(folder.c_str()), &available, nullptr,
                           nullptr)) {
    // `*bytes` stays as it was, so it holds a result only after true.
    return false;
  }
  *bytes = available.QuadPart;
  return true;
}

}  // namespace installer
