// The List's pager strip under real input through the test driver: the previous and next buttons
// report page requests with the current page (which the list does not change), their hover, the
// page box that opens the page edit with the current page and reports the number typed there when
// Enter takes the focus away, the arrows that close it, and a list without pager whose bottom
// rows take the presses.
#include <map>
#include <utility>

#include "tests/controls/list/list_ui_fixture.h"
#include "tests/support/screenshot.h"

namespace kesto::tests {
namespace {

class ListPagerTest : public ListUiTest {
 protected:
  static constexpr int kStripY = kH - 6;  // inside the strip, below every button's top

  void SetUp() override {
    ListUiTest::SetUp();
    _SetLsitPageCount(list_, 9);
    _SetCurrentPage(list_, 3);
  }
  // The page requests the page heard, as (message, wParam).
  std::vector<std::pair<unsigned, KWPARAM>> Requests() {
    std::vector<std::pair<unsigned, KWPARAM>> requests;
    std::map<unsigned, std::size_t> seen;
    for (const unsigned m :
         Messages(page_, {WM_APP_LIST_PREV_PAGE, WM_APP_LIST_NEXT_PAGE, WM_APP_LIST_GOTO_PAGE})) {
      const Event e = Log().Events(m, page_)[seen[m]++];
      EXPECT_EQ(e.lParam, static_cast<KLPARAM>(kListId));
      requests.push_back({m, e.wParam});
    }
    return requests;
  }
  HGUI Edit() { return L()->pageEdit; }
  std::u16string EditText() {
    KCHAR buffer[16] = {};
    _GetText(Edit(), buffer, 16);
    std::u16string text;
    for (const KCHAR* c = buffer; *c; ++c) text.push_back(static_cast<char16_t>(*c));
    return text;
  }
  bool EditShown() { return ERec(Edit())->visible != 0; }
};

TEST_F(ListPagerTest, ThePreviousAndNextButtonsAskForPagesAndTheListKeepsItsPage) {
  ClickOn(20, kStripY);
  Pause();
  ClickOn(190, kStripY);
  Pause();
  ClickOn(120, kStripY);  // between the page count and the next button: nothing
  EXPECT_EQ(Requests(), (std::vector<std::pair<unsigned, KWPARAM>>{{WM_APP_LIST_PREV_PAGE, 3},
                                                                   {WM_APP_LIST_NEXT_PAGE, 3}}));
  EXPECT_EQ(_GetCurrentPage(list_), 3);
  EXPECT_TRUE(Notes().empty());  // the strip reports no mouse events
  EXPECT_TRUE(Selected().empty());
}

TEST_F(ListPagerTest, HoverMarksAButtonAndShowsTheTextCursorOverThePageBox) {
  MoveOn(20, kStripY);
  EXPECT_EQ(L()->pagerHot, 1);
  MoveOn(160, kH - 15);  // the strip's top row
  EXPECT_EQ(L()->pagerHot, 2);
  MoveOn(160, kH - 16);  // the rows' last
  EXPECT_EQ(L()->pagerHot, 0);
  MoveOn(90, kStripY);
  EXPECT_EQ(L()->pagerHot, 0);
  // The I-beam; the Windows session names only the arrow, the size and the hand cursors (0 for
  // any other).
  EXPECT_EQ(driver().cursorShape(), IsHeadless() ? 32513 : 0);
  MoveOn(160, 100);
  MoveOn(160, kStripY);
  EXPECT_EQ(L()->pagerHot, 2);
  MoveTo(window_, 415, 315);  // leaving clears it
  EXPECT_EQ(L()->pagerHot, 0);
}

TEST_F(ListPagerTest, ThePageBoxOpensAnEditAndReportsTheTypedPageOnEnter) {
  struct Case {
    std::u16string typed;
    KWPARAM page;
  };
  const Case cases[] = {{u"12", 12}, {u"", 0}, {u"99999999", 99999}};  // five digits at most
  for (const Case& c : cases) {
    ClickOn(90, kStripY);
    ASSERT_TRUE(EditShown());
    EXPECT_EQ(EditText(), u"3");
    EXPECT_EQ(Rec(window_)->focusElement, Edit());
    KRECT r{};
    _GetElePosRc(Edit(), &r);
    EXPECT_EQ(r.left, At(70, 0).x);
    EXPECT_EQ(r.top, At(0, kH - 15).y);
    for (int i = 0; i < 3; ++i) PressKey(window_, 0x2E);  // Delete
    Type(window_, u"\b\b\b" + c.typed);
    ClearLog();
    PressKey(window_, 0x0D);  // Enter
    EXPECT_FALSE(EditShown()) << std::string(c.typed.begin(), c.typed.end());
    EXPECT_EQ(Rec(window_)->focusElement, list_);
    EXPECT_EQ(Requests(),
              (std::vector<std::pair<unsigned, KWPARAM>>{{WM_APP_LIST_GOTO_PAGE, c.page}}));
    Pause();
  }
}

TEST_F(ListPagerTest, TheArrowsAndThePressesOutsideTheBoxCloseTheEdit) {
  // A press on the arrows closes it.
  ClickOn(90, kStripY);
  ASSERT_TRUE(EditShown());
  ClearLog();
  Pause();
  HoldOn(30, kStripY);
  EXPECT_FALSE(EditShown());
  ReleaseOn(30, kStripY);
  // A press on the rows closes it too, and the list took the focus, which reports the page.
  Pause();
  ClickOn(90, kStripY);
  ASSERT_TRUE(EditShown());
  ClearLog();
  Pause();
  ClickOn(100, 60);
  EXPECT_FALSE(EditShown());
  EXPECT_EQ(Requests(), (std::vector<std::pair<unsigned, KWPARAM>>{{WM_APP_LIST_GOTO_PAGE, 3}}));
  // A press in the strip beside the buttons does nothing itself, but the list takes the focus
  // from the edit, which closes it and reports the page as well.
  Pause();
  ClickOn(90, kStripY);
  ClearLog();
  Pause();
  HoldOn(130, kStripY);
  EXPECT_FALSE(EditShown());
  EXPECT_EQ(Requests(), (std::vector<std::pair<unsigned, KWPARAM>>{{WM_APP_LIST_GOTO_PAGE, 3}}));
  ReleaseOn(130, kStripY);
}

TEST_F(ListPagerTest, WithoutThePagerTheBottomRowsTakeThePresses) {
  _EnableListPage(list_, 0);
  ClickOn(20, kStripY);
  Ticks();
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(Selected(), (std::vector<int>{(kStripY - 28) / 22}));
  EXPECT_EQ(Notes(), (std::vector<int>{WM_LBUTTONDOWN, WM_APP_CLICK}));
}

}  // namespace
}  // namespace kesto::tests
