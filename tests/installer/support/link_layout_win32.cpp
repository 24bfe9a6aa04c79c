// Link layouts on Windows and under Wine (see link_layout.h).
#include <windows.h>

#include <fstream>
#include <string>

#include "tests/installer/support/link_layout.h"

namespace installer::tests {
namespace {

// Wine's ntdll exports wine_get_version and that of Windows does not. GetModuleHandleW adds no
// reference, so there is nothing to free.
bool UnderWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The next layout the harness made, or nullopt when it made none or all are taken.
std::optional<std::filesystem::path> TakePreparedLayout() {
  // Counts through the whole process, so successive calls take the folders "0", "1", "2" and no
  // two tests share one.
  static int taken = 0;
  wchar_t folder[MAX_PATH] = {};
  DWORD n = GetEnvironmentVariableW(L"KESTO_LINK_LAYOUTS", folder, MAX_PATH);
  // Zero means the variable is unset or empty. A value that does not fit returns the size it
  // needs, and the buffer must not be used then.
  if (n == 0 || n >= MAX_PATH) return std::nullopt;
  // The harness names a host folder; Wine's drive Z: is the host's root.
  std::wstring path = folder;
  if (!path.empty() && path[0] == L'/') {
    for (wchar_t& c : path) {
      if (c == L'/') c = L'\\';
    }
    // For example, "/tmp/links" becomes "Z:\tmp\links".
    path = L"Z:" + path;
  }
  std::filesystem::path layout = std::filesystem::path(path) / std::to_wstring(taken++);
  if (GetFileAttributesW((layout / L"inst" / L"link").c_str()) == INVALID_FILE_ATTRIBUTES) {
    return std::nullopt;
  }
  return layout;
}

}  // namespace

std::optional<std::filesystem::path> MakeLinkLayout(const std::filesystem::path& scratch) {
  if (UnderWine()) return TakePreparedLayout();
  std::filesystem::create_directories(scratch / "inst" / "sub");
  std::filesystem::create_directories(scratch / "outside");
  std::ofstream(scratch / "outside" / "sentinel.txt", std::ios::binary) << "sentinel";
  const DWORD unprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  const DWORD folder = SYMBOLIC_LINK_FLAG_DIRECTORY | unprivileged;
  if (!CreateSymbolicLinkW((scratch / L"inst" / L"link").c_str(), L"..\\outside", folder) ||
      !CreateSymbolicLinkW((scratch / L"inst" / L"evil.txt").c_str(),
                           L"..\\outside\\sentinel.txt", unprivileged) ||
      !CreateSymbolicLinkW((scratch / L"inst" / L"sub" / L"link").c_str(), L"..\\..\\outside",
                           folder) ||
      !CreateSymbolicLinkW((scratch / L"inst" / L"sub" / L"evil.txt").c_str(),
                           L"..\\..\\outside\\sentinel.txt", unprivileged) ||
      !CreateSymbolicLinkW((scratch / L"inst" / L"gone.txt").c_str(), L"..\\outside\\made.txt",
                           unprivileged) ||
      !CreateSymbolicLinkW((scratch / L"inst" / L"sub" / L"gone.txt").c_str(),
                           L"..\\..\\outside\\made.txt", unprivileged) ||
      !CreateSymbolicLinkW((scratch / L"chosen").c_str(), L"inst", folder)) {
    return std::nullopt;
  }
  return scratch;
}

bool ShowsAsLink(const std::filesystem::path& link) {
  DWORD attributes = GetFileAttributesW(link.c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, the reparse bit among them; without the first test a
  // missing name would show as a link.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace installer::tests
