/*
 * Forwards its calls to the real system after adding an entry to calls, so a call that fails is
 * listed too. Opening the package wraps its file in a byte counter, and later entries carry the
 * count reached by then. Files from the two ANSI create calls are wrapped as well, so a refused
 * open, write or close sets fileSystemRefused. Both wrappers point into the WatchingSystem, which
 * must outlive them.
 */
#include "tests/fuzz/unpacker/watching_system.h"

#include <filesystem>

#include "installer/system/host_text.h"

namespace installer::tests {
namespace {

// Works on the text alone: "/x/a/../b" becomes "/x/b" without asking the disk, so the path need
// not exist and symbolic links stay unresolved.
std::string Normal(const std::string& hostPath) {
  if (hostPath.empty()) return "";
  return std::filesystem::path(hostPath).lexically_normal().string();
}

// The package file: counts what the unpacker has read of it.
class CountedFile final : public installer::ForwardingFile {
 public:
  CountedFile(std::unique_ptr<installer::SystemFile> real, std::uint64_t* read)
      : ForwardingFile(std::move(real)), read_(read) {}
  bool Read(void* buffer, std::uint32_t size, std::uint32_t* got) override {
    bool ok = ForwardingFile::Read(buffer, size, got);
    *read_ += *got;
    return ok;
  }

 private:
  std::uint64_t* read_;
};

// A file the unpacker writes: a write or a close that fails is the file system's refusal.
class WrittenFile final : public installer::ForwardingFile {
 public:
  WrittenFile(std::unique_ptr<installer::SystemFile> real, bool* refused)
      : ForwardingFile(std::move(real)), refused_(refused) {}
  bool Write(const void* buffer, std::uint32_t size, std::uint32_t* written) override {
    bool ok = ForwardingFile::Write(buffer, size, written);
    // A short write counts as a refusal even when the call itself returns true; the caller still
    // gets the real result.
    if (!ok || *written != size) *refused_ = true;
    return ok;
  }
  bool Close() override {
    bool ok = ForwardingFile::Close();
    // A file system may report a failed write only on close.
    if (!ok) *refused_ = true;
    return ok;
  }

 private:
  bool* refused_;
};

}  // namespace

void WatchingSystem::NoteA(const char* call, const char* name, bool iniWithoutFolder) {
  calls.push_back({call, name, Normal(real_.HostPathA(name)), packageRead_, iniWithoutFolder});
}

void WatchingSystem::NoteW(const char* call, const std::u16string& path) {
  calls.push_back(
      {call, installer::Utf16ToUtf8(path), Normal(real_.HostPath(path)), packageRead_, false});
}

std::unique_ptr<installer::SystemFile> WatchingSystem::Written(
    std::unique_ptr<installer::SystemFile> file) {
  if (!file) {
    fileSystemRefused = true;
    return nullptr;
  }
  return std::make_unique<WrittenFile>(std::move(file), &fileSystemRefused);
}

std::unique_ptr<installer::SystemFile> WatchingSystem::OpenForReadA(const char* name) {
  NoteA("OpenForReadA", name);
  auto file = real_.OpenForReadA(name);
  // The name is compared by content with the spelling given to the constructor; another spelling
  // of the same file is opened uncounted.
  if (!file || name != packageName_) return file;
  // Starts again at each successful opening; the entry noted above still holds the earlier count.
  packageRead_ = 0;
  return std::make_unique<CountedFile>(std::move(file), &packageRead_);
}

std::unique_ptr<installer::SystemFile> WatchingSystem::CreateAlwaysA(const char* name) {
  NoteA("CreateAlwaysA", name);
  return Written(real_.CreateAlwaysA(name));
}

std::unique_ptr<installer::SystemFile> WatchingSystem::OpenAlwaysTruncatedA(const char* name) {
  NoteA("OpenAlwaysTruncatedA", name);
  return Written(real_.OpenAlwaysTruncatedA(name));
}

bool WatchingSystem::RemoveFileA(const char* name) {
  NoteA("RemoveFileA", name);
  return real_.RemoveFileA(name);
}

bool WatchingSystem::MakeDirectoryA(const char* name) {
  NoteA("MakeDirectoryA", name);
  return real_.MakeDirectoryA(name);
}

bool WatchingSystem::WriteResourceA(const char* target, const char* type, std::uint16_t id,
                                    std::uint16_t language, const void* data, std::uint32_t size) {
  NoteA("WriteResourceA", target);
  return real_.WriteResourceA(target, type, id, language, data, size);
}

bool WatchingSystem::WriteIniEntryA(const char* section, const char* key, const char* value,
                                    const char* file) {
  std::u16string used;
  // True for "app.ini"; false for ".\app.ini" (a separator), "c:app.ini" (a colon at index 1) and
  // a name that cannot be converted. The size check keeps used[1] within the string.
  bool withoutFolder = real_.ConvertAnsiName(file, &used) &&
                       used.find_first_of(u"\\/") == std::u16string::npos &&
                       !(used.size() >= 2 && used[1] == u':');
  NoteA("WriteIniEntryA", file, withoutFolder);
  return real_.WriteIniEntryA(section, key, value, file);
}

bool WatchingSystem::MakeDirectoryW(const std::u16string& path) {
  NoteW("MakeDirectoryW", path);
  return real_.MakeDirectoryW(path);
}

std::unique_ptr<installer::SystemFile> WatchingSystem::OpenAlwaysW(const std::u16string& path) {
  NoteW("OpenAlwaysW", path);
  return real_.OpenAlwaysW(path);
}

bool WatchingSystem::RemoveFileW(const std::u16string& path) {
  NoteW("RemoveFileW", path);
  return real_.RemoveFileW(path);
}

}  // namespace installer::tests
