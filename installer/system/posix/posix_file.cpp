// Files of the POSIX stand-in (see posix_file.h).
#include "installer/system/posix/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace installer {
namespace {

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

// A file of the host, registered in its layer's table while it is open. Files are read and
// written through a buffer of their own, so that the unpacker's 4096-byte chunks cost no system
// call each; a file opened for writing is written out when its buffer fills and when it closes.
class PosixFile final : public SystemFile {
 public:
  PosixFile(int fd, const struct stat& st, std::shared_ptr<OpenFileTable> table)
      : fd_(fd), device_(st.st_dev), inode_(st.st_ino), table_(std::move(table)) {
    table_->add(device_, inode_);
  }
  ~PosixFile() override { Close(); }

  bool Close() override {
    if (fd_ < 0) return true;
    bool ok = flush();
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    table_->remove(device_, inode_);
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
    if (pending_ + size > sizeof buffer_ && !flush()) return false;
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
  bool flush() {
    bool ok = pending_ == 0 || WriteAll(fd_, buffer_, pending_);
    pending_ = 0;
    return ok;
  }

  int fd_;
  dev_t device_;
  ino_t inode_;
  std::shared_ptr<OpenFileTable> table_;
  std::size_t begin_ = 0;    // read buffer: the bytes not yet taken
  std::size_t end_ = 0;
  std::size_t pending_ = 0;  // write buffer: the bytes not yet written out
  char buffer_[64 * 1024];
};

int OpenFolder(const std::string& path) {
  return ::open(path.empty() ? "." : path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

HostPlace::~HostPlace() {
  if (dir_ >= 0) ::close(dir_);
}

int HostPlace::noFollowFlag() const { return followLeaf_ ? 0 : O_NOFOLLOW; }
int HostPlace::noFollowAtFlag() const { return followLeaf_ ? 0 : AT_SYMLINK_NOFOLLOW; }

bool HostPlace::placeAbsolute(const std::string& hostPath) {
  std::string path = hostPath;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  std::size_t slash = path.rfind('/');
  if (path.empty() || slash == std::string::npos) return false;
  dir_ = OpenFolder(slash == 0 ? "/" : path.substr(0, slash));
  leaf_ = path.substr(slash + 1);
  followLeaf_ = true;
  return dir_ >= 0;
}

bool HostPlace::placeBelow(const std::string& folder, const std::string& relative) {
  dir_ = OpenFolder(folder);
  if (dir_ < 0) return false;
  followLeaf_ = false;
  std::string pending;  // the last part seen: a folder to enter once another part follows
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = std::min(relative.find('/', start), relative.size());
    std::string part = relative.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (!pending.empty()) {
      int next = ::openat(dir_, pending.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (next < 0) return false;  // missing, not a folder, or a link: nothing crosses it
      ::close(dir_);
      dir_ = next;
    }
    pending = std::move(part);
  }
  leaf_ = pending;
  return true;
}

bool OpenFileTable::holdsPlace(const HostPlace& place) const {
  struct stat st;
  return ::fstatat(place.dir(), place.leaf(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
         isOpen(st.st_dev, st.st_ino);
}

std::unique_ptr<SystemFile> OpenUnshared(const HostPlace& place, int flags,
                                         const std::shared_ptr<OpenFileTable>& table) {
  if (place.dir() < 0 || *place.leaf() == '\0') return nullptr;
  int fd = ::openat(place.dir(), place.leaf(), (flags & ~O_TRUNC) | O_CLOEXEC | place.noFollowFlag(),
                    0666);
  if (fd < 0) return nullptr;
  struct stat st;
  int refusal = 0;  // Windows refuses to open a folder as a file, and a file held unshared
  if (::fstat(fd, &st) != 0) {
    refusal = errno;
  } else if (!S_ISREG(st.st_mode)) {
    refusal = EACCES;
  } else if (table->isOpen(st.st_dev, st.st_ino)) {
    refusal = EBUSY;
  } else if ((flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0) {
    refusal = errno;
  }
  if (refusal != 0) {
    ::close(fd);
    errno = refusal;
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd, st, table);
}

}  // namespace installer
