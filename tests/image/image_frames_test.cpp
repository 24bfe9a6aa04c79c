// Frames of animated images: a four-frame GIF whose frames last a tenth of a second each (a
// square going round: red top left, green top right, blue bottom right, yellow bottom left),
// still pictures, frame indices outside the frames, and the animated window icon.
#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

constexpr KCOLOR kWhite = 0xFFFFFFFF;
constexpr KCOLOR kFrameColors[4] = {0xFFD02020, 0xFF20A020, 0xFF2040D0, 0xFFD0A000};
// Where frame i's square lies in the 16 x 16 picture: a point inside it.
constexpr int kFramePoints[4][2] = {{3, 3}, {11, 3}, {11, 11}, {3, 11}};

class ImageFramesTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    gif_ = LoadFixture("frames4.gif");
    ASSERT_NE(gif_, 0u);
  }

  // The frame an image of the fixture shows at its natural size at (x, y) of the window, or -1.
  int FrameOnScreen(int x, int y) {
    for (int i = 0; i < 4; ++i) {
      bool shows = Near(At(x + kFramePoints[i][0], y + kFramePoints[i][1]), kFrameColors[i], 8);
      for (int j = 0; j < 4; ++j)
        if (j != i) shows = shows && At(x + kFramePoints[j][0], y + kFramePoints[j][1]) == kWhite;
      if (shows) return i;
    }
    return -1;
  }

  // The frame the window's big icon shows, or -1.
  int IconFrame(HGUI window) {
    const auto icon = static_cast<platform::IconHandle>(platform::windowing().defWindowProc(
        Hwnd(window), platform::kWmGetIcon, 1, 0));
    const HGUI image = _ImageIcon(icon);
    int frame = -1;
    for (int i = 0; i < 4 && image; ++i)
      if (Near(ImagePixel(image, kFramePoints[i][0], kFramePoints[i][1]), kFrameColors[i], 8))
        frame = i;
    _ReleaseImage(image);
    return frame;
  }

  HGUI gif_ = 0;
};

TEST_F(ImageFramesTest, FourFramesWithTheirDelaysTimesEight) {
  EXPECT_EQ(_GetImageCount(gif_), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(_GetImageFrameTimer(gif_, i), 80) << i;
  EXPECT_EQ(_GetImageFrameTimer(gif_, -1), 0);
  EXPECT_EQ(_GetImageFrameTimer(gif_, 4), 0);
  EXPECT_EQ(_GetImageFrameTimer(0, 0), 0);
  EXPECT_EQ(_GetImageCount(0), 0);
}

TEST_F(ImageFramesTest, DrawingAFrameClampsItsIndexAndKeepsItSelected) {
  PaintWith([this](HGUI d) {
    EXPECT_EQ(_DrawAnimate(d, gif_, 0, 0, 7), 80);  // frame 3
    EXPECT_EQ(_DrawImage(d, gif_, 20, 0), 1);       // still frame 3
    EXPECT_EQ(_DrawAnimateEx(d, gif_, 40, 0, 32, 32, -5), 80);  // frame 0, twice the size
    EXPECT_EQ(_DrawAnimate(d, gif_, 80, 0, 2), 80);
  });
  EXPECT_EQ(FrameOnScreen(0, 0), 3);
  EXPECT_EQ(FrameOnScreen(20, 0), 3);
  EXPECT_TRUE(Near(At(40 + 6, 6), kFrameColors[0], 8));
  EXPECT_EQ(At(40 + 22, 6), kWhite);
  EXPECT_EQ(FrameOnScreen(80, 0), 2);
}

TEST_F(ImageFramesTest, SelectingFramesOnlyInsideTheFrames) {
  for (const int i : {1, 3, 0, 2}) {
    EXPECT_EQ(_SetImageFrame(gif_, i), 1);
    PaintWith([this](HGUI d) { _DrawImage(d, gif_, 0, 0); });
    EXPECT_EQ(FrameOnScreen(0, 0), i);
    _DestroyHGUI(window_);
  }
  EXPECT_EQ(_SetImageFrame(gif_, 4), 0);
  EXPECT_EQ(_SetImageFrame(gif_, -1), 0);
  EXPECT_EQ(_SetImageFrame(0, 0), 0);
}

TEST_F(ImageFramesTest, AStillPictureIsDrawnAndAnswersMinusOne) {
  const HGUI png = LoadFixture("chart_24x18.png");
  PaintWith([&](HGUI d) {
    EXPECT_EQ(_DrawAnimate(d, png, 0, 0, 3), -1);
    EXPECT_EQ(_DrawAnimateEx(d, png, 30, 0, 48, 36, 0), -1);
    EXPECT_EQ(_DrawAnimate(d, 0, 0, 0, 0), 0);
    EXPECT_EQ(_DrawAnimate(png, png, 0, 0, 0), 0);
  });
  EXPECT_EQ(At(3, 3), kChartRed);
  EXPECT_EQ(At(35, 5), kChartRed);
  EXPECT_EQ(_GetImageCount(png), 1);
  EXPECT_EQ(_GetImageFrameTimer(png, 0), 0);
}

TEST_F(ImageFramesTest, TheWindowIconRunsOnceAndRestsOnTheFirstFrame) {
  const HGUI w = Window(80, 60);
  ASSERT_EQ(_SetIcon(w, gif_, 0), 1);
  EXPECT_EQ(Rec(w)->iconImage, gif_);
  std::vector<int> shown{IconFrame(w)};
  for (int tick = 0; tick < 6; ++tick) {
    driver().advance(80);
    shown.push_back(IconFrame(w));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 0, 0}));
  EXPECT_EQ(Rec(w)->iconFrame, 0);
}

TEST_F(ImageFramesTest, ALoopingWindowIconGoesRoundForEverUntilAStillIconStopsIt) {
  const HGUI w = Window(80, 60);
  ASSERT_EQ(_SetIcon(w, gif_, 1), 1);
  std::vector<int> shown;
  for (int tick = 0; tick < 6; ++tick) {
    driver().advance(80);
    shown.push_back(Rec(w)->iconFrame);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  EXPECT_EQ(IconFrame(w), 2);

  const HGUI still = _CreateImage(16, 16);
  const KRECT all{0, 0, 16, 16};
  _FillRect(still, &all, kFrameColors[1]);
  ASSERT_EQ(_SetIcon(w, still, 1), 1);
  driver().advance(400);
  EXPECT_EQ(Rec(w)->iconFrame, 0);
  EXPECT_EQ(Rec(w)->iconImage, still);
  EXPECT_EQ(IconFrame(w), 1);  // the still icon's one colour
}

}  // namespace
}  // namespace kesto::tests
