#include "tests/installer/support/test_system.h"

#include "installer/system/host_text.h"

#include <fstream>
#include <random>
#include <sstream>

#ifndef _WIN32
#include "installer/system/posix/posix_system.h"
#endif

namespace installer::tests {

std::string ToUtf8(const std::u16string& text) { return installer::Utf16ToUtf8(text); }

std::u16string ToUtf16(const std::string& utf8) { return installer::Utf8ToUtf16(utf8); }

std::filesystem::path U8Path(const std::string& utf8) {
  // The char8_t string makes the path take the bytes as UTF-8. A path built from a plain char
  // string would be read in the host's own narrow encoding, which breaks Chinese names on Windows.
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()),
                                             utf8.size()));
}

TestDir::TestDir() {
  std::random_device random;
  std::filesystem::path base = std::filesystem::temp_directory_path();
  while (true) {
    std::ostringstream name;
    name << "kesto-installer-" << std::hex << random() << random();
    host_ = base / name.str();
    // create_directory returns false when the name is already taken, so the loop draws a new one
    // and the folder is sure to be new. Other failures throw and end the loop.
    if (std::filesystem::create_directory(host_)) break;
  }
}

TestDir::~TestDir() {
  // With an error code the calls below report failure instead of throwing, which a destructor must
  // not do. A folder that cannot be removed is left behind silently.
  std::error_code ec;
#ifdef _WIN32
  // A folder that is the current directory cannot be removed.
  std::filesystem::current_path(host_.parent_path(), ec);
#endif
  std::filesystem::remove_all(host_, ec);
}

std::u16string TestDir::system() const { return installer::SystemPathOf(host_); }

std::optional<std::string> TestDir::read(const std::string& relative) const {
  std::ifstream in(host_ / U8Path(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TestDir::exists(const std::string& relative) const {
  return std::filesystem::exists(host_ / U8Path(relative));
}

void TestDir::write(const std::string& relative, const std::string& contents) const {
  std::filesystem::path p = host_ / U8Path(relative);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << contents;
}

std::unique_ptr<installer::InstallerSystem> MakeRealSystem(const TestDir& dir) {
#ifdef _WIN32
  (void)dir;
  return installer::MakePlatformSystem();
#else
  installer::PosixSystem::Options options;
  // The folder for drive D: is created here. The desktop, AppData and Windows folders below are
  // only named, not created.
  std::filesystem::create_directories(dir.host() / "drive_d");
  options.drives['D'] = (dir.host() / "drive_d").string();
  options.desktopFolder = (dir.host() / "Desktop").string();
  options.appDataFolder = (dir.host() / "AppData").string();
  options.windowsFolder = (dir.host() / "Windows").string();
  // Relative names start from the test folder until a test changes the current directory.
  options.currentDirectory = dir.host().string();
  return std::make_unique<installer::PosixSystem>(options);
#endif
}

// --- the recording layer ---

namespace {

// Adds no quotation marks: it only makes a null pointer printable. The bytes of a narrow name go
// into the log unconverted.
std::string Quote(const char* s) { return s ? std::string(s) : std::string("(null)"); }

}  // namespace

class RecordingFile final : public installer::SystemFile {
 public:
  RecordingFile(std::unique_ptr<installer::SystemFile> real, RecordingSystem* system,
                bool reads, int failRead)
      : real_(std::move(real)), system_(system), log_(&system->log), reads_(reads),
        failRead_(failRead) {}
  bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) override {
    if (readCalls_++ == failRead_) {
      *got = 0;
      log_->push_back("read failed");
      return false;
    }
    bool ok = real_->Read(buffer, size, got);
    if (reads_) log_->push_back("read " + std::to_string(size));
    return ok;
  }
  bool Write(const void* buffer, std::uint32_t size, std::uint32_t* written) override {
    log_->push_back("write " + std::to_string(size));
    if (std::optional<std::uint64_t>& room = system_->writableBytes) {
      if (size > *room) {
        // As a full disk: what fits is written, the call fails.
        const auto fits = static_cast<std::uint32_t>(*room);
        *room = 0;
        system_->diskFilled_ = true;
        log_->push_back("disk full");
        std::uint32_t done = 0;
        if (fits > 0) real_->Write(buffer, fits, &done);
        *written = done;
        return false;
      }
      *room -= size;
    }
    return real_->Write(buffer, size, written);
  }
  bool Size(std::uint64_t* size) override { return real_->Size(size); }
  bool Close() override { return real_->Close(); }

 private:
  std::unique_ptr<installer::SystemFile> real_;
  RecordingSystem* system_;
  std::vector<std::string>* log_;
  bool reads_;
  int failRead_;
  int readCalls_ = 0;
};

namespace {

class RecordingLinkFile final : public installer::ShellLinkFile {
 public:
  RecordingLinkFile(std::unique_ptr<installer::ShellLinkFile> real, std::vector<std::string>* log)
      : real_(std::move(real)), log_(log) {}
  // The destructor body runs before real_ is destroyed, so this line precedes whatever the release
  // of the real object does.
  ~RecordingLinkFile() override { log_->push_back("ReleasePersistFile"); }
  std::int32_t Save(const std::u16string& linkFile, bool remember) override {
    log_->push_back("Save " + ToUtf8(linkFile) + (remember ? ", remember" : ""));
    return real_->Save(linkFile, remember);
  }

 private:
  std::unique_ptr<installer::ShellLinkFile> real_;
  std::vector<std::string>* log_;
};

class RecordingLink final : public installer::ShellLink {
 public:
  RecordingLink(std::unique_ptr<installer::ShellLink> real, std::vector<std::string>* log,
                bool failPersist)
      : real_(std::move(real)), log_(log), failPersist_(failPersist) {}
  // As with the link file, the line is logged just before the real link goes. Tests can check the
  // order of the two releases by these lines.
  ~RecordingLink() override { log_->push_back("ReleaseShellLink"); }
  std::int32_t SetPath(const std::u16string& target) override {
    log_->push_back("SetPath " + ToUtf8(target));
    return real_->SetPath(target);
  }
  std::int32_t SetArguments(const char16_t* arguments) override {
    // A null pointer is logged as "(null)" and passed on as null, so it stays distinct from an
    // empty string.
    log_->push_back("SetArguments " + (arguments ? ToUtf8(arguments) : "(null)"));
    return real_->SetArguments(arguments);
  }
  std::int32_t SetDescription(const std::u16string& description) override {
    log_->push_back("SetDescription " + ToUtf8(description));
    return real_->SetDescription(description);
  }
  std::int32_t SetWorkingDirectory(const char16_t* directory) override {
    std::string line = "SetWorkingDirectory ";
    if (directory) {
      // The quotation marks make an empty directory visible in the log: it gives "" where a null
      // pointer gives (null).
      line += '"';
      line += ToUtf8(directory);
      line += '"';
    } else {
      line += "(null)";
    }
    log_->push_back(line);
    return real_->SetWorkingDirectory(directory);
  }
  std::unique_ptr<installer::ShellLinkFile> QueryPersistFile() override {
    log_->push_back("QueryPersistFile");
    // The request is already logged, but the real link is not asked. The caller sees the same null
    // as when the real query fails.
    if (failPersist_) return nullptr;
    auto file = real_->QueryPersistFile();
    if (!file) return nullptr;
    return std::make_unique<RecordingLinkFile>(std::move(file), log_);
  }

 private:
  std::unique_ptr<installer::ShellLink> real_;
  std::vector<std::string>* log_;
  bool failPersist_;
};

}  // namespace

int RecordingSystem::find(const std::string& prefix) const {
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

int RecordingSystem::count(const std::string& prefix) const {
  int n = 0;
  for (const std::string& line : log) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

std::unique_ptr<installer::SystemFile> RecordingSystem::wrap(
    std::unique_ptr<installer::SystemFile> file, bool reads, int failRead) {
  if (!file) return nullptr;
  return std::make_unique<RecordingFile>(std::move(file), this, reads, failRead);
}

bool RecordingSystem::ConvertAnsiName(const char* name, std::u16string* used) {
  return real_.ConvertAnsiName(name, used);  // not a file operation: not logged
}
std::unique_ptr<installer::SystemFile> RecordingSystem::OpenForReadA(const char* name) {
  log.push_back("OpenForReadA " + Quote(name));
  return wrap(real_.OpenForReadA(name), logReads, failRead);
}
std::unique_ptr<installer::SystemFile> RecordingSystem::CreateAlwaysA(const char* name) {
  log.push_back("CreateAlwaysA " + Quote(name));
  return wrap(real_.CreateAlwaysA(name), false, -1);
}
std::unique_ptr<installer::SystemFile> RecordingSystem::OpenAlwaysTruncatedA(const char* name) {
  log.push_back("OpenAlwaysTruncatedA " + Quote(name));
  return wrap(real_.OpenAlwaysTruncatedA(name), false, -1);
}
bool RecordingSystem::RemoveFileA(const char* name) {
  log.push_back("RemoveFileA " + Quote(name));
  return real_.RemoveFileA(name);
}
bool RecordingSystem::MakeDirectoryA(const char* name) {
  log.push_back("MakeDirectoryA " + Quote(name));
  return real_.MakeDirectoryA(name);
}
bool RecordingSystem::WriteResourceA(const char* target, const char* type, std::uint16_t id,
                                     std::uint16_t language, const void* data,
                                     std::uint32_t size) {
  std::string bytes(static_cast<const char*>(data), size);
  log.push_back("WriteResourceA " + Quote(target) + ", " + Quote(type) + ", " +
                std::to_string(id) + ", " + std::to_string(language) + ", " +
                std::to_string(size) + ", " + bytes);
  return real_.WriteResourceA(target, type, id, language, data, size);
}
bool RecordingSystem::WriteIniEntryA(const char* section, const char* key, const char* value,
                                     const char* file) {
  log.push_back("WriteIniEntryA " + Quote(section) + ", " + Quote(key) + ", " + Quote(value) +
                ", " + Quote(file));
  return real_.WriteIniEntryA(section, key, value, file);
}
bool RecordingSystem::AcquirePackage(const std::uint8_t** data, std::uint32_t* size) {
  log.push_back("AcquirePackage");
  diskFilled_ = false;
  if (atAcquirePackage) atAcquirePackage();
  if (!package) {
    packageFromReal_ = true;
    return real_.AcquirePackage(data, size);
  }
  packageFromReal_ = false;
  *data = package->data();
  *size = static_cast<std::uint32_t>(package->size());
  return true;
}
void RecordingSystem::ReleasePackage() {
  log.push_back("ReleasePackage");
  if (packageFromReal_) real_.ReleasePackage();
}
bool RecordingSystem::MakeDirectoryW(const std::u16string& path) {
  log.push_back("MakeDirectoryW " + ToUtf8(path));
  return forwardMakeDirectoryW && real_.MakeDirectoryW(path);
}
bool RecordingSystem::ChangeCurrentDirectory(const std::u16string& path) {
  log.push_back("ChangeCurrentDirectory " + ToUtf8(path));
  return real_.ChangeCurrentDirectory(path);
}
bool RecordingSystem::QueryCurrentDirectory(std::u16string* path) {
  log.push_back("QueryCurrentDirectory");
  return real_.QueryCurrentDirectory(path);
}
std::unique_ptr<installer::SystemFile> RecordingSystem::OpenAlwaysW(const std::u16string& path) {
  log.push_back("OpenAlwaysW " + ToUtf8(path));
  return wrap(real_.OpenAlwaysW(path), false, -1);
}
bool RecordingSystem::RemoveFileW(const std::u16string& path) {
  log.push_back("RemoveFileW " + ToUtf8(path));
  return real_.RemoveFileW(path);
}
installer::SystemFault RecordingSystem::lastFault() {
  return diskFilled_ ? installer::SystemFault::kDiskFull : real_.lastFault();
}
bool RecordingSystem::freeSpace(const std::u16string& folder, std::uint64_t* bytes) {
  log.push_back("freeSpace " + ToUtf8(folder));
  if (!real_.freeSpace(folder, bytes)) return false;
  if (freeBytes) *bytes = *freeBytes;
  return true;
}
int RecordingSystem::ToAnsi(const std::u16string& text, char* out, int outSize, bool* lossy) {
  log.push_back("ToAnsi " + ToUtf8(text) + ", " + std::to_string(outSize));
  return real_.ToAnsi(text, out, outSize, lossy);
}
std::u16string RecordingSystem::SpecialFolderPath(installer::SpecialFolder folder) {
  log.push_back(folder == installer::SpecialFolder::Desktop ? "SpecialFolderPath Desktop"
                                                            : "SpecialFolderPath AppData");
  auto it = folders.find(folder);
  return it != folders.end() ? it->second : real_.SpecialFolderPath(folder);
}
void RecordingSystem::ComInitialize() {
  log.push_back("ComInitialize");
  real_.ComInitialize();
}
void RecordingSystem::ComUninitialize() {
  log.push_back("ComUninitialize");
  real_.ComUninitialize();
}
std::unique_ptr<installer::ShellLink> RecordingSystem::CreateShellLink() {
  log.push_back("CreateShellLink");
  if (failCreateShellLink) return nullptr;
  auto link = real_.CreateShellLink();
  if (!link) return nullptr;
  return std::make_unique<RecordingLink>(std::move(link), &log, failQueryPersistFile);
}
std::intptr_t RecordingSystem::ShellRun(const char16_t* verb, const std::u16string& file,
                                        int show) {
  log.push_back("ShellRun " + ToUtf8(verb) + ", " + ToUtf8(file) + ", " + std::to_string(show));
  return forwardShellRun ? real_.ShellRun(verb, file, show) : 42;
}

}  // namespace installer::tests
