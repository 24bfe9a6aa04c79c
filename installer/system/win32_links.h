// Links below the installation folder on Windows: the checks the Windows system layer makes
// before it uses a relative name, so that nothing is written, cut or deleted through a symbolic
// link, junction or mount point planted in the folder.
//
// Windows follows a link in every component of a path, and FILE_FLAG_OPEN_REPARSE_POINT spares
// only the last one. So each component of a relative name that exists is checked in turn from
// the current directory:
//   - its attributes: a reparse point (FILE_ATTRIBUTE_REPARSE_POINT) is a link;
//   - its final path (GetFinalPathNameByHandleW, which resolves links) must be the final path of
//     the folder before it followed by its own name, or it is reached through a link.
// A call whose name crosses a link is refused. Files are then opened with
// FILE_FLAG_OPEN_REPARSE_POINT, and a handle that turns out to be a reparse point (one made after
// the check) is closed unused. Absolute names (the installation directory the user chose, the
// temporary package) are used as given.
//
// Under Wine a Unix symbolic link to a folder shows as a reparse point; a Unix link to a file
// shows as the file itself and is followed whatever the flags, but its final path gives it away,
// so both are refused there too. Wine makes no links itself (CreateSymbolicLinkW does nothing,
// FSCTL_SET_REPARSE_POINT is not supported); the links it shows are the host's.
#pragma once

#include <windows.h>

#include <string>

namespace installer {

// How the last component of a name is checked.
enum class LastPart {
  kMustNotBeLink,  // the call opens it: it must not be a link
  kMayBeALink,     // the call deletes it: a link shown as a reparse point is deleted itself, as
                   // Windows deletes a link; one that does not show as such (Wine) is refused
  kNotChecked,     // the call makes it: an existing one makes the call fail anyway
};

// True for a name without a drive and without a leading separator.
bool IsRelative(const std::wstring& name);
bool IsRelativeA(const char* name);

// The ANSI name as the ANSI file functions use it: converted from CP_ACP; false when the bytes
// are not text in that code page.
bool ToWide(const char* name, std::wstring* wide);

// True when a relative `name` crosses no link (an absolute one is not checked).
bool CrossesNoLink(const std::wstring& name, LastPart last);
// As above for an ANSI name; a relative name that is not text in the code page is refused.
bool CrossesNoLinkA(const char* name, LastPart last);

// A handle opened with FILE_FLAG_OPEN_REPARSE_POINT that names a reparse point is closed, and
// INVALID_HANDLE_VALUE returned.
HANDLE RefuseReparsePoint(HANDLE handle);

}  // namespace installer
