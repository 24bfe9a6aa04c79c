// The fuzz target of wkpack create: the input makes a folder tree (payload_tree.h), the options
// (code page 936 or 65001, --follow-links, a main program, INI entries) and create packs it.
//   - When create writes a package: wkpack verify finds it well-formed and safe, and the
//     installer's unpacker (wkpack extract's, through the native layer) applies it whole and
//     gives back the tree: every file the walk finds (through the links followed) with its
//     bytes, and no other file but the INI files, whose entries read back (ini_reading.h).
//     Every folder that holds no file is named in a warning.
//   - When it refuses: nothing is written, and every problem begins with the name of what it is
//     about (an entry of the tree, an --ini or the main program); a tree of plain entries is
//     never refused.
// A finding is printed and the process aborts.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "installer/system/host_text.h"
#include "installer/system/posix/posix_system.h"
#include "installer/unpacker.h"
#include "tests/fuzz/folder_entries.h"
#include "tests/fuzz/ini_reading.h"
#include "tests/fuzz/wkpack_create/payload_tree.h"
#include "tools/wkpack/package_scan.h"
#include "tools/wkpack/package_writer.h"
#include "tools/wkpack/payload_names.h"

namespace installer::tests {
namespace {

namespace fs = std::filesystem;

struct Sandbox {
  std::string root, tree, out, extract, windows;
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "kesto-create-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root = pattern;
    tree = root + "/tree";
    out = root + "/out";
    extract = root + "/extract";
    windows = root + "/windows";
    for (const std::string& f : {tree, out, extract, windows}) fs::create_directories(f);
    std::ofstream(root + "/outside.txt") << "outside";
  }
  ~Sandbox() {
    for (const std::string& f : {tree, out, extract, windows}) RemoveEntriesOf(f);
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Sandbox& TheSandbox() {
  static Sandbox* sandbox = [] {
    FeelFileModes();
    auto* s = new Sandbox();
    std::atexit([] { delete &TheSandbox(); });
    return s;
  }();
  return *sandbox;
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Pieces of INI entries; the plain ones make entries create must take.
const char* const kIniPlain[] = {"Main", "Key", "服务器", "地址", "1", "10.0.0.1", "上海"};
const char* const kIniOther[] = {" ", "\t", "[", "]", "=", ";", "\"", "ก", "\r\n"};

std::string IniText(FuzzInput& in, bool* plain) {
  std::string text;
  const std::size_t n = 1 + in.below(3);
  for (std::size_t i = 0; i < n; ++i) {
    if (in.below(4) == 0) {
      *plain = false;
      text += kIniOther[in.below(std::size(kIniOther))];
    } else {
      text += kIniPlain[in.below(std::size(kIniPlain))];
    }
  }
  return text;
}

struct Case {
  unsigned codePage = 936;
  wkpack::CreateOptions options;
  bool plain = true;  // every entry and option is plain: create must take it
};

[[noreturn]] void Finding(const Case& c, const std::string& what) {
  std::fprintf(stderr, "FINDING (code page %u%s): %s\n", c.codePage,
               c.options.followLinks ? ", --follow-links" : "", what.c_str());
  std::fflush(stderr);
  std::abort();
}

// What extract must give: the files the walk finds, through the links followed (a folder's
// path canonical on the way, to find circles), by their names below the root.
struct Expected {
  std::map<std::string, std::string> files;  // relative (UTF-8) -> bytes
  std::set<std::string> folders;             // every folder walked, relative
  bool circle = false;
  std::size_t longest = 0;  // in UTF-16 characters
};

void Walk(const std::string& path, const std::string& relative, bool followLinks,
          std::vector<std::string>& walking, Expected* e) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return;
  e->longest = std::max(e->longest, installer::Utf8ToUtf16(relative).size());
  if (S_ISLNK(st.st_mode)) {
    if (!followLinks || ::stat(path.c_str(), &st) != 0) return;
  }
  if (S_ISREG(st.st_mode)) {
    e->files[relative] = Bytes(path);
    return;
  }
  if (!S_ISDIR(st.st_mode)) return;
  std::error_code ec;
  const std::string real = fs::canonical(path, ec).string();
  if (ec) return;
  for (const std::string& w : walking) {
    if (w == real) {
      e->circle = true;
      return;
    }
  }
  if (!relative.empty()) e->folders.insert(relative);
  walking.push_back(real);
  for (const auto& entry : fs::directory_iterator(path, ec)) {
    const std::string name = entry.path().filename().string();
    Walk(path + "/" + name, relative.empty() ? name : relative + "/" + name, followLinks, walking,
         e);
  }
  walking.pop_back();
}

void CheckRefusal(const Case& c, const PayloadTree& tree, const wkpack::CreateReport& report) {
  if (report.problems.empty()) Finding(c, "nothing written, and no problem named");
  if (fs::exists(c.options.output) || fs::exists(c.options.output.string() + ".part")) {
    Finding(c, "refused, but a package was left: " + report.problems[0]);
  }
  for (const std::string& problem : report.problems) {
    bool named = problem.rfind("--ini ", 0) == 0 || problem.rfind("the main program", 0) == 0 ||
                 problem.rfind(c.options.root.string() + ": ", 0) == 0;
    for (const TreeEntry& e : tree.entries()) {
      if (named) break;
      // Shown as create shows names: control characters as \xNN.
      const std::string r = wkpack::Visible(e.relative);
      named = problem.size() > r.size() && problem.compare(0, r.size(), r) == 0 &&
              (problem[r.size()] == ':' || problem[r.size()] == '/' || problem[r.size()] == ' ');
    }
    if (!named) Finding(c, "a refusal that names no file of the payload: " + problem);
  }
  if (c.plain) Finding(c, "a plain payload refused: " + report.problems[0]);
}

void CheckPackage(const Case& c, const Expected& expected, const wkpack::CreateReport& report) {
  const std::string package = c.options.output.string();
  const wkpack::ScanResult scan =
      wkpack::ScanPackage(package, c.codePage, true, [](const wkpack::ScannedRecord&) {});
  if (!scan.problem.empty())
    Finding(c, "verify: offset " + std::to_string(scan.problemOffset) + ": " + scan.problem);

  Sandbox& s = TheSandbox();
  installer::PosixSystem::Options options;
  options.codePage = c.codePage;
  options.currentDirectory = s.extract;
  options.windowsFolder = s.windows;
  options.desktopFolder = s.windows;
  options.appDataFolder = s.windows;
  installer::PosixSystem system(options);
  std::string name = "Z:" + package;
  for (char& ch : name) ch = ch == '/' ? '\\' : ch;
  const int result = installer::UnpackPackage(system, name.c_str());
  if (result != installer::UNPACK_COMPLETE) {
    Finding(c, "extract gave " + std::to_string(result) + " for a package create wrote");
  }

  // The INI files, and what must read back from them: for each key, as Windows names it, the
  // last value written.
  struct Written {
    std::string section, key, value;
  };
  std::map<std::string, std::vector<Written>> ini;
  for (const wkpack::IniEntry& e : c.options.iniEntries) {
    std::string file = e.file;
    for (char& ch : file) ch = ch == '\\' ? '/' : ch;
    if (file.rfind("./", 0) == 0) file = file.substr(2);
    std::vector<Written>& written = ini[file];
    bool replaced = false;
    for (Written& w : written) {
      if (SameIniName(TrimBlanks(w.section), TrimBlanks(e.section)) &&
          SameIniName(TrimBlanks(w.key), TrimBlanks(e.key))) {
        w.value = e.value;
        replaced = true;
      }
    }
    if (!replaced) written.push_back({e.section, e.key, e.value});
  }
  std::map<std::string, std::string> got;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(s.extract, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) {
      got[it->path().lexically_relative(s.extract).string()] = Bytes(it->path().string());
    }
  }
  for (const auto& [relative, bytes] : expected.files) {
    auto it = got.find(relative);
    if (it == got.end()) Finding(c, "extract lacks " + relative);
    if (it->second != bytes && !ini.count(relative)) Finding(c, "extract changed " + relative);
  }
  for (const auto& [relative, bytes] : got) {
    if (!expected.files.count(relative) && !ini.count(relative)) {
      Finding(c, "extract made " + relative + ", which is not in the payload");
    }
  }
  for (const auto& [file, entries] : ini) {
    auto it = got.find(file);
    if (it == got.end()) Finding(c, "extract wrote no INI file " + file);
    std::string text;
    if (!installer::CodePageToUtf8(it->second, c.codePage, &text)) text = it->second;
    const IniReading reading = ReadIni(text, 65001);
    for (const Written& w : entries) {
      if (LookUp(reading, w.section, w.key) != ValueAsRead(w.value)) {
        Finding(c, file + ": [" + w.section + "] " + w.key + " does not read " + w.value);
      }
    }
  }
  // Every folder without a file below it is named in a warning (the topmost of each branch).
  auto empty = [&](const std::string& folder) {
    for (const auto& [relative, bytes] : expected.files) {
      if (relative.rfind(folder + "/", 0) == 0) return false;
    }
    return true;
  };
  for (const std::string& folder : expected.folders) {
    const std::size_t cut = folder.rfind('/');
    if (!empty(folder) || (cut != std::string::npos && empty(folder.substr(0, cut)))) continue;
    bool warned = false;
    for (const std::string& w : report.warnings) {
      warned |= w.rfind(wkpack::Visible(folder) + "/", 0) == 0;
    }
    if (!warned) Finding(c, "the empty folder " + folder + " is named in no warning");
  }
}

void CreateOnce(const std::uint8_t* data, std::size_t size) {
  Sandbox& s = TheSandbox();
  for (const std::string& f : {s.tree, s.out, s.extract, s.windows}) RemoveEntriesOf(f);
  FuzzInput in(data, size);
  Case c;
  const std::uint8_t flags = in.byte();
  c.codePage = flags & 1 ? 65001 : 936;
  c.options.codePage = c.codePage;
  c.options.followLinks = flags & 2;
  c.options.allowNonPe = true;
  c.options.root = s.tree;
  c.options.inputs = {s.tree};
  c.options.output = s.out + "/p.wkp";
  const PayloadTree tree(s.tree, in, c.options.followLinks);
  c.plain = tree.plain() && !tree.fileNames().empty();
  if ((flags & 4) && !tree.fileNames().empty()) {
    c.options.mainProgram = tree.fileNames()[in.below(tree.fileNames().size())];
    c.options.allowNonPe = !(flags & 8);
    c.plain &= c.options.allowNonPe;
  }
  const std::size_t iniEntries = flags & 16 ? 1 + in.below(3) : 0;
  for (std::size_t i = 0; i < iniEntries; ++i) {
    bool plain = true;
    wkpack::IniEntry e;
    e.file = ".\\cfg~" + std::to_string(in.below(2)) + ".ini";
    if (in.below(2) && !tree.fileNames().empty()) {
      const std::string file = tree.fileNames()[in.below(tree.fileNames().size())];
      const std::size_t cut = file.rfind('/');
      if (cut != std::string::npos) e.file = file.substr(0, cut) + "\\cfg~.ini";
    }
    e.section = IniText(in, &plain);
    e.key = IniText(in, &plain);
    e.value = IniText(in, &plain);
    c.plain &= plain;
    c.options.iniEntries.push_back(e);
  }

  Expected expected;
  std::vector<std::string> walking;
  Walk(s.tree, "", c.options.followLinks, walking, &expected);
  // Well within Windows' limits in "D:\Program Files\" (259 characters, and 259 bytes a name
  // in the code page).
  if (expected.circle || expected.longest > 120) c.plain = false;

  wkpack::CreateReport report;
  std::vector<wkpack::PlannedRecord> plan;
  if (!wkpack::CreatePackage(c.options, &report, nullptr, &plan)) {
    CheckRefusal(c, tree, report);
    return;
  }
  if (expected.circle) Finding(c, "a payload whose links lead in a circle was packed");
  CheckPackage(c, expected, report);
}

}  // namespace
}  // namespace installer::tests

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  installer::tests::CreateOnce(data, size);
  return 0;
}
