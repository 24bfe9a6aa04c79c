// Stand-ins for handlers and helpers whose real implementations are still being written, so that
// the toolkit links and runs without them. Each one does nothing (or the least a window needs)
// and is deleted from this file when the real one lands.
#include "kesto/core/dispatch.h"
#include "kesto/kesto.h"
#include "kesto/platform/windowing.h"

namespace kesto {

int OnMouseMove(WindowRecord*, HGUI, KWPARAM, KLPARAM) { return 0; }
int OnMouseLeave(WindowRecord*, HGUI) { return 0; }
int OnMouseWheel(WindowRecord*, HGUI, KWPARAM, KLPARAM) { return 0; }
int OnButtonDown(WindowRecord*, HGUI, unsigned, KWPARAM, KLPARAM) { return 0; }
int OnButtonUp(WindowRecord*, HGUI, unsigned, KWPARAM, KLPARAM) { return 0; }
int OnDoubleClick(WindowRecord*, HGUI, unsigned, KWPARAM, KLPARAM) { return 0; }
int OnKey(WindowRecord*, HGUI, unsigned, KWPARAM, KLPARAM) { return 0; }
// Ticks are swallowed: nothing is animated yet.
int OnTimer(WindowRecord*, HGUI, KWPARAM) { return 1; }
int OnSize(WindowRecord*, HGUI, KWPARAM, KLPARAM) { return 0; }
int OnGetMinMaxInfo(WindowRecord*, KLPARAM) { return 0; }
int OnSysMenuRequest(WindowRecord*, HGUI) { return 0; }

}  // namespace kesto

extern "C" {

int KESTO_API _KillTimer2(HGUI) { return 0; }

}  // extern "C"
