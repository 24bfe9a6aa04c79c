// The Edit's painting: its six looks against reference pictures (exact on the headless backend,
// at least 98 % of pixels within 8 per channel under Wine), and the parts the painter puts where
// they belong: the frame, the caret in its two colours, the selection band, the style without
// frame, and repaints for reasons the Edit does not paint for.
//
// Making the references (natively): KESTO_RECORD_SCREENSHOTS=all ./controls_edit_paint_test
// writes tests/draw/scenes/edit_*.png.
#include <cstdlib>

#include "tests/controls/edit/edit_scene.h"
#include "tests/controls/edit/edit_fixture.h"
#include "tests/support/screenshot.h"

namespace kesto::tests {
namespace {

constexpr KCOLOR kBackground = 0xFFC5E1B1;

class EditPaintTest : public EditTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();  // windows of its own
    _SetThemeColor(kBackground);
  }
  // A window that holds one Edit at (8, 6).
  HGUI Framed(int width = 170, int height = 34) {
    window_ = Window(width, height);
    parent_ = window_;
    return window_;
  }
  KCOLOR PixelOf(HGUI edit, int x, int y) {
    const KPOINT p = At(edit, x, y);
    return driver().pixel(Hwnd(window_), p.x, p.y) & 0xFFFFFF;
  }
  static bool Near(KCOLOR a, KCOLOR b, int tolerance = 8) {
    for (int shift : {0, 8, 16}) {
      const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
      if (d > tolerance || d < -tolerance) return false;
    }
    return true;
  }
};

TEST_F(EditPaintTest, EachLookOfTheEditMatchesItsPicture) {
  for (int s = 0; s < edit_scene::kStateCount; ++s) {
    const auto state = static_cast<edit_scene::State>(s);
    const HGUI w = Framed();
    const HGUI edit = edit_scene::Make(w, 8, 6, state);
    ASSERT_NE(edit, 0u);
    driver().runUntilIdle();
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
    if (const char* dir = std::getenv("KESTO_PICTURES")) {
      EXPECT_TRUE(driver().savePng(Hwnd(w), std::string(dir) + "/" + edit_scene::Name(state) +
                                                "_" + BackendName() + ".png"));
    }
    ExpectScreenshot(w, std::string("draw/scenes/") + edit_scene::Name(state));
    _DestroyHGUI(w);
  }
}

TEST_F(EditPaintTest, TheSceneBuildsTheStatesItNames) {
  Framed(200, 200);
  const HGUI selection = edit_scene::Make(window_, 8, 6, edit_scene::kSelection);
  EXPECT_EQ(ERecord(selection)->selStart, 5);
  EXPECT_EQ(ERecord(selection)->selEnd, 7);
  EXPECT_EQ(ERecord(selection)->selecting, 1);
  const HGUI digits = edit_scene::Make(window_, 8, 36, edit_scene::kDigits);
  EXPECT_EQ(Shown(digits), u"20240601");
  const HGUI scrolled = edit_scene::Make(window_, 8, 66, edit_scene::kScrolled);
  EXPECT_GT(ERecord(scrolled)->element.scrollX, 0);
  const HGUI focused = edit_scene::Make(window_, 8, 96, edit_scene::kFocused);
  EXPECT_EQ(ERecord(focused)->element.focused, 1);
  EXPECT_EQ(ERecord(focused)->caretOn, 1);
}

TEST_F(EditPaintTest, FrameCaretAndSelectionAreWhereTheyBelong) {
  Framed(200, 40);
  const HGUI edit = _Edit(8, 6, 160, 24, window_, kEditId, 0);
  SetText(edit, u"ab   cd");
  ASSERT_EQ(_SetFocus(edit), 1);
  Key(kVkRight);  // the caret shows at once, drawn in the blink's colour
  Key(kVkRight);
  Paint();
  const EditRecord* e = ERecord(edit);
  EXPECT_EQ(PixelOf(edit, 0, 0), 0x828282u);
  EXPECT_EQ(PixelOf(edit, 159, 23), 0x828282u);
  EXPECT_EQ(PixelOf(edit, 1, 1), 0xFFFFFFu);
  const int caret = e->caretX + 1;
  EXPECT_EQ(PixelOf(edit, caret, 2), 0x020202u);
  EXPECT_EQ(PixelOf(edit, caret, 2 + 24 - 4 - 1), 0x020202u);
  EXPECT_EQ(PixelOf(edit, caret, 1), 0xFFFFFFu);

  // A typed character repaints with the caret in black.
  TypeText(u" ");
  Paint();
  EXPECT_EQ(PixelOf(edit, e->caretX + 1, 10), 0x000000u);

  // The selection band over the blanks: the highlight over white, the caret hidden.
  const int from = 2 + Width(edit, u"ab"), to = 2 + Width(edit, u"ab   ");
  DragSelect(edit, from, {to});
  ASSERT_EQ(e->selecting, 1);
  Paint();
  const int h = Width(edit, u'\u5713');
  const int top = (24 - h) >> 1;
  // 0x645064C8 over white.
  const KCOLOR band = 0xBBC2EA;
  EXPECT_TRUE(Near(PixelOf(edit, from + 1, top), band)) << std::hex << PixelOf(edit, from + 1, top);
  EXPECT_TRUE(Near(PixelOf(edit, to - 1, top + h - 1), band));
  EXPECT_EQ(PixelOf(edit, from + 1, top - 1), 0xFFFFFFu);
  EXPECT_EQ(PixelOf(edit, from + 1, top + h), 0xFFFFFFu);
  EXPECT_EQ(PixelOf(edit, from - 1, top + 1), 0xFFFFFFu);
  EXPECT_FALSE(Near(PixelOf(edit, e->caretX + 1, 3), 0x000000u, 60));
}

TEST_F(EditPaintTest, WithoutFrameTheParentShowsAndOtherReasonsPaintNothing) {
  Framed(200, 40);
  const HGUI bare = _Edit(8, 6, 160, 24, window_, kEditId, EDIT_STYLE_NOFRAME);
  _Redraw(window_, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(PixelOf(bare, 0, 0), kBackground & 0xFFFFFF);
  EXPECT_EQ(PixelOf(bare, 50, 12), kBackground & 0xFFFFFF);

  const HGUI framed = _Edit(8, 6, 160, 24, window_, kEditId, 0);
  _Redraw(framed, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(PixelOf(framed, 50, 12), 0xFFFFFFu);
  _Redraw(framed, 1, 0, nullptr, nullptr);  // no reason of the Edit's
  Paint();
  EXPECT_EQ(PixelOf(framed, 50, 12), kBackground & 0xFFFFFF);
}

}  // namespace
}  // namespace kesto::tests
