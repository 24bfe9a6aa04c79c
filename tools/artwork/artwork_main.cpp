// talvo-artwork: draws the installer's artwork and writes it into a folder:
//   background.png  the wizard's 450 x 263 background picture ("PNG" 103): a palette of 256
//                   RGBA colours chosen for the pages' band, dithered
//   talvo.ico       the application icon, eight sizes (icon group 102)
// The output depends only on this program and the cairo it links: the same bytes on every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/artwork/background_art.h"
#include "tools/artwork/ico_writer.h"
#include "tools/artwork/icon_art.h"
#include "tools/artwork/palette_quantiser.h"
#include "tools/artwork/png_encoder.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "talvo-artwork: cannot write %s\n", path.string().c_str());
    return false;
  }
  std::printf("%s: %zu bytes\n", path.string().c_str(), bytes.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(
        argc == 2 ? stdout : stderr,
        "usage: talvo-artwork OUTPUT_DIR\n"
        "Writes background.png (450 x 263, 256 RGBA colours) and talvo.ico (16 to 256 pixels)\n"
        "into OUTPUT_DIR.\n");
    return argc == 2 ? 0 : 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "talvo-artwork: cannot make %s: %s\n", dir.string().c_str(),
                 error.message().c_str());
    return 1;
  }
  try {
    const bool ok =
        WriteFile(dir / "background.png",
                  artwork::EncodePng(artwork::QuantiseToPalette(artwork::DrawBackground(), 256,
                                                                artwork::kBackgroundShownOver))) &&
        WriteFile(dir / "talvo.ico", artwork::WriteIco(artwork::DrawIconSet()));
    return ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "talvo-artwork: %s\n", e.what());
    return 1;
  }
}
