// The installer's platform layer: every file, resource, INI, directory, code-page and shell call
// the installer makes goes through InstallerSystem. Two implementations exist: the real Windows
// calls (system_win32.cpp) and a POSIX stand-in for native builds (system_posix.cpp, see
// posix_system.h). The installer's logic is written once on top of this interface.
//
// Paths are in Windows form on both sides: "\" (or "/") separates, "D:\dir" names a drive.
// ANSI names are byte strings in the installer's ANSI code page; wide text is UTF-16.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace installer {

// An open file. Close() closes it and tells whether everything written reached the file (a
// layer may hold written bytes until then); destroying an open file closes it unchecked.
class SystemFile {
 public:
  virtual ~SystemFile() = default;
  virtual bool Close() = 0;
  // Reads up to `size` bytes; `*got` receives the count actually read (0 at the end of the file).
  // Returns false when the call itself fails.
  virtual bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) = 0;
  // Writes `size` bytes; `*written` receives the count written. Returns false on failure.
  virtual bool Write(const void* buffer, std::uint32_t size, std::uint32_t* written) = 0;
  // The file's size in bytes; false when it cannot be queried.
  virtual bool Size(std::uint64_t* size) = 0;
};

// The shell's persistence interface of a link object.
class ShellLinkFile {
 public:
  virtual ~ShellLinkFile() = default;  // releases the interface
  // Saves the link to `linkFile`; returns the platform's result code (0 when written).
  virtual std::int32_t Save(const std::u16string& linkFile, bool remember) = 0;
};

// The shell's link object. Setters pass their result through and callers may ignore it.
class ShellLink {
 public:
  virtual ~ShellLink() = default;  // releases the object
  virtual std::int32_t SetPath(const std::u16string& target) = 0;
  virtual std::int32_t SetArguments(const char16_t* arguments) = 0;  // null: no arguments
  virtual std::int32_t SetDescription(const std::u16string& description) = 0;
  virtual std::int32_t SetWorkingDirectory(const char16_t* directory) = 0;
  // The link's persistence interface; null when the object does not give one.
  virtual std::unique_ptr<ShellLinkFile> QueryPersistFile() = 0;
};

enum class SpecialFolder { Desktop, AppData };

// Why a file, folder or current-directory call of the layer failed, as far as the platform tells.
enum class SystemFault {
  kNone,
  kNoDrive,      // the drive or volume is not there
  kNotWritable,  // access denied, read-only media, or not there to be written
  kInvalidName,  // the platform does not take the name
  kTooLong,      // the path is too long for the platform
  kDiskFull,
  kInUse,        // another handle holds the file without sharing, or it is a running program
  kOther,
};

// Show commands passed to ShellRun.
inline constexpr int kShowNormal = 1;
inline constexpr int kShow = 5;

// The language of every resource the installer writes: Chinese (PRC).
inline constexpr std::uint16_t kLanguageChinesePrc = 2052;

class InstallerSystem {
 public:
  virtual ~InstallerSystem() = default;

  // --- ANSI file functions ---
  // A relative name (no drive, no leading separator) never crosses a symbolic link, junction or
  // other reparse point: the layer refuses the call rather than follow one, so a package cannot
  // reach outside its folder through a link planted in it. Absolute names are used as given.
  //
  // The name as these functions use it: its bytes converted from the ANSI code page to UTF-16.
  // False when they are not text in that code page (such a name is refused).
  virtual bool ConvertAnsiName(const char* name, std::u16string* used) = 0;
  // Opens an existing file for reading, no sharing.
  virtual std::unique_ptr<SystemFile> OpenForReadA(const char* name) = 0;
  // Creates a file for writing, replacing any file of that name, no sharing.
  virtual std::unique_ptr<SystemFile> CreateAlwaysA(const char* name) = 0;
  // Opens a file for writing or creates it, no sharing; an existing file is cut to zero length.
  virtual std::unique_ptr<SystemFile> OpenAlwaysTruncatedA(const char* name) = 0;
  virtual bool RemoveFileA(const char* name) = 0;
  virtual bool MakeDirectoryA(const char* name) = 0;
  // One resource update of an executable, existing resources kept: begin, write the resource
  // (type by name, integer id, language), end committing. False when any step failed.
  virtual bool WriteResourceA(const char* target, const char* type, std::uint16_t id,
                              std::uint16_t language, const void* data, std::uint32_t size) = 0;
  // One INI entry, as WritePrivateProfileStringA(section, key, value, file).
  virtual bool WriteIniEntryA(const char* section, const char* key, const char* value,
                              const char* file) = 0;

  // --- the executable's own package ("PACK", id 101) ---
  // Finds, loads and locks it; false (with nothing held) when any of these fails.
  virtual bool AcquirePackage(const std::uint8_t** data, std::uint32_t* size) = 0;
  virtual void ReleasePackage() = 0;

  // --- wide-character file functions and the current directory ---
  virtual bool MakeDirectoryW(const std::u16string& path) = 0;
  virtual bool ChangeCurrentDirectory(const std::u16string& path) = 0;
  // The current directory as the platform reports it; false when it cannot be had.
  virtual bool QueryCurrentDirectory(std::u16string* path) = 0;
  // Opens a file for writing or creates it, no sharing; an existing file is written from its start.
  virtual std::unique_ptr<SystemFile> OpenAlwaysW(const std::u16string& path) = 0;
  virtual bool RemoveFileW(const std::u16string& path) = 0;

  // --- why a call failed, and free space ---
  // The fault of the last call of this layer (or of one of its files) that failed, read at once
  // after it, before any other call of the layer; what a later call did is not defined.
  virtual SystemFault lastFault() = 0;
  // The bytes free for this user on the volume that holds `folder`, an existing folder; false
  // when it does not exist or the platform does not tell.
  virtual bool freeSpace(const std::u16string& folder, std::uint64_t* bytes) = 0;

  // --- code pages ---
  // Converts `text` and its terminator to the ANSI code page into `out` (at most `outSize`
  // bytes, terminator included). Returns the bytes written with the terminator, 0 when it does
  // not fit. `*lossy` is set when a character had no ANSI form and a default one was used.
  virtual int ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) = 0;

  // --- shell ---
  // The folder's path, or an empty string when the platform has none.
  virtual std::u16string SpecialFolderPath(SpecialFolder folder) = 0;
  virtual void ComInitialize() = 0;
  virtual void ComUninitialize() = 0;
  // The shell link object; null when it cannot be created.
  virtual std::unique_ptr<ShellLink> CreateShellLink() = 0;
  // ShellExecuteW(no window, verb, file, no parameters, no directory, show). Returns its result.
  virtual std::intptr_t ShellRun(const char16_t* verb, const std::u16string& file, int show) = 0;
};

// The system layer of this build: Windows calls in the Windows build, the POSIX stand-in natively
// (with its default settings, see posix_system.h).
std::unique_ptr<InstallerSystem> MakePlatformSystem();

}  // namespace installer
