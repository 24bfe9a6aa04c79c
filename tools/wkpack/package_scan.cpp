/*
 * Walks a package from start to end without applying anything, and describes each record to a
 * callback while collecting a summary. ScanPackage checks the header, then hands each record to
 * the scanner for its kind; these share one Reader, whose offset must land exactly on the next
 * record when a scanner is done. Problems come in two strengths: a Broken means the position is
 * lost and ends the scan, while Flag marks a record whose body can still be walked. In both the
 * record and the result, the first problem is the one kept.
 */
#include "tools/wkpack/package_scan.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "installer/package_format.h"
#include "installer/package_names.h"
#include "installer/system/host_text.h"

namespace wkpack {
namespace {

using installer::kMaxNameLength;

// A name for a message: UTF-8 when the code page allows, with control bytes (a zero among them)
// written as \xNN so that the message is never cut or garbled; all other bytes as \xNN when not.
std::string Printable(const std::string& bytes, unsigned codePage) {
  std::string utf8;
  bool text = installer::CodePageToUtf8(bytes, codePage, &utf8);
  std::string out;
  // Bytes from 0x80 up pass unchanged only as part of converted UTF-8. If the conversion failed,
  // the raw bytes are walked and such a byte is escaped, 0xE9 becoming \xE9.
  for (unsigned char c : text ? utf8 : bytes) {
    if ((c >= 0x20 && c < 0x7F) || (text && c >= 0x80)) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// A structural problem: the scan cannot go on in step.
struct Broken {
  std::string what;
  std::uint64_t offset;
};

// Sequential reader that counts its own position. The stream must be at its start when passed in
// and must outlive the reader. `offset_` moves only after a successful read or skip and stays
// within `size_`, so left() cannot wrap below zero.
class Reader {
 public:
  Reader(std::ifstream& in, std::uint64_t size) : in_(in), size_(size) {}
  std::uint64_t offset() const { return offset_; }
  std::uint64_t left() const { return size_ - offset_; }

  // Reads `n` bytes of the field `what`, or reports the body truncated.
  std::optional<Broken> Bytes(std::string* out, std::uint64_t n, const char* what) {
    // Checked before the resize, so a length field claiming gigabytes in a small file is reported
    // as truncated and allocates nothing.
    if (n > left()) return Truncated(n, what);
    out->resize(static_cast<std::size_t>(n));
    in_.read(out->data(), static_cast<std::streamsize>(n));
    // The length fitted the size taken at the start, so this is an I/O failure or a file that
    // shrank meanwhile.
    if (!in_) return Broken{std::string("read error in ") + what, offset_};
    offset_ += n;
    return std::nullopt;
  }
  // Little-endian: the bytes 02 01 00 00 give 258. `*v` is left alone on failure.
  std::optional<Broken> U32(std::uint32_t* v, const char* what) {
    std::string b;
    if (auto e = Bytes(&b, 4, what)) return e;
    *v = static_cast<std::uint32_t>(static_cast<unsigned char>(b[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[3])) << 24;
    return std::nullopt;
  }
  // A name field; `minimum` is 1 for names the format requires, 0 where it allows empty. A
  // zero byte inside is malformed: the installer would read a shorter name, and stops.
  std::optional<Broken> Name(std::string* out, const char* what, int minimum, unsigned codePage) {
    std::string b;
    // Kept so that a bad length or a zero byte is reported at the start of the field, not after
    // the bytes already consumed.
    std::uint64_t at = offset_;
    if (auto e = Bytes(&b, 2, what)) return e;
    // The length is signed 16-bit: FF FF reads as -1 and fails the range check even where the
    // minimum is 0.
    auto length = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8));
    if (length < minimum || length > kMaxNameLength) {
      return Broken{std::string("name length out of range: ") + what + " length " +
                        std::to_string(length) + " (" + std::to_string(minimum) + " to " +
                        std::to_string(kMaxNameLength) + ")",
                    at};
    }
    if (auto e = Bytes(out, static_cast<std::uint64_t>(length), what)) return e;
    if (out->find('\0') != std::string::npos) {
      return Broken{std::string("name holds a zero byte: ") + what + " \"" +
                        Printable(*out, codePage) + "\"",
                    at};
    }
    return std::nullopt;
  }
  std::optional<Broken> Skip(std::uint64_t n, const char* what) {
    // Seeking past the end of a file can succeed, so the check of the stream below would not catch
    // a truncated body.
    if (n > left()) return Truncated(n, what);
    in_.seekg(static_cast<std::streamoff>(n), std::ios::cur);
    if (!in_) return Broken{std::string("read error in ") + what, offset_};
    offset_ += n;
    return std::nullopt;
  }

 private:
  Broken Truncated(std::uint64_t n, const char* what) const {
    return Broken{"truncated body: " + std::string(what) + " needs " + std::to_string(n) +
                      " bytes, " + std::to_string(left()) + " left",
                  offset_};
  }
  std::ifstream& in_;
  std::uint64_t size_;
  std::uint64_t offset_ = 0;
};

// Notes the first problem of a record whose body stays readable.
void Flag(ScannedRecord* r, const std::string& what, std::uint64_t offset) {
  // An empty `problem` means none so far, so `what` must not be empty.
  if (r->problem.empty()) {
    r->problem = what;
    r->problemOffset = offset;
  }
}

// The name a record writes, judged as the installer judges it: in the form the file functions
// use it, after the conversion from the code page. A refused name stops the installer at this
// record before it applies anything of it.
void CheckName(ScannedRecord* r, const std::string& name, std::uint64_t offset,
               unsigned codePage) {
  installer::NameFault fault = installer::JudgeNameBytes(name, codePage);
  if (fault != installer::NameFault::kNone) {
    // Built by appends: GCC 12 at -O3 takes the chained concatenation for an overlapping copy.
    std::string what = "unsafe name \"";
    what += Printable(name, codePage);
    what += "\": it ";
    what += installer::DescribeNameFault(fault);
    if (fault == installer::NameFault::kNotInCodePage) {
      what += ' ';
      what += std::to_string(codePage);
    }
    Flag(r, what, offset);
    // Set even when Flag kept an earlier problem, as the refusal holds regardless of which message
    // is shown.
    r->refused = true;
  }
}

// Reads the name a record writes; a name field the installer cannot read refuses the record.
std::optional<Broken> TargetName(Reader& in, ScannedRecord* r, std::string* name, const char* what,
                                 unsigned codePage) {
  // Taken before the name is read, so that a refused name is reported at its length field.
  std::uint64_t at = in.offset();
  if (auto e = in.Name(name, what, 1, codePage)) {
    r->refused = true;
    return e;
  }
  r->name = Printable(*name, codePage);
  CheckName(r, *name, at, codePage);
  return std::nullopt;
}

// The body is a name, a createDirectories word if `dirs` is set, a data size and the data. The
// data is skipped, not read.
std::optional<Broken> ScanFile(Reader& in, ScannedRecord* r, unsigned codePage, bool dirs) {
  std::string name;
  if (auto e = TargetName(in, r, &name, "file name", codePage)) return e;
  if (dirs) {
    std::uint32_t createDirectories = 0;
    if (auto e = in.U32(&createDirectories, "createDirectories")) return e;
    if (createDirectories) r->detail = "dirs";
  }
  std::uint64_t sizeAt = in.offset();
  std::uint32_t size = 0;
  if (auto e = in.U32(&size, "data size")) return e;
  // With `dirs` the size is judged as signed: 0xFFFFFFFF is -1, counts as empty and has no data to
  // skip. Without `dirs` the same value is a length of 4294967295 and normally ends as a truncated
  // body.
  if (dirs && static_cast<std::int32_t>(size) <= 0) {
    r->detail += r->detail.empty() ? "empty" : ", empty";
    return std::nullopt;
  }
  // Flagged but not Broken: skipping zero bytes leaves the reader in step, so later records can
  // still be scanned.
  if (!dirs && size == 0) {
    Flag(r, "zero-size kind-1 record: the installer stops here", sizeAt);
    r->refused = true;
  }
  r->size = size;
  return in.Skip(size, "file data");
}

// The body is a target name, an entry count, then for each entry an id, a type name, a length and
// that many bytes.
std::optional<Broken> ScanResources(Reader& in, ScannedRecord* r, unsigned codePage) {
  std::string target;
  if (auto e = TargetName(in, r, &target, "resource target", codePage)) return e;
  std::uint32_t count = 0;
  if (auto e = in.U32(&count, "entry count")) return e;
  // A negative count acts as zero: FF FF FF FF is -1, so the loop does not run and the detail says
  // 0. A count too large for the file ends at the first entry that cannot be read.
  auto entries = static_cast<std::int32_t>(count);
  r->detail = std::to_string(entries < 0 ? 0 : entries) + " resource entries";
  for (std::int32_t i = 0; i < entries; ++i) {
    std::uint64_t entryAt = in.offset();
    std::uint32_t id = 0;
    std::string type;
    std::uint32_t length = 0;
    if (auto e = in.U32(&id, "resource id")) return e;
    if (auto e = in.Name(&type, "resource type", 0, codePage)) return e;
    if (auto e = in.U32(&length, "resource data length")) return e;
    // Entries without data are listed as skipped, so their id is not checked. With data, 65535
    // passes and 65536 is flagged, and the walk goes on either way.
    if (length > 0 && (id == 0 || id > 0xFFFF)) {
      Flag(r, "resource id out of range: " + std::to_string(id) + " (1 to 65535)", entryAt);
    }
    // Listed and added to the size before the data is skipped, so an entry with truncated data
    // still shows up with its declared length.
    r->entries.push_back("resource " + Printable(type, codePage) + " " + std::to_string(id) + ", " +
                         std::to_string(length) + " bytes" + (length == 0 ? " (skipped)" : ""));
    r->size += length;
    if (auto e = in.Skip(length, "resource data")) return e;
  }
  return std::nullopt;
}

// Same outline as the resource body, but each entry is a section name, a key name and a value with
// a 32-bit length. The value is read rather than skipped because its text goes into the listing.
std::optional<Broken> ScanIni(Reader& in, ScannedRecord* r, unsigned codePage) {
  std::string file;
  if (auto e = TargetName(in, r, &file, "INI file name", codePage)) return e;
  std::uint32_t count = 0;
  if (auto e = in.U32(&count, "entry count")) return e;
  auto entries = static_cast<std::int32_t>(count);
  r->detail = std::to_string(entries < 0 ? 0 : entries) + " INI entries";
  if (file.find_first_of("\\/") == std::string::npos) r->detail += ", in the Windows directory";
  for (std::int32_t i = 0; i < entries; ++i) {
    std::string section;
    std::string key;
    std::string value;
    std::uint32_t length = 0;
    if (auto e = in.Name(&section, "INI section", 0, codePage)) return e;
    if (auto e = in.Name(&key, "INI key", 0, codePage)) return e;
    if (auto e = in.U32(&length, "INI value length")) return e;
    if (auto e = in.Bytes(&value, length, "INI value")) return e;
    std::string line = "[";
    line += Printable(section, codePage);
    line += "] ";
    line += Printable(key, codePage);
    if (length == 0) {
      line += " (skipped)";
    } else {
      line += '=';
      // Printable keeps line breaks and zero bytes in the value from splitting or cutting the
      // line.
      line += Printable(value, codePage);
    }
    r->entries.push_back(line);
    r->size += length;
  }
  return std::nullopt;
}

}  // namespace

// `path` is UTF-8, and `codePage` is the one the names in the package are written in. `onRecord`
// runs in file order for each record whose header fits, including the one that ends the scan.
ScanResult ScanPackage(const std::string& path, unsigned codePage, bool stopAtFirstProblem,
                       const std::function<void(const ScannedRecord&)>& onRecord) {
  ScanResult result;
  // Passing the bytes as char8_t makes the path decode as UTF-8; a plain char string would be read
  // in the system's narrow encoding on Windows.
  std::filesystem::path p(std::u8string(reinterpret_cast<const char8_t*>(path.data()), path.size()));
  std::error_code ec;
  result.fileSize = std::filesystem::file_size(p, ec);
  std::ifstream in(p, std::ios::binary);
  // The error_code form of file_size does not throw, so a missing file ends up here; `fileSize` is
  // not meaningful if that call failed.
  if (ec || !in) {
    result.openFailed = true;
    result.problem = "cannot open the package";
    return result;
  }
  // Records the problem unless one is already there, and returns a copy of the result so far.
  // Callers that go on scanning ignore the copy.
  auto fail = [&](const std::string& what, std::uint64_t offset) {
    if (result.problem.empty()) {
      result.problem = what;
      result.problemOffset = offset;
    }
    return result;
  };

  Reader reader(in, result.fileSize);
  std::string header;
  // The reader's own message is replaced by one that names the header and the size of the file.
  if (reader.Bytes(&header, installer::kPackageHeaderSize, "package header")) {
    return fail("short header: the package header needs 8 bytes, the file has " +
                    std::to_string(result.fileSize),
                0);
  }
  // The explicit length 4 keeps the zero byte, which a string built from the bare literal would
  // lose.
  if (header.compare(0, 4, std::string("WKP\0", 4)) != 0) {
    return fail("bad magic: the file does not start with \"WKP\" and a zero byte", 0);
  }
  result.recordCount = static_cast<std::uint32_t>(static_cast<unsigned char>(header[4])) |
                       static_cast<std::uint32_t>(static_cast<unsigned char>(header[5])) << 8 |
                       static_cast<std::uint32_t>(static_cast<unsigned char>(header[6])) << 16 |
                       static_cast<std::uint32_t>(static_cast<unsigned char>(header[7])) << 24;
  if (result.recordCount == 0) return fail("no records: the record count is 0", 4);
  if (result.fileSize < installer::kMinimumPackageSize) {
    return fail("short header: a package is at least 18 bytes, the file has " +
                    std::to_string(result.fileSize),
                0);
  }

  // A huge record count does not make this loop run away: each pass consumes at least the 8 header
  // bytes or returns.
  for (std::uint32_t i = 0; i < result.recordCount; ++i) {
    ScannedRecord record;
    record.offset = reader.offset();
    std::uint32_t subKind = 0;
    std::uint32_t kind = 0;
    // Returns before `onRecord`, so a record with a cut header appears in the result's problem but
    // is not passed on.
    if (reader.left() < installer::kRecordHeaderSize) {
      return fail("short header: record " + std::to_string(i + 1) + " of " +
                      std::to_string(result.recordCount) + " needs 8 bytes, " +
                      std::to_string(reader.left()) + " left",
                  record.offset);
    }
    // In the file the sub-kind comes before the kind.
    reader.U32(&subKind, "record header");
    reader.U32(&kind, "record header");
    record.kind = kind;
    record.subKind = subKind;
    std::optional<Broken> broken;
    if (kind == installer::PKG_FILE) {
      broken = ScanFile(reader, &record, codePage, false);
    } else if (kind == installer::PKG_FILE_DIRS) {
      broken = ScanFile(reader, &record, codePage, true);
    } else if (kind == installer::PKG_UPDATE &&
               (subKind == installer::PKG_UPDATE_RESOURCES ||
                subKind == installer::PKG_UPDATE_RESOURCES_2)) {
      broken = ScanResources(reader, &record, codePage);
    } else if (kind == installer::PKG_UPDATE && subKind == installer::PKG_UPDATE_INI) {
      broken = ScanIni(reader, &record, codePage);
    } else {
      // Other kinds are taken to have no body, so the next record is expected right after these 8
      // bytes.
      record.detail = "header only";
    }
    // A problem flagged earlier in the body wins: for a refused name followed by truncated data,
    // the name is reported, yet `broken` still ends the scan.
    if (broken) Flag(&record, broken->what, broken->offset);
    // Called before the decision to stop, so the caller also sees the faulty record with the
    // entries gathered up to the fault.
    onRecord(record);
    if (!record.problem.empty()) {
      fail(record.problem, record.problemOffset);
      // After a Broken the start of the next record is unknown, so going on is not an option even
      // when the caller wants all problems.
      if (broken || stopAtFirstProblem) return result;
    }
  }
  // Reached only when every record was walked in step. The byte count is stored even if an earlier
  // problem keeps its place in the message.
  if (reader.left() > 0) {
    result.trailingBytes = reader.left();
    fail("trailing bytes: " + std::to_string(reader.left()) + " bytes after the last record",
         reader.offset());
  }
  return result;
}

}  // namespace wkpack
