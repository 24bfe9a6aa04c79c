// Whether a file is a Windows program (a PE image): what the installer's shortcuts and 立即运行
// start, and what resources can be written into.
#pragma once

#include <filesystem>
#include <string>

namespace wkpack {

enum class ImageNeed {
  kImage,    // any PE image (a program or a DLL): resources can be written into it
  kProgram,  // a PE program that Windows starts: marked executable, not a DLL
};

// "" when `file` is what `need` asks for, else why not ("it does not start with \"MZ\"", ...).
std::string WhyNotWindowsImage(const std::filesystem::path& file, ImageNeed need);

}  // namespace wkpack
