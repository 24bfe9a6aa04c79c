// Text in a face the system lacks is drawn in a fallback face, never left out: _TextOut and
// _TextOutEx in a face no system has, Latin and Chinese; the controls' captions and the message
// box's caption and text. Each is checked by its ink where the text is.
//
// On Windows the suite runs this test a second time in a Wine prefix without the Song face's
// replacement (KESTO_TEST_NO_SONG_FACE set), as on a Windows without the Song face: there every
// caption in "宋体" falls back too, exactly as a face no system has does.
#include <cstdlib>
#include <string>

#include "tests/controls/message_box/message_box_fixture.h"

namespace kesto::tests {
namespace {

const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体
const KCHAR kNoSuchFace[] = {'N', 'o', 'S', 'u', 'c', 'h', 'F', 'a', 'c', 'e', 0};
const KCHAR kLatin[] = {'A', 'b', 'c', ' ', 'x', 'y', 'z', 0};
const KCHAR kChinese[] = {0x5B89, 0x88C5, 0x76EE, 0x5F55, 0};  // 安装目录

// The pixels of [left, right) x [top, bottom) dark in every channel.
int InkIn(const Picture& p, KRECT r) {
  int ink = 0;
  for (int y = r.top; y < r.bottom && y < p.height; ++y)
    for (int x = r.left; x < r.right && x < p.width; ++x) {
      const std::uint32_t c = p.at(x, y);
      ink += ((c >> 16) & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && (c & 0xFF) < 0x80;
    }
  return ink;
}

class MissingFaceTest : public MessageBoxTest {
 protected:
  Picture Shot(HGUI window) {
    Picture p;
    EXPECT_TRUE(driver().capture(_GetHWND(window), p));
    return p;
  }
};

TEST_F(MissingFaceTest, StringsInAnUnknownFaceAreDrawn) {
  const HGUI w = Window(400, 130);
  const HGUI e = Element(w, 0, 0, 400, 130);
  On(e, WM_APP_DRAW, [&] {
    const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    const KRECT all{0, 0, 400, 130};
    _FillRect(d, &all, 0xFFFFFFFF);
    _TextOut(d, 10, 10, kLatin, -1, kNoSuchFace, 12, 0xFF000000, 0);
    _TextOut(d, 210, 10, kChinese, -1, kNoSuchFace, 12, 0xFF000000, 1);  // bold
    const KRECT box{10, 50, 390, 80};
    _TextOutEx(d, &box, kChinese, -1, 0x04, kNoSuchFace, 12, 0xFF000000, 0);  // centred
    _TextOut(d, 10, 95, kChinese, -1, kSong, 12, 0xFF000000, 0);
    _TextOut(d, 210, 95, kChinese, -1, kNoSuchFace, 12, 0xFF000000, 0);
    return 1;
  });
  Paint();
  const Picture p = Shot(w);
  EXPECT_GT(InkIn(p, {10, 10, 200, 30}), 40);
  EXPECT_GT(InkIn(p, {210, 10, 390, 30}), 60);
  EXPECT_GT(InkIn(p, {160, 50, 240, 70}), 60);  // the middle of the line
  EXPECT_EQ(InkIn(p, {10, 50, 150, 80}), 0);    // and not its left
  EXPECT_GT(InkIn(p, {10, 95, 200, 115}), 60);
  EXPECT_GT(InkIn(p, {210, 95, 390, 115}), 60);

  if (std::getenv("KESTO_TEST_NO_SONG_FACE")) {
    // The Song face is missing here too: it falls back as the unknown face does.
    int differing = 0;
    for (int y = 95; y < 115; ++y)
      for (int x = 0; x < 190; ++x) differing += p.at(10 + x, y) != p.at(210 + x, y);
    EXPECT_EQ(differing, 0);
  }
}

TEST_F(MissingFaceTest, ControlCaptionsAreDrawn) {
  const HGUI w = Window(400, 120);
  _Static(10, 10, kChinese, w, 1, kNoSuchFace, 12, 0xFF000000);
  _Check(200, 10, 150, 20, kChinese, w, 2, 0);
  _Button(10, 60, 90, 28, kChinese, w, 3);
  _Lable(200, 60, kChinese, w, 4, 12);
  Paint();
  const Picture p = Shot(w);
  EXPECT_GT(InkIn(p, {10, 10, 90, 26}), 60);    // the static text
  EXPECT_GT(InkIn(p, {220, 10, 350, 28}), 60);  // the check box's caption, right of its box
  EXPECT_GT(InkIn(p, {15, 64, 95, 84}), 30);    // the button's 9-point caption
  EXPECT_GT(InkIn(p, {200, 60, 280, 72}), 40);  // the label, above its underline
}

TEST_F(MissingFaceTest, AMessageBoxShowsItsCaptionAndText) {
  int caption = -1, text = -1;
  Run(0, KTEXT("\u8BF7\u8F93\u5165\u7528\u6237\u540D\u3002"), 0x40,  // 请输入用户名。
      {[&](HGUI box) {
        ASSERT_NE(box, 0u);
        const Picture p = Shot(box);
        caption = InkIn(p, {7, 7, _GetWidth(box) - 50, 23});
        text = InkIn(p, {50, 43, _GetWidth(box) - 10, _GetHeight(box) - 50});
        QueueKey(kVkEnter);
      }},
      kChinese);
  EXPECT_GT(caption, 60);
  EXPECT_GT(text, 100);
}

}  // namespace
}  // namespace kesto::tests
