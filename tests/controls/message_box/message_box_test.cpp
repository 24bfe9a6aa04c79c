// The message box as a whole: its size from the text, font size and flags; its caption, text,
// icon, beep and translucency; modal over its owner (disabled while it is open, the box centred
// on it) or centred on the screen; opened inside another modal loop; its owner destroyed while
// it is open; and called before the toolkit is started.
#include <string>
#include <vector>

#include "tests/controls/message_box/message_box_fixture.h"

namespace kesto::tests {
namespace {

const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }
std::u16string Repeat(const std::u16string& s, int n) {
  std::u16string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class MessageBoxWholeTest : public MessageBoxTest {
 protected:
  // The size the box opens with (answered with Enter).
  KPOINT SizeOf(const KCHAR* text, unsigned flags) {
    KPOINT size{-1, -1};
    Run(0, text, flags, {[&](HGUI box) {
          if (box) size = KPOINT{_GetWidth(box), _GetHeight(box)};
          QueueKey(kVkEnter);
        }});
    return size;
  }
  static std::u16string TextOf(HGUI window) {
    std::vector<KCHAR> buffer(400, 0);
    const int n = _GetText(window, buffer.data(), static_cast<int>(buffer.size()));
    return std::u16string(buffer.begin(), buffer.begin() + (n > 0 ? n : 0));
  }
  // How many rows from the first to the last of [left, right) x [top, bottom) hold ink (a pixel
  // dark in every channel); 0 for none.
  int InkHeight(HGUI box, int left, int top, int right, int bottom) {
    Picture p;
    if (!driver().capture(_GetHWND(box), p)) return -1;
    int first = -1, last = -1;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const std::uint32_t c = p.at(x, y);
        if (((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80) {
          if (first < 0) first = y;
          last = y;
          break;
        }
      }
    }
    return first < 0 ? 0 : last - first + 1;
  }
  // The leftmost column of [left, right) x [top, bottom) that holds ink, -1 for none.
  int InkStart(HGUI box, int left, int top, int right, int bottom) {
    Picture p;
    if (!driver().capture(_GetHWND(box), p)) return -1;
    for (int x = left; x < right; ++x)
      for (int y = top; y < bottom; ++y)
        if (((p.at(x, y) >> 8) & 0xFF) < 0x80) return x;
    return -1;
  }
};

TEST_F(MessageBoxWholeTest, ItsSizeFollowsTheTextTheFontSizeAndTheFlags) {
  const std::u16string chinese20 = Repeat(u"\u4E2D", 20);
  const struct {
    int fontSize;
    std::u16string text;
    unsigned flags;
    int width, height;
  } cases[] = {
      // 20 Chinese characters with the hand icon at size 10 (L = 13): 50 + 20 x 13 = 310 by
      // the characters, but at a 13-pixel em their glyphs are two half-width cells of 7 pixels
      // each, with 4.4 pixels of padding: 285, and 60 of margins beside an icon.
      // (23 / (500 / 13)) x 13 = 0 high, raised to 150.
      {10, chinese20, 0x10, 345, 150},
      {10, chinese20, 0x50, 345, 150},  // icon bits of no icon still make room for one
      // 请输入用户名。 and 用户名不能为空 at size 12: 7 x 16 + 6 measured, with and without
      // an icon's margins; 17 characters likewise.
      {12, u"\u8BF7\u8F93\u5165\u7528\u6237\u540D\u3002", 0x40, 178, 150},
      {12, u"\u7528\u6237\u540D\u4E0D\u80FD\u4E3A\u7A7A", 0x30, 178, 150},
      {12, u"\u7528\u6237\u540D\u4E0D\u80FD\u4E3A\u7A7A", 0, 150, 150},
      {12, Repeat(u"\u4E2D", 17), 0x10, 338, 150},
      {12, Repeat(u"\u4E2D", 40), 0x10, 540, 150},  // past the widest box: 490 + 50
      {12, Repeat(u"a", 200), 0, 490, 150},  // 200 x 12 = 2400, lowered to 490
      {12, u"", 0, 150, 150},                // the least widths: one button,
      {12, u"", 1, 230, 150},                // two,
      {12, u"", 2, 320, 150},                // three,
      {12, u"", 6, 320, 150},
      {12, u"", 0x14, 230, 150},             // and an icon's room within them
      // Ten line feeds add ten lines of 16 to a height of 0; 21 characters of 12 pixels.
      {12, Repeat(u"a\n", 10) + u"a", 0, 252, 160},
      // 2003 characters, 28 a line: 71 lines of 16, lowered to the screen's 1080.
      {12, Repeat(u"\u4E2D", 2000), 0, 490, 1080},
      // A line height of 1333 leaves no character room on a line: one a line, not a failure.
      {1000, u"OK", 0, 490, 1080},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(_SetThemeFontSize(c.fontSize), 1);
    const KPOINT size = SizeOf(K(c.text), c.flags);
    EXPECT_EQ(size.x, c.width) << c.fontSize << ", " << c.text.size() << " characters, flags "
                               << c.flags;
    EXPECT_EQ(size.y, c.height) << c.fontSize << ", " << c.text.size()
                                << " characters, flags " << c.flags;
  }
}

TEST_F(MessageBoxWholeTest, ItsCaptionAndText) {
  const std::u16string talvo = u"Talvo\u7269\u6D41\u8F6F\u4EF6";
  const std::u16string long300 = Repeat(u"x", 300);
  const struct {
    const KCHAR* text;
    const KCHAR* caption;
    std::u16string title, kept;
  } cases[] = {
      {KTEXT("Hello"), K(talvo), talvo, u"Hello"},
      {KTEXT("Hello"), nullptr, u"Kesto", u"Hello"},   // no caption: "Kesto"
      {nullptr, KTEXT("None"), u"None", u"   "},       // no text: three blanks
      {KTEXT(""), KTEXT("Empty"), u"Empty", u""},
      // The title keeps a caption longer than the 250 characters painted.
      {KTEXT("Long"), K(long300), long300, u"Long"},
  };
  for (const auto& c : cases) {
    std::u16string title, kept;
    bool painted = false;
    EXPECT_EQ(Run(0, c.text, 0, {[&](HGUI box) {
                    ASSERT_NE(box, 0u);
                    title = TextOf(box);
                    const WideString* text = Record(box).text;
                    kept = std::u16string(text->chars, text->chars + text->length);
                    painted = InkHeight(box, 7, 7, _GetWidth(box) - 50, 20) > 0;
                    QueueKey(kVkEnter);
                  }},
                  c.caption),
              1);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(kept, c.kept);
    EXPECT_EQ(painted, !c.title.empty());
  }
}

TEST_F(MessageBoxWholeTest, AChineseTextWrapsInsideTheBox) {
  // 16 pixels a character at size 12: 5 fit one line of the narrowest box's 140 pixels, 50 take
  // two lines of the widest box's 470; a line of Chinese is at most 20 rows of ink, two at least
  // 28.
  const std::u16string phrase = u"\u5B89\u88C5\u8F6F\u4EF6\u6210\u529F";  // 安装软件成功
  for (const int count : {5, 50}) {
    const std::u16string text = Repeat(phrase, 9).substr(0, count);
    int height = -1;
    Run(0, K(text), 0, {[&](HGUI box) {
          height = InkHeight(box, 10, 43, _GetWidth(box) - 10, _GetHeight(box) - 50);
          QueueKey(kVkEnter);
        }});
    if (count == 5) {
      EXPECT_GT(height, 8);
      EXPECT_LE(height, 20);
    } else {
      EXPECT_GE(height, 28);
      EXPECT_LE(height, 44);
    }
  }
}

TEST_F(MessageBoxWholeTest, ATextThatFitsTheWidestBoxIsSetOnItsLines) {
  // Texts whose last characters wrapped onto a line of their own while the width came from the
  // characters alone; one line of ink is at most 20 rows, two lines at least 28.
  const struct {
    std::u16string text;
    unsigned flags;
    int lines;
  } cases[] = {
      {u"\u8BF7\u8F93\u5165\u7528\u6237\u540D\u3002", 0x40, 1},  // 请输入用户名。
      {u"\u7528\u6237\u540D\u4E0D\u80FD\u4E3A\u7A7A", 0x10, 1},  // 用户名不能为空
      {Repeat(u"\u4E2D", 17), 0x30, 1},
      {Repeat(u"\u4E2D", 29), 0, 1},                // 464 + 6 + 20 = 490, the widest
      {u"WWWWWWWWWWWWWWWWWWWW", 0x10, 1},           // wider glyphs than the rule allows for
      {u"Please enter the user name.", 0, 1},
      {u"\u5B89\u88C5\u5C1A\u672A\u5B8C\u6210\u3002\n\u7EE7\u7EED\u5B89\u88C5\uFF1F", 0x20, 2},
      {Repeat(u"\u4E2D", 30), 0, 2},                // past the widest: wraps as before
  };
  for (const auto& c : cases) {
    int height = -1;
    Run(0, K(c.text), c.flags, {[&](HGUI box) {
          const int left = c.flags ? 50 : 10;
          height = InkHeight(box, left, 43, _GetWidth(box) - 10, _GetHeight(box) - 50);
          QueueKey(kVkEnter);
        }});
    if (c.lines == 1) {
      EXPECT_GT(height, 8) << c.text.size() << " characters, flags " << c.flags;
      EXPECT_LE(height, 20) << c.text.size() << " characters, flags " << c.flags;
    } else {
      EXPECT_GE(height, 28) << c.text.size() << " characters, flags " << c.flags;
      EXPECT_LE(height, 44) << c.text.size() << " characters, flags " << c.flags;
    }
  }
}

TEST_F(MessageBoxWholeTest, TheIconStandsAtItsPlaceAndMovesTheTextRight) {
  // Line height 16: the icon's square from (18, 53), the text box from 10, or 50 beside an icon;
  // the text, vertically centred, begins below row 60.
  const struct {
    unsigned flags;
    bool icon;
  } cases[] = {{0, false}, {0x10, true}, {0x20, true}, {0x30, true}, {0x40, true},
               {0x80, true}, {0x50, false}};
  Picture plain;
  auto differing = [&](const Picture& p, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += p.at(x, y) != plain.at(x, y) ? 1 : 0;
    return n;
  };
  for (const auto& c : cases) {
    Picture got;
    int textStart = -1;
    Run(0, KTEXT("WWWW"), c.flags, {[&](HGUI box) {
          driver().capture(_GetHWND(box), got);
          textStart = InkStart(box, c.icon ? 51 : 2, 62, 150, 84);  // past the frame
          QueueKey(kVkEnter);
        }});
    if (!c.flags) plain = got;
    ASSERT_EQ(got.width, plain.width);
    EXPECT_EQ(differing(got, 18, 53, 50, 60) > 0, c.icon) << std::hex << c.flags;
    EXPECT_EQ(differing(got, 0, 53, 18, 60) + differing(got, 50, 53, 150, 60), 0)
        << std::hex << c.flags;
    EXPECT_GE(textStart, c.icon ? 50 : 10) << std::hex << c.flags;
    EXPECT_LT(textStart, c.icon ? 56 : 16) << std::hex << c.flags;
  }
}

TEST_F(MessageBoxWholeTest, OpeningSoundsTheFlagsAndMakesTheBoxTranslucentByTheTheme) {
  _SetThemeColor(0xC0336699);
  std::uint32_t exStyle = 0;
  EXPECT_EQ(Run(0, KTEXT("Beep"), 0x34, {[&](HGUI box) {
                  exStyle = platform::windowing().extendedStyle(_GetHWND(box));
                  QueueKey(kVkEnter);
                }}),
            6);
  EXPECT_EQ(driver().beeps(), (std::vector<unsigned>{0x34}));
  EXPECT_NE(exStyle & platform::kExStyleLayered, 0u);
}

TEST_F(MessageBoxWholeTest, ItIsModalOverItsOwnerOrCentredOnTheScreen) {
  const HGUI owner = Window(300, 200);  // at (100, 100)
  Paint();
  // A box of 230 x 150 over the owner: (100 + 35, 100 + 25); without one, on the 1920 x 1080
  // screen: ((1920 - 230) >> 1, (1080 - 150) >> 1).
  const struct {
    HGUI owner;
    KRECT where;
  } cases[] = {{owner, {135, 125, 365, 275}},
               {_GetHWND(owner), {135, 125, 365, 275}},  // the owner's platform window
               {0, {845, 465, 1075, 615}}};
  for (const auto& c : cases) {
    KRECT where{};
    int ownerEnabled = -1;
    EXPECT_EQ(Run(c.owner, KTEXT("Modal"), 1, {[&](HGUI box) {
                    where = ScreenRect(box);
                    ownerEnabled = _Enabled(owner);
                    QueueKey(kVkEnter);
                  }}),
              1);
    EXPECT_EQ(where.left, c.where.left);
    EXPECT_EQ(where.top, c.where.top);
    EXPECT_EQ(where.right, c.where.right);
    EXPECT_EQ(where.bottom, c.where.bottom);
    EXPECT_EQ(ownerEnabled, c.owner ? 0 : 1);  // disabled while its box is open
    EXPECT_EQ(_Enabled(owner), 1);             // and enabled after
  }
}

// A dialog whose timer opens a message box inside the dialog's modal loop and ends the dialog
// with 40 + the box's answer.
struct Nesting {
  HGUI outer = 0;
  int inner = -1;
  bool enabledAfter = false;
};
Nesting* nesting = nullptr;

int KESTO_API OuterDialog(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  if (message == WM_CREATE) {
    nesting->outer = self;
    _SetTimer(self, 9, 30, nullptr);
  } else if (message == WM_TIMER && wParam == 9) {
    _KillTimer(self, 9);
    nesting->inner = _MessageBox(self, KTEXT("Inner"), KTEXT("Nested"), 4);
    nesting->enabledAfter = _Enabled(self) != 0;
    _EndDialog(self, 40 + nesting->inner);
  }
  return 0;
}

TEST_F(MessageBoxWholeTest, ABoxOpenedInsideAnotherModalLoopEndsFirstAndAnswersItsOwn) {
  Nesting state;
  nesting = &state;
  int outerEnabled = -1;
  HGUI boxOwner = 0;
  Schedule({[&](HGUI box) {
              outerEnabled = _Enabled(state.outer);
              boxOwner = ToolkitWindowOf(_GetParent(box));
              QueueKey(kVkRight);  // to No
            },
            [&](HGUI) { QueueKey(kVkEnter); }});
  EXPECT_EQ(_DialogBox(300, 200, 0, STYLE_CENTER | STYLE_SHOW, &OuterDialog, 0), 47);
  EXPECT_EQ(state.inner, 7);
  EXPECT_EQ(boxOwner, state.outer);
  EXPECT_EQ(outerEnabled, 0);
  EXPECT_TRUE(state.enabledAfter);
  nesting = nullptr;
}

// The owner's timer: it stops itself, answers a box of its own first when asked, and destroys
// the owner.
struct OwnerEnd {
  bool askFirst = false;
  int asked = -1;
};
OwnerEnd* ownerEnd = nullptr;

int KESTO_API DestroyTheOwner(HGUI owner, int, HGUI timer) {
  _KillTimer2(timer);
  if (ownerEnd->askFirst) ownerEnd->asked = _MessageBox(0, KTEXT("First"), KTEXT("Inner"), 4);
  _DestroyHGUI(owner);
  return 0;
}

TEST_F(MessageBoxWholeTest, ABoxWhoseOwnerIsDestroyedEndsWithZero) {
  // The inner box's Yes (6) is the last dialog result when the owner goes; the outer box did
  // not end with it and answers 0 all the same.
  for (const bool askFirst : {false, true}) {
    SCOPED_TRACE(askFirst ? "after a box of its own" : "at once");
    OwnerEnd state{askFirst};
    ownerEnd = &state;
    const HGUI owner = Window(300, 200);
    Paint();
    ASSERT_NE(_SetTimer(owner, 5, 30, &DestroyTheOwner), 0u);
    const int result = Run(owner, KTEXT("Outer"), 4, {[&](HGUI) { QueueKey(kVkEnter); }});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(state.asked, askFirst ? 6 : -1);
    EXPECT_EQ(_IsWindow(owner), 0);
    EXPECT_EQ(OpenBox(), 0u);
    ownerEnd = nullptr;
  }
}

TEST_F(MessageBoxWholeTest, BeforeTheToolkitStartsItAnswersZeroAndShowsNothing) {
  ASSERT_EQ(_UnKesto(), 1);
  EXPECT_EQ(_MessageBox(0, KTEXT("Too early"), KTEXT("Kesto"), 0), 0);
  EXPECT_TRUE(driver().beeps().empty());
  ASSERT_EQ(_Kesto(nullptr), 1);
}

}  // namespace
}  // namespace kesto::tests
