/*
 * Plans every record of a package first, then writes them in that order to a ".part" file and
 * renames it to the output once it is closed. Input paths become a sorted list of files with code
 * page names, each file gets its record kind, and the resource and INI entries follow, grouped by
 * target. The plan comes first because the header holds the record count and progress needs the
 * total. The helpers report failure by throwing Fail, which CreatePackage turns into its error
 * text before it removes the ".part" file.
 */
#include "tools/wkpack/package_writer.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "installer/package_format.h"
#include "installer/package_names.h"
#include "installer/system/host_text.h"

namespace wkpack {
namespace {

namespace fs = std::filesystem;

// The generic form has "/" between components on every platform, so sort order and messages do not
// depend on the host's separator.
std::string Utf8Of(const fs::path& p) {
  std::u8string u = p.generic_u8string();
  return std::string(u.begin(), u.end());
}

// Carries a message from a helper up to CreatePackage, which catches it; it does not derive from
// std::exception.
struct Fail {
  std::string what;
};

// Converts UTF-8 text of a name-like field to the code page; the result must fit the field.
std::string ToCodePage(const std::string& utf8, unsigned codePage, const char* what) {
  std::string out;
  if (!installer::Utf8ToCodePage(utf8, codePage, &out)) {
    throw Fail{std::string(what) + " \"" + utf8 + "\" cannot be written in code page " +
               std::to_string(codePage)};
  }
  // The limit counts converted bytes, not characters: 130 Chinese characters are 390 bytes in
  // UTF-8 and 260 in code page 936, one more than fits.
  if (out.empty() || out.size() > static_cast<std::size_t>(installer::kMaxNameLength)) {
    throw Fail{std::string(what) + " \"" + utf8 + "\" is " + std::to_string(out.size()) +
               " bytes in code page " + std::to_string(codePage) + "; 1 to 259 fit"};
  }
  return out;
}

// A name the package writes must be one the installer writes: judged as the file functions
// use it, after the conversion from the code page.
void CheckName(const std::string& name, unsigned codePage, const char* what,
               const std::string& display) {
  installer::NameFault fault = installer::JudgeNameBytes(name, codePage);
  if (fault != installer::NameFault::kNone) {
    throw Fail{std::string(what) + " \"" + display + "\" " + installer::DescribeNameFault(fault) +
               ": the installer writes only relative names inside its folder"};
  }
}

// A package name from a relative path: each component converted on its own, so that no byte
// of a two-byte character can be taken for a separator, then joined with "\".
std::string PackageName(const fs::path& relative, unsigned codePage) {
  std::string name;
  // "bin/data/a.txt" is taken as "bin", "data" and "a.txt" and comes out as "bin\data\a.txt".
  for (const fs::path& part : relative) {
    std::string utf8 = Utf8Of(part);
    std::string converted;
    if (!installer::Utf8ToCodePage(utf8, codePage, &converted)) {
      throw Fail{"the name \"" + Utf8Of(relative) + "\" cannot be written in code page " +
                 std::to_string(codePage)};
    }
    // In code page 936 the second byte of a character can be 0x5C, the code of "\"; joined in, it
    // would split the name there. A backslash that belongs to a file name, as POSIX allows, is
    // refused here too.
    if (converted.find_first_of("\\/") != std::string::npos) {
      throw Fail{"the name \"" + Utf8Of(relative) + "\" holds a character whose code page " +
                 std::to_string(codePage) + " form contains a separator byte"};
    }
    if (!name.empty()) name += '\\';
    name += converted;
  }
  // Measured on the joined name, since components that are short on their own can be too long
  // together.
  if (name.size() > static_cast<std::size_t>(installer::kMaxNameLength)) {
    throw Fail{"the name \"" + Utf8Of(relative) + "\" is " + std::to_string(name.size()) +
               " bytes in code page " + std::to_string(codePage) + "; at most 259 fit"};
  }
  CheckName(name, codePage, "the name", Utf8Of(relative));
  return name;
}

// Appends the regular files under `folder`, depth first. Sorting makes the result independent of
// the order in which the file system lists entries; what is neither a folder nor a regular file is
// passed over silently.
void Walk(const fs::path& folder, std::vector<fs::path>* files) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) entries.push_back(e.path());
  std::sort(entries.begin(), entries.end(),
            [](const fs::path& a, const fs::path& b) { return Utf8Of(a) < Utf8Of(b); });
  for (const fs::path& p : entries) {
    if (fs::is_directory(p)) {
      Walk(p, files);
    } else if (fs::is_regular_file(p)) {
      files->push_back(p);
    }
  }
}

void PutU16(std::string* out, std::uint16_t v) {
  *out += static_cast<char>(v & 0xFF);
  *out += static_cast<char>(v >> 8);
}
// Lowest byte first, whatever the host's byte order: 0x00000104 becomes 04 01 00 00.
void PutU32(std::string* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) *out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
// A 16-bit length, then the bytes with no terminator. Callers pass names already held to at most
// 259 bytes, so the cast loses nothing.
void PutName(std::string* out, const std::string& name) {
  PutU16(out, static_cast<std::uint16_t>(name.size()));
  *out += name;
}

// The ".part" file being written. Each failed open, write or close throws Fail, so callers need no
// checks of their own. It keeps only a reference to the progress callback, which must outlive it.
class Output {
 public:
  Output(const fs::path& path, std::uint64_t total,
         const std::function<void(std::uint64_t, std::uint64_t)>& progress)
      : path_(path), total_(total), progress_(progress), buffer_(1 << 20) {
    // Asked for before open(), as libstdc++ ignores the request on an open file. File data already
    // comes in chunks of up to 1 MiB, so a stream buffer would gain little.
    out_.rdbuf()->pubsetbuf(nullptr, 0);
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) throw Fail{"cannot write " + Utf8Of(path)};
  }
  void Put(const std::string& bytes) { Put(bytes.data(), bytes.size()); }
  void Put(const char* data, std::size_t size) {
    out_.write(data, static_cast<std::streamsize>(size));
    if (!out_) throw Fail{"cannot write " + Utf8Of(path_)};
    written_ += size;
    if (progress_) progress_(written_, total_);
  }
  // Copies exactly `size` bytes of `source`, in chunks.
  void Copy(const fs::path& source, std::uint64_t size) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw Fail{"cannot read " + Utf8Of(source)};
    while (size > 0) {
      // A file of 2.5 MiB goes out as 1, 1 and 0.5 MiB. With size 0 the loop is skipped, though
      // the source must still open.
      auto ask = static_cast<std::size_t>(std::min<std::uint64_t>(size, buffer_.size()));
      in.read(buffer_.data(), static_cast<std::streamsize>(ask));
      // The size is already in the record header, so fewer bytes would put every later record out
      // of step. If the file grew instead, only the first `size` bytes are taken.
      if (static_cast<std::size_t>(in.gcount()) != ask) {
        throw Fail{Utf8Of(source) + " became shorter while it was packed"};
      }
      Put(buffer_.data(), ask);
      size -= ask;
    }
  }
  void Close() {
    // Closed explicitly because the destructor would swallow an error reported only at this point.
    out_.close();
    if (!out_) throw Fail{"cannot write " + Utf8Of(path_)};
  }

 private:
  fs::path path_;
  std::ofstream out_;
  std::uint64_t total_;
  std::uint64_t written_ = 0;
  const std::function<void(std::uint64_t, std::uint64_t)>& progress_;
  std::vector<char> buffer_;
};

// One input file: `name` is what the package stores, in code page bytes with "\"; `display` is the
// same path in UTF-8 with "/", for sorting and messages.
struct FileItem {
  fs::path source;
  std::string name;
  std::string display;
  std::uint64_t size;
};

}  // namespace

bool CreatePackage(const CreateOptions& options, std::string* error,
                   const std::function<void(std::uint64_t, std::uint64_t)>& progress,
                   std::vector<PlannedRecord>* plan) {
  // In the same folder as the output, so the final rename stays on one file system. A file already
  // at the output path is left alone until then.
  const fs::path part = fs::path(options.output).concat(".part");
  try {
    const unsigned cp = options.codePage;
    // The root and the inputs are made absolute and normal alike, because lexically_relative
    // compares components as text and never looks at the disk.
    const fs::path root = fs::absolute(options.root).lexically_normal();
    std::error_code ec;
    const fs::path output = fs::absolute(options.output).lexically_normal();

    // The files, each once, in a stable order.
    std::vector<fs::path> sources;
    for (const fs::path& input : options.inputs) {
      fs::path p = fs::absolute(input).lexically_normal();
      if (fs::is_directory(p)) {
        Walk(p, &sources);
      } else if (fs::is_regular_file(p)) {
        sources.push_back(p);
      } else {
        throw Fail{Utf8Of(input) + " is neither a file nor a folder"};
      }
    }
    std::vector<FileItem> files;
    std::set<std::string> seen;
    for (const fs::path& p : sources) {
      // A package from an earlier run may lie in a walked folder and must not be packed into
      // itself. When a path does not exist the call yields false and the file is kept, so `ec`
      // needs no look.
      if (fs::equivalent(p, output, ec) || fs::equivalent(p, part, ec)) continue;
      fs::path relative = p.lexically_relative(root);
      // With root /a/b, /a/c.txt gives "../c.txt"; a path on another drive gives an empty result.
      // Whole components are compared, so a file called "..x" passes.
      if (relative.empty() || *relative.begin() == "..") {
        throw Fail{Utf8Of(p) + " is not inside the root " + Utf8Of(root)};
      }
      std::string name = PackageName(relative, cp);
      // A file named directly and found again through its folder is packed once.
      if (!seen.insert(name).second) continue;
      files.push_back({p, name, Utf8Of(relative), fs::file_size(p)});
    }
    // Sorted across all inputs, so the order in which they were given does not change the package.
    std::stable_sort(files.begin(), files.end(), [](const FileItem& a, const FileItem& b) {
      return a.display < b.display;
    });

    // The main program first.
    if (!options.mainProgram.empty()) {
      std::string wanted = options.mainProgram;
      std::replace(wanted.begin(), wanted.end(), '/', '\\');
      std::string name = ToCodePage(wanted, cp, "the main program");
      // Compares stored bytes exactly, so upper and lower case must match the file's name on disk.
      auto it = std::find_if(files.begin(), files.end(),
                             [&](const FileItem& f) { return f.name == name; });
      if (it == files.end()) {
        throw Fail{"the main program \"" + options.mainProgram + "\" is not among the files"};
      }
      // Moves the main program to the front and keeps the others in order: a, b, main, c becomes
      // main, a, b, c.
      std::rotate(files.begin(), it, it + 1);
    }

    // Kind 1 makes no directories and takes no empty file: kind 5 stands in where needed.
    std::vector<PlannedRecord> records;
    // Folders that the records planned so far will have created by the time the next one is
    // applied.
    std::set<std::string> made;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const FileItem& f = files[i];
      PlannedRecord r;
      r.name = f.name;
      r.displayName = f.display;
      r.source = f.source;
      r.size = f.size;
      std::size_t cut = f.name.rfind('\\');
      std::string folder = cut == std::string::npos ? "" : f.name.substr(0, cut);
      bool folderThere = folder.empty() || made.count(folder);
      bool isMain = i == 0 && !options.mainProgram.empty();
      // Without a main program, "a\b\x.txt" comes first as kind 5 and makes "a" and "a\b";
      // "a\b\y.txt" and "a\z.txt" can then be kind 1 if they hold data. The main program is kind 5
      // even when its folder needs no making.
      if (isMain || !folderThere) {
        r.kind = installer::PKG_FILE_DIRS;
        r.createDirectories = true;
        for (std::size_t s = f.name.find('\\'); s != std::string::npos;
             s = f.name.find('\\', s + 1)) {
          made.insert(f.name.substr(0, s));
        }
      } else {
        // An empty file in a folder already made is kind 5 with its directory flag left at 0.
        r.kind = f.size == 0 ? installer::PKG_FILE_DIRS : installer::PKG_FILE;
      }
      // Kind 1 may use the whole 32-bit size field, kind 5 only up to 2 GiB less one byte. A 3 GiB
      // file therefore passes in a folder already made but is refused as the first file of a new
      // one.
      std::uint64_t limit = r.kind == installer::PKG_FILE ? 0xFFFFFFFFull : 0x7FFFFFFFull;
      if (f.size > limit) throw Fail{f.display + " is too large for a package record"};
      records.push_back(std::move(r));
    }

    // Resource entries, one record per target, after the files they may update.
    std::map<std::string, std::vector<const ResourceEntry*>> byTarget;
    // Keeps the order in which targets first appear, which the map would replace with its own
    // sorting. The map's pointers lead into `options`, which outlives them.
    std::vector<std::string> targets;
    for (const ResourceEntry& e : options.resources) {
      std::string t = e.target;
      std::replace(t.begin(), t.end(), '/', '\\');
      std::string target = ToCodePage(t, cp, "the resource target");
      CheckName(target, cp, "the resource target", e.target);
      if (e.id == 0 || e.id > 0xFFFF) {
        throw Fail{"the resource id " + std::to_string(e.id) + " is outside 1 to 65535"};
      }
      std::uint64_t size = fs::file_size(e.dataFile, ec);
      if (ec || size == 0 || size >= 0xFFFFFFFFull) {
        throw Fail{"the resource data " + Utf8Of(e.dataFile) +
                   (ec ? " cannot be read" : " must hold 1 byte to 4 GiB")};
      }
      // Tested before the next line, whose operator[] creates the key.
      if (!byTarget.count(target)) targets.push_back(target);
      byTarget[target].push_back(&e);
    }
    for (const std::string& target : targets) {
      PlannedRecord r;
      r.kind = installer::PKG_UPDATE;
      r.subKind = installer::PKG_UPDATE_RESOURCES;
      r.name = target;
      r.displayName = byTarget[target].front()->target;
      for (const ResourceEntry* e : byTarget[target]) r.size += fs::file_size(e->dataFile);
      records.push_back(std::move(r));
    }

    // INI entries, one record per file.
    std::map<std::string, std::vector<const IniEntry*>> byFile;
    std::vector<std::string> iniFiles;
    for (const IniEntry& e : options.iniEntries) {
      std::string f = e.file;
      std::replace(f.begin(), f.end(), '/', '\\');
      std::string file = ToCodePage(f, cp, "the INI file");
      CheckName(file, cp, "the INI file", e.file);
      // Called only for its checks, with the result dropped: a bad section or key then fails
      // before the output is opened. The text is converted again when the record is written.
      ToCodePage(e.section, cp, "the INI section");
      ToCodePage(e.key, cp, "the INI key");
      std::string value;
      // Values have a 32-bit length in the package, so the 259-byte limit of names does not apply
      // to them.
      if (!installer::Utf8ToCodePage(e.value, cp, &value) || value.empty()) {
        throw Fail{"the INI value \"" + e.value + "\" is empty or cannot be written in code page " +
                   std::to_string(cp)};
      }
      if (!byFile.count(file)) iniFiles.push_back(file);
      byFile[file].push_back(&e);
    }
    for (const std::string& file : iniFiles) {
      PlannedRecord r;
      r.kind = installer::PKG_UPDATE;
      r.subKind = installer::PKG_UPDATE_INI;
      r.name = file;
      r.displayName = byFile[file].front()->file;
      records.push_back(std::move(r));
    }

    std::uint64_t total = 0;
    for (const PlannedRecord& r : records) total += r.size;
    Output out(part, total, progress);
    std::string header(installer::kPackageMagic, 4);
    PutU32(&header, static_cast<std::uint32_t>(records.size()));
    out.Put(header);
    for (const PlannedRecord& r : records) {
      std::string head;
      // Every record starts with subKind, kind and name, in that order. A 3-byte "a.txt" of kind 1
      // takes 4 + 4 + 2 + 5 bytes, 4 for the size and 3 of data, 22 in all; kind 5 adds 4 for the
      // flag before the size.
      PutU32(&head, r.subKind);
      PutU32(&head, r.kind);
      PutName(&head, r.name);
      if (r.kind == installer::PKG_FILE) {
        PutU32(&head, static_cast<std::uint32_t>(r.size));
        out.Put(head);
        out.Copy(r.source, r.size);
      } else if (r.kind == installer::PKG_FILE_DIRS) {
        PutU32(&head, r.createDirectories ? 1 : 0);
        PutU32(&head, static_cast<std::uint32_t>(r.size));
        out.Put(head);
        out.Copy(r.source, r.size);
      } else if (r.subKind == installer::PKG_UPDATE_RESOURCES) {
        const auto& entries = byTarget[r.name];
        PutU32(&head, static_cast<std::uint32_t>(entries.size()));
        out.Put(head);
        for (const ResourceEntry* e : entries) {
          std::string entry;
          PutU32(&entry, e->id);
          PutName(&entry, ToCodePage(e->type, cp, "the resource type"));
          // One reading of the size serves both the field and the copy, so the entry agrees with
          // itself.
          std::uint64_t size = fs::file_size(e->dataFile);
          PutU32(&entry, static_cast<std::uint32_t>(size));
          out.Put(entry);
          out.Copy(e->dataFile, size);
        }
      } else {
        const auto& entries = byFile[r.name];
        PutU32(&head, static_cast<std::uint32_t>(entries.size()));
        for (const IniEntry* e : entries) {
          PutName(&head, ToCodePage(e->section, cp, "the INI section"));
          PutName(&head, ToCodePage(e->key, cp, "the INI key"));
          std::string value;
          installer::Utf8ToCodePage(e->value, cp, &value);
          PutU32(&head, static_cast<std::uint32_t>(value.size()));
          head += value;
        }
        out.Put(head);
      }
    }
    // Must precede the rename: a late write error still counts as failure, and Windows does not
    // rename a file held open this way.
    out.Close();
    fs::rename(part, options.output);
    if (plan) *plan = std::move(records);
    return true;
  } catch (const Fail& f) {
    *error = f.what;
  } catch (const fs::filesystem_error& e) {
    *error = e.what();
  }
  // Unwinding has already destroyed `out` and closed the file, so it can be removed. A failure to
  // remove it is ignored and the first error stands.
  std::error_code ec;
  fs::remove(part, ec);
  return false;
}

}  // namespace wkpack
