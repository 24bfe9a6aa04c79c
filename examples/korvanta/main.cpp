// KORVANTA.exe, the Talvo logistics client: opens its main window and runs it until it is closed.
// It needs no arguments; the path it was started by tells it where it is installed.
#include <filesystem>

#include "install_info.h"
#include "main_window.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  const std::filesystem::path program = argc > 0 && argv[0] ? argv[0] : std::filesystem::path();
  const korvanta::InstallInfo install = korvanta::ReadInstallInfo(program);
  if (!_Kesto(nullptr)) return 1;
  const HGUI window = korvanta::OpenMainWindow(160, 100, install);
  if (window) _RunWindow(window);
  _UnKesto();
  return window ? 0 : 1;
}
