// wkpack: the packager's tool. Makes, lists, checks and extracts "WKP" packages; extract applies
// a package with the installer's own unpacker, so its results are the installer's.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/package_names.h"
#include "installer/system/host_text.h"
#include "installer/system/installer_system.h"
#include "installer/system/system_path.h"
#include "installer/unpacker.h"
#include "tools/wkpack/install_layout.h"
#include "tools/wkpack/package_scan.h"
#include "tools/wkpack/package_writer.h"
#include "tools/wkpack/progress.h"

#ifndef _WIN32
#include "installer/system/posix/posix_system.h"
#endif

namespace wkpack {
namespace {

namespace fs = std::filesystem;

// Exit codes: kOk also covers help that was asked for, kFailed is a command that ran without
// success, and kUsage is a command line that could not be taken.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "usage: wkpack COMMAND ...\n"
    "  create OUT.wkp [options] PATH...   make a package of files and folders\n"
    "  list PKG                           one line a record\n"
    "  verify PKG                         check that a package is well-formed and safe\n"
    "  extract PKG DIR                    apply a package in DIR, as the installer does\n"
    "Run 'wkpack COMMAND --help' for the options of a command.\n";

const char kCreateHelp[] =
    "usage: wkpack create OUT.wkp [options] PATH...\n"
    "Makes a package of the files given; folders are walked in sorted order.\n"
    "  --root DIR            names are relative to DIR, the payload (default: the current\n"
    "                        folder)\n"
    "  --main NAME           the main program, e.g. Orvik\\KORVANTA\\KORVANTA.exe: its record\n"
    "                        comes first and makes its directories; it must be a Windows\n"
    "                        program (PE)\n"
    "  --allow-non-pe        take a main program and resource targets that are not Windows\n"
    "                        programs (a package for the native stand-in, say)\n"
    "  --follow-links        pack what a symbolic link inside DIR points at, under the link's\n"
    "                        name (links are refused otherwise; links out of DIR always)\n"
    "  --codepage N          the installer's ANSI code page for names (default 936)\n"
    "  --install-folder DIR  the folder installed paths are measured in (default the\n"
    "                        installer's, D:\\Program Files\\)\n"
    "  --ini FILE SECTION KEY VALUE\n"
    "                        write an INI entry; FILE is in a folder of the payload, named\n"
    "                        relative to the installation folder (.\\x.ini for the folder\n"
    "                        itself)\n"
    "  --resource TARGET TYPE ID DATAFILE\n"
    "                        write DATAFILE as resource TYPE/ID (language 2052) into TARGET, a\n"
    "                        Windows program of the payload; the installer writes the bytes\n"
    "                        with a terminating zero byte\n"
    "Nothing is written when the installer would not install exactly the payload: names Windows\n"
    "cannot hold or takes for one file (case), the name tmppack.wkp, paths too long for the\n"
    "install folder, links and special files, INI text that changes the file's lines. Empty\n"
    "folders are not packed (a warning names them).\n"
    "Files whose folder an earlier record made are kind-1 records; the first file of a new\n"
    "folder, and every empty file, is a kind-5 record.\n";

const char kListHelp[] =
    "usage: wkpack list PKG [--codepage N]\n"
    "One line a record: offset, kind/subKind, name, size, notes, and what is wrong with it.\n";

const char kVerifyHelp[] =
    "usage: wkpack verify PKG [--codepage N]\n"
    "Exit 0 for a well-formed, safe package; otherwise exit 1 with the problem and its offset.\n";

const char kExtractHelp[] =
    "usage: wkpack extract PKG DIR [--codepage N]\n"
    "Applies PKG with the installer's unpacker: its files, and INI files named with a folder\n"
    "part, land inside DIR (made when missing). An INI file named without a folder part goes\n"
    "where Windows puts it, the Windows directory, outside DIR (natively its stand-in,\n"
    "$HOME/.local/share/kesto-windows).\n"
    "--codepage sets the names' code page on platforms without one of their own (default 936;\n"
    "on Windows the system's ANSI code page is used).\n";

// For a command line without a usable command. The text goes to standard error here, while help
// that was asked for goes to standard output.
int Usage(const char* message) {
  std::fprintf(stderr, "wkpack: %s\n%s", message, kUsageText);
  return kUsage;
}

// Like Usage, but with the help of the one command whose arguments were wrong.
int CommandUsage(const std::string& message, const char* help) {
  std::fprintf(stderr, "wkpack: %s\n%s", message.c_str(), help);
  return kUsage;
}

// The char8_t string makes the path class read the bytes as UTF-8, whatever the system's narrow
// encoding is. Arguments arrive in UTF-8, so they go through here before they name a file.
fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

bool WantsHelp(const std::vector<std::string>& args) {
  // Looks at every argument before any is parsed, so "--help" wins even where it stands as the
  // value of an option, and the command does nothing else.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

bool ParseNumber(const std::string& text, unsigned long* value) {
  // Digits only: strtoul by itself would also take leading spaces and a sign.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  *value = std::strtoul(text.c_str(), nullptr, 10);
  // Nine digits reach at most 999999999, which fits a 32-bit unsigned long, so a value that
  // overflowed in strtoul is never accepted. Leading zeros count towards the nine. `*value` may
  // have been written even when this returns false.
  return text.size() <= 9;
}

const char kBadCodePage[] =
    "--codepage needs a code page this system knows in which ASCII stays ASCII (936, 1252, "
    "65001, ...): in others, such as 500, bytes of a name turn into \"\\\", \"/\" or \":\"";

// Takes "--codepage N" out of `args`; false on a bad value. Only code pages that keep ASCII as
// it is are taken: the installer's names are judged and used in that form.
bool TakeCodePage(std::vector<std::string>* args, unsigned* codePage) {
  // Takes out each "--codepage" with its value, so that the commands can count what is left as
  // plain arguments. When it is given more than once the last one holds; when it is absent
  // `*codePage` keeps the caller's default.
  for (std::size_t i = 0; i < args->size(); ++i) {
    if ((*args)[i] != "--codepage") continue;
    unsigned long n = 0;
    // The range is tested before the value is narrowed to unsigned for the checks below.
    if (i + 1 >= args->size() || !ParseNumber((*args)[i + 1], &n) || n == 0 || n > 65535) {
      return false;
    }
    if (!installer::CodePageKeepsAscii(static_cast<unsigned>(n))) return false;
    *codePage = static_cast<unsigned>(n);
    args->erase(args->begin() + static_cast<std::ptrdiff_t>(i),
                args->begin() + static_cast<std::ptrdiff_t>(i) + 2);
    // Stays at the same index after the erase, since the next argument has moved there. At index 0
    // this wraps round and the loop's ++i brings it back to 0, which is well defined for an
    // unsigned type.
    --i;
  }
  return true;
}

// Parses the options into CreateOptions, has CreatePackage do the work, and reports the outcome.
// `args` is a copy, so taking the code page out of it does not touch the caller's list.
int Create(std::vector<std::string> args) {
  if (WantsHelp(args)) return std::fputs(kCreateHelp, stdout), kOk;
  CreateOptions options;
  options.root = fs::current_path();
  if (!TakeCodePage(&args, &options.codePage)) {
    return CommandUsage(kBadCodePage, kCreateHelp);
  }
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // True when `n` more arguments follow the one at `i`: with five arguments and "--ini" at index
    // 0, 0 + 4 < 5 holds. The values are then taken as they stand, even when one starts with "-".
    auto need = [&](std::size_t n) { return i + n < args.size(); };
    if (a == "--root") {
      if (!need(1)) return CommandUsage("--root needs a folder", kCreateHelp);
      options.root = PathOf(args[++i]);
    } else if (a == "--main") {
      if (!need(1)) return CommandUsage("--main needs a name", kCreateHelp);
      options.mainProgram = args[++i];
    } else if (a == "--allow-non-pe") {
      options.allowNonPe = true;
    } else if (a == "--follow-links") {
      options.followLinks = true;
    } else if (a == "--install-folder") {
      if (!need(1)) return CommandUsage("--install-folder needs a folder", kCreateHelp);
      options.installFolder = args[++i];
    } else if (a == "--ini") {
      if (!need(4)) return CommandUsage("--ini needs FILE SECTION KEY VALUE", kCreateHelp);
      // Each use adds an entry, in the order given. The single-value options such as --root
      // overwrite instead, so their last use holds.
      options.iniEntries.push_back({args[i + 1], args[i + 2], args[i + 3], args[i + 4]});
      // Leaves `i` on the last value; the loop's ++i then moves past it.
      i += 4;
    } else if (a == "--resource") {
      if (!need(4)) return CommandUsage("--resource needs TARGET TYPE ID DATAFILE", kCreateHelp);
      unsigned long id = 0;
      // ParseNumber stops at nine digits, so the cast to 32 bits below loses nothing.
      if (!ParseNumber(args[i + 3], &id)) {
        return CommandUsage("the resource ID must be a number", kCreateHelp);
      }
      options.resources.push_back(
          {args[i + 1], args[i + 2], static_cast<std::uint32_t>(id), PathOf(args[i + 4])});
      // As in --ini, steps to the last of the four values.
      i += 4;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      // A lone "-" and an empty argument do not come here but count as paths. "--" is refused like
      // any unknown option, so a file whose name starts with "-" has to be given as "./-name".
      return CommandUsage("unknown option " + a, kCreateHelp);
    } else {
      positional.push_back(a);
    }
  }
  // The first plain argument is the output and the rest are inputs, wherever the options stand
  // between them.
  if (positional.size() < 2) return CommandUsage("create needs OUT.wkp and a PATH", kCreateHelp);
  options.output = PathOf(positional[0]);
  for (std::size_t i = 1; i < positional.size(); ++i) options.inputs.push_back(PathOf(positional[i]));

  Progress progress("create");
  CreateReport report;
  std::vector<PlannedRecord> plan;
  bool made = CreatePackage(
      options, &report,
      [&](std::uint64_t done, std::uint64_t total) { progress.Update(done, total); }, &plan);
  // Ends the progress line before the messages below, which go to standard error as well and would
  // otherwise run on from it.
  progress.Finish();
  // Warnings are shown whether or not the package was made.
  for (const std::string& w : report.warnings) {
    std::fprintf(stderr, "wkpack: create: warning: %s\n", w.c_str());
  }
  if (!made) {
    // Caps the list, not the count: with 73 problems, 50 are printed, then "... and 23 more", and
    // the closing line still says 73.
    constexpr std::size_t kShown = 50;
    for (std::size_t i = 0; i < report.problems.size() && i < kShown; ++i) {
      std::fprintf(stderr, "wkpack: create: %s\n", report.problems[i].c_str());
    }
    if (report.problems.size() > kShown) {
      std::fprintf(stderr, "wkpack: create: ... and %zu more\n", report.problems.size() - kShown);
    }
    std::fprintf(stderr, "wkpack: create: nothing written: the installer would not install "
                         "exactly this (%zu %s above)\n",
                 report.problems.size(), report.problems.size() == 1 ? "problem" : "problems");
    return kFailed;
  }
  if (!report.longestPath.empty()) {
    std::printf("longest installed path in %s: %s (%zu characters; Windows takes %zu)\n",
                options.installFolder.c_str(), report.longestPath.c_str(), report.longestLength,
                kMaxFilePath);
  }
  std::uint64_t bytes = 0;
  // Adds up the sizes in the plan that CreatePackage filled in, rather than asking for the size of
  // the file written.
  for (const PlannedRecord& r : plan) bytes += r.size;
  std::printf("%s: %zu records, %llu data bytes\n", positional[0].c_str(), plan.size(),
              static_cast<unsigned long long>(bytes));
  return kOk;
}

// Prints each record from within the scan's callback, so the records reported before a problem are
// still listed. Problems go to standard output with the listing, where Verify sends its own to
// standard error.
int List(std::vector<std::string> args) {
  if (WantsHelp(args)) return std::fputs(kListHelp, stdout), kOk;
  // The host's code page is the default; "--codepage" replaces it. Verify and Extract start the
  // same way.
  unsigned codePage = installer::HostAnsiCodePage();
  if (!TakeCodePage(&args, &codePage)) return CommandUsage(kBadCodePage, kListHelp);
  if (args.size() != 1) return CommandUsage("list needs PKG", kListHelp);
  // One line a record with tabs between the fields. The detail and the problem are added only when
  // there is one, and the record's entries follow on lines of their own, two tabs in.
  ScanResult result = ScanPackage(args[0], codePage, false, [](const ScannedRecord& r) {
    std::string line = std::to_string(r.offset) + "\t" + std::to_string(r.kind) + "/" +
                       std::to_string(r.subKind) + "\t" + r.name + "\t" + std::to_string(r.size);
    if (!r.detail.empty()) line += "\t(" + r.detail + ")";
    if (!r.problem.empty()) {
      line += "\tPROBLEM at offset " + std::to_string(r.problemOffset) + ": " + r.problem;
    }
    // The text is passed as an argument and not as the format, so a "%" in a name is printed as it
    // is.
    std::printf("%s\n", line.c_str());
    for (const std::string& e : r.entries) std::printf("\t\t%s\n", e.c_str());
  });
  if (result.openFailed) {
    std::fprintf(stderr, "wkpack: list: cannot open %s\n", args[0].c_str());
    return kFailed;
  }
  // The exit code follows the result of the whole scan, not the problems of single records.
  if (!result.problem.empty()) {
    std::printf("PROBLEM at offset %llu: %s\n",
                static_cast<unsigned long long>(result.problemOffset), result.problem.c_str());
    return kFailed;
  }
  return kOk;
}

// Runs the same scan as List but ignores the records: only the result of the whole scan decides
// the message and the exit code.
int Verify(std::vector<std::string> args) {
  if (WantsHelp(args)) return std::fputs(kVerifyHelp, stdout), kOk;
  unsigned codePage = installer::HostAnsiCodePage();
  if (!TakeCodePage(&args, &codePage)) return CommandUsage(kBadCodePage, kVerifyHelp);
  if (args.size() != 1) return CommandUsage("verify needs PKG", kVerifyHelp);
  ScanResult result = ScanPackage(args[0], codePage, true, [](const ScannedRecord&) {});
  if (result.openFailed) {
    std::fprintf(stderr, "wkpack: verify: cannot open %s\n", args[0].c_str());
    return kFailed;
  }
  if (!result.problem.empty()) {
    std::fprintf(stderr, "wkpack: verify: %s: offset %llu: %s\n", args[0].c_str(),
                 static_cast<unsigned long long>(result.problemOffset), result.problem.c_str());
    return kFailed;
  }
  std::printf("%s: %u records, %llu bytes, well-formed and safe\n", args[0].c_str(),
              result.recordCount, static_cast<unsigned long long>(result.fileSize));
  return kOk;
}

// Runs the installer's unpacker with DIR as the current folder. The order of steps matters: the
// paths are made absolute, the package is looked for, DIR is made and entered, and only then is
// the package unpacked.
int Extract(std::vector<std::string> args) {
  if (WantsHelp(args)) return std::fputs(kExtractHelp, stdout), kOk;
  unsigned codePage = installer::HostAnsiCodePage();
  if (!TakeCodePage(&args, &codePage)) return CommandUsage(kBadCodePage, kExtractHelp);
  if (args.size() != 2) return CommandUsage("extract needs PKG and DIR", kExtractHelp);
  // Made absolute while the old current folder still holds. After the change of folder below, a
  // relative package path would be looked up inside DIR.
  const fs::path package = fs::absolute(PathOf(args[0]));
  const fs::path dir = fs::absolute(PathOf(args[1]));
  std::error_code ec;
  // Comes before DIR is made, so a mistyped package name leaves no new folder behind.
  if (!fs::is_regular_file(package, ec)) {
    std::fprintf(stderr, "wkpack: extract: cannot open %s\n", args[0].c_str());
    return kFailed;
  }
  // An error here is not reported by itself: a folder that could not be made cannot be entered
  // either, and the change of folder below then gives the message.
  fs::create_directories(dir, ec);

#ifdef _WIN32
  std::unique_ptr<installer::InstallerSystem> system = installer::MakePlatformSystem();
#else
  installer::PosixSystem::Options options;
  options.codePage = codePage;
  auto posix = std::make_unique<installer::PosixSystem>(options);
  // `system` takes over ownership on the next line. This plain pointer keeps the POSIX type in
  // reach for resourceUpdates() after the unpack, and holds as long as `system` does.
  installer::PosixSystem* records = posix.get();
  std::unique_ptr<installer::InstallerSystem> system = std::move(posix);
#endif
  // UnpackPackage is given no target folder, only the package's path, so the current folder is how
  // DIR reaches it.
  if (!system->ChangeCurrentDirectory(installer::SystemPathOf(dir))) {
    std::fprintf(stderr, "wkpack: extract: cannot use the folder %s\n", args[1].c_str());
    return kFailed;
  }
  char ansiPath[1024] = {};
  bool lossy = false;
  // The unpacker takes the package's path as narrow text. A lossy conversion is refused like a
  // failed one, because a name with replaced characters would point at another file or at none.
  if (system->ToAnsi(installer::SystemPathOf(package), ansiPath, sizeof ansiPath, &lossy) == 0 ||
      lossy) {
    std::fprintf(stderr, "wkpack: extract: the package path cannot be named in the ANSI code page\n");
    return kFailed;
  }

  Progress progress("extract");
  // Wraps the real system and passes its calls on, so showing progress does not change what the
  // unpack does. It keeps references to both `*system` and `progress`, which are declared before
  // it and so outlive it.
  ProgressSystem watched(*system, fs::file_size(package, ec), progress);
  int result = installer::UnpackPackage(watched, ansiPath);
  progress.Finish();

#ifndef _WIN32
  // Printed whatever the result was, since updates may have been recorded before an unpack that
  // stopped.
  for (const installer::ResourceUpdateRecord& r : records->resourceUpdates()) {
    std::fprintf(stderr,
                 "wkpack: extract: resource %s/%u (language %u, %zu bytes) of %s recorded only: "
                 "this platform cannot update executables\n",
                 r.type.c_str(), r.id, r.language, r.data.size(), r.hostTarget.c_str());
  }
#endif
  // Only UNPACK_COMPLETE gives exit code 0. A result without a case of its own falls to the
  // default and counts as a failure. Nothing is taken back here: files already written to DIR stay
  // there.
  switch (result) {
    case installer::UNPACK_COMPLETE:
      std::printf("%s: extracted into %s\n", args[0].c_str(), args[1].c_str());
      return kOk;
    case installer::UNPACK_NO_PACKAGE:
      std::fprintf(stderr, "wkpack: extract: cannot open %s\n", args[0].c_str());
      return kFailed;
    case installer::UNPACK_MALFORMED:
      std::fprintf(stderr, "wkpack: extract: %s is not a whole package (see wkpack verify)\n",
                   args[0].c_str());
      return kFailed;
    case installer::UNPACK_STOPPED:
      std::fprintf(stderr,
                   "wkpack: extract: the unpack stopped at a record it could not apply; what "
                   "came before stays (see wkpack verify)\n");
      return kFailed;
    default:
      std::fprintf(stderr,
                   "wkpack: extract: some data of the package could not be applied (see wkpack "
                   "verify)\n");
      return kFailed;
  }
}

// Takes the first argument as the command and removes it, so that each command sees only its own
// arguments. "help" without dashes is known only in this place.
int Run(std::vector<std::string> args) {
  if (args.empty()) return Usage("no command");
  std::string command = args[0];
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsageText, stdout);
    return kOk;
  }
  if (command == "create") return Create(args);
  if (command == "list") return List(args);
  if (command == "verify") return Verify(args);
  if (command == "extract") return Extract(args);
  // The joined text is a temporary, but it lives until the full expression ends, which is after
  // Usage has printed it.
  return Usage(("unknown command " + command).c_str());
}

}  // namespace
}  // namespace wkpack

#ifdef _WIN32
// Arguments arrive in UTF-16 and are taken as UTF-8, as on other systems.
int wmain(int argc, wchar_t** argv) {
  // The path class serves only as a converter from UTF-16 to UTF-8, so that PathOf can turn the
  // bytes back into the same name. The program's own name, argv[0], is skipped, as Run expects the
  // command first.
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::u8string u = std::filesystem::path(argv[i]).u8string();
    args.emplace_back(u.begin(), u.end());
  }
  return wkpack::Run(args);
}
#else
int main(int argc, char** argv) { return wkpack::Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
