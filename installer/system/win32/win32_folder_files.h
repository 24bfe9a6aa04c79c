// Files opened relative to a folder handle: the Windows system layer makes and deletes the
// package's files inside the folders the install holds (see win32_links.h) through the handles
// it holds them by, with NtCreateFile and NtOpenFile.
//
// Looked up from a handle, a name is sought in that very folder: no component before it is read
// again, so no link can be put in the way after the folder was checked, and Wine resolves one
// component in place of the whole path (several times over for every by-name call). Only calls
// that cannot differ from their by-name forms are made so: a file that is new (made with
// FILE_CREATE, which fails on any existing name, a link among them), a name that is missing, and
// a plain file that is deleted (opened without following a reparse point, and deleted only when
// its final path is the folder's followed by its name, as the walk by the name requires).
// Everything else goes by the name, with the full checks.
#pragma once

#include <windows.h>

#include <string>

namespace installer {

// A new file `name` in `folder`, opened for `access` with no sharing, as CreateFileW with
// FILE_ATTRIBUTE_NORMAL and FILE_FLAG_OPEN_REPARSE_POINT makes one. INVALID_HANDLE_VALUE when
// the name is taken or the call failed: the caller then goes by the name.
HANDLE CreateNewFileIn(HANDLE folder, const std::wstring& name, DWORD access);

// What became of a file to delete in a held folder.
enum class FolderDelete {
  kMissing,  // the folder holds nothing of the name: there is nothing to delete
  kDeleted,  // it held the plain file `name` itself, which is deleted
  kByName,   // anything else (a link, a folder, a file that is read-only or in use, ...): the
             // caller goes by the name, which gives the call's own result and error
};

// Deletes the file `name` from `folder`, whose final path (GetFinalPathNameByHandleW, links
// resolved) is `folderPath`.
FolderDelete DeleteFromFolder(HANDLE folder, const std::wstring& folderPath,
                              const std::wstring& name);

}  // namespace installer
