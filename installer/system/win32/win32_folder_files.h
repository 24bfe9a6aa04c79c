// Files opened relative to a folder handle: the Windows system layer makes and deletes the
// package's files inside the folders the install holds (see win32_links.h) through the handles
// it holds them by, with NtCreateFile and NtOpenFile.
//
// Looked up from a handle, a name is sought in that very folder: no component before it is read
// again, so no link can be put in the way after the folder was checked, and Wine resolves one
// component in place of the whole path (several times over for every by-name call). Only calls
// that cannot differ from their by-name forms are made so: a file that is new (made with
// FILE_CREATE, which fails on any existing name, a link among them) and a name that is missing.
// Everything else goes by the name, with the full checks.
#pragma once

#include <windows.h>

#include <string>

namespace installer {

// A new file `name` in `folder`, opened for `access` with no sharing, as CreateFileW with
// FILE_ATTRIBUTE_NORMAL and FILE_FLAG_OPEN_REPARSE_POINT makes one. INVALID_HANDLE_VALUE when
// the name is taken or the call failed: the caller then goes by the name.
HANDLE CreateNewFileIn(HANDLE folder, const std::wstring& name, DWORD access);

// True when `folder` holds nothing of the name `name` (there is nothing to delete); false when
// it may: the caller then goes by the name.
bool MissingFrom(HANDLE folder, const std::wstring& name);

}  // namespace installer
