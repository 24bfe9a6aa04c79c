// What the client's tests share: the started toolkit with the main window on a fresh test
// session, and the one check: a line per check ("ok:" or "FAIL:" and what was checked), and at the
// end the counts and the exit code (0 when every check held).
#pragma once

#include <cstdio>

#include "kesto/testing.h"
#include "main_window.h"

namespace korvanta {

struct TestChecks {
  int passed = 0, failed = 0;

  void Check(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok:  " : "FAIL:", what);
    ++(ok ? passed : failed);
  }
  int Report() const {
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
  }
};

inline TestChecks& Checks() {
  static TestChecks checks;
  return checks;
}
inline void Check(bool ok, const char* what) { Checks().Check(ok, what); }

// A fresh session, the toolkit started and the main window open at (60, 40) for an install in
// D:\Program Files\Orvik\KORVANTA with the server 10.0.0.1; 0 when the toolkit cannot start.
inline HGUI StartClient() {
  KestoTestReset();
  if (!_Kesto(nullptr)) return 0;
  const InstallInfo install{u"D:\\Program Files\\Orvik\\KORVANTA", u"10.0.0.1"};
  return OpenMainWindow(60, 40, install);
}

}  // namespace korvanta
