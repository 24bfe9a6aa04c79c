#include "installer/install_procedure.h"

#include <cstdint>
#include <memory>

#include "installer/directory_chain.h"
#include "installer/longest_name.h"
#include "installer/shortcut.h"
#include "installer/unpacker.h"

namespace installer {
namespace {

std::u16string& ProgramPath() {
  static std::u16string path;
  return path;
}

bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// A character Windows does not take in a folder name: control characters and < > : " | ? *.
bool HoldsInvalidCharacter(std::u16string_view path) {
  for (char16_t c : path) {
    if (c < 32 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'|' || c == u'?' ||
        c == u'*') {
      return true;
    }
  }
  return false;
}

// What a failed file call means to the user; `otherwise` when the layer does not say.
InstallFault FaultOf(SystemFault fault, InstallFault otherwise) {
  switch (fault) {
    case SystemFault::kNoDrive:
      return InstallFault::kNoDrive;
    case SystemFault::kNotWritable:
      return InstallFault::kNotWritable;
    case SystemFault::kInvalidName:
      return InstallFault::kInvalidCharacters;
    case SystemFault::kTooLong:
      return InstallFault::kTooDeep;
    case SystemFault::kDiskFull:
      return InstallFault::kDiskFull;
    case SystemFault::kInUse:
      return InstallFault::kFileInUse;
    case SystemFault::kNone:
    case SystemFault::kOther:
      break;
  }
  return otherwise;
}

// The free space of the drive that will hold `directory` (with its trailing separator): asked
// of the deepest folder along it that exists, so that a volume mounted below the drive's root
// answers for itself. False when not even the drive's root answers.
bool FreeSpaceFor(InstallerSystem& system, const std::u16string& directory, std::uint64_t* free) {
  std::u16string folder = directory;
  while (true) {
    if (system.freeSpace(folder, free)) return true;
    if (folder.size() <= 3) return false;  // "D:\" did not answer
    folder.pop_back();                     // the separator
    folder.erase(folder.rfind(u'\\') + 1);
  }
}

// One call of InstallFromPackage: the package is held while it runs, and the current directory
// it found is put back unless the install completes.
class Attempt {
 public:
  Attempt(InstallerSystem& system, InstallReport* report) : system_(system), report_(report) {}
  ~Attempt() {
    if (holding_) system_.ReleasePackage();
    if (restore_ && !done_) system_.ChangeCurrentDirectory(previous_);
  }
  bool acquire(const std::uint8_t** data, std::uint32_t* size) {
    holding_ = system_.AcquirePackage(data, size);
    return holding_;
  }
  void release() {
    if (holding_) system_.ReleasePackage();
    holding_ = false;
  }
  // Remembers the current directory before it is changed.
  void keepCurrentDirectory() { restore_ = system_.QueryCurrentDirectory(&previous_); }
  void completed() { done_ = true; }

  InstallResult fail(InstallResult result, InstallFault fault, std::u16string file = u"") {
    if (report_) {
      report_->fault = fault;
      report_->file = std::move(file);
    }
    return result;
  }
  InstallResult diskShort(std::uint64_t needed, std::uint64_t free) {
    if (report_) {
      report_->bytesNeeded = needed;
      report_->bytesFree = free;
    }
    return fail(INSTALL_BAD_DIRECTORY, InstallFault::kDiskFull);
  }

 private:
  InstallerSystem& system_;
  InstallReport* report_;
  bool holding_ = false;
  bool restore_ = false;
  bool done_ = false;
  std::u16string previous_;
};

}  // namespace

const std::u16string& InstalledProgramPath() { return ProgramPath(); }

InstallResult InstallFromPackage(InstallerSystem& system, std::u16string_view directoryText,
                                 bool desktopLink, bool quickLaunchLink, InstallReport* report) {
  if (report) *report = InstallReport{};
  Attempt attempt(system, report);
  // The package is looked up first: without one nothing else is looked at, not even an empty
  // directory.
  const std::uint8_t* package = nullptr;
  std::uint32_t packageSize = 0;
  if (!attempt.acquire(&package, &packageSize)) {
    return attempt.fail(INSTALL_NOTHING, InstallFault::kNoPackage);
  }

  // --- the directory is judged before anything is made ---
  std::u16string directory(directoryText.substr(0, directoryText.find(u'\0')));
  if (directory.size() < 2) {
    return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kEmptyDirectory);
  }
  for (char16_t& c : directory) {
    if (c == u'/') c = u'\\';
  }
  if (directory.back() != u'\\') directory += u'\\';
  // A full path: a drive, a colon and a separator. A relative text, one relative to a drive's
  // own current folder ("D:dir"), a root of the current drive ("\dir") or a network path would
  // have the folders made and the files written somewhere the text does not say.
  if (directory.size() < 3 || !IsDriveLetter(directory[0]) || directory[1] != u':' ||
      directory[2] != u'\\') {
    return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kNotAbsolute);
  }
  if (HoldsInvalidCharacter(std::u16string_view(directory).substr(3))) {
    return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kInvalidCharacters);
  }

  // The paths built from it must fit: the temporary package, its ANSI form, the program path
  // (the directory without its separator, unless it is a drive root, and 28 characters) and
  // every name the package writes.
  const std::u16string packagePath = directory + kTemporaryPackage;
  char ansiPackagePath[520] = {};
  bool lossy = false;
  if (packagePath.size() > kMaxPathLength ||
      system.ToAnsi(packagePath, ansiPackagePath, kMaxAnsiPackagePath, &lossy) == 0) {
    return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kTooDeep);
  }
  if (lossy) return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kInvalidCharacters);
  const std::size_t current = directory.size() == 3 ? 3 : directory.size() - 1;
  if (current + std::char_traits<char16_t>::length(kProgramInPackage) > kMaxPathLength ||
      directory.size() + LongestInstalledName(system, package, packageSize) > kMaxPathLength) {
    return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kTooDeep);
  }

  // The drive must be there, with room for the temporary package and then the files.
  std::uint64_t free = 0;
  if (!FreeSpaceFor(system, directory, &free)) {
    return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kNoDrive);
  }
  const std::uint64_t needed = 2 * static_cast<std::uint64_t>(packageSize);
  if (free < needed) return attempt.diskShort(needed, free);

  // --- the install ---
  attempt.keepCurrentDirectory();
  CreateDirectoryChain(system, directory);
  if (!system.ChangeCurrentDirectory(directory)) {  // package names are relative to it
    return attempt.fail(INSTALL_NOTHING, FaultOf(system.lastFault(), InstallFault::kNotWritable));
  }

  // The program path is built from the current directory as the platform reports it, which
  // may differ from the text ("D:\a\.\b"); it must fit as well.
  std::u16string currentDirectory;
  if (!system.QueryCurrentDirectory(&currentDirectory) ||
      currentDirectory.size() + std::char_traits<char16_t>::length(kProgramInPackage) >
          kMaxPathLength) {
    return attempt.fail(INSTALL_BAD_DIRECTORY, InstallFault::kTooDeep);
  }

  std::unique_ptr<SystemFile> temporary = system.OpenAlwaysW(packagePath);
  if (!temporary) {
    return attempt.fail(INSTALL_NOTHING, FaultOf(system.lastFault(), InstallFault::kNotWritable),
                        kTemporaryPackage);
  }
  std::uint32_t written = 0;
  bool wrote = temporary->Write(package, packageSize, &written) && written == packageSize;
  const SystemFault writeFault = wrote ? SystemFault::kNone : system.lastFault();
  wrote = temporary->Close() && wrote;
  if (!wrote) {
    const SystemFault fault = writeFault != SystemFault::kNone ? writeFault : system.lastFault();
    temporary.reset();
    system.RemoveFileW(packagePath);
    return attempt.fail(INSTALL_FAILED, FaultOf(fault, InstallFault::kFailed), kTemporaryPackage);
  }
  temporary.reset();

  UnpackFault unpackFault;
  const int unpacked = UnpackPackage(system, ansiPackagePath, &unpackFault);
  system.RemoveFileW(packagePath);
  attempt.release();
  // A package that did not install whole gets no shortcuts: they could point at nothing.
  if (unpacked != UNPACK_COMPLETE) {
    // No file call at fault: the package itself is.
    const InstallFault otherwise = unpackFault.fault == SystemFault::kNone
                                       ? InstallFault::kDamagedPackage
                                       : InstallFault::kFailed;
    return attempt.fail(INSTALL_FAILED, FaultOf(unpackFault.fault, otherwise), unpackFault.name);
  }
  attempt.completed();

  const std::u16string programPath = currentDirectory + kProgramInPackage;
  ProgramPath() = programPath;

  if (desktopLink) {
    std::u16string link = system.SpecialFolderPath(SpecialFolder::Desktop) + kShortcutName;
    CreateShortcut(system, programPath, link);
  }
  if (quickLaunchLink) {
    std::u16string link =
        system.SpecialFolderPath(SpecialFolder::AppData) + kQuickLaunchFolder + kShortcutName;
    CreateShortcut(system, programPath, link);
    system.ShellRun(u"taskbarpin", link, kShowNormal);  // after its shortcut exists
  }
  return INSTALL_DONE;
}

void RunInstalledProgram(InstallerSystem& system) {
  system.ShellRun(u"open", InstalledProgramPath(), kShow);
}

}  // namespace installer
