#include "installer/wizard/failure_text.h"

#include "installer/wizard/wizard_ids.h"

namespace installer {
namespace {

std::u16string Digits(std::uint64_t n) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return digits;
}

// Bytes in megabytes, with a tenth below 10 MB; rounded up (`up`) or down, so that what is
// needed is never shown as less, nor what is free as more.
std::u16string Megabytes(std::uint64_t bytes, bool up) {
  constexpr std::uint64_t kMb = 1024 * 1024;
  const std::uint64_t round = up ? kMb - 1 : 0;
  if (bytes >= 10 * kMb) return Digits(bytes / kMb + (round && bytes % kMb ? 1 : 0)) + u" MB";
  const std::uint64_t tenths = (bytes * 10 + round) / kMb;
  return Digits(tenths / 10) + u"." + Digits(tenths % 10) + u" MB";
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
        return u"磁盘空间不足: 需要 " + Megabytes(report.bytesNeeded, true) + u", 只有 " +
               Megabytes(report.bytesFree, false) + u"  请释放磁盘空间或选择其他安装目录!!";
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
