#include "installer/wizard/failure_text.h"

#include "installer/wizard/wizard_ids.h"

namespace installer {
namespace {

std::u16string Digits(std::uint32_t n) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return digits;
}

// Bytes in megabytes, with a tenth below 10 MB; rounded up (`up`) or down, so that what is
// needed is never shown as less, nor what is free as more. Worked out in 32-bit kilobytes (past
// 4 TB the figure stops growing).
std::u16string Megabytes(std::uint64_t bytes, bool up) {
  const std::uint64_t kilobytes64 = (bytes >> 10) + (up && (bytes & 1023) ? 1 : 0);
  const std::uint32_t kb =
      static_cast<std::uint32_t>(kilobytes64 > 0xFFFFFC00u ? 0xFFFFFC00u : kilobytes64);
  const std::uint32_t round = up ? 1023 : 0;
  if (kb >= 10 * 1024) return Digits(kb / 1024 + (up && kb % 1024 ? 1 : 0)) + u" MB";
  const std::uint32_t tenths = (kb * 10 + round) / 1024;
  return Digits(tenths / 10) + u"." + Digits(tenths % 10) + u" MB";
}

}  // namespace

std::u16string FailureText(const InstallReport& report) {
  const std::u16string& file = report.file;
  // The text, or its part before what is named (a file, the sizes), and the part after it.
  const char16_t* text = u"安装失败  请重试或选择其他安装目录!!";
  const char16_t* after = nullptr;
  std::u16string named;
  switch (report.fault) {
    case InstallFault::kNone:
    case InstallFault::kEmptyDirectory:
      text = kBadDirectoryText;
      break;
    case InstallFault::kNoPackage:
    case InstallFault::kDamagedPackage:
      text = u"安装程序已损坏  请重新获取安装程序!!";
      break;
    case InstallFault::kNotAbsolute:
      text = u"安装目录不是完整的路径  请输入以盘符开头的目录 (如 D:\\Talvo)!!";
      break;
    case InstallFault::kInvalidCharacters:
      text = u"安装目录中有不能使用的字符  目录名中不能有 * ? \" < > | : 等字符!!";
      break;
    case InstallFault::kTooDeep:
      text = u"安装目录太深, 放不下要安装的文件  请选择较短的安装目录!!";
      break;
    case InstallFault::kNoDrive:
      text = u"找不到安装目录所在的磁盘  请选择其他安装目录!!";
      break;
    case InstallFault::kDiskFull:
      text = u"磁盘空间不足  请释放磁盘空间或选择其他安装目录!!";
      if (report.bytesNeeded > 0) {
        text = u"磁盘空间不足: 需要 ";
        named = Megabytes(report.bytesNeeded, true);
        named += u", 只有 ";
        named += Megabytes(report.bytesFree, false);
        after = u"  请释放磁盘空间或选择其他安装目录!!";
      }
      break;
    case InstallFault::kNotWritable:
      text = u"无法写入安装目录  请选择其他安装目录!!";
      if (!file.empty()) {
        text = u"无法写入文件 ";
        after = u"  请选择其他安装目录!!";
      }
      break;
    case InstallFault::kFileInUse:
      text = u"另一个安装程序正在使用安装目录  请等它结束后再安装!!";
      if (file != kTemporaryPackage) {
        text = u"文件 ";
        after = u" 正在使用中  请关闭正在运行的程序后再安装!!";
      }
      break;
    case InstallFault::kFailed:
      if (!file.empty()) {
        text = u"安装失败: 无法写入文件 ";
        after = u"  请重试或选择其他安装目录!!";
      }
      break;
  }
  std::u16string out(text);
  if (after) {
    out += named.empty() ? file : named;
    out += after;
  }
  return out;
}

}  // namespace installer
