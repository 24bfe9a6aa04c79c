// A console front end of the install procedure: what the Install button does, without the
// wizard. On Windows the package is the executable's own "PACK" resource (id 101); natively it
// is a file given with --package.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/install_procedure.h"
#include "installer/system/installer_system.h"

#ifndef _WIN32
#include "installer/system/posix/posix_system.h"
#endif

namespace {

const char kUsage[] =
    "usage: install-demo DIRECTORY [--desktop] [--quick-launch] [--run]\n"
    "natively also: --package FILE  --drive LETTER=FOLDER  --desktop-folder FOLDER\n"
    "               --appdata-folder FOLDER\n"
    "Installs the package into DIRECTORY (as typed in the wizard, e.g. \"D:\\Program Files\\\")\n"
    "and prints the result, the program path and the shortcuts and shell requests made.\n";

// The path class does the conversion. Its u8string holds char8_t, which does not convert to
// std::string, hence the copy by iterators.
std::string Utf8(const std::u16string& s) {
  std::u8string u = std::filesystem::path(s).u8string();
  return std::string(u.begin(), u.end());
}

// Going through a u8string makes the path read the bytes as UTF-8; a plain std::string would be
// taken in the platform's native narrow encoding, which on Windows may differ.
std::u16string Utf16(const std::string& s) {
  return std::filesystem::path(std::u8string(s.begin(), s.end())).u16string();
}

const char* ResultName(installer::InstallResult r) {
  switch (r) {
    case installer::INSTALL_NOTHING: return "INSTALL_NOTHING";
    case installer::INSTALL_BAD_DIRECTORY: return "INSTALL_BAD_DIRECTORY";
    case installer::INSTALL_DONE: return "INSTALL_DONE";
    case installer::INSTALL_FAILED: return "INSTALL_FAILED";
  }
  return "?";
}

// Parses the arguments, installs, then reports. Returns 2 for an argument it cannot use, 0 for
// help or a completed install, and 1 for any other install result.
int Run(const std::vector<std::string>& args) {
  std::string directory;
  bool desktop = false;
  bool quickLaunch = false;
  bool run = false;
#ifndef _WIN32
  installer::PosixSystem::Options options;
  std::string package;
#endif
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Guards each args[++i] below. An option that lacks its value fails its own test and ends in
    // the error branch. The Windows build has no options with values, so the variable goes unused
    // there.
    [[maybe_unused]] bool more = i + 1 < args.size();
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--desktop") {
      desktop = true;
    } else if (a == "--quick-launch") {
      quickLaunch = true;
    } else if (a == "--run") {
      run = true;
#ifndef _WIN32
    } else if (a == "--package" && more) {
      package = args[++i];
    } else if (a == "--drive" && more && args[i + 1].size() > 2 && args[i + 1][1] == '=') {
      // "--drive d=/tmp/d" maps 'D' to "/tmp/d": the letter is raised to upper case and the folder
      // starts after the "=". The size test above rules out an empty folder.
      options.drives[static_cast<char>(std::toupper(args[i + 1][0]))] = args[i + 1].substr(2);
      ++i;
    } else if (a == "--desktop-folder" && more) {
      options.desktopFolder = args[++i];
    } else if (a == "--appdata-folder" && more) {
      options.appDataFolder = args[++i];
#endif
    } else if (directory.empty() && (a.empty() || a[0] != '-')) {
      // Only the first word without a leading dash lands here; a second one is an error, since
      // directory is then filled.
      directory = a;
    } else {
      std::fprintf(stderr, "install-demo: unexpected argument %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }

#ifdef _WIN32
  std::unique_ptr<installer::InstallerSystem> system = installer::MakePlatformSystem();
#else
  auto posix = std::make_unique<installer::PosixSystem>(options);
  if (!package.empty()) posix->SetPackageFile(package);
  // Taken before the move below, which hands over ownership but leaves the object in place, so the
  // reference stays valid while system lives.
  installer::PosixSystem& records = *posix;
  std::unique_ptr<installer::InstallerSystem> system = std::move(posix);
#endif

  // With no directory given the text is empty, which the procedure refuses as
  // INSTALL_BAD_DIRECTORY once it has found a package.
  installer::InstallResult result =
      installer::InstallFromPackage(*system, Utf16(directory), desktop, quickLaunch);
  std::printf("result: %s\n", ResultName(result));
  // The path is set only by a completed install, so after a refusal or failure this prints an
  // empty one.
  std::printf("program path: %s\n", Utf8(installer::InstalledProgramPath()).c_str());
  // Done before the records are listed, so that the "open" request appears among the shell
  // requests.
  if (result == installer::INSTALL_DONE && run) installer::RunInstalledProgram(*system);

#ifdef _WIN32
  if (result == installer::INSTALL_DONE) {
    const std::u16string name = installer::kShortcutName;
    std::u16string desktopLink =
        system->SpecialFolderPath(installer::SpecialFolder::Desktop) + name;
    std::u16string quickLink = system->SpecialFolderPath(installer::SpecialFolder::AppData) +
                               installer::kQuickLaunchFolder + name;
    // This build looks on the disk instead of reading records. Both links are tested whatever
    // options were given, so "not there" is normal for one that was not requested.
    for (const std::u16string& link : {desktopLink, quickLink}) {
      // With an error code, exists returns false on failure instead of throwing, and the link is
      // shown as "not there".
      std::error_code ec;
      std::printf("shortcut %s: %s\n", Utf8(link).c_str(),
                  std::filesystem::exists(std::filesystem::path(link), ec) ? "written"
                                                                           : "not there");
    }
  }
#else
  for (const installer::ShortcutRecord& s : records.shortcuts()) {
    std::printf("shortcut %s -> %s, description \"%s\", arguments %s, working directory %s\n",
                Utf8(s.linkFile).c_str(), Utf8(s.target).c_str(), Utf8(s.description).c_str(),
                s.arguments ? Utf8(*s.arguments).c_str() : "none",
                s.workingDirectory ? Utf8(*s.workingDirectory).c_str() : "none");
  }
  for (const installer::ShellRequestRecord& r : records.shellRequests()) {
    std::printf("shell request: %s %s (show %d)\n", Utf8(r.verb).c_str(), Utf8(r.file).c_str(),
                r.show);
  }
  for (const installer::ResourceUpdateRecord& r : records.resourceUpdates()) {
    // back() needs at least one byte, so empty data prints 0 as its last byte.
    std::printf("resource update: %s <- %s/%u, language %u, %zu bytes (last byte %u)\n",
                r.target.c_str(), r.type.c_str(), r.id, r.language, r.data.size(),
                r.data.empty() ? 0u : static_cast<unsigned>(r.data.back()));
  }
#endif
  return result == installer::INSTALL_DONE ? 0 : 1;
}

}  // namespace

#ifdef _WIN32
// Takes the wide arguments and turns them into UTF-8, so that Run parses one form on both
// platforms. Index 0, the program name, is skipped.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::u8string u = std::filesystem::path(argv[i]).u8string();
    args.emplace_back(u.begin(), u.end());
  }
  return Run(args);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
