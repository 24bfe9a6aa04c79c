// setup's program entry: a Windows GUI entry point whose arguments are not used; natively a
// plain main for the headless build.
#include "installer/wizard/wizard.h"

#ifdef _WIN32
extern "C" int __stdcall wWinMain(void*, void*, wchar_t*, int) { return installer::RunInstaller(); }
#else
int main() { return installer::RunInstaller(); }
#endif
