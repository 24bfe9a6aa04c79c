// install-timer: the work of setup.exe's Install button, timed inside the program. It carries the
// package as its "PACK" resource 101, as setup.exe does, and runs the same install procedure
// through the same system layer (no shortcuts: the peers make none either), with the directory
// text from its command line, as typed into the wizard's field.
//
//   install-timer.exe "D:\bench\setup"    prints the result, then the seconds as its last line
//
// The exit code is 0 for a completed install.
#include <windows.h>

#include <cstdio>
#include <string_view>

#include "installer/install_procedure.h"
#include "installer/wizard/wizard_services.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: install-timer DIRECTORY\n", stderr);
    return 2;
  }
  const std::u16string_view directory(reinterpret_cast<const char16_t*>(argv[1]));
  installer::InstallerSystem& system = installer::WizardSystem();
  LARGE_INTEGER frequency;
  LARGE_INTEGER start;
  LARGE_INTEGER end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  const installer::InstallResult result =
      installer::InstallFromPackage(system, directory, false, false);
  QueryPerformanceCounter(&end);
  const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) /
                         static_cast<double>(frequency.QuadPart);
  std::printf("result %d\n%.4f\n", static_cast<int>(result), seconds);
  return result == installer::INSTALL_DONE ? 0 : 1;
}
