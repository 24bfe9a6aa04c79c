// The four record readers of the unpacker: kind 1 and kind 5 write one file each, kind 2 writes
// resources into an executable or entries into an INI file.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>

#include "installer/package_format.h"
#include "installer/package_names.h"
#include "installer/unpacker.h"

namespace installer {
namespace {

// Reads a name field that names a file the package writes; false (stop here) when it is cut
// short, out of range or holds a zero byte, or when the name, in the form the file functions
// use it after the code-page conversion, is not one the package may write.
bool ReadTargetName(PackageStream& stream, char (&name)[kNameBufferSize]) {
  if (stream.readName(name) != PackageStream::NameRead::Ok) return false;
  std::u16string used;
  return stream.system().ConvertAnsiName(name, &used) && JudgeUsedName(used) == NameFault::kNone;
}

// A data block of `length` bytes plus a terminating zero, or null when it cannot be had. The
// length + 1 is formed in size_t only when it cannot wrap.
std::unique_ptr<char[]> AllocateTerminated(std::uint32_t length) {
  // The platform takes the block's size, length + 1, as a 32-bit count.
  if (length == std::numeric_limits<std::uint32_t>::max()) return nullptr;
  if (static_cast<std::uint64_t>(length) + 1 > std::numeric_limits<std::size_t>::max()) {
    return nullptr;
  }
  return std::unique_ptr<char[]>(new (std::nothrow) char[static_cast<std::size_t>(length) + 1]);
}

// Reads `length` data bytes of a kind-2 entry into a new terminated block. Null when the entry
// cannot be applied: the block could not be had (its data is then passed over, the stream stays
// in step) or the data runs past the end of the file (the stream is stopped).
std::unique_ptr<char[]> ReadEntryData(PackageStream& stream, std::uint32_t length) {
  if (length > stream.remaining()) {
    stream.stop();
    return nullptr;
  }
  std::unique_ptr<char[]> block = AllocateTerminated(length);
  if (!block) {
    stream.markNotApplied();
    if (!stream.passOver(length)) stream.stop();
    return nullptr;
  }
  block[length] = '\0';
  if (!stream.readExact(block.get(), length)) {
    stream.stop();
    return nullptr;
  }
  return block;
}

// A file whose data did not all reach it: the fault is kept, the file closed and deleted, so that
// no cut file stays behind.
void DropUnwrittenFile(PackageStream& stream, std::unique_ptr<SystemFile> file,
                       const char* name) {
  stream.noteFault(name);
  file.reset();
  stream.system().RemoveFileA(name);
}

}  // namespace

int UnpackFileRecord(PackageStream& stream) {
  char name[kNameBufferSize];
  if (!ReadTargetName(stream, name)) return 0;
  std::uint32_t dataSize = 0;
  if (!stream.readU32(&dataSize) || dataSize == 0) return 0;

  InstallerSystem& system = stream.system();
  system.RemoveFileA(name);  // a failure is ignored: the create below tells
  std::unique_ptr<SystemFile> out = system.CreateAlwaysA(name);
  if (!out) {
    stream.noteFault(name);
    return 0;
  }

  char chunk[kCopyChunkSize];
  std::uint32_t left = dataSize;
  while (left > 0) {
    std::uint32_t ask = std::min(left, kCopyChunkSize);
    std::uint32_t got = 0;
    if (!stream.readOnce(chunk, ask, &got) || got == 0) return 0;
    std::uint32_t written = 0;
    if (!out->Write(chunk, got, &written) || written != got) {
      DropUnwrittenFile(stream, std::move(out), name);
      return 0;
    }
    left -= got;
  }
  // The file is written once it is closed without error.
  if (out->Close()) return 1;
  DropUnwrittenFile(stream, std::move(out), name);
  return 0;
}

int UnpackFileDirsRecord(PackageStream& stream) {
  char name[kNameBufferSize];
  if (!ReadTargetName(stream, name)) return 0;
  std::uint32_t createDirectories = 0;
  if (!stream.readU32(&createDirectories)) return 0;

  InstallerSystem& system = stream.system();
  if (createDirectories != 0) {
    // Every directory along the name, not the file's own name: "a\\b\c" makes "a", then "a\b".
    std::string path;
    std::string pending;
    const std::string whole(name);
    std::size_t start = 0;
    while (start < whole.size()) {
      std::size_t end = whole.find('\\', start);
      if (end == std::string::npos) end = whole.size();
      if (end > start) {
        if (!pending.empty()) {
          if (!path.empty()) path += '\\';
          path += pending;
          system.MakeDirectoryA(path.c_str());  // an existing directory is fine
        }
        pending = whole.substr(start, end - start);
      }
      start = end + 1;
    }
  }

  std::unique_ptr<SystemFile> out = system.OpenAlwaysTruncatedA(name);
  if (!out) {
    stream.noteFault(name);
    return 0;
  }

  std::int32_t dataSize = 0;
  if (!stream.readI32(&dataSize)) {
    stream.markNotApplied();
    return 1;
  }
  if (dataSize <= 0) return 1;

  // What is left goes down by what was asked for, so the copy takes ceil(size / 4096) chunks;
  // a chunk that comes or goes short leaves the file incomplete, noted, not stopped. Once the
  // package has no bytes left the remaining chunks could only come empty: the copy ends there,
  // with the same file and the same result. After a failed write the rest of the data is still
  // read, to stay in step, and the file is deleted at the end.
  char chunk[kCopyChunkSize];
  auto left = static_cast<std::uint32_t>(dataSize);
  bool writeFailed = false;
  while (left > 0) {
    if (stream.remaining() == 0) {
      stream.markNotApplied();
      break;
    }
    std::uint32_t ask = std::min(left, kCopyChunkSize);
    std::uint32_t got = 0;
    if (!stream.readOnce(chunk, ask, &got) || got != ask) stream.markNotApplied();
    if (got > 0 && !writeFailed) {
      std::uint32_t written = 0;
      if (!out->Write(chunk, got, &written) || written != got) {
        stream.markNotApplied();
        stream.noteFault(name);
        writeFailed = true;
      }
    }
    left -= ask;
  }
  if (!writeFailed && out->Close()) return 1;
  stream.markNotApplied();
  DropUnwrittenFile(stream, std::move(out), name);
  return 1;
}

void UnpackResourceRecord(PackageStream& stream) {
  char target[kNameBufferSize];
  std::int32_t entryCount = 0;
  if (!ReadTargetName(stream, target) || !stream.readI32(&entryCount)) {
    stream.stop();
    return;
  }
  for (std::int32_t entry = 0; entry < entryCount; ++entry) {
    std::uint32_t resourceId = 0;
    char type[kNameBufferSize];
    std::uint32_t dataLength = 0;
    if (!stream.readU32(&resourceId) || stream.readName(type) != PackageStream::NameRead::Ok ||
        !stream.readU32(&dataLength)) {
      stream.stop();
      return;
    }
    if (dataLength == 0) continue;
    if (resourceId == 0 || resourceId > 0xFFFF) {
      // Not an integer identifier: the entry is passed over.
      stream.markNotApplied();
      if (!stream.passOver(dataLength)) {
        stream.stop();
        return;
      }
      continue;
    }
    std::unique_ptr<char[]> data = ReadEntryData(stream, dataLength);
    if (stream.stopped()) return;
    if (!data) continue;
    // Each entry opens and commits its own update; a failure is not looked at.
    stream.system().WriteResourceA(target, type, static_cast<std::uint16_t>(resourceId),
                                   kLanguageChinesePrc, data.get(), dataLength + 1);
  }
}

void UnpackIniRecord(PackageStream& stream) {
  char iniFile[kNameBufferSize];
  std::int32_t entryCount = 0;
  if (!ReadTargetName(stream, iniFile) || !stream.readI32(&entryCount)) {
    stream.stop();
    return;
  }
  for (std::int32_t entry = 0; entry < entryCount; ++entry) {
    char section[kNameBufferSize];
    char key[kNameBufferSize];
    std::uint32_t valueLength = 0;
    if (stream.readName(section) != PackageStream::NameRead::Ok ||
        stream.readName(key) != PackageStream::NameRead::Ok || !stream.readU32(&valueLength)) {
      stream.stop();
      return;
    }
    if (valueLength == 0) continue;  // the key is left as it is
    std::unique_ptr<char[]> value = ReadEntryData(stream, valueLength);
    if (stream.stopped()) return;
    if (!value) continue;
    // The file name goes to the platform unchanged; a failed write is not looked at.
    stream.system().WriteIniEntryA(section, key, value.get(), iniFile);
  }
}

}  // namespace installer
