// The fixture of the testing kit's own tests: the kit through its C interface alone, as an
// application's tests use it, with its failures collected (and failing the test unless one is
// expected) and callbacks that record what the controls report.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kesto/kesto.h"
#include "kesto/testing.h"

namespace kesto::tests {

inline constexpr int kButtonId = 7, kEditId = 8;
inline constexpr int kBack = 0x08;  // VK_BACK

struct Seen {
  std::vector<unsigned> messages;
  std::vector<KWPARAM> commands;
};
inline Seen* seen = nullptr;

inline int KESTO_API Record(HGUI, unsigned message, KWPARAM wParam, KLPARAM) {
  if (seen) {
    seen->messages.push_back(message);
    if (message == WM_COMMAND) seen->commands.push_back(wParam & 0xFFFF);
  }
  return 0;
}

inline int KESTO_API PaintRed(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const KRECT all{0, 0, _GetWidth(self), _GetHeight(self)};
  _FillRect(static_cast<HGUI>(wParam), &all, 0xFFE02020);
  return 1;
}

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KestoTestSetFailureHandler(&Failed, this);
    KestoTestReset();
    ASSERT_EQ(_Kesto(nullptr), 1);
    seen = &seen_;
  }
  void TearDown() override {
    _UnKesto();
    KestoTestReset();
    seen = nullptr;
    KestoTestSetFailureHandler(nullptr, nullptr);
  }
  static void Failed(const char* text, void* self) {
    auto* test = static_cast<KitTest*>(self);
    test->failures_.push_back(text);
    if (!test->expectFailure_) ADD_FAILURE() << text;
  }
  HGUI Window(unsigned flags = 0) {
    const HGUI w = _Window(100, 100, 240, 160, nullptr, 0, flags | STYLE_SHOW, &Record, 0);
    EXPECT_NE(w, 0u);
    return w;
  }

  Seen seen_;
  std::vector<std::string> failures_;
  bool expectFailure_ = false;
};

}  // namespace kesto::tests
