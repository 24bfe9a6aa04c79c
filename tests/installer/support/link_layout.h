// The folders of the tests of links planted below the installation folder. A layout is
//
//   inst/link      -> ../outside              a link to a folder
//   inst/evil.txt  -> ../outside/sentinel.txt a link to a file
//   inst/sub/link  -> ../../outside           a link to a folder, one folder down
//   inst/sub/evil.txt -> ../../outside/sentinel.txt
//   inst/gone.txt  -> ../outside/made.txt     a link to nothing (made.txt does not exist)
//   inst/sub/gone.txt -> ../../outside/made.txt
//   chosen         -> inst                    a link to the installation folder itself
//   outside/sentinel.txt                      "sentinel"
//
// Natively the test makes it with symlink(2). Wine makes no links (CreateSymbolicLinkW does
// nothing and reparse points cannot be set), and the host programs it can start run detached, so
// under Wine the test harness makes the layouts beforehand with ln(1)
// (win32/make_link_layouts.sh) and names their folder in KESTO_LINK_LAYOUTS; each test takes a
// fresh one. On Windows itself CreateSymbolicLinkW makes them.
#pragma once

#include <filesystem>
#include <optional>

namespace installer::tests {

// A fresh layout (in `scratch` where this host can make one); nullopt when there is none.
std::optional<std::filesystem::path> MakeLinkLayout(const std::filesystem::path& scratch);

// True when the platform's own file functions show `link` as a link (natively a symbolic link,
// on Windows a reparse point). Wine shows a link to a folder as a reparse point, but a link to a
// file as the file itself (only its final path tells).
bool ShowsAsLink(const std::filesystem::path& link);

}  // namespace installer::tests
