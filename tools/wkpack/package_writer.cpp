/*
 * CheckAndWrite does the work in two halves with a gate between them. In the first, NameFiles,
 * PrepareResource, PrepareIni and CheckLayout add to the report's problems and carry on, so that
 * one run shows the packager more than the first fault. Only when that list is empty does
 * PlanFiles turn the files into records, followed by the resource updates and then the INI
 * updates, and Output streams them into a ".part" file that is renamed at the end. Failures in the
 * second half travel as exceptions and end up as problems too.
 */
#include "tools/wkpack/package_writer.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "installer/package_format.h"
#include "installer/system/host_text.h"
#include "tools/wkpack/entry_checks.h"
#include "tools/wkpack/install_layout.h"
#include "tools/wkpack/payload_names.h"
#include "tools/wkpack/payload_walk.h"
#include "tools/wkpack/windows_program.h"

namespace wkpack {
namespace {

namespace fs = std::filesystem;

// Thrown where no report is at hand, in Output and PlanFiles; CheckAndWrite catches it and adds
// `what` to the problems.
struct Fail {
  std::string what;
};

// Numbers are written low byte first whatever the host's byte order: 0x0102 becomes 02 01.
void PutU16(std::string* out, std::uint16_t v) {
  *out += static_cast<char>(v & 0xFF);
  *out += static_cast<char>(v >> 8);
}
void PutU32(std::string* out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) *out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void PutName(std::string* out, const std::string& name) {
  // The length field has 16 bits, so a caller must not pass a name longer than 65535 bytes.
  PutU16(out, static_cast<std::uint16_t>(name.size()));
  *out += name;
}

// The package file being written. Every write is checked at once and a failure thrown as Fail, so
// callers need no checks of their own. It holds `progress` by reference, so the caller's function
// must outlive it.
class Output {
 public:
  Output(const fs::path& path, std::uint64_t total,
         const std::function<void(std::uint64_t, std::uint64_t)>& progress)
      : path_(path), total_(total), progress_(progress), buffer_(1 << 20) {
    // Set before the file is opened and before any output, as the stream buffer requires. Without
    // a buffer a failed write, such as on a full disk, shows in the Put that caused it; Copy
    // already writes in large chunks.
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
      // With the 1 MiB buffer a source of 2.5 MiB is read as 1 MiB, 1 MiB and 0.5 MiB.
      auto ask = static_cast<std::size_t>(std::min<std::uint64_t>(size, buffer_.size()));
      in.read(buffer_.data(), static_cast<std::streamsize>(ask));
      // The size already stands in the record's header, so a short read would put every later
      // record out of step. A file that grew is cut at the size planned for it.
      if (static_cast<std::size_t>(in.gcount()) != ask) {
        throw Fail{Utf8Of(source) + " became shorter while it was packed"};
      }
      Put(buffer_.data(), ask);
      size -= ask;
    }
  }
  void Close() {
    // Closing can still fail, and this must be known before the file gets its final name.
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

// The payload's files named and checked, in package order (the main program first).
std::vector<NamedFile> NameFiles(const CreateOptions& options, const fs::path& output,
                                 const fs::path& part, CreateReport* report) {
  const fs::path root = fs::absolute(options.root).lexically_normal();
  PayloadWalk walk = WalkPayload(root, options.inputs, options.followLinks);
  // Assigned, not appended: this drops whatever the list held, so it has to run before the other
  // checks add to it.
  report->problems = std::move(walk.problems);
  for (const fs::path& folder : walk.emptyFolders) {
    report->warnings.push_back(Utf8Of(folder) +
                               "/: an empty folder is not installed: a package holds files, and "
                               "makes only the folders they lie in");
  }
  std::vector<NamedFile> files;
  std::error_code ec;
  for (PayloadFile& f : walk.files) {
    // The output may lie inside the payload folder, and a package must not swallow its predecessor
    // or its own ".part" file. When either does not exist, this overload of equivalent gives false
    // instead of throwing.
    if (fs::equivalent(f.source, output, ec) || fs::equivalent(f.source, part, ec)) continue;
    NamedFile named;
    std::string problem;
    if (!PackageNameOf(f.relative, options.codePage, &named.name, &problem)) {
      report->problems.push_back(problem);
      continue;
    }
    named.display = Utf8Of(f.relative);
    named.used = installer::Utf8ToUtf16(named.display);
    // PackageNameOf has refused any part that holds a "\", so each "\" made here is a true
    // separator.
    std::replace(named.used.begin(), named.used.end(), u'/', u'\\');
    named.size = fs::file_size(f.source, ec);
    if (ec) {
      report->problems.push_back(named.display + ": cannot be read (" + ec.message() + ")");
      continue;
    }
    // Opened once now, so that a file the packager may not read is refused by its name before
    // anything is written.
    errno = 0;
    if (!std::ifstream(f.source, std::ios::binary)) {
      report->problems.push_back(
          named.display + ": cannot be read (" +
          (errno ? std::generic_category().message(errno) : std::string("it cannot be opened")) +
          ")");
      continue;
    }
    // Moved only now because the checks above still read f.source.
    named.file = std::move(f);
    files.push_back(std::move(named));
  }
  // The order comes from the names' bytes, not from the walk, so it does not depend on how the
  // disk lists its folders.
  std::stable_sort(files.begin(), files.end(),
                   [](const NamedFile& a, const NamedFile& b) { return a.display < b.display; });

  if (!options.mainProgram.empty()) {
    std::u16string wanted = installer::Utf8ToUtf16(options.mainProgram);
    std::replace(wanted.begin(), wanted.end(), u'/', u'\\');
    // Compares exactly, case included: "app.exe" does not find "App.exe".
    auto it = std::find_if(files.begin(), files.end(),
                           [&](const NamedFile& f) { return f.used == wanted; });
    if (it == files.end()) {
      report->problems.push_back("the main program \"" + options.mainProgram +
                                 "\" is not among the files");
    } else {
      // Moves the main program to the front and keeps the order of the rest: a, b, main, c becomes
      // main, a, b, c.
      std::rotate(files.begin(), it, it + 1);
      std::string why = WhyNotWindowsImage(files[0].file.source, ImageNeed::kProgram);
      if (!why.empty() && !options.allowNonPe) {
        report->problems.push_back(
            files[0].display + ": the main program is not a Windows program (" + why +
            "): the installer's shortcuts and 立即运行 would start nothing; give " +
            "--allow-non-pe to pack it all the same");
      }
    }
  }
  return files;
}

// Kind 1 makes no directories and takes no empty file: kind 5 stands in where needed.
std::vector<PlannedRecord> PlanFiles(const std::vector<NamedFile>& files, bool mainFirst) {
  std::vector<PlannedRecord> records;
  // Folders that earlier records create, as package bytes. Searching these bytes for "\" is sound
  // because JudgePart refuses characters whose code page form holds that byte.
  std::set<std::string> made;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const NamedFile& f = files[i];
    PlannedRecord r;
    r.name = f.name;
    r.displayName = f.display;
    r.source = f.file.source;
    r.size = f.size;
    std::size_t cut = f.name.rfind('\\');
    std::string folder = cut == std::string::npos ? "" : f.name.substr(0, cut);
    bool folderThere = folder.empty() || made.count(folder);
    if ((i == 0 && mainFirst) || !folderThere) {
      r.kind = installer::PKG_FILE_DIRS;
      r.createDirectories = true;
      // Creating "a\b" for "a\b\c.txt" also creates "a", so both are noted, and a later non-empty
      // "a\x.txt" can be a plain PKG_FILE.
      for (std::size_t s = f.name.find('\\'); s != std::string::npos;
           s = f.name.find('\\', s + 1)) {
        made.insert(f.name.substr(0, s));
      }
    } else {
      // The folder exists here, so an empty file gets PKG_FILE_DIRS with createDirectories left
      // false.
      r.kind = f.size == 0 ? installer::PKG_FILE_DIRS : installer::PKG_FILE;
    }
    // The limit depends on the kind chosen above: a file of 3,000,000,000 bytes fits a PKG_FILE
    // record but is refused when it is the one that has to create its folder.
    std::uint64_t limit = r.kind == installer::PKG_FILE ? 0xFFFFFFFFull : 0x7FFFFFFFull;
    if (f.size > limit) throw Fail{f.display + ": too large for a package record"};
    records.push_back(std::move(r));
  }
  return records;
}

bool CheckAndWrite(const CreateOptions& options, CreateReport* report,
                   const std::function<void(std::uint64_t, std::uint64_t)>& progress,
                   std::vector<PlannedRecord>* plan) {
  // Beside the output, so that the final rename stays within one folder and does not have to copy.
  const fs::path part = fs::path(options.output).concat(".part");
  try {
    const unsigned cp = options.codePage;
    const fs::path output = fs::absolute(options.output).lexically_normal();
    std::vector<NamedFile> files = NameFiles(options, output, part, report);
    // Holds pointers into `files`, which therefore stays unchanged from here on.
    const PayloadIndex payload(files);

    // Resource entries, one record per target, after the files they may update.
    std::map<std::string, std::vector<ResourceBytes>> byTarget;
    // The map groups the entries by target but sorts its keys; this list keeps the order in which
    // the targets were first given.
    std::vector<std::string> targets;
    for (const ResourceEntry& e : options.resources) {
      ResourceBytes bytes;
      // PrepareResource has added its reason to the problems, and the loop goes on to judge the
      // remaining entries.
      if (!PrepareResource(e, cp, payload, options.allowNonPe, &bytes, &report->problems)) continue;
      if (!byTarget.count(bytes.target)) targets.push_back(bytes.target);
      byTarget[bytes.target].push_back(std::move(bytes));
    }
    // INI entries, one record per file.
    std::map<std::string, std::vector<IniBytes>> byFile;
    std::vector<std::string> iniFiles;
    std::vector<OtherPath> iniPaths;
    for (const IniEntry& e : options.iniEntries) {
      IniBytes bytes;
      if (!PrepareIni(e, cp, payload, &bytes, &report->problems)) continue;
      if (!byFile.count(bytes.file)) {
        iniFiles.push_back(bytes.file);
        // One path per INI file, not per entry, so that a path that is too long is reported once.
        iniPaths.push_back({"--ini \"" + e.file + "\"", bytes.used});
      }
      byFile[bytes.file].push_back(std::move(bytes));
    }

    LayoutReport layout =
        CheckLayout(files, iniPaths, installer::Utf8ToUtf16(options.installFolder));
    report->problems.insert(report->problems.end(), layout.problems.begin(), layout.problems.end());
    report->warnings.insert(report->warnings.end(), layout.warnings.begin(), layout.warnings.end());
    report->longestPath = installer::Utf16ToUtf8(layout.longestPath);
    report->longestLength = layout.longestPath.size();
    // The gate: so far files were only read, and the ".part" file is not yet created.
    if (!report->problems.empty()) return false;

    std::vector<PlannedRecord> records = PlanFiles(files, !options.mainProgram.empty());
    for (const std::string& target : targets) {
      PlannedRecord r;
      r.kind = installer::PKG_UPDATE;
      r.subKind = installer::PKG_UPDATE_RESOURCES;
      r.name = target;
      for (const ResourceBytes& e : byTarget[target]) r.size += e.size;
      records.push_back(std::move(r));
    }
    for (const std::string& file : iniFiles) {
      PlannedRecord r;
      r.kind = installer::PKG_UPDATE;
      r.subKind = installer::PKG_UPDATE_INI;
      r.name = file;
      records.push_back(std::move(r));
    }
    if (records.empty()) {
      for (const fs::path& input : options.inputs) {
        report->problems.push_back(Utf8Of(input) +
                                   ": holds no file, and the installer takes no "
                                   "package without a record");
      }
      return false;
    }

    std::uint64_t total = 0;
    for (const PlannedRecord& r : records) total += r.size;
    Output out(part, total, progress);
    // The package starts with four magic bytes and the record count, so the list of records must
    // be complete before the first byte goes out.
    std::string header(installer::kPackageMagic, 4);
    PutU32(&header, static_cast<std::uint32_t>(records.size()));
    out.Put(header);
    for (const PlannedRecord& r : records) {
      std::string head;
      // Each record begins with its sub-kind, then its kind, then the name with its length; what
      // follows depends on the kind.
      PutU32(&head, r.subKind);
      PutU32(&head, r.kind);
      PutName(&head, r.name);
      if (r.kind == installer::PKG_FILE) {
        PutU32(&head, static_cast<std::uint32_t>(r.size));
        out.Put(head);
        out.Copy(r.source, r.size);
      } else if (r.kind == installer::PKG_FILE_DIRS) {
        // This kind carries a flag for creating folders ahead of the size, which PKG_FILE lacks.
        PutU32(&head, r.createDirectories ? 1 : 0);
        PutU32(&head, static_cast<std::uint32_t>(r.size));
        out.Put(head);
        out.Copy(r.source, r.size);
      } else if (r.subKind == installer::PKG_UPDATE_RESOURCES) {
        // r.name is the very key the entries were grouped under, so the lookup finds them and adds
        // nothing.
        const auto& entries = byTarget[r.name];
        PutU32(&head, static_cast<std::uint32_t>(entries.size()));
        out.Put(head);
        for (const ResourceBytes& e : entries) {
          std::string entry;
          PutU32(&entry, e.id);
          PutName(&entry, e.type);
          PutU32(&entry, static_cast<std::uint32_t>(e.size));
          out.Put(entry);
          out.Copy(e.dataFile, e.size);
        }
      } else {
        const auto& entries = byFile[r.name];
        PutU32(&head, static_cast<std::uint32_t>(entries.size()));
        // INI entries are small and already in memory, so the whole record is gathered in `head`
        // and written at once. The value has a 32-bit length, while section and key have 16-bit
        // ones.
        for (const IniBytes& e : entries) {
          PutName(&head, e.section);
          PutName(&head, e.key);
          PutU32(&head, static_cast<std::uint32_t>(e.value.size()));
          head += e.value;
        }
        out.Put(head);
      }
    }
    out.Close();
    // Replaces an older package only now that the new one is complete; until then the old file
    // stays as it was.
    fs::rename(part, options.output);
    if (plan) *plan = std::move(records);
    return true;
  } catch (const Fail& f) {
    report->problems.push_back(f.what);
  } catch (const fs::filesystem_error& e) {
    report->problems.push_back(e.what());
  }
  // Reached only after an exception. Unwinding has already destroyed `out` and closed the file, so
  // it can be removed, and an error in doing so does not hide the real problem.
  std::error_code ec;
  fs::remove(part, ec);
  return false;
}

}  // namespace

bool CreatePackage(const CreateOptions& options, CreateReport* report,
                   const std::function<void(std::uint64_t, std::uint64_t)>& progress,
                   std::vector<PlannedRecord>* plan) {
  const bool made = CheckAndWrite(options, report, progress, plan);
  // The messages name files as they are on disk: a control character in a name (an escape
  // sequence, a line break) is shown as \xNN, never sent to the packager's terminal.
  for (std::string& problem : report->problems) problem = Visible(problem);
  for (std::string& warning : report->warnings) warning = Visible(warning);
  // longestLength was taken before this, in UTF-16 units, so it need not match the length of this
  // string: a Chinese character counts 1 there and usually takes 3 bytes here.
  report->longestPath = Visible(report->longestPath);
  return made;
}

}  // namespace wkpack
