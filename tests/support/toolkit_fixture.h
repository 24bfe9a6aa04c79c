// A started toolkit on a clean driver for every test; records registered by hand for tests that
// need objects of a given type without making them through their constructors; and callbacks
// that record every call and can be given something to do.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "kesto/core/registry.h"
#include "kesto/core/window.h"
#include "kesto/kesto.h"
#include "tests/support/driver.h"

namespace kesto::tests {

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Driver::get().reset();
    ASSERT_EQ(_Kesto(nullptr), 1);
  }

  void TearDown() override {
    for (HGUI h : fakes_) std::free(UnregisterObject(h));
    _UnKesto();
    Driver::get().reset();
  }

  // A zero-filled Record with the given resource type, registered under a new handle and
  // taken out again before the toolkit stops.
  template <class Record = ObjectHeader>
  HGUI Fake(int resType, Record** out = nullptr) {
    auto* record = static_cast<Record*>(std::calloc(1, sizeof(Record)));
    reinterpret_cast<ObjectHeader*>(record)->resType = resType;
    const HGUI h = RegisterObject(record);
    fakes_.push_back(h);
    if (out) *out = record;
    return h;
  }

  Driver& driver() { return Driver::get(); }

 private:
  std::vector<HGUI> fakes_;
};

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

}  // namespace kesto::tests
