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
#include <unordered_map>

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

// The link checks of one system layer. Walking every folder of every name costs several system
// calls a level (and GetFinalPathNameByHandleW is slow under Wine), so the folders already walked
// are remembered for the rest of the install, each held open as a pin:
//
//   - a pin is opened without FILE_SHARE_DELETE, so while it is held nobody can rename or delete
//     that folder, and so nobody can put a link or another folder in its place under its name;
//     its parent, holding it, cannot go either (pins go from the current directory down);
//   - a folder can still become a reparse point in place, but only while it is empty (a
//     directory holding anything cannot get one), and a folder holding a pinned folder cannot be
//     emptied. So of the remembered folders along a name only the deepest one (the one whose
//     next component is not remembered) can have changed: its attributes are read again, through
//     its pin, on every call, as the walk read them before;
//   - a component not remembered (a folder the package has just made, a name never seen) is
//     checked in full, as ever, and remembered once it is found to be a real folder;
//   - the current directory is remembered by its name: a different one (changed by anyone)
//     forgets everything, as does Forget().
// A folder that cannot be pinned (someone holds it open for deleting) is checked every time.
// A new file in a held folder is made through its pin, and an old one deleted there (HeldFolderOf,
// win32_folder_files.h).
// Links made by the host under Wine ignore Windows sharing; those are caught only as far as
// checking before opening ever caught them.
class LinkChecker {
 public:
  LinkChecker() = default;
  LinkChecker(const LinkChecker&) = delete;
  LinkChecker& operator=(const LinkChecker&) = delete;
  ~LinkChecker() { Forget(); }

  // True when a relative `name` crosses no link (an absolute one is not checked).
  bool CrossesNoLink(const std::wstring& name, LastPart last);
  // As above for an ANSI name; a relative name that is not text in the code page is refused.
  bool CrossesNoLinkA(const char* name, LastPart last);

  // True when `name` (relative, as written) is a folder held now: it exists, so making it fails.
  bool HoldsFolderA(const char* name);

  // The pin of the held folder that a relative `name` ends in, its attributes read again as a
  // walk would read them, with the last part in `*lastPart`; INVALID_HANDLE_VALUE when that
  // folder is not held, is no longer a plain folder, or the last part is not a plain file name
  // that Windows uses as written (no trailing dot or blank, no character a file name cannot
  // hold), or when the whole path would not be within MAX_PATH. Calls made through the pin
  // (win32_folder_files.h) then need no walk: the name is sought in that very folder. (Device
  // names, which Windows does not use as written either, never get this far: the record
  // readers refuse every name with one.) `*folderPath`, when asked for, is the folder's final
  // path as the walk found it.
  HANDLE HeldFolderOf(const std::wstring& name, std::wstring* lastPart,
                      std::wstring* folderPath = nullptr);
  // As above for an ANSI name; one that is not text in the code page has no held folder.
  HANDLE HeldFolderOfA(const char* name, std::wstring* lastPart,
                       std::wstring* folderPath = nullptr);

  // Closes the pins and forgets every folder: the end of an install.
  void Forget();

 private:
  struct Folder {
    HANDLE pin;
    std::wstring finalPath;
  };
  // The final path of ".", remembered with the current directory it belongs to.
  bool RootPath(std::wstring* path);

  std::wstring currentDirectory_;
  std::wstring root_;
  std::unordered_map<std::wstring, Folder> folders_;  // by the name's prefix as written
};

// A handle opened with FILE_FLAG_OPEN_REPARSE_POINT that names a reparse point is closed, and
// INVALID_HANDLE_VALUE returned.
HANDLE RefuseReparsePoint(HANDLE handle);

}  // namespace installer
