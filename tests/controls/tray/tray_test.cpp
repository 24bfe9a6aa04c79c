// The tray icon: its making and what the notification area shows of it, a person's use of it
// reaching the window as the pallet's own message, the first pallet of an id, tooltips cut to
// the shell's record, changes of picture and tooltip with the holds they move, the animation of a
// picture of several frames, a shell that refuses, a stranger's WM_APP_TRAY, and every way a
// pallet goes (removed, destroyed by its handle, with its window, at _UnKesto) leaving nothing in
// the notification area.
#include <string>
#include <vector>

#include "kesto/controls/tray/tray.h"
#include "kesto/image/image_records.h"
#include "kesto/platform/forwarding_windowing.h"
#include "kesto/testing.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

constexpr unsigned kTrayMessage = 0x0401;

std::u16string Repeat(char16_t c, int n) { return std::u16string(static_cast<std::size_t>(n), c); }
const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }

class TrayTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window_ = Window(200, 100);
  }

  std::vector<KTESTTRAYICON> Icons() {
    std::vector<KTESTTRAYICON> icons(static_cast<std::size_t>(KestoTestTrayIcons(nullptr, 0)));
    KestoTestTrayIcons(icons.data(), static_cast<int>(icons.size()));
    return icons;
  }
  const KTESTTRAYICON* IconOf(HGUI pallet) {
    static KTESTTRAYICON found;
    for (const KTESTTRAYICON& icon : Icons())
      if (icon.id == pallet) return &(found = icon);
    return nullptr;
  }
  static std::u16string Tip(const KTESTTRAYICON* icon) {
    return icon ? std::u16string(reinterpret_cast<const char16_t*>(icon->tip)) : u"<none>";
  }
  static HGUI Gif() {
    return _ImageFile(K(std::u16string(u"") + Ascii(KESTO_IMAGE_FIXTURES "/frames4.gif")));
  }
  static std::u16string Ascii(const char* s) {
    return std::u16string(s, s + std::char_traits<char>::length(s));
  }
  // The tray notifications the window's callbacks received, as (wParam, lParam).
  std::vector<std::pair<KWPARAM, KLPARAM>> Notes(unsigned message = kTrayMessage) {
    std::vector<std::pair<KWPARAM, KLPARAM>> notes;
    for (const Event& e : Log().Events(message, window_)) notes.emplace_back(e.wParam, e.lParam);
    return notes;
  }

  HGUI window_ = 0;
};

TEST_F(TrayTest, APalletIsAnIconOfItsWindowWithItsPictureAndTooltip) {
  const HGUI image = _CreateImage(16, 16);
  KRECT r{2, 2, 14, 14};
  _FillRect(image, &r, 0xFF2E86C1);
  const HGUI p = _Pallet(window_, kTrayMessage, image, KTEXT("Talvo 物流"), 7);
  ASSERT_NE(p, 0u);
  EXPECT_EQ(_GetResType(p), RES_PALLET);
  EXPECT_EQ(_GetId(p), 7);
  EXPECT_EQ(IsPallet(p), 1);
  const PalletRecord* record = LookupPallet(p);
  EXPECT_EQ(record->window, window_);
  EXPECT_EQ(record->image, image);
  EXPECT_EQ(record->message, static_cast<std::int32_t>(kTrayMessage));
  ASSERT_EQ(Rec(window_)->pallets->count, 1u);
  const KTESTTRAYICON* icon = IconOf(p);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->window, window_);
  EXPECT_EQ(icon->hwnd, Hwnd(window_));
  EXPECT_EQ(icon->message, static_cast<unsigned>(WM_APP_TRAY));
  EXPECT_EQ(Tip(icon), u"Talvo 物流");
  EXPECT_EQ(icon->icon, KestoTestImageIcon(image));
  EXPECT_NE(icon->icon, 0u);

  // Without a picture or a tooltip, and on what is no window, nothing.
  const HGUI bare = _Pallet(window_, kTrayMessage, 0, nullptr, 8);
  ASSERT_NE(bare, 0u);
  EXPECT_EQ(IconOf(bare)->icon, 0u);
  EXPECT_EQ(Tip(IconOf(bare)), u"");
  const HGUI element = Element(window_, 0, 0, 10, 10);
  for (HGUI none : {0u, element, image, p, 4999u, Hwnd(window_)})
    EXPECT_EQ(_Pallet(none, kTrayMessage, image, KTEXT("x"), 1), 0u) << none;
  EXPECT_EQ(Icons().size(), 2u);
}

TEST_F(TrayTest, AClickOnTheIconReachesTheWindowAsThePalletsMessageWithItsId) {
  const HGUI p = _Pallet(window_, kTrayMessage, 0, KTEXT("Talvo"), 7);
  ClearLog();
  ASSERT_EQ(KestoTestTrayClick(window_, p), 1);
  EXPECT_EQ(Notes(), (std::vector<std::pair<KWPARAM, KLPARAM>>{{7, WM_LBUTTONDOWN},
                                                              {7, WM_LBUTTONUP}}));
  ClearLog();
  KestoTestTrayMouse(window_, p, WM_LBUTTONDBLCLK);
  KestoTestTrayMouse(window_, p, WM_RBUTTONUP);
  EXPECT_EQ(Notes(), (std::vector<std::pair<KWPARAM, KLPARAM>>{{7, WM_LBUTTONDBLCLK},
                                                              {7, WM_RBUTTONUP}}));
  // The window's own WM_APP_TRAY never reaches its callbacks.
  EXPECT_TRUE(Log().Events(WM_APP_TRAY, window_).empty());

  // Anyone may post WM_APP_TRAY: for what is not one of this window's pallets nothing comes.
  const HGUI other = Window(100, 100);
  const HGUI theirs = _Pallet(other, kTrayMessage, 0, nullptr, 9);
  ClearLog();
  for (KWPARAM stranger : {KWPARAM{theirs}, KWPARAM{window_}, KWPARAM{0}, KWPARAM{4999}})
    _PostMessage(window_, WM_APP_TRAY, stranger, WM_LBUTTONUP);
  platform::windowing().postMessage(Hwnd(window_), WM_APP_TRAY, theirs, WM_LBUTTONUP);
  platform::windowing().postMessage(Hwnd(window_), WM_APP_TRAY, 4999, WM_LBUTTONUP);
  driver().runUntilIdle();
  EXPECT_TRUE(Notes().empty());
}

TEST_F(TrayTest, ChangesAndRemovalsTakeTheFirstPalletOfTheirIdInTheWindow) {
  const HGUI one = _Pallet(window_, kTrayMessage, 0, KTEXT("one"), 1);
  const HGUI two = _Pallet(window_, kTrayMessage, 0, KTEXT("two"), 2);
  const HGUI twin = _Pallet(window_, kTrayMessage, 0, KTEXT("twin"), 2);
  ASSERT_NE(twin, 0u);
  EXPECT_EQ(_ModifyPallet(window_, 2, 0, KTEXT("changed")), 1);
  EXPECT_EQ(Tip(IconOf(two)), u"changed");
  EXPECT_EQ(Tip(IconOf(twin)), u"twin");
  EXPECT_EQ(_RemovePallet(window_, 2), 1);
  EXPECT_EQ(IconOf(two), nullptr);
  EXPECT_EQ(_GetResType(two), 0);
  EXPECT_NE(IconOf(twin), nullptr);
  EXPECT_EQ(_RemovePallet(window_, 2), 1);  // then the twin
  EXPECT_EQ(_RemovePallet(window_, 2), 0);
  EXPECT_EQ(_ModifyPallet(window_, 2, 0, KTEXT("x")), 0);
  EXPECT_NE(IconOf(one), nullptr);
  EXPECT_EQ(Icons().size(), 1u);
  // Unknown ids, other windows and what is no window.
  const HGUI other = Window(100, 100);
  const HGUI element = Element(window_, 0, 0, 10, 10);
  EXPECT_EQ(_ModifyPallet(window_, 3, 0, nullptr), 0);
  EXPECT_EQ(_RemovePallet(window_, 3), 0);
  for (HGUI none : {other, element, one, 0u, 4999u, Hwnd(window_)}) {
    EXPECT_EQ(_ModifyPallet(none, 1, 0, KTEXT("x")), 0) << none;
    EXPECT_EQ(_RemovePallet(none, 1), 0) << none;
  }
  EXPECT_EQ(Tip(IconOf(one)), u"one");
}

TEST_F(TrayTest, ATooltipIsCutToTheShellsSixtyThreeCharacters) {
  const struct {
    std::u16string given, shown;
  } cases[] = {
      {Repeat(u'a', 63), Repeat(u'a', 63)},
      {Repeat(u'b', 64), Repeat(u'b', 63)},
      {Repeat(u'c', 10000), Repeat(u'c', 63)},
      {u"", u""},
      // A pair is never cut in two: the whole pair is left out.
      {Repeat(u'd', 62) + u"\U0001F4E6" + u"e", Repeat(u'd', 62)},
      {Repeat(u'f', 61) + u"\U0001F4E6" + u"g", Repeat(u'f', 61) + u"\U0001F4E6"},
  };
  int id = 0;
  for (const auto& c : cases) {
    const HGUI p = _Pallet(window_, kTrayMessage, 0, K(c.given), ++id);
    ASSERT_NE(p, 0u);
    EXPECT_EQ(Tip(IconOf(p)), c.shown) << id;
    // The same cut for a change.
    EXPECT_EQ(_ModifyPallet(window_, id, 0, K(u"-")), 1);
    EXPECT_EQ(_ModifyPallet(window_, id, 0, K(c.given)), 1);
    EXPECT_EQ(Tip(IconOf(p)), c.shown) << id;
  }
  // A null tooltip leaves the one shown.
  const HGUI first = static_cast<HGUI>(Rec(window_)->pallets->items[0]);
  EXPECT_EQ(_ModifyPallet(window_, 1, 0, nullptr), 1);
  EXPECT_EQ(Tip(IconOf(first)), Repeat(u'a', 63));
}

TEST_F(TrayTest, AChangedPictureMovesTheHoldAndTheSameImageAgainStaysAlive) {
  const HGUI first = _CreateImage(16, 16);
  const HGUI second = _CreateImage(16, 16);
  KRECT r{0, 0, 8, 8};
  _FillRect(second, &r, 0xFFC0392B);
  const HGUI p = _Pallet(window_, kTrayMessage, first, nullptr, 1);
  const std::uint32_t before = IconOf(p)->icon;
  const HGUI list = _ImageList();  // a second holder keeps `first` alive for the test
  _AddImageToList(list, first, 0, 0, 16, 16, 0);
  EXPECT_EQ(_ModifyPallet(window_, 1, second, nullptr), 1);
  EXPECT_NE(IconOf(p)->icon, before);
  EXPECT_EQ(IconOf(p)->icon, KestoTestImageIcon(second));
  EXPECT_EQ(IconOf(p)->iconChanges, 2);
  EXPECT_EQ(LookupImage(first)->holders, 1);  // the list's hold alone
  EXPECT_EQ(_ModifyPallet(window_, 1, second, nullptr), 1);
  EXPECT_EQ(_IsImage(second), 1);
  EXPECT_EQ(LookupImage(second)->holders, 1);
  // No image: no picture, and the hold goes with it.
  EXPECT_EQ(_ModifyPallet(window_, 1, 4999, nullptr), 1);
  EXPECT_EQ(IconOf(p)->icon, 0u);
  EXPECT_EQ(_IsImage(second), 0);
  EXPECT_EQ(LookupPallet(p)->image, 0u);
  _DestroyImageList(list);
}

TEST_F(TrayTest, APictureOfSeveralFramesAnimatesTheIconOnceRound) {
  const HGUI gif = Gif();
  ASSERT_EQ(_GetImageCount(gif), 4);
  ASSERT_EQ(_GetImageFrameTimer(gif, 0), 80);
  std::vector<std::uint32_t> frames;
  for (int k = 0; k < 4; ++k) {
    _SetImageFrame(gif, k);
    frames.push_back(KestoTestImageIcon(gif));
  }
  _SetImageFrame(gif, 0);
  const HGUI p = _Pallet(window_, kTrayMessage, gif, KTEXT("gif"), 1);
  std::vector<std::uint32_t> shown{IconOf(p)->icon};
  for (int step = 0; step < 6; ++step) {
    driver().advance(80);
    if (IconOf(p)->icon != shown.back()) shown.push_back(IconOf(p)->icon);
  }
  EXPECT_EQ(shown, (std::vector<std::uint32_t>{frames[0], frames[1], frames[2], frames[3],
                                               frames[0]}));
  EXPECT_EQ(IconOf(p)->iconChanges, 5);  // then it rests on the first frame
  EXPECT_EQ(LookupPallet(p)->frame, 0);

  // Changed to the GIF again it runs again; to a still picture it stops.
  EXPECT_EQ(_ModifyPallet(window_, 1, gif, nullptr), 1);
  driver().advance(80);
  EXPECT_EQ(IconOf(p)->icon, frames[1]);
  const HGUI still = _CreateImage(16, 16);
  EXPECT_EQ(_ModifyPallet(window_, 1, still, nullptr), 1);
  const int changes = IconOf(p)->iconChanges;
  driver().advance(500);
  EXPECT_EQ(IconOf(p)->iconChanges, changes);
}

TEST_F(TrayTest, AShellThatRefusesLeavesNothingBehindOrTheIconAsItWas) {
  struct Refusing : platform::SteppingInWindowing {
    bool refuse = false;
    bool notifyIcon(platform::TrayAction action, const platform::TrayIcon& icon) override {
      return refuse ? false : inner().notifyIcon(action, icon);
    }
  } shell;
  const HGUI image = _CreateImage(16, 16);
  const HGUI p = _Pallet(window_, kTrayMessage, 0, KTEXT("kept"), 1);
  shell.refuse = true;
  EXPECT_EQ(_Pallet(window_, kTrayMessage, image, KTEXT("no"), 2), 0u);
  EXPECT_EQ(LookupImage(image)->holders, 0);
  EXPECT_EQ(Rec(window_)->pallets->count, 1u);
  EXPECT_EQ(_ModifyPallet(window_, 1, image, KTEXT("changed")), 1);
  EXPECT_EQ(Tip(IconOf(p)), u"kept");
  EXPECT_EQ(LookupPallet(p)->image, 0u);
  EXPECT_EQ(LookupImage(image)->holders, 0);
  shell.refuse = false;
  EXPECT_EQ(Icons().size(), 1u);
}

TEST_F(TrayTest, EveryWayAPalletGoesTakesItsIconFromTheArea) {
  const HGUI gif = Gif();
  const HGUI held = _CreateImage(16, 16);
  const HGUI removed = _Pallet(window_, kTrayMessage, 0, nullptr, 1);
  const HGUI destroyed = _Pallet(window_, kTrayMessage, held, nullptr, 2);
  const HGUI animated = _Pallet(window_, kTrayMessage, gif, nullptr, 3);
  ASSERT_EQ(Icons().size(), 3u);
  EXPECT_EQ(_RemovePallet(window_, 1), 1);
  EXPECT_EQ(IconOf(removed), nullptr);
  EXPECT_EQ(_DestroyHGUI(destroyed), 1);
  EXPECT_EQ(IconOf(destroyed), nullptr);
  EXPECT_EQ(_IsImage(held), 0);  // its one holder let go
  EXPECT_EQ(_RemovePallet(window_, 2), 0);
  EXPECT_EQ(_GetResType(destroyed), 0);
  EXPECT_EQ(Rec(window_)->pallets->count, 1u);  // taken out of the window's list too
  // The window goes while its icon animates.
  driver().advance(40);
  _DestroyHGUI(window_);
  EXPECT_EQ(Icons().size(), 0u);
  EXPECT_EQ(_GetResType(animated), 0);
  EXPECT_EQ(_IsImage(gif), 0);
  driver().advance(400);

  // Stopping the toolkit with icons alive takes them too, and it starts again cleanly.
  const HGUI w = Window(100, 100);
  _Pallet(w, kTrayMessage, 0, KTEXT("a"), 1);
  _Pallet(w, kTrayMessage, _CreateImage(8, 8), KTEXT("b"), 2);
  const HGUI orphanWindow = Window(100, 100);
  _Pallet(orphanWindow, kTrayMessage, 0, KTEXT("c"), 3);
  ASSERT_EQ(Icons().size(), 3u);
  EXPECT_EQ(_UnKesto(), 1);
  EXPECT_EQ(Icons().size(), 0u);
  ASSERT_EQ(_Kesto(nullptr), 1);
  const HGUI again = Window(100, 100);
  EXPECT_EQ(again, 1u);
  EXPECT_NE(_Pallet(again, kTrayMessage, 0, KTEXT("again"), 1), 0u);
  EXPECT_EQ(Icons().size(), 1u);
}

}  // namespace
}  // namespace kesto::tests
