// Application and class callbacks for tests: every call is recorded, and a test may give either
// one something to do and the value to answer.
#pragma once

#include <cstdlib>
#include <functional>
#include <vector>

#include "kesto/core/window.h"
#include "kesto/kesto.h"

namespace kesto::testing {

struct Call {
  HGUI self;
  unsigned message;
  KWPARAM wParam;
  KLPARAM lParam;
};

using Action = std::function<int(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam)>;

struct CallbackRecorder {
  std::vector<Call> calls;
  Action action;  // answers 0 when empty

  int Record(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
    calls.push_back({self, message, wParam, lParam});
    return action ? action(self, message, wParam, lParam) : 0;
  }
  // The messages received, only those in `wanted` when it is not empty.
  std::vector<unsigned> Messages(std::vector<unsigned> wanted = {}) const {
    std::vector<unsigned> out;
    for (const Call& c : calls) {
      bool keep = wanted.empty();
      for (unsigned m : wanted) keep = keep || m == c.message;
      if (keep) out.push_back(c.message);
    }
    return out;
  }
  bool Saw(unsigned message) const { return !Messages({message}).empty(); }
  void Clear() {
    calls.clear();
    action = nullptr;
  }
};

inline CallbackRecorder user, builtIn;

inline int KESTO_API UserCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  return user.Record(self, message, wParam, lParam);
}
inline int KESTO_API ClassCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  return builtIn.Record(self, message, wParam, lParam);
}

// A toolkit window whose class callback is the recording one.
inline HGUI RecordedWindow(unsigned flags = STYLE_SHOW, int resType = RES_WINDOW) {
  auto* record = static_cast<WindowRecord*>(std::calloc(1, sizeof(WindowRecord)));
  return CreateToolkitWindow(record, 10, 10, 300, 200, nullptr, 0, flags, &ClassCallback,
                             &UserCallback, 0, resType);
}

}  // namespace kesto::testing
