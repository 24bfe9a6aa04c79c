// The POSIX stand-in of the installer's system layer (see posix_system.h).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "installer/system/host_text.h"
#include "installer/system/posix/ini_text.h"
#include "installer/system/posix/posix_file.h"
#include "installer/system/posix/posix_system.h"

namespace installer {
namespace {

// Works on the text alone: "." and ".." parts are folded without looking at the disk, so
// "/a/b/../c/" becomes "/a/c". The "/" at the end goes, except for the root itself, because the
// prefix tests in resolve() and toWindowsForm() compare whole roots.
std::string Normalize(const std::string& hostPath) {
  std::string s = std::filesystem::path(hostPath).lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home && *home ? home : "/tmp";
}

// A Windows-form path ("/"-separated) that resolves against the current directory: no drive
// letter and no leading separator.
bool IsRelative(const std::string& p) {
  // "C:a.txt" does not count as relative: resolve() puts it directly under the folder of that
  // drive. An empty name is not relative either, and later fails because resolve() gives nothing
  // for it.
  if (p.empty() || p[0] == '/') return false;
  return !(p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0])));
}

// Edits the INI file at `place` the way WritePrivateProfileStringA does; a missing file is
// an empty one and is created.
bool EditIni(const HostPlace& place, const std::shared_ptr<OpenFileTable>& openFiles,
             const std::string& section, const std::string& key, const std::string& value,
             unsigned codePage) {
  if (place.dir() < 0 || openFiles->holdsPlace(place)) return false;
  std::string content;
  struct stat st;
  // Only ENOENT means a new, empty file. Any other failure ends the edit, so that a file that
  // could not be examined is not written over as if it had been empty.
  if (::fstatat(place.dir(), place.leaf(), &st, place.noFollowAtFlag()) == 0) {
    // `in` must close at the end of this block: while it lives, its inode is in the table and the
    // second OpenUnshared below would refuse the same file as busy.
    std::unique_ptr<SystemFile> in = OpenUnshared(place, O_RDONLY, openFiles);
    if (!in) return false;
    char buffer[4096];
    std::uint32_t got = 0;
    do {
      if (!in->Read(buffer, sizeof buffer, &got)) return false;
      content.append(buffer, got);
    } while (got > 0);
  } else if (errno != ENOENT) {
    return false;
  }
  const std::string result = EditedIniText(content, section, key, value, codePage);
  // The file is cut to nothing here, so the whole old text has to be in `content` by now.
  std::unique_ptr<SystemFile> out = OpenUnshared(place, O_WRONLY | O_CREAT | O_TRUNC, openFiles);
  if (!out) return false;
  std::uint32_t written = 0;
  bool ok = out->Write(result.data(), static_cast<std::uint32_t>(result.size()), &written);
  // Write may leave the bytes in the file's buffer, so a full disk may show only when Close writes
  // them out. Close stands first in the test so that it runs even after a failed Write.
  return out->Close() && ok;
}

// --- the shell link object: what is set on it is recorded when it is saved ---

class PosixLinkFile final : public ShellLinkFile {
 public:
  PosixLinkFile(PosixSystem* system, ShortcutRecord record)
      : system_(system), record_(std::move(record)) {}
  std::int32_t Save(const std::u16string& linkFile, bool) override {
    // The record is copied, not moved, so one object can be saved several times, each save adding
    // a record with its own file name.
    ShortcutRecord saved = record_;
    saved.linkFile = linkFile;
    system_->addShortcut(std::move(saved));
    return 0;
  }

 private:
  // Not owned: the layer has to outlive every link and link file made from it.
  PosixSystem* system_;
  ShortcutRecord record_;
};

class PosixLink final : public ShellLink {
 public:
  explicit PosixLink(PosixSystem* system) : system_(system) {}
  std::int32_t SetPath(const std::u16string& target) override {
    record_.target = target;
    return 0;
  }
  std::int32_t SetArguments(const char16_t* arguments) override {
    // Null and an empty string are both kept as nullopt, the same as never having been set.
    record_.arguments =
        arguments && *arguments ? std::optional<std::u16string>(arguments) : std::nullopt;
    return 0;
  }
  std::int32_t SetDescription(const std::u16string& description) override {
    record_.description = description;
    return 0;
  }
  std::int32_t SetWorkingDirectory(const char16_t* directory) override {
    record_.workingDirectory =
        directory && *directory ? std::optional<std::u16string>(directory) : std::nullopt;
    return 0;
  }
  std::unique_ptr<ShellLinkFile> QueryPersistFile() override {
    // The file object gets a copy of the record as it is now; what is set on the link afterwards
    // does not reach it.
    return std::make_unique<PosixLinkFile>(system_, record_);
  }

 private:
  PosixSystem* system_;
  ShortcutRecord record_;
};

}  // namespace

PosixSystem::PosixSystem() : PosixSystem(Options{}) {}

PosixSystem::PosixSystem(Options options)
    : options_(std::move(options)), openFiles_(std::make_shared<OpenFileTable>()) {
  if (!options_.drives.count('Z')) options_.drives['Z'] = std::string(1, '/');
  // Roots lose their trailing "/" here, which the comparisons with the current directory rely on.
  for (auto& [letter, root] : options_.drives) root = Normalize(root);
  std::string home = HomeFolder();
  if (options_.desktopFolder.empty()) options_.desktopFolder = home + "/Desktop";
  if (options_.appDataFolder.empty()) options_.appDataFolder = home + "/.local/share";
  if (options_.windowsFolder.empty()) options_.windowsFolder = home + "/.local/share/kesto-windows";
  if (options_.currentDirectory.empty()) {
    std::error_code ec;
    options_.currentDirectory = std::filesystem::current_path(ec).string();
  }
  // Made absolute before it is normalized, since resolve() puts relative names straight behind it.
  currentDirectory_ = Normalize(std::filesystem::absolute(options_.currentDirectory).string());
}

PosixSystem::~PosixSystem() { ReleasePackage(); }

// Replaces the buffer, so a pointer that AcquirePackage gave out for the earlier bytes is no
// longer valid.
void PosixSystem::SetPackageBytes(std::vector<std::uint8_t> bytes) {
  packageBytes_ = std::move(bytes);
  packageFromFile_ = false;
}

// The file is not opened here; one that is missing makes AcquirePackage fail.
void PosixSystem::SetPackageFile(std::string hostPath) {
  packageFile_ = std::move(hostPath);
  packageFromFile_ = true;
}

// Builds the host path as text, without asking whether it exists. With D: at "/mnt/d", "d:\a\b"
// becomes "/mnt/d//a/b"; the doubled "/" means the same to the host.
std::string PosixSystem::resolve(const std::string& windowsPath) const {
  std::string p = windowsPath;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty()) return "";
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    auto it =
        options_.drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(p[0]))));
    if (it == options_.drives.end()) {
      // No system call has failed at this point, so errno is set by hand for lastFault() to report
      // kNoDrive.
      errno = ENODEV;
      return "";
    }
    std::string rest = p.substr(2);
    return it->second == "/" ? "/" + rest : it->second + "/" + rest;
  }
  if (p.size() >= 2 && p[0] == '/' && p[1] == '/') return "";  // UNC: no network here
  if (p[0] == '/') {
    // The root of the current directory's drive.
    std::size_t best = 0;
    std::string root = "/";
    for (const auto& [letter, r] : options_.drives) {
      // The "/" after the root is checked too, so "/mnt/d2" is not taken to lie under "/mnt/d".
      bool under =
          r == "/" || currentDirectory_ == r ||
          (currentDirectory_.size() > r.size() && currentDirectory_.compare(0, r.size(), r) == 0 &&
           currentDirectory_[r.size()] == '/');
      // The longest root wins. With Z: at "/" and D: at "/mnt/d", a current directory of
      // "/mnt/d/x" fits both, lengths 1 and 6, so "\a" becomes "/mnt/d/a".
      if (under && r.size() > best) {
        best = r.size();
        root = r;
      }
    }
    return root == "/" ? p : root + p;
  }
  return currentDirectory_ == "/" ? "/" + p : currentDirectory_ + "/" + p;
}

// The reverse of resolve() for an absolute, normalized host path. With D: at "/mnt/d",
// "/mnt/d/a/b" leaves "/a/b", loses its first "/" and becomes "D:\a\b"; the root itself becomes
// "D:\".
std::u16string PosixSystem::toWindowsForm(const std::string& hostPath) const {
  char letter = 0;
  std::string root;
  for (const auto& [l, r] : options_.drives) {
    bool under = r == "/" || hostPath == r ||
                 (hostPath.size() > r.size() && hostPath.compare(0, r.size(), r) == 0 &&
                  hostPath[r.size()] == '/');
    // When two drives name the same folder, the earlier letter in the map's order is kept.
    if (under && (letter == 0 || r.size() > root.size())) {
      letter = l;
      root = r;
    }
  }
  // No drive covers the path, which can happen once Z: has been given another folder.
  // QueryCurrentDirectory reports this as failure.
  if (letter == 0) return u"";
  std::string rest = root == "/" ? hostPath.substr(1) : hostPath.substr(root.size());
  if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return Utf8ToUtf16(std::string(1, letter) + ":\\" + rest);
}

// A null name and one that cannot be converted from the code page both give nullopt.
std::optional<std::string> PosixSystem::ansiToUtf8(const char* name) const {
  if (!name) return std::nullopt;
  std::string utf8;
  if (!CodePageToUtf8(name, options_.codePage, &utf8)) return std::nullopt;
  return utf8;
}

std::string PosixSystem::HostPath(const std::u16string& path) const {
  return resolve(Utf16ToUtf8(path));
}

std::string PosixSystem::HostPathA(const char* name) const {
  auto utf8 = ansiToUtf8(name);
  return utf8 ? resolve(*utf8) : "";
}

bool PosixSystem::placeName(const std::string& windowsPath, HostPlace* place) const {
  std::string p = windowsPath;
  std::replace(p.begin(), p.end(), '\\', '/');
  // Separators are unified before this test, or "\a" would pass for a relative name. The choice
  // matters: placeBelow stops at links, while placeAbsolute follows them.
  if (IsRelative(p)) return place->placeBelow(currentDirectory_, p);
  std::string host = resolve(windowsPath);
  return !host.empty() && place->placeAbsolute(host);
}

bool PosixSystem::placeNameA(const char* name, HostPlace* place) const {
  auto utf8 = ansiToUtf8(name);
  return utf8 && placeName(*utf8, place);
}

// Callers fill `place` while computing `placed` in the same call. It is taken by reference, so it
// is complete here whichever argument is evaluated first; passing it by value would break that.
std::unique_ptr<SystemFile> PosixSystem::openPlaced(bool placed, const HostPlace& place,
                                                    int flags) {
  return placed ? OpenUnshared(place, flags, openFiles_) : nullptr;
}

bool PosixSystem::removePlaced(bool placed, const HostPlace& place) {
  // A file open with no sharing cannot be deleted; a link is deleted itself, never its target.
  if (placed && openFiles_->holdsPlace(place)) {
    errno = EBUSY;
    return false;
  }
  // The last component is empty when the name is the root or only "." parts. With flags 0,
  // unlinkat removes no folders.
  return placed && *place.leaf() != '\0' && ::unlinkat(place.dir(), place.leaf(), 0) == 0;
}

// Makes one level only: the parent must exist, and a folder already there is a failure with
// EEXIST. The process's umask narrows the mode 0777.
bool PosixSystem::makeDirectoryPlaced(bool placed, const HostPlace& place) {
  return placed && *place.leaf() != '\0' && ::mkdirat(place.dir(), place.leaf(), 0777) == 0;
}

bool PosixSystem::ConvertAnsiName(const char* name, std::u16string* used) {
  auto utf8 = ansiToUtf8(name);
  if (!utf8) return false;
  *used = Utf8ToUtf16(*utf8);
  return true;
}

std::unique_ptr<SystemFile> PosixSystem::OpenForReadA(const char* name) {
  HostPlace place;
  return openPlaced(placeNameA(name, &place), place, O_RDONLY);
}

std::unique_ptr<SystemFile> PosixSystem::CreateAlwaysA(const char* name) {
  HostPlace place;
  return openPlaced(placeNameA(name, &place), place, O_WRONLY | O_CREAT | O_TRUNC);
}

// Uses the same flags as CreateAlwaysA: a missing file is created and an existing one emptied.
std::unique_ptr<SystemFile> PosixSystem::OpenAlwaysTruncatedA(const char* name) {
  HostPlace place;
  return openPlaced(placeNameA(name, &place), place, O_WRONLY | O_CREAT | O_TRUNC);
}

bool PosixSystem::RemoveFileA(const char* name) {
  HostPlace place;
  return removePlaced(placeNameA(name, &place), place);
}

bool PosixSystem::MakeDirectoryA(const char* name) {
  HostPlace place;
  return makeDirectoryPlaced(placeNameA(name, &place), place);
}

bool PosixSystem::WriteResourceA(const char* target, const char* type, std::uint16_t id,
                                 std::uint16_t language, const void* data, std::uint32_t size) {
  // BeginUpdateResource needs the file, and cannot have it while it is open unshared.
  HostPlace place;
  struct stat st;
  // The order counts: `st` is filled only once the name is placed and fstatat succeeds. For a
  // relative name a link is examined itself, so it fails the regular-file test.
  if (!placeNameA(target, &place) || *place.leaf() == '\0' ||
      ::fstatat(place.dir(), place.leaf(), &st, place.noFollowAtFlag()) != 0 ||
      !S_ISREG(st.st_mode) || openFiles_->isOpen(st.st_dev, st.st_ino)) {
    return false;
  }
  ResourceUpdateRecord record;
  record.target = target;
  record.hostTarget = HostPathA(target);
  // `type` is read as a zero-terminated string, so a numeric resource type cannot be passed here.
  record.type = type;
  record.id = id;
  record.language = language;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  // The bytes are copied, so the caller may free its own; the target file itself is not changed.
  record.data.assign(bytes, bytes + size);
  resourceUpdates_.push_back(std::move(record));
  return true;
}

bool PosixSystem::WriteIniEntryA(const char* section, const char* key, const char* value,
                                 const char* file) {
  // Windows reads a null key or value as a request to delete; here it is refused.
  if (!section || !key || !value || !file) return false;
  auto name = ansiToUtf8(file);
  if (!name || name->empty()) return false;
  HostPlace place;
  bool placed = false;
  // "a.ini" goes to the Windows directory, ".\a.ini" below the current directory, and "C:a.ini" to
  // the folder of drive C.
  if (name->find_first_of("\\/") == std::string::npos &&
      !(name->size() >= 2 && (*name)[1] == ':')) {
    // No directory part: the Windows directory.
    std::error_code ec;
    // The error is ignored because placeAbsolute fails anyway if the folder cannot be opened.
    std::filesystem::create_directories(options_.windowsFolder, ec);
    placed = place.placeAbsolute(options_.windowsFolder + "/" + *name);
  } else {
    placed = placeName(*name, &place);
  }
  // Only the file name was converted to UTF-8; section, key and value stay in the code page, like
  // the text of the file.
  return placed && EditIni(place, openFiles_, section, key, value, options_.codePage);
}

bool PosixSystem::AcquirePackage(const std::uint8_t** data, std::uint32_t* size) {
  // Ends any earlier mapping, so a pointer from a previous acquisition of a package file must no
  // longer be used.
  ReleasePackage();
  if (!packageFromFile_) {
    if (packageBytes_.empty()) return false;  // no package resource
    *data = packageBytes_.data();
    *size = static_cast<std::uint32_t>(packageBytes_.size());
    return true;
  }
  int fd = ::open(packageFile_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  // mmap refuses a length of zero, and a size above 0xFFFFFFFF would not fit the 32-bit result.
  if (::fstat(fd, &st) != 0 || st.st_size <= 0 || st.st_size > 0xFFFFFFFFLL) {
    ::close(fd);
    return false;
  }
  void* mapping =
      ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  // A mapping stays valid after its descriptor is closed. Failure is MAP_FAILED, not null, so it
  // must not reach `packageMapping_`, which ReleasePackage tests against null.
  if (mapping == MAP_FAILED) return false;
  packageMapping_ = mapping;
  packageMappingSize_ = static_cast<std::size_t>(st.st_size);
  *data = static_cast<const std::uint8_t*>(mapping);
  *size = static_cast<std::uint32_t>(st.st_size);
  return true;
}

// May be called repeatedly, as the cleared fields keep the destructor from unmapping twice. A byte
// buffer is kept and can be acquired again.
void PosixSystem::ReleasePackage() {
  if (packageMapping_) ::munmap(packageMapping_, packageMappingSize_);
  packageMapping_ = nullptr;
  packageMappingSize_ = 0;
}

bool PosixSystem::MakeDirectoryW(const std::u16string& path) {
  HostPlace place;
  return makeDirectoryPlaced(placeName(Utf16ToUtf8(path), &place), place);
}

bool PosixSystem::ChangeCurrentDirectory(const std::u16string& path) {
  std::string host = HostPath(path);
  struct stat st;
  if (host.empty() || ::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // Normalized again to keep the stored form: from "/a/b", "..\c" resolves to "/a/b/../c" and is
  // kept as "/a/c".
  currentDirectory_ = Normalize(host);
  return true;
}

bool PosixSystem::QueryCurrentDirectory(std::u16string* path) {
  *path = toWindowsForm(currentDirectory_);
  return !path->empty();
}

std::unique_ptr<SystemFile> PosixSystem::OpenAlwaysW(const std::u16string& path) {
  HostPlace place;
  // Without O_TRUNC an existing file keeps its content, and writing starts over it from the first
  // byte.
  return openPlaced(placeName(Utf16ToUtf8(path), &place), place, O_WRONLY | O_CREAT);
}

bool PosixSystem::RemoveFileW(const std::u16string& path) {
  HostPlace place;
  return removePlaced(placeName(Utf16ToUtf8(path), &place), place);
}

// Reads errno as it stands, so it must be called right after the failure, before another call
// changes it. Success does not reset errno.
SystemFault PosixSystem::lastFault() {
  switch (errno) {
    case 0:
      return SystemFault::kNone;
    case ENODEV:
    case ENXIO:
      return SystemFault::kNoDrive;
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
    case EACCES:
    case EPERM:
    case EROFS:
      return SystemFault::kNotWritable;
    case EINVAL:
    case EILSEQ:
      return SystemFault::kInvalidName;
    case ENAMETOOLONG:
      return SystemFault::kTooLong;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SystemFault::kDiskFull;
    case EBUSY:
    case ETXTBSY:
      return SystemFault::kInUse;
    default:
      return SystemFault::kOther;
  }
}

// Counts the blocks open to ordinary users, without those reserved for root: 1000 blocks of 4096
// bytes give 4096000.
bool PosixSystem::freeSpace(const std::u16string& folder, std::uint64_t* bytes) {
  const std::string host = HostPath(folder);
  struct stat st;
  struct statvfs vfs;
  if (host.empty() || ::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
      ::statvfs(host.c_str(), &vfs) != 0) {
    return false;
  }
  *bytes = static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
  return true;
}

// Converts one character at a time, so one that the code page lacks costs a single "?" instead of
// failing the whole text.
int PosixSystem::ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) {
  *lossy = false;
  std::string result;
  std::u16string value = text.substr(0, text.find(u'\0'));
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A high surrogate is taken together with the unit after it, so a character outside the basic
    // plane gives one "?" and not two.
    std::size_t n = (value[i] >= 0xD800 && value[i] <= 0xDBFF && i + 1 < value.size()) ? 2 : 1;
    std::string one;
    if (Utf8ToCodePage(Utf16ToUtf8(value.substr(i, n)), options_.codePage, &one) && !one.empty()) {
      result += one;
    } else {
      result += '?';  // the default character, as WideCharToMultiByte uses
      *lossy = true;
    }
    i += n - 1;
  }
  // The result counts the closing zero: three bytes need an `outSize` of 4 and return 4. When they
  // do not fit, `out` is left untouched, though `lossy` may already be true.
  if (static_cast<int>(result.size()) + 1 > outSize) return 0;
  std::memcpy(out, result.data(), result.size());
  out[result.size()] = '\0';
  return static_cast<int>(result.size()) + 1;
}

// Any value other than Desktop gives the application-data folder. The folder is not created, and
// the result is empty when no drive covers it.
std::u16string PosixSystem::SpecialFolderPath(SpecialFolder folder) {
  const std::string& host =
      folder == SpecialFolder::Desktop ? options_.desktopFolder : options_.appDataFolder;
  return toWindowsForm(Normalize(std::filesystem::absolute(host).string()));
}

void PosixSystem::ComInitialize() { ++comInitializations_; }
void PosixSystem::ComUninitialize() { ++comUninitializations_; }

std::unique_ptr<ShellLink> PosixSystem::CreateShellLink() {
  return std::make_unique<PosixLink>(this);
}

std::intptr_t PosixSystem::ShellRun(const char16_t* verb, const std::u16string& file, int show) {
  // Nothing is started; the request is only recorded, with a null verb kept as an empty one.
  shellRequests_.push_back({verb ? verb : u"", file, show});
  return 42;  // above 32: accepted
}

std::unique_ptr<InstallerSystem> MakePlatformSystem() { return std::make_unique<PosixSystem>(); }

}  // namespace installer
