// Lists taken away while they handle the mouse: the parent destroys the list, itself or the whole
// window when a notification or a page request arrives (in the middle of a press, a drag
// selection, a column move or resize, a sort, a page request, the page box and the scroll to the
// end), and the list's own callbacks destroy it on a held-button tick or while its scroll bar
// moves. Each time the input and the ticks that follow go on without it and nothing touches what
// was freed (the sanitizers watch natively).
#include <functional>

#include "tests/controls/list/list_ui_fixture.h"

namespace kesto::tests {
namespace {

class ListDestroyTest : public ListUiTest {
 protected:
  static constexpr int kStripY = kH - 6;
  static constexpr int kAny = -1;

  struct Case {
    const char* name;
    unsigned message;  // what the page hears when it destroys
    int code;          // WM_NOTIFY's code, or kAny
    std::function<void()> act;
  };

  // A fresh window, page and list; the page destroys `victim` (0 the list, 1 the page, 2 the
  // window) on the case's message; then the input runs and time goes on.
  void Run(const Case& c, int victim) {
    window_ = Window(420, 320);
    page_ = Element(window_, 0, 0, 420, 320, 4);
    list_ = Make(page_, 10, 10);
    _SetLsitPageCount(list_, 5);
    _SetCurrentPage(list_, 2);
    const HGUI list = list_, page = page_, window = window_;
    const HGUI target = victim == 0 ? list : victim == 1 ? page : window;
    int destroyed = 0;
    On(page, c.message, [&, target] {
      const std::vector<Event> heard = Log().Events(c.message, page);
      if (destroyed || (c.code != kAny && static_cast<int>(heard.back().wParam) != c.code))
        return -1;
      ++destroyed;
      _DestroyHGUI(target);
      return 0;
    });
    c.act();
    Ticks(5);
    Paint();
    EXPECT_EQ(destroyed, 1) << c.name << " " << victim;
    EXPECT_EQ(_IsElement(list), 0) << c.name << " " << victim;
    EXPECT_EQ(_IsElement(page), victim == 0 ? 1 : 0) << c.name << " " << victim;
    EXPECT_EQ(_IsWindow(window), victim == 2 ? 0 : 1) << c.name << " " << victim;
    if (_IsWindow(window)) _DestroyHGUI(window);
    Pause();
  }
};

TEST_F(ListDestroyTest, TheParentDestroysTheListWhileItHandlesTheMouse) {
  const Case cases[] = {
      {"row press, then a drag", WM_NOTIFY, WM_LBUTTONDOWN,
       [this] {
         HoldOn(100, 60);
         DragTo(100, 140);
         Ticks(2);
         ReleaseOn(100, 140);
       }},
      {"row click", WM_NOTIFY, WM_APP_CLICK, [this] { ClickOn(100, 60); }},
      {"right click", WM_NOTIFY, WM_RBUTTONDOWN, [this] { ClickOn(100, 60, kRightButton); }},
      {"title press, then a move", WM_NOTIFY, LIST_NOTIFY_HEADER_LDOWN,
       [this] {
         MoveOn(100, 10);
         HoldOn(100, 10);
         DragTo(220, 10);
         Ticks(2);
         ReleaseOn(220, 10);
       }},
      {"grip press, then a resize", WM_NOTIFY, LIST_NOTIFY_HEADER_LDOWN,
       [this] {
         MoveOn(161, 10);
         HoldOn(161, 10);
         DragTo(200, 10);
         Ticks(2);
         ReleaseOn(200, 10);
       }},
      {"sorting click", WM_NOTIFY, LIST_NOTIFY_HEADER_LUP,
       [this] {
         MoveOn(100, 10);
         ClickOn(100, 10);
       }},
      {"previous page", WM_APP_LIST_PREV_PAGE, kAny, [this] { ClickOn(20, kStripY); }},
      {"next page", WM_APP_LIST_NEXT_PAGE, kAny, [this] { ClickOn(180, kStripY); }},
      {"typed page", WM_APP_LIST_GOTO_PAGE, kAny,
       [this] {
         ClickOn(90, kStripY);
         Type(window_, u"4");
         PressKey(window_, 0x0D);
       }},
      {"scrolled to the end by a drag", WM_NOTIFY, WM_APP_SCROLL_END_V,
       [this] {
         HoldOn(100, 60);
         DragTo(100, kH + 40);
         Ticks(60);
         ReleaseOn(100, kH + 40);
       }},
  };
  for (const Case& c : cases)
    for (int victim = 0; victim < 3; ++victim) Run(c, victim);
}

TEST_F(ListDestroyTest, TheListsOwnCallbacksDestroyItOnATickOrWhileItsBarScrolls) {
  // On its drag selection's tick: the class callback never sees that tick.
  On(list_, LIST_TICK_SELECT, [this] {
    _DestroyHGUI(list_);
    return 0;
  });
  HoldOn(100, 60);
  DragTo(100, 120);
  Ticks(3);
  ReleaseOn(100, 120);
  Ticks(2);
  EXPECT_EQ(_IsElement(list_), 0);

  // Its vertical bar, moved by the auto-scroll, takes the list away with itself.
  Pause();
  list_ = Make(page_, 10, 10);
  const HGUI bar = L()->vScrollBar;
  On(bar, WM_APP_SCROLL, [this] {
    _DestroyHGUI(list_);
    return 1;
  });
  HoldOn(100, 60);
  DragTo(100, kH + 20);
  Ticks(3);
  ReleaseOn(100, kH + 20);
  Ticks(2);
  EXPECT_EQ(_IsElement(list_), 0);
  EXPECT_EQ(_IsElement(bar), 0);

  // On the column move's and the resize's release ticks.
  for (const int code : {LIST_TICK_MOVE, LIST_TICK_RESIZE}) {
    Pause();
    list_ = Make(page_, 10, 10);
    On(list_, static_cast<unsigned>(code), [this] {
      _DestroyHGUI(list_);
      return 0;
    });
    const int x = code == LIST_TICK_MOVE ? 100 : 161;
    MoveOn(x, 10);
    HoldOn(x, 10);
    ReleaseOn(x, 10);
    Ticks(2);
    EXPECT_EQ(_IsElement(list_), 0) << code;
  }
  Paint();
  EXPECT_EQ(_IsWindow(window_), 1);
}

}  // namespace
}  // namespace kesto::tests
