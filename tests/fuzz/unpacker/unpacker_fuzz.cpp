// The fuzz target of the install procedure: every input is a package, installed into
// "D:\Program Files\" through the real native system layer, with links planted in the folder
// beforehand (install_sandbox.h). Under libFuzzer the code page is 936 for an input of even
// length and 65001 for one of odd length (one install an input, and the mutations reach both);
// the replay in the suite installs every input in both. After each install it checks that
//   - every file call named a path inside the installation folder (or, for an INI name without
//     a folder, the Windows directory), and nothing outside the folder exists or changed, the
//     files the planted links name included;
//   - wkpack verify's verdict matches what the unpack did: a package verify finds well-formed
//     and safe installs whole unless the file system refused a file; one that installs whole
//     has no problem but bytes after its last record; and no file call was made for a record
//     verify says the installer refuses, nor for any record after it.
// A finding is printed and the process aborts, which libFuzzer keeps as a crash input. Built
// with clang's -fsanitize=fuzzer it is a libFuzzer target; built otherwise, replay_main.cpp
// runs it over files.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "installer/install_procedure.h"
#include "installer/system/posix/posix_system.h"
#include "tests/fuzz/unpacker/install_sandbox.h"
#include "tests/fuzz/unpacker/watching_system.h"
#include "tools/wkpack/package_scan.h"

namespace installer::tests {
namespace {

namespace fs = std::filesystem;

const char kPackageName[] = "D:\\Program Files\\tmppack.wkp";

InstallSandbox& Sandbox() {
  static InstallSandbox* sandbox = [] {
    auto* s = new InstallSandbox();
    std::atexit([] { delete &Sandbox(); });
    return s;
  }();
  return *sandbox;
}

[[noreturn]] void Finding(unsigned codePage, const std::string& what) {
  std::fprintf(stderr, "FINDING (code page %u): %s\n", codePage, what.c_str());
  std::fflush(stderr);
  std::abort();
}

bool Inside(const std::string& path, const fs::path& folder) {
  const std::string f = folder.string();
  return path == f ||
         (path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/');
}

fs::path WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

struct Verdict {
  wkpack::ScanResult result;
  bool recordProblem = false;
  std::uint64_t firstRefused = UINT64_MAX;  // offset of the first record the installer refuses
};

Verdict Verify(const fs::path& package, unsigned codePage) {
  Verdict v;
  v.result =
      wkpack::ScanPackage(package.string(), codePage, false, [&](const wkpack::ScannedRecord& r) {
        if (!r.problem.empty()) v.recordProblem = true;
        if (r.refused && r.offset < v.firstRefused) {
          v.firstRefused = r.offset;
        }
      });
  return v;
}

void InstallOnce(const std::uint8_t* data, std::size_t size, unsigned codePage) {
  InstallSandbox& sandbox = Sandbox();
  sandbox.Reset();
  const fs::path input = sandbox.scratchFolder() / "input.wkp";
  std::ofstream(input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const Verdict verdict = Verify(input, codePage);

  installer::PosixSystem::Options options;
  options.codePage = codePage;
  options.drives['D'] = (sandbox.root() / "drive_d").string();
  options.drives['Z'] = (sandbox.root() / "drive_z").string();
  options.desktopFolder = (sandbox.root() / "Desktop").string();
  options.appDataFolder = (sandbox.root() / "AppData").string();
  options.windowsFolder = sandbox.windowsFolder().string();
  options.currentDirectory = sandbox.root().string();
  installer::PosixSystem real(options);
  real.SetPackageBytes(std::vector<std::uint8_t>(data, data + size));
  WatchingSystem system(real, kPackageName);
  const installer::InstallResult result =
      installer::InstallFromPackage(system, u"D:\\Program Files\\", true, true);

  const fs::path inst = sandbox.installFolder();
  for (const FileCall& c : system.calls) {
    // A name that resolves nowhere (not text in the code page, say) names nothing and fails;
    // the directory chain makes the folders along the installation folder; an INI name without
    // a folder goes to the Windows directory (checked with everything outside below).
    const bool allowed =
        c.hostPath.empty() || Inside(c.hostPath, inst) ||
        (c.call == "MakeDirectoryW" && Inside(inst.string(), WithoutTrailingSlash(c.hostPath))) ||
        (c.call == "WriteIniEntryA" && c.ansiIniWithoutFolder);
    if (!allowed) {
      Finding(codePage, c.call + " " + c.name + " named a path outside the folder: " + c.hostPath);
    }
    if (c.name != kPackageName && c.packageRead > verdict.firstRefused) {
      Finding(codePage, c.call + " " + c.name + " after the record at offset " +
                            std::to_string(verdict.firstRefused) + ", which verify refuses");
    }
  }
  const std::string changes = sandbox.ChangesOutside();
  if (!changes.empty()) Finding(codePage, "outside the installation folder:\n" + changes);

  const bool onlyTrailing = !verdict.recordProblem && verdict.result.trailingBytes > 0;
  const bool verifyAccepts = verdict.result.problem.empty() || onlyTrailing;
  if (result == installer::INSTALL_DONE && !verifyAccepts) {
    Finding(codePage, "installed whole, but verify says: " + verdict.result.problem);
  }
  if (verifyAccepts && result != installer::INSTALL_DONE && !system.fileSystemRefused) {
    Finding(codePage, "verify accepts the package, but the install gave " + std::to_string(result) +
                          " with no file refused");
  }
}

}  // namespace
}  // namespace installer::tests

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
#ifdef KESTO_FUZZ_REPLAY
  for (unsigned codePage : {936u, 65001u}) installer::tests::InstallOnce(data, size, codePage);
#else
  installer::tests::InstallOnce(data, size, size % 2 == 0 ? 936u : 65001u);
#endif
  return 0;
}
