// Over the Edit the headless display shows the I-beam cursor.
#include "kesto/platform/headless/display/display.h"
#include "tests/controls/edit/edit_fixture.h"

namespace kesto::tests {
namespace {

class EditCursorTest : public EditTest {};

TEST_F(EditCursorTest, TheCursorOverTheEditIsTheIBeam) {
  const HGUI edit = MakeEdit(0, 300);
  const KPOINT p = At(edit, 20, 10);
  MoveTo(window_, p.x, p.y);
  EXPECT_EQ(platform::headless::display().cursorShape(), 32513);  // IDC_IBEAM
}

}  // namespace
}  // namespace kesto::tests
