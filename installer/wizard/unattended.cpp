// setup.exe /S: the install with no window at all, the toolkit not even started. What it did
// goes to a short log, the program's name with ".log" (setup.exe: setup.log), next to the
// program when that folder can be written, else in the user's temporary folder; in UTF-16 with a
// byte-order mark, as Windows' own logs are (Notepad, type and PowerShell read it). The same
// lines go to the console the program was started from, with where the log went.
#include <string>

#include "installer/install_procedure.h"
#include "installer/wizard/failure_text.h"
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {
namespace {

// `programPath` with its file name's extension replaced by ".log"; empty without a name.
std::u16string LogBeside(const std::u16string& programPath) {
  const std::size_t slash = programPath.find_last_of(u"\\/");
  const std::size_t start = slash == std::u16string::npos ? 0 : slash + 1;
  if (start >= programPath.size()) return u"";
  const std::size_t dot = programPath.rfind(u'.');
  const std::size_t end = dot != std::u16string::npos && dot > start ? dot : programPath.size();
  return programPath.substr(0, end) + u".log";
}

std::u16string NameOf(const std::u16string& path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// Writes the whole file anew, the text in UTF-16 (little-endian, as both builds store it);
// false when it cannot be made or written.
bool WriteLog(InstallerSystem& system, const std::u16string& path, const std::u16string& text) {
  system.RemoveFileW(path);  // what an earlier install wrote; none is fine
  std::unique_ptr<SystemFile> file = system.OpenAlwaysW(path);
  if (!file) return false;
  const char16_t* bytes = text.data();
  const auto size = static_cast<std::uint32_t>(text.size() * sizeof(char16_t));
  std::uint32_t written = 0;
  const bool wrote = file->Write(bytes, size, &written) && written == size;
  return file->Close() && wrote;
}

std::u16string WithCrLf(const std::u16string& text) {
  std::u16string out;
  for (char16_t c : text) {
    if (c == u'\n') out += u'\r';
    out += c;
  }
  return out;
}

const char16_t* YesNo(bool value) { return value ? u"是\r\n" : u"否\r\n"; }

// The text of the log, put together piece by piece.
class Log {
 public:
  Log& operator<<(const char16_t* piece) {
    text_ += piece;
    return *this;
  }
  Log& operator<<(const std::u16string& piece) {
    text_ += piece;
    return *this;
  }
  const std::u16string& text() const { return text_; }

 private:
  std::u16string text_;
};

}  // namespace

int RunUnattended(const SetupOptions& options) {
  Log log;
  log << kWindowTitle << u": 无界面安装 (/S)\r\n";
  int exitCode = kExitFailed;
  if (!options.notUnderstood.empty() || options.help) {
    log << WithCrLf(UsageText(options.notUnderstood)) << u"\r\n";
    exitCode = options.notUnderstood.empty() ? kExitNotInstalled : kExitFailed;
  } else if (!WizardHost().claimSingleInstance(kSingleInstanceName)) {
    log << u"结果: 未安装, 另一个安装程序正在运行\r\n";
  } else {
    const WizardDefaults defaults;
    const std::u16string& directory = options.directory ? *options.directory : defaults.directory;
    const bool desktop = options.desktopLink.value_or(defaults.desktopLink);
    const bool quickLaunch = options.quickLaunchLink.value_or(defaults.quickLaunchLink);
    log << u"安装目录: " << directory << u"\r\n桌面快捷方式: " << YesNo(desktop)
        << u"快速启动栏: " << YesNo(quickLaunch);
    InstallReport report;
    if (InstallFromPackage(WizardSystem(), directory, desktop, quickLaunch, &report) ==
        INSTALL_DONE) {
      log << u"结果: 安装成功\r\n主程序: " << InstalledProgramPath() << u"\r\n";
      exitCode = kExitInstalled;
    } else {
      log << u"结果: 安装失败: " << FailureText(report) << u"\r\n";
    }
  }
  const char16_t code[] = {static_cast<char16_t>(u'0' + exitCode), u'\r', u'\n', 0};
  log << u"退出代码: " << code;

  const std::u16string bytes = u"\uFEFF" + log.text();  // the byte-order mark first
  std::u16string logPath = LogBeside(WizardHost().programPath());
  if (logPath.empty() || !WriteLog(WizardSystem(), logPath, bytes)) {
    logPath = WizardHost().temporaryFolder() + NameOf(logPath.empty() ? u"setup.log" : logPath);
    if (!WriteLog(WizardSystem(), logPath, bytes)) logPath.clear();
  }
  log << u"日志: " << (logPath.empty() ? u"无法写入" : logPath) << u"\r\n";
  WizardHost().writeConsole(log.text());
  return exitCode;
}

}  // namespace installer
