// The POSIX stand-in of the installer's system layer, used by native builds.
//
// Files and directories are real. Paths in Windows form are mapped to the host: a drive letter
// names a host folder (Z: is "/" as under Wine; more can be added), "\" and "/" both separate,
// and a relative name resolves against the layer's own current directory (the process's working
// directory is never changed). A relative name is walked from there one component at a time
// with O_NOFOLLOW and never crosses a symbolic link, nor follows one in its last component.
// ANSI names are converted from the layer's code page (936 unless set) to UTF-8, so a Chinese
// name in a package arrives as the same Chinese name.
//
// Every file is opened unshared, as Windows opens it with no sharing: while the layer holds it
// open, opening it again, deleting it, editing it as an INI file or updating its resources fails.
// A failed call leaves errno telling why (EBUSY for such a file, ENODEV for a drive letter that
// names no host folder), and lastFault() reads it as the platform's last error.
//
// INI entries are written into real files with the layout WritePrivateProfileStringA gives. An
// INI name without a directory part goes where Windows puts it, the Windows directory; its
// stand-in here is `windowsFolder` (by default $HOME/.local/share/kesto-windows).
//
// What only Windows has is kept as records that tests and the demo read: resource updates
// (only for a target file that exists, as BeginUpdateResource needs), shortcuts (what was set on
// the link object and the file it was saved to) and shell requests (verb, file, show command).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "installer/system/installer_system.h"

namespace installer {

class HostPlace;
class OpenFileTable;

struct ResourceUpdateRecord {
  std::string target;  // the name as the package gave it (ANSI bytes)
  std::string hostTarget;  // the host file it resolved to
  std::string type;
  std::uint16_t id = 0;
  std::uint16_t language = 0;
  std::vector<std::uint8_t> data;
};

struct ShortcutRecord {
  std::u16string linkFile;
  std::u16string target;
  std::u16string description;
  std::optional<std::u16string> arguments;         // nullopt: set to none
  std::optional<std::u16string> workingDirectory;  // nullopt: set to none
};

struct ShellRequestRecord {
  std::u16string verb;
  std::u16string file;
  int show = 0;
};

class PosixSystem final : public InstallerSystem {
 public:
  struct Options {
    unsigned codePage = 936;
    // Drive letter (upper case) -> host folder. Z: -> "/" is always there unless replaced.
    std::map<char, std::string> drives;
    // Host folders standing in for the desktop, the application-data folder and the Windows
    // directory; empty: $HOME/Desktop, $HOME/.local/share, $HOME/.local/share/kesto-windows.
    std::string desktopFolder;
    std::string appDataFolder;
    std::string windowsFolder;
    // The layer's first current directory, as a host path; empty: the process's.
    std::string currentDirectory;
  };

  PosixSystem();
  explicit PosixSystem(Options options);
  ~PosixSystem() override;

  // The package AcquirePackage gives: a byte buffer, or a host file mapped when acquired.
  void SetPackageBytes(std::vector<std::uint8_t> bytes);
  void SetPackageFile(std::string hostPath);

  // The host path a Windows-form path (wide or ANSI) resolves to now; empty when it cannot.
  std::string HostPath(const std::u16string& path) const;
  std::string HostPathA(const char* name) const;

  const std::vector<ResourceUpdateRecord>& resourceUpdates() const { return resourceUpdates_; }
  const std::vector<ShortcutRecord>& shortcuts() const { return shortcuts_; }
  const std::vector<ShellRequestRecord>& shellRequests() const { return shellRequests_; }
  int comInitializations() const { return comInitializations_; }
  int comUninitializations() const { return comUninitializations_; }

  bool ConvertAnsiName(const char* name, std::u16string* used) override;
  std::unique_ptr<SystemFile> OpenForReadA(const char* name) override;
  std::unique_ptr<SystemFile> CreateAlwaysA(const char* name) override;
  std::unique_ptr<SystemFile> OpenAlwaysTruncatedA(const char* name) override;
  bool RemoveFileA(const char* name) override;
  bool MakeDirectoryA(const char* name) override;
  bool WriteResourceA(const char* target, const char* type, std::uint16_t id,
                      std::uint16_t language, const void* data, std::uint32_t size) override;
  bool WriteIniEntryA(const char* section, const char* key, const char* value,
                      const char* file) override;
  bool AcquirePackage(const std::uint8_t** data, std::uint32_t* size) override;
  void ReleasePackage() override;
  bool MakeDirectoryW(const std::u16string& path) override;
  bool ChangeCurrentDirectory(const std::u16string& path) override;
  bool QueryCurrentDirectory(std::u16string* path) override;
  std::unique_ptr<SystemFile> OpenAlwaysW(const std::u16string& path) override;
  bool RemoveFileW(const std::u16string& path) override;
  SystemFault lastFault() override;
  bool freeSpace(const std::u16string& folder, std::uint64_t* bytes) override;
  int ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) override;
  std::u16string SpecialFolderPath(SpecialFolder folder) override;
  void ComInitialize() override;
  void ComUninitialize() override;
  std::unique_ptr<ShellLink> CreateShellLink() override;
  std::intptr_t ShellRun(const char16_t* verb, const std::u16string& file, int show) override;

  // Used by the link object of this layer.
  void addShortcut(ShortcutRecord record) { shortcuts_.push_back(std::move(record)); }

 private:
  std::string resolve(const std::string& windowsPathUtf8) const;
  std::optional<std::string> ansiToUtf8(const char* name) const;
  std::u16string toWindowsForm(const std::string& hostPath) const;
  // Where a Windows-form name (UTF-8, or ANSI) lies: a relative one below the current
  // directory without crossing a link, any other as the path names it.
  bool placeName(const std::string& windowsPathUtf8, HostPlace* place) const;
  bool placeNameA(const char* name, HostPlace* place) const;
  std::unique_ptr<SystemFile> openPlaced(bool placed, const HostPlace& place, int flags);
  bool removePlaced(bool placed, const HostPlace& place);
  bool makeDirectoryPlaced(bool placed, const HostPlace& place);

  Options options_;
  std::string currentDirectory_;  // host path, absolute, without a trailing "/" unless "/"
  std::shared_ptr<OpenFileTable> openFiles_;
  std::vector<std::uint8_t> packageBytes_;
  std::string packageFile_;
  bool packageFromFile_ = false;
  void* packageMapping_ = nullptr;
  std::size_t packageMappingSize_ = 0;
  std::vector<ResourceUpdateRecord> resourceUpdates_;
  std::vector<ShortcutRecord> shortcuts_;
  std::vector<ShellRequestRecord> shellRequests_;
  int comInitializations_ = 0;
  int comUninitializations_ = 0;
};

}  // namespace installer
