// The toolkit started for a benchmark with one shown window to hold what it measures, and
// stopped again (with everything still open) when the benchmark is done.
#pragma once

#include "kesto/kesto.h"

namespace kesto::bench {

struct StartedToolkit {
  HGUI window = 0;
  StartedToolkit(int x, int y, int width, int height) {
    _Kesto(nullptr);
    window = _Window(x, y, width, height, nullptr, 0, STYLE_SHOW, nullptr, 0);
  }
  ~StartedToolkit() { _UnKesto(); }
  StartedToolkit(const StartedToolkit&) = delete;
  StartedToolkit& operator=(const StartedToolkit&) = delete;
};

}  // namespace kesto::bench
