/*
 * Reads the DOS and PE headers of a file and returns the first reason it is not the image asked
 * for, or an empty string. The checks follow the headers: the "MZ" mark, the full DOS header, the
 * PE signature it points to, then the characteristics.
 */
#include "tools/wkpack/windows_program.h"

#include <cstdint>
#include <fstream>

namespace wkpack {
namespace {

// Puts the bytes together from the last to the first, so the host's byte order does not matter: 80
// 00 00 00 gives 0x80.
std::uint32_t Le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

}  // namespace

std::string WhyNotWindowsImage(const std::filesystem::path& file, ImageNeed need) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "it cannot be read";
  unsigned char dos[64] = {};
  in.read(reinterpret_cast<char*>(dos), sizeof dos);
  if (in.gcount() < 2 || dos[0] != 'M' || dos[1] != 'Z') return "it does not start with \"MZ\"";
  if (in.gcount() < static_cast<std::streamsize>(sizeof dos)) {
    return "it is too short for a Windows program";
  }
  // The DOS header's last word is where the PE header lies: "PE\0\0", then the file header
  // (machine, section count, time, symbols, optional header size, characteristics).
  const std::uint32_t at = Le(dos + 60, 4);
  unsigned char pe[24] = {};
  in.seekg(at);
  if (!in || !in.read(reinterpret_cast<char*>(pe), sizeof pe) || pe[0] != 'P' || pe[1] != 'E' ||
      pe[2] != 0 || pe[3] != 0) {
    return "it has an \"MZ\" header but no PE header";
  }
  const std::uint32_t characteristics = Le(pe + 22, 2);
  constexpr std::uint32_t kExecutableImage = 0x0002;
  constexpr std::uint32_t kDll = 0x2000;
  if (need == ImageNeed::kProgram) {
    // Asked first, because a DLL normally carries the executable mark as well.
    if (characteristics & kDll) return "it is a DLL, not a program";
    if (!(characteristics & kExecutableImage)) return "its PE header does not mark it executable";
  }
  return "";
}

}  // namespace wkpack
