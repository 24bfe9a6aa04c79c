// A started toolkit on a clean driver for every test, and records registered by hand for tests
// that need objects of a given type without making them through their constructors.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "kesto/core/registry.h"
#include "kesto/kesto.h"
#include "tests/support/driver.h"

namespace kesto::testing {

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

  // A zero-filled record of `size` bytes with the given type, registered under a new handle and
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

}  // namespace kesto::testing
