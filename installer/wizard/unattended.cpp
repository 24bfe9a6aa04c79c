// setup.exe /S: the install with no window at all, the toolkit not even started. What it did
// goes to a short log, the program's name with ".log" (setup.exe: setup.log), next to the
// program when that folder can be written, else in the user's temporary folder; UTF-8 with a
// byte-order mark, so that Notepad reads it as such. The same lines go to the console the
// program was started from, with where the log went.
#include <string>

#include "installer/install_procedure.h"
#include "installer/system/host_text.h"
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

// Writes the whole file anew; false when it cannot be made or written.
bool WriteLog(InstallerSystem& system, const std::u16string& path, const std::string& bytes) {
  system.RemoveFileW(path);  // what an earlier install wrote; none is fine
  std::unique_ptr<SystemFile> file = system.OpenAlwaysW(path);
  if (!file) return false;
  const auto size = static_cast<std::uint32_t>(bytes.size());
  std::uint32_t written = 0;
  const bool wrote = file->Write(bytes.data(), size, &written) && written == size;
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

std::u16string YesNo(bool value) { return value ? u"是" : u"否"; }

}  // namespace

int RunUnattended(const SetupOptions& options) {
  std::u16string log = std::u16string(kWindowTitle) + u": 无界面安装 (/S)\r\n";
  int exitCode = kExitFailed;
  if (!options.notUnderstood.empty() || options.help) {
    log += WithCrLf(UsageText(options.notUnderstood)) + u"\r\n";
    exitCode = options.notUnderstood.empty() ? kExitNotInstalled : kExitFailed;
  } else if (!WizardHost().claimSingleInstance(kSingleInstanceName)) {
    log += u"结果: 未安装, 另一个安装程序正在运行\r\n";
  } else {
    const WizardDefaults defaults;
    const std::u16string directory = options.directory.value_or(defaults.directory);
    const bool desktop = options.desktopLink.value_or(defaults.desktopLink);
    const bool quickLaunch = options.quickLaunchLink.value_or(defaults.quickLaunchLink);
    log += u"安装目录: " + directory + u"\r\n桌面快捷方式: " + YesNo(desktop) +
           u"\r\n快速启动栏: " + YesNo(quickLaunch) + u"\r\n";
    InstallReport report;
    if (InstallFromPackage(WizardSystem(), directory, desktop, quickLaunch, &report) ==
        INSTALL_DONE) {
      log += u"结果: 安装成功\r\n主程序: " + InstalledProgramPath() + u"\r\n";
      exitCode = kExitInstalled;
    } else {
      log += u"结果: 安装失败: " + FailureText(report) + u"\r\n";
    }
  }
  log += u"退出代码: " + std::u16string(1, static_cast<char16_t>(u'0' + exitCode)) + u"\r\n";

  const std::string bytes = "\xEF\xBB\xBF" + Utf16ToUtf8(log);
  std::u16string logPath = LogBeside(WizardHost().programPath());
  if (logPath.empty() || !WriteLog(WizardSystem(), logPath, bytes)) {
    logPath = WizardHost().temporaryFolder() + NameOf(logPath.empty() ? u"setup.log" : logPath);
    if (!WriteLog(WizardSystem(), logPath, bytes)) logPath.clear();
  }
  WizardHost().writeConsole(log + u"日志: " + (logPath.empty() ? u"无法写入" : logPath) + u"\r\n");
  return exitCode;
}

}  // namespace installer
