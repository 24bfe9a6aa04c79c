// What the installer left beside the program: the folder it installed into and the server address
// it wrote into korvanta.ini. The program also runs where nothing was installed (from a build
// folder, with no arguments): then the folder is where it runs from and the address is empty.
#pragma once

#include <filesystem>
#include <string>

namespace korvanta {

struct InstallInfo {
  std::u16string folder;  // the program's own folder
  std::u16string server;  // [Server] Address of korvanta.ini there; empty when there is none
};

// The folder of `program` (the program's path as it was started, absolute or relative) and the
// server address from the INI file in it. The address is taken only when it is printable ASCII
// of at most 64 characters; anything else is left out.
InstallInfo ReadInstallInfo(const std::filesystem::path& program);
// The folder as it fits into `cells` half-width cells, where an ASCII character takes one and any
// other two: a longer folder becomes "…" (two cells) and the end of the folder that fits beside
// it, never starting inside a surrogate pair.
std::u16string ShortenedFolder(const std::u16string& folder, int cells);
// The [section] key value of an INI text (sections and keys without regard to ASCII case,
// lines ending in CR LF or LF); empty when it is missing.
std::string IniValue(const std::string& text, const std::string& section, const std::string& key);

}  // namespace korvanta
