// The usage of setup.exe's command line: in a message box for "/?" (and for arguments that are
// not understood), on the console for an unattended install; and the message box of a setup
// that shows no wizard.
#include <string>

#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"
#include "installer/wizard/wizard_services.h"

namespace installer {
namespace {

// The program's file name, as the user started it ("setup.exe" when it cannot be had).
std::u16string ProgramName() {
  const std::u16string path = WizardHost().programPath();
  const std::size_t slash = path.find_last_of(u"\\/");
  const std::u16string name = slash == std::u16string::npos ? path : path.substr(slash + 1);
  return name.empty() ? u"setup.exe" : name;
}

}  // namespace

std::u16string UsageText(const std::u16string& notUnderstood) {
  const std::u16string program = ProgramName();
  std::u16string text;
  if (!notUnderstood.empty()) {
    text += u"无法识别的参数: ";
    text += notUnderstood;
    text += u"\n";
  }
  // Few and short lines: the box is sized for a message, not for a page.
  text += u"用法: ";
  text += program;
  text += u" [/S] [/DESKTOP=0|1] [/QUICKLAUNCH=0|1] [/D=目录]\n/S 无界面安装并写日志 ";
  text.append(program, 0, program.rfind(u'.'));  // the program's name with ".log"
  text += u".log; /D= 须在最后, 可含空格\n"
          u"默认: D:\\Program Files\\, 桌面快捷方式 1, 快速启动栏 0\n"
          u"退出代码: 0 安装成功, 1 未安装, 2 安装失败或参数无法识别";
  return text;
}

void ShowMessage(const std::u16string& text, unsigned flags) {
  _Kesto(nullptr);
  SetInstallerTheme();
  _MessageBox(0, K(text.c_str()), K(kMessageCaption), flags);
  _UnKesto();
}

}  // namespace installer
