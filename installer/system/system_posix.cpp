// The POSIX stand-in of the installer's system layer (see posix_system.h).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
#include "installer/system/posix_system.h"

namespace installer {
namespace {


// The work is on the text alone, so links are not looked at: "/a/b/../c/" becomes "/a/c". Drive
// roots and the current directory pass through here because the prefix tests in Resolve and
// ToWindowsForm need paths without a trailing "/", the root "/" excepted.
std::string Normalize(const std::string& hostPath) {
  std::string s = std::filesystem::path(hostPath).lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset.
  return home && *home ? home : "/tmp";
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A file of the host. Files are read and written through a buffer of their own, so that the
// unpacker's 4096-byte chunks cost no system call each; a file opened for writing is written
// out when its buffer fills and when it is closed.
class PosixFile final : public SystemFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { Close(); }

  bool Close() override {
    if (fd_ < 0) return true;
    bool ok = Flush();
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    return ok;
  }

  bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) override {
    *got = 0;
    char* out = static_cast<char*>(buffer);
    while (*got < size) {
      if (begin_ == end_) {
        if (size - *got >= sizeof buffer_) {  // a large read goes straight to the file
          ssize_t n = ::read(fd_, out + *got, size - *got);
          if (n < 0 && errno == EINTR) continue;
          if (n < 0) return false;
          if (n == 0) break;
          *got += static_cast<std::uint32_t>(n);
          continue;
        }
        ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
      }
      std::size_t take = std::min<std::size_t>(end_ - begin_, size - *got);
      std::memcpy(out + *got, buffer_ + begin_, take);
      begin_ += take;
      *got += static_cast<std::uint32_t>(take);
    }
    return true;
  }

  bool Write(const void* buffer, std::uint32_t size, std::uint32_t* written) override {
    *written = 0;
    if (pending_ + size > sizeof buffer_ && !Flush()) return false;
    if (size >= sizeof buffer_) {
      if (!WriteAll(fd_, buffer, size)) return false;
    } else {
      std::memcpy(buffer_ + pending_, buffer, size);
      pending_ += size;
    }
    *written = size;
    return true;
  }

  bool Size(std::uint64_t* size) override {
    struct stat st;
    if (::fstat(fd_, &st) != 0) return false;
    *size = static_cast<std::uint64_t>(st.st_size);
    return true;
  }

 private:
  bool Flush() {
    bool ok = pending_ == 0 || WriteAll(fd_, buffer_, pending_);
    pending_ = 0;
    return ok;
  }

  int fd_;
  std::size_t begin_ = 0;    // read buffer: the bytes not yet taken
  std::size_t end_ = 0;
  std::size_t pending_ = 0;  // write buffer: the bytes not yet written out
  char buffer_[64 * 1024];
};

std::unique_ptr<SystemFile> OpenHost(const std::string& hostPath, int flags) {
  if (hostPath.empty()) return nullptr;
  int fd = ::open(hostPath.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

// --- INI files, edited the way WritePrivateProfileStringA edits them ---

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x < 0x80 && y < 0x80) {
      if (std::tolower(x) != std::tolower(y)) return false;
    } else if (x != y) {
      return false;
    }
  }
  return true;
}

struct IniLine {
  std::string text;        // without its line end
  std::string terminator;  // "\r\n", "\n" or "" for a last line without one
};

bool ReadHostFile(const std::string& path, std::string* out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT;  // a missing file is an empty one
  char buffer[4096];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out->append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

bool EditIni(const std::string& hostPath, const std::string& section, const std::string& key,
             const std::string& value) {
  std::string content;
  if (!ReadHostFile(hostPath, &content)) return false;
  std::vector<IniLine> lines;
  std::size_t pos = 0;
  while (pos < content.size()) {
    std::size_t nl = content.find('\n', pos);
    IniLine line;
    if (nl == std::string::npos) {
      line.text = content.substr(pos);
      pos = content.size();
    } else {
      line.text = content.substr(pos, nl - pos);
      line.terminator = std::string(1, '\n');
      pos = nl + 1;
    }
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.terminator = "\r" + line.terminator;
    }
    lines.push_back(std::move(line));
  }

  auto sectionOf = [](const std::string& text, std::string* name) {
    std::string t = Trim(text);
    if (t.empty() || t[0] != '[') return false;
    std::size_t close = t.find(']');
    *name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
  };

  std::size_t sectionLine = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string name;
    if (sectionOf(lines[i].text, &name) && SameName(name, section)) {
      sectionLine = i;
      break;
    }
  }

  if (sectionLine == lines.size()) {
    if (!lines.empty() && lines.back().terminator.empty()) lines.back().terminator = "\r\n";
    lines.push_back({"[" + section + "]", "\r\n"});
    lines.push_back({key + "=" + value, "\r\n"});
  } else {
    std::size_t end = sectionLine + 1;
    std::size_t lastContent = sectionLine;
    bool replaced = false;
    for (; end < lines.size(); ++end) {
      std::string name;
      if (sectionOf(lines[end].text, &name)) break;
      const std::string& text = lines[end].text;
      if (!Trim(text).empty()) lastContent = end;
      std::size_t eq = text.find('=');
      if (eq != std::string::npos && SameName(Trim(text.substr(0, eq)), key)) {
        lines[end].text = Trim(text.substr(0, eq)) + "=" + value;
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      if (lines[lastContent].terminator.empty()) lines[lastContent].terminator = "\r\n";
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lastContent) + 1,
                   {key + "=" + value, "\r\n"});
    }
  }

  std::string result;
  for (const IniLine& line : lines) result += line.text + line.terminator;
  int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, result.data(), result.size());
  ::close(fd);
  return ok;
}

// --- the shell link object: what is set on it is recorded when it is saved ---

class PosixLinkFile final : public ShellLinkFile {
 public:
  // Holds its own copy of the record, taken when QueryPersistFile was called; setters used on the
  // link afterwards do not reach it. The system is borrowed and must outlive this object.
  PosixLinkFile(PosixSystem* system, ShortcutRecord record)
      : system_(system), record_(std::move(record)) {}
  std::int32_t Save(const std::u16string& linkFile, bool) override {
    // Saving works on a copy, so one object can be saved several times, each time adding a record
    // with its own link file. Nothing is written to disk.
    ShortcutRecord saved = record_;
    saved.linkFile = linkFile;
    system_->AddShortcut(std::move(saved));
    return 0;
  }

 private:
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
    // Null and empty text are recorded alike, as none.
    record_.arguments = arguments && *arguments ? std::optional<std::u16string>(arguments)
                                                : std::nullopt;
    return 0;
  }
  std::int32_t SetDescription(const std::u16string& description) override {
    record_.description = description;
    return 0;
  }
  std::int32_t SetWorkingDirectory(const char16_t* directory) override {
    record_.workingDirectory = directory && *directory
                                   ? std::optional<std::u16string>(directory)
                                   : std::nullopt;
    return 0;
  }
  std::unique_ptr<ShellLinkFile> QueryPersistFile() override {
    return std::make_unique<PosixLinkFile>(system_, record_);
  }

 private:
  PosixSystem* system_;
  ShortcutRecord record_;
};

}  // namespace

PosixSystem::PosixSystem() : PosixSystem(Options{}) {}

PosixSystem::PosixSystem(Options options) : options_(std::move(options)) {
  if (!options_.drives.count('Z')) options_.drives['Z'] = std::string(1, '/');
  for (auto& [letter, root] : options_.drives) root = Normalize(root);
  std::string home = HomeFolder();
  if (options_.desktopFolder.empty()) options_.desktopFolder = home + "/Desktop";
  if (options_.appDataFolder.empty()) options_.appDataFolder = home + "/.local/share";
  if (options_.windowsFolder.empty()) options_.windowsFolder = home + "/.local/share/kesto-windows";
  if (options_.currentDirectory.empty()) {
    std::error_code ec;
    options_.currentDirectory = std::filesystem::current_path(ec).string();
  }
  currentDirectory_ = Normalize(std::filesystem::absolute(options_.currentDirectory).string());
}

PosixSystem::~PosixSystem() { ReleasePackage(); }

// The bytes handed out by AcquirePackage lie in this buffer, so pointers from an earlier call must
// not be used after it is replaced.
void PosixSystem::SetPackageBytes(std::vector<std::uint8_t> bytes) {
  packageBytes_ = std::move(bytes);
  packageFromFile_ = false;
}

// Only the path is kept here; a missing or unreadable file shows when AcquirePackage opens it.
void PosixSystem::SetPackageFile(std::string hostPath) {
  packageFile_ = std::move(hostPath);
  packageFromFile_ = true;
}

// Pure text mapping: nothing is checked on disk, and "" means that the path has no host form. The
// result may still hold ".." or doubled slashes, which ChangeCurrentDirectory removes with
// Normalize before it stores the path.
std::string PosixSystem::Resolve(const std::string& windowsPath) const {
  std::string p = windowsPath;
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty()) return "";
  if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) {
    // The table is keyed by upper-case letters, so "c:" and "C:" find the same folder.
    auto it = options_.drives.find(static_cast<char>(std::toupper(static_cast<unsigned char>(p[0]))));
    if (it == options_.drives.end()) return "";
    std::string rest = p.substr(2);
    // "C:a" is taken from the drive's root just like "C:\a". With C: at "/srv/c" the latter gives
    // "/srv/c//a", where the doubled slash counts as one.
    return it->second == "/" ? "/" + rest : it->second + "/" + rest;
  }
  if (p.size() >= 2 && p[0] == '/' && p[1] == '/') return "";  // UNC: no network here
  if (p[0] == '/') {
    // The root of the current directory's drive.
    std::size_t best = 0;
    std::string root = "/";
    // Drive folders may lie inside each other, so the longest one holding the current directory
    // wins. With Z: at "/" and D: at "/data", from "/data/app" the name "\x" becomes "/data/x".
    // The test for "/" after the prefix keeps "/database" from counting as below "/data".
    for (const auto& [letter, r] : options_.drives) {
      bool under = r == "/" || currentDirectory_ == r ||
                   (currentDirectory_.size() > r.size() &&
                    currentDirectory_.compare(0, r.size(), r) == 0 &&
                    currentDirectory_[r.size()] == '/');
      if (under && r.size() > best) {
        best = r.size();
        root = r;
      }
    }
    return root == "/" ? p : root + p;
  }
  return currentDirectory_ == "/" ? "/" + p : currentDirectory_ + "/" + p;
}

// The way back from Resolve, again by the longest root: with D: at "/data", "/data/app/x" becomes
// "D:\app\x" and "/data" itself "D:\". If two letters share a folder, the first in the alphabet is
// used. The result is empty when no drive covers the path, which needs Z: to have been replaced.
std::u16string PosixSystem::ToWindowsForm(const std::string& hostPath) const {
  char letter = 0;
  std::string root;
  for (const auto& [l, r] : options_.drives) {
    bool under = r == "/" || hostPath == r ||
                 (hostPath.size() > r.size() && hostPath.compare(0, r.size(), r) == 0 &&
                  hostPath[r.size()] == '/');
    if (under && (letter == 0 || r.size() > root.size())) {
      letter = l;
      root = r;
    }
  }
  if (letter == 0) return u"";
  std::string rest = root == "/" ? hostPath.substr(1) : hostPath.substr(root.size());
  if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return Utf8ToUtf16(std::string(1, letter) + ":\\" + rest);
}

// Nullopt stands for a null name or one that does not convert from the code page; the callers turn
// it into their own failure.
std::optional<std::string> PosixSystem::AnsiToUtf8(const char* name) const {
  if (!name) return std::nullopt;
  std::string utf8;
  if (!CodePageToUtf8(name, options_.codePage, &utf8)) return std::nullopt;
  return utf8;
}

std::string PosixSystem::HostPath(const std::u16string& path) const {
  return Resolve(Utf16ToUtf8(path));
}

std::string PosixSystem::HostPathA(const char* name) const {
  auto utf8 = AnsiToUtf8(name);
  return utf8 ? Resolve(*utf8) : "";
}

std::unique_ptr<SystemFile> PosixSystem::OpenForReadA(const char* name) {
  return OpenHost(HostPathA(name), O_RDONLY);
}

std::unique_ptr<SystemFile> PosixSystem::CreateAlwaysA(const char* name) {
  return OpenHost(HostPathA(name), O_WRONLY | O_CREAT | O_TRUNC);
}

std::unique_ptr<SystemFile> PosixSystem::OpenAlwaysTruncatedA(const char* name) {
  return OpenHost(HostPathA(name), O_WRONLY | O_CREAT | O_TRUNC);
}

bool PosixSystem::RemoveFileA(const char* name) {
  std::string path = HostPathA(name);
  return !path.empty() && ::unlink(path.c_str()) == 0;
}

bool PosixSystem::MakeDirectoryA(const char* name) {
  std::string path = HostPathA(name);
  return !path.empty() && ::mkdir(path.c_str(), 0777) == 0;
}

bool PosixSystem::WriteResourceA(const char* target, const char* type, std::uint16_t id,
                                 std::uint16_t language, const void* data, std::uint32_t size) {
  std::string path = HostPathA(target);
  struct stat st;
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  ResourceUpdateRecord record;
  record.target = target;
  record.hostTarget = path;
  record.type = type;
  record.id = id;
  record.language = language;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  record.data.assign(bytes, bytes + size);
  resourceUpdates_.push_back(std::move(record));
  return true;
}

bool PosixSystem::WriteIniEntryA(const char* section, const char* key, const char* value,
                                 const char* file) {
  if (!section || !key || !value || !file) return false;
  std::string name(file);
  std::string path;
  if (name.find_first_of("\\/") == std::string::npos &&
      !(name.size() >= 2 && name[1] == ':')) {
    // No directory part: the Windows directory.
    auto utf8 = AnsiToUtf8(file);
    if (!utf8 || utf8->empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(options_.windowsFolder, ec);
    path = options_.windowsFolder + "/" + *utf8;
  } else {
    path = HostPathA(file);
  }
  return !path.empty() && EditIni(path, section, key, value);
}

bool PosixSystem::AcquirePackage(const std::uint8_t** data, std::uint32_t* size) {
  // At most one mapping exists at a time, so acquiring again ends the life of pointers into the
  // earlier one.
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
  // mmap refuses a length of zero, and the size must fit the 32-bit result.
  if (::fstat(fd, &st) != 0 || st.st_size <= 0 || st.st_size > 0xFFFFFFFFLL) {
    ::close(fd);
    return false;
  }
  // The mapping stays valid after the descriptor is closed.
  void* mapping = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE,
                         fd, 0);
  ::close(fd);
  if (mapping == MAP_FAILED) return false;
  packageMapping_ = mapping;
  packageMappingSize_ = static_cast<std::size_t>(st.st_size);
  *data = static_cast<const std::uint8_t*>(mapping);
  *size = static_cast<std::uint32_t>(st.st_size);
  return true;
}

// Can be called repeatedly or with nothing mapped. The byte buffer and the file path stay, so the
// package can be acquired again.
void PosixSystem::ReleasePackage() {
  if (packageMapping_) ::munmap(packageMapping_, packageMappingSize_);
  packageMapping_ = nullptr;
  packageMappingSize_ = 0;
}

bool PosixSystem::MakeDirectoryW(const std::u16string& path) {
  std::string host = HostPath(path);
  return !host.empty() && ::mkdir(host.c_str(), 0777) == 0;
}

bool PosixSystem::ChangeCurrentDirectory(const std::u16string& path) {
  std::string host = HostPath(path);
  struct stat st;
  // stat follows links, so a link to a folder is accepted here, unlike one inside a relative name
  // given to Place.
  if (host.empty() || ::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // From "/data/app" the name ".." resolves to "/data/app/.." and is stored as "/data".
  currentDirectory_ = Normalize(host);
  return true;
}

bool PosixSystem::QueryCurrentDirectory(std::u16string* path) {
  *path = ToWindowsForm(currentDirectory_);
  // Fails when no drive letter covers the current directory.
  return !path->empty();
}

std::unique_ptr<SystemFile> PosixSystem::OpenAlwaysW(const std::u16string& path) {
  return OpenHost(HostPath(path), O_WRONLY | O_CREAT);
}

bool PosixSystem::RemoveFileW(const std::u16string& path) {
  std::string host = HostPath(path);
  return !host.empty() && ::unlink(host.c_str()) == 0;
}

int PosixSystem::ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) {
  *lossy = false;
  std::string result;
  // The text ends at its first NUL, as a C string would.
  std::u16string value = text.substr(0, text.find(u'\0'));
  // Characters are converted one by one, so that one missing from the code page costs only itself
  // and not the whole text.
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A high surrogate takes the next unit with it, so a pair that cannot be converted gives one
    // "?" and not two.
    std::size_t n = (value[i] >= 0xD800 && value[i] <= 0xDBFF && i + 1 < value.size()) ? 2 : 1;
    std::string one;
    if (Utf8ToCodePage(Utf16ToUtf8(value.substr(i, n)), options_.codePage, &one) &&
        !one.empty()) {
      result += one;
    } else {
      result += '?';  // the default character, as WideCharToMultiByte uses
      *lossy = true;
    }
    i += n - 1;
  }
  // The result counts the terminator: two Chinese characters in code page 936 take 4 bytes, need
  // an outSize of 5 and return 5. If the buffer is too small nothing is written to it, though
  // lossy is already set.
  if (static_cast<int>(result.size()) + 1 > outSize) return 0;
  std::memcpy(out, result.data(), result.size());
  out[result.size()] = '\0';
  return static_cast<int>(result.size()) + 1;
}

std::u16string PosixSystem::SpecialFolderPath(SpecialFolder folder) {
  const std::string& host =
      folder == SpecialFolder::Desktop ? options_.desktopFolder : options_.appDataFolder;
  // Made absolute and normalized because ToWindowsForm compares it with the drive roots as text.
  return ToWindowsForm(Normalize(std::filesystem::absolute(host).string()));
}

// The calls are only counted, so that a caller can check that they balance.
void PosixSystem::ComInitialize() { ++comInitializations_; }
void PosixSystem::ComUninitialize() { ++comUninitializations_; }

std::unique_ptr<ShellLink> PosixSystem::CreateShellLink() {
  return std::make_unique<PosixLink>(this);
}

std::intptr_t PosixSystem::ShellRun(const char16_t* verb, const std::u16string& file, int show) {
  // Nothing is run; a null verb is recorded as an empty one.
  shellRequests_.push_back({verb ? verb : u"", file, show});
  return 42;  // above 32: accepted
}

// This layer has the default options and no package, so its AcquirePackage returns false.
std::unique_ptr<InstallerSystem> MakePlatformSystem() { return std::make_unique<PosixSystem>(); }

std::u16string SystemPathOf(const std::filesystem::path& hostPath) {
  std::string abs = Normalize(std::filesystem::absolute(hostPath).string());
  std::string rest = abs.substr(1);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return Utf8ToUtf16("Z:\\" + rest);
}

}  // namespace installer
