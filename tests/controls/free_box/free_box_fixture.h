// The fixture of the FreeBox tests: a shown window whose callback records every message (the
// box's parent, so that it hears every notification), boxes filled with numbered items, the
// order of their ids, points given in a box's own coordinates, and the held-button and glide
// ticks on the virtual clock.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kesto/controls/free_box/free_box.h"
#include "tests/support/input_helpers.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

class FreeBoxFixture : public UiTest {
 protected:
  static constexpr int kTick = 20;  // the period of the box's timers

  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(420, 320);
    // The window is every box's parent: its notifications are recorded, each painted item's
    // place and state kept, and a test may hook something to run for one of them.
    for (unsigned message : {unsigned{WM_COMMAND}, unsigned{WM_APP_FREEBOX_DRAWITEM},
                             unsigned{WM_APP_FREEBOX_DRAWBACK}, unsigned{WM_APP_FREEBOX_LEAVE},
                             unsigned{WM_APP_FREEBOX_DROPPED}, unsigned{WM_APP_FREEBOX_DBLCLK}}) {
      On(window_, message, [this, message] { return Notified(message); });
    }
  }

  // Runs `action` in the window's callback for each notification `message` (its lParam and
  // wParam are the latest event's); its answer, unless -1, is the window's. None: unhooks.
  void Hook(unsigned message, std::function<int()> action = nullptr) {
    hooks_[message] = std::move(action);
  }
  // The latest delivery of `message` (inside a hook: the one being handled).
  Event Latest(unsigned message) const {
    const std::vector<Event>& all = Log().All();
    for (auto e = all.rbegin(); e != all.rend(); ++e)
      if (e->message == message) return *e;
    return Event{};
  }

  // An item as a paint drew it: where and in which state.
  struct Drawn {
    int id, x, y, state;
  };
  const std::vector<Drawn>& drawn() const { return drawn_; }
  void ForgetDrawn() { drawn_.clear(); }
  // The places the item of that id was drawn at, from the first paint kept, each change once.
  std::vector<int> PathX(int id, int state = -2) const {
    std::vector<int> xs;
    for (const Drawn& d : drawn_)
      if (d.id == id && (state == -2 || d.state == state) && (xs.empty() || xs.back() != d.x))
        xs.push_back(d.x);
    return xs;
  }
  // The latest place the item of that id was drawn at.
  const Drawn* LastDrawn(int id) const {
    for (auto d = drawn_.rbegin(); d != drawn_.rend(); ++d)
      if (d->id == id) return &*d;
    return nullptr;
  }
  // One paint of the whole box now.
  void Repaint(HGUI box) {
    _Redraw(box, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
  }

  // A box of `count` items with ids 1, 2, ... and texts "1", "2", ..., recorded too.
  HGUI Box(int count, int width = 300, int height = 200, int itemWidth = 64, int itemHeight = 50,
           unsigned style = 0, int x = 20, int y = 20) {
    const HGUI b = _FreeBox(x, y, width, height, itemWidth, itemHeight, window_, 9, style);
    EXPECT_NE(b, 0u);
    _RegisterCallback(b, Callback());
    for (int i = 1; i <= count; ++i) Add(b, i);
    return b;
  }
  static void Add(HGUI box, int id, HGUI image = 0) {
    const std::u16string text = Digits(id);
    EXPECT_EQ(_AddToFreeBox(box, reinterpret_cast<const KCHAR*>(text.c_str()), image, id * 10, id),
              1);
  }
  static std::u16string Digits(int n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
  }

  FreeBoxRecord* B(HGUI box) { return LookupFreeBox(box); }
  // The ids in display order.
  std::vector<int> Order(HGUI box) {
    std::vector<int> ids;
    for (KFREEBOXITEMREF r = _FirstFreeBoxItem(box); r; r = _NextFreeBoxItem(box))
      ids.push_back(_GetFreeBoxItemIdEx(r));
    return ids;
  }
  std::vector<int> Anims(HGUI box) {
    std::vector<int> anims;
    for (std::int64_t i = 0; i < FreeBoxCount(B(box)); ++i)
      anims.push_back(FreeBoxItemAt(B(box), i)->anim);
    return anims;
  }
  // The top-left of an item's slot in box coordinates (scrolling taken off).
  KPOINT SlotOf(HGUI box, int index) {
    const FreeBoxPoint s = GridOf(B(box)).slot(index), scroll = ScrollOf(B(box));
    return {static_cast<int>(s.x + scroll.x), static_cast<int>(s.y + scroll.y)};
  }

  // A point of a box in the window's client coordinates.
  KPOINT At(HGUI box, int x, int y) {
    KRECT r{};
    _GetElePosRc(box, &r);
    return {r.left + x, r.top + y};
  }
  // The middle of an item's slot, in the window's client coordinates.
  KPOINT OnItem(HGUI box, int index) {
    const KPOINT s = SlotOf(box, index);
    return At(box, s.x + B(box)->itemWidth / 2, s.y + B(box)->itemHeight / 2);
  }
  void MoveTo(KPOINT p) { tests::MoveTo(window_, p.x, p.y); }
  // The cursor over `from`, the button down there, and one move with it held: the drag begins.
  void StartDrag(KPOINT from) {
    MoveTo(from);
    Press(window_, from.x, from.y);
    MoveTo({from.x + 1, from.y});
  }
  // The cursor moves with the button held: the box sees it on its next tick.
  void DragTo(KPOINT p) {
    driver().mouseMove(Hwnd(window_), p.x, p.y);
    driver().runUntilIdle();
  }
  void Ticks(int n = 1) { driver().advance(static_cast<unsigned>(kTick * n)); }
  // A drag from one item onto another, let go there, and its glide to the end.
  void DragItem(HGUI box, int from, int to) {
    const KPOINT target = OnItem(box, to);
    StartDrag(OnItem(box, from));
    Ticks();
    DragTo(target);
    Ticks();
    Release(window_, target.x, target.y);
    Ticks(10);
  }

  std::size_t Count(unsigned message) { return Log().Events(message, window_).size(); }
  // Past the double-click interval, so that the next press starts afresh.
  void Pause() { driver().advance(600); }

  HGUI window_ = 0;

 private:
  int Notified(unsigned message) {
    if (message == WM_APP_FREEBOX_DRAWITEM) {
      const auto* block = reinterpret_cast<const KFREEBOXITEM*>(Latest(message).lParam);
      drawn_.push_back({block->id, block->rect->left, block->rect->top, block->state});
    }
    const auto hook = hooks_.find(message);
    if (hook == hooks_.end() || !hook->second) return -1;
    const std::function<int()> action = hook->second;  // it may hook something else
    return action();
  }

  std::map<unsigned, std::function<int()>> hooks_;
  std::vector<Drawn> drawn_;
};

}  // namespace kesto::tests
