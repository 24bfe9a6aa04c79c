// The module that resources come from: a start without a module takes the executable's own, also
// after an earlier start with another module. (Kept, the other module's resources would be
// looked for in a module that may be gone.)
#include "kesto/core/toolkit_state.h"
#include "kesto/platform/windowing.h"
#include "tests/support/toolkit_fixture.h"

namespace kesto::tests {
namespace {

class HardeningModuleTest : public ToolkitTest {};

TEST_F(HardeningModuleTest, AStartWithoutAModuleTakesTheExecutablesOwnAfterAnother) {
  static const char otherModule = 0;  // a module handle of another module, only ever compared
  ASSERT_EQ(_UnKesto(), 1);
  ASSERT_EQ(_Kesto(const_cast<char*>(&otherModule)), 1);
  EXPECT_EQ(Toolkit().instance, const_cast<char*>(&otherModule));
  ASSERT_EQ(_UnKesto(), 1);
  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_EQ(Toolkit().instance, platform::windowing().executableModule());
  const HGUI image = _ImageResource(nullptr, KESTO_RESOURCE_ID(103), KTEXT("PNG"));
  EXPECT_NE(image, 0u);
  EXPECT_EQ(_GetWidth(image), 450);
  _ReleaseImage(image);
}

}  // namespace
}  // namespace kesto::tests
