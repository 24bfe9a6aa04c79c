// The static text beside the label, which is sized from its text alike: their sizes, the face
// limits of the static text, null texts, texts read and replaced (a label widens with its text,
// a static text keeps its own), and that the static text answers nothing but painting. The
// label's own behaviour is in tests/controls/lable/.
#include "tests/controls/common/control_fixture.h"

namespace kesto::tests {
namespace {

const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};

class StaticLableTest : public ControlTest {
 protected:
  std::uint32_t Children() { return ERec(page_)->children->count; }
};

TEST_F(StaticLableTest, SizesFollowTheTextAndTheSize) {
  struct Case {
    const KCHAR* text;
    int size, staticWidth, lableWidth, height;
  } cases[] = {
      {KTEXT("abc"), 12, 64, 53, 16},
      {KTEXT(""), 12, 16, 5, 16},
      {KTEXT("\u76EE\u5F55"), 9, 36, 29, 12},  // 目录
      {KTEXT("abcd"), 10, 65, 57, 13},
      {KTEXT("x"), 0, 0, 5, 0},
  };
  for (const Case& c : cases) {
    const HGUI s = _Static(3, 4, c.text, page_, 1, kSong, c.size, 0xFF000000);
    const HGUI l = _Lable(5, 6, c.text, page_, 2, c.size);
    ASSERT_NE(s, 0u);
    ASSERT_NE(l, 0u);
    EXPECT_EQ(_GetWidth(s), c.staticWidth) << c.size;
    EXPECT_EQ(_GetHeight(s), c.height) << c.size;
    EXPECT_EQ(_GetWidth(l), c.lableWidth) << c.size;
    EXPECT_EQ(_GetHeight(l), c.height) << c.size;
    EXPECT_EQ(_Get_X_Pos(s), 3);
    EXPECT_EQ(_Get_Y_Pos(l), 6);
    EXPECT_EQ(ERec(s)->kind, KIND_STATIC);
    EXPECT_EQ(ERec(l)->kind, KIND_LABLE);
  }
}

TEST_F(StaticLableTest, TheStaticFaceHoldsUpToNineteenCharactersAndTextsMustBeGiven) {
  const KCHAR nineteen[] = KTEXT("ABCDEFGHIJKLMNOPQRS");
  const KCHAR twenty[] = KTEXT("ABCDEFGHIJKLMNOPQRST");
  ASSERT_EQ(sizeof nineteen / sizeof nineteen[0], 20u);
  EXPECT_NE(_Static(0, 0, KTEXT("a"), page_, 1, nineteen, 12, 0xFF000000), 0u);
  const std::uint32_t before = Children();
  EXPECT_EQ(_Static(0, 0, KTEXT("a"), page_, 1, twenty, 12, 0xFF000000), 0u);
  EXPECT_EQ(_Static(0, 0, KTEXT("a"), page_, 1, KTEXT(""), 12, 0xFF000000), 0u);
  EXPECT_EQ(_Static(0, 0, KTEXT("a"), page_, 1, nullptr, 12, 0xFF000000), 0u);
  EXPECT_EQ(_Static(0, 0, nullptr, page_, 1, kSong, 12, 0xFF000000), 0u);
  EXPECT_EQ(_Lable(0, 0, nullptr, page_, 1, 12), 0u);
  EXPECT_EQ(_Static(0, 0, KTEXT("a"), 0, 1, kSong, 12, 0xFF000000), 0u);
  EXPECT_EQ(_Lable(0, 0, KTEXT("a"), 0, 1, 12), 0u);
  EXPECT_EQ(Children(), before);  // nothing left behind
  EXPECT_TRUE(Log().All().empty());
}

TEST_F(StaticLableTest, TheLableTextIsReadAndReplacedAndItWidensWhileTheStaticsIsFixed) {
  const HGUI l = _Lable(10, 10, KTEXT("abc"), page_, 1, 12);
  const HGUI s = _Static(10, 40, KTEXT("abc"), page_, 2, kSong, 12, 0xFF000000);
  EXPECT_EQ(TextOf(l), u"abc");
  EXPECT_EQ(TextOf(l, 3), u"ab");
  EXPECT_EQ(TextOf(l, 1), u"");
  EXPECT_EQ(TextOf(l, 0), u"<none>");  // no room even for the terminator: nothing written
  EXPECT_EQ(TextOf(s), u"<none>");
  EXPECT_EQ(_SetText(s, KTEXT("abcdef")), 0);
  EXPECT_EQ(_GetWidth(s), 64);

  Paint();
  EXPECT_EQ(_SetText(l, KTEXT("abcdef")), 1);
  EXPECT_EQ(TextOf(l), u"abcdef");
  EXPECT_EQ(_GetWidth(l), 101);
  EXPECT_EQ(_GetHeight(l), 16);
  EXPECT_EQ(_Get_X_Pos(l), 10);
  EXPECT_EQ(Rec(window_)->redrawPending, 0);  // the caller asks for the repaint
  EXPECT_EQ(_SetText(l, KTEXT("abcd")), 1);
  EXPECT_EQ(_GetWidth(l), 69);
  EXPECT_EQ(_SetText(l, nullptr), 0);
  EXPECT_EQ(TextOf(l), u"abcd");
}

TEST_F(StaticLableTest, TheStaticReactsToNothingButPainting) {
  const HGUI s = Recorded(_Static(20, 20, KTEXT("Talvo"), page_, 4, kSong, 12, 0xFF000000));
  const HGUI b = Recorded(_Button(150, 20, 80, 24, KTEXT("OK"), page_, 3));
  ASSERT_EQ(_SetFocus(b), 1);
  Click(30, 25);
  Pause();
  EXPECT_TRUE(Log().Saw(s, WM_APP_CLICK));
  EXPECT_TRUE(Commands(page_).empty());
  EXPECT_EQ(Rec(window_)->focusElement, b);
  EXPECT_EQ(_FocusEnabled(s), 0);
}

}  // namespace
}  // namespace kesto::tests
