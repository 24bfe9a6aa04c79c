// setup's program entry: a Windows GUI entry point, which is given the command line after the
// program's name; natively a plain main for the headless build, its arguments joined as Windows
// would pass them.
#include <string>

#include "installer/system/host_text.h"
#include "installer/wizard/wizard.h"

#ifdef _WIN32
extern "C" int __stdcall wWinMain(void*, void*, wchar_t* arguments, int) {
  return installer::RunSetup(arguments ? reinterpret_cast<const char16_t*>(arguments) : u"");
}
#else
int main(int argc, char** argv) {
  std::string arguments;
  for (int i = 1; i < argc; ++i) arguments += (i > 1 ? " " : "") + std::string(argv[i]);
  return installer::RunSetup(installer::Utf8ToUtf16(arguments));
}
#endif
