#include "installer/wizard/failure_text.h"

#include "installer/wizard/wizard_ids.h"

namespace installer {
namespace {

// Bytes as whole megabytes, rounded up.
std::u16string Megabytes(std::uint64_t bytes) {
  std::uint64_t mb = bytes / (1024 * 1024) + (bytes % (1024 * 1024) != 0 ? 1 : 0);
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + mb % 10));
    mb /= 10;
  } while (mb > 0);
  return digits + u" MB";
}

}  // namespace

std::u16string FailureText(const InstallReport& report) {
  const std::u16string& file = report.file;
  switch (report.fault) {
    case InstallFault::kNone:
    case InstallFault::kEmptyDirectory:
      return kBadDirectoryText;
    case InstallFault::kNoPackage:
    case InstallFault::kDamagedPackage:
      return u"安装程序已损坏  请重新获取安装程序!!";
    case InstallFault::kNotAbsolute:
      return u"安装目录不是完整的路径  请输入以盘符开头的目录 (如 D:\\Talvo)!!";
    case InstallFault::kInvalidCharacters:
      return u"安装目录中有不能使用的字符  目录名中不能有 * ? \" < > | : 等字符!!";
    case InstallFault::kTooDeep:
      return u"安装目录太深, 放不下要安装的文件  请选择较短的安装目录!!";
    case InstallFault::kNoDrive:
      return u"找不到安装目录所在的磁盘  请选择其他安装目录!!";
    case InstallFault::kDiskFull:
      if (report.bytesNeeded > 0) {
        return u"磁盘空间不足: 需要 " + Megabytes(report.bytesNeeded) + u", 只有 " +
               Megabytes(report.bytesFree) + u"  请释放磁盘空间或选择其他安装目录!!";
      }
      return u"磁盘空间不足  请释放磁盘空间或选择其他安装目录!!";
    case InstallFault::kNotWritable:
      if (!file.empty()) return u"无法写入文件 " + file + u"  请选择其他安装目录!!";
      return u"无法写入安装目录  请选择其他安装目录!!";
    case InstallFault::kFileInUse:
      if (file == kTemporaryPackage) {
        return u"另一个安装程序正在使用安装目录  请等它结束后再安装!!";
      }
      return u"文件 " + file + u" 正在使用中  请关闭正在运行的程序后再安装!!";
    case InstallFault::kFailed:
      break;
  }
  if (!file.empty()) return u"安装失败: 无法写入文件 " + file + u"  请重试或选择其他安装目录!!";
  return u"安装失败  请重试或选择其他安装目录!!";
}

}  // namespace installer
