// Image objects: loading every format, blank images and their limits, icons, captures of what a
// window shows, and the holder rule across image lists, window icons and releases.
#include <algorithm>
#include <array>

#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

class ImageObjectsTest : public ImageTest {};

TEST_F(ImageObjectsTest, EveryFormatLoadsWithItsSize) {
  const struct {
    const char* file;
    int width, height;
    KCOLOR pixel;  // at (x, y)
    int x, y;
  } pictures[] = {
      {"chart_24x18.png", kChartWidth, kChartHeight, kChartRed, 3, 3},
      {"photo_40x30.jpg", 40, 30, 0xFFFFFFFF, 20, 15},
      {"picture_20x10.bmp", 20, 10, 0xFFF0E040, 10, 5},
      {"picture_20x10.tif", 20, 10, 0xFFE0E0E0, 10, 5},
      {"frames4.gif", 16, 16, 0xFFD02020, 3, 3},
      {"icon16.ico", 16, 16, 0xFF20A050, 8, 8},
  };
  for (const auto& p : pictures) {
    SCOPED_TRACE(p.file);
    const HGUI image = LoadFixture(p.file);
    ASSERT_NE(image, 0u);
    EXPECT_EQ(_GetResType(image), RES_IMAGE);
    EXPECT_EQ(_IsImage(image), 1);
    EXPECT_EQ(_GetWidth(image), p.width);
    EXPECT_EQ(_GetHeight(image), p.height);
    EXPECT_TRUE(Near(ImagePixel(image, p.x, p.y), p.pixel, 6));
    // The common words of every object.
    EXPECT_EQ(_SetUserData(image, 77), 1);
    EXPECT_EQ(_GetUserData(image), 77);
    EXPECT_EQ(_SetId(image, 5), 1);
    EXPECT_EQ(_GetId(image), 5);
  }
  EXPECT_EQ(_ImageFile(nullptr), 0u);
  _UnKesto();
  EXPECT_EQ(LoadFixture("chart_24x18.png"), 0u);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

TEST_F(ImageObjectsTest, BlankImagesStartTransparentAndAbsurdSizesAreRefused) {
  const HGUI image = _CreateImage(30, 20);
  ASSERT_NE(image, 0u);
  EXPECT_EQ(_GetWidth(image), 30);
  EXPECT_EQ(_GetHeight(image), 20);
  EXPECT_EQ(ImagePixel(image, 0, 0), 0u);
  EXPECT_EQ(ImagePixel(image, 29, 19), 0u);
  EXPECT_EQ(_GetImageCount(image), 1);

  const int refused[][2] = {{0, 5},       {5, 0},           {-1, 5},        {5, -1},
                            {100000, 1},  {1, 100000},      {99999, 99999}, {46341, 46341},
                            {INT32_MAX, 1}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN}};
  for (const auto& size : refused)
    EXPECT_EQ(_CreateImage(size[0], size[1]), 0u) << size[0] << " x " << size[1];
  EXPECT_NE(_CreateImage(20000, 1), 0u);  // long and thin is fine
}

TEST_F(ImageObjectsTest, AnIconMadeFromAnImageGivesTheImageBack) {
  const HGUI source = LoadFixture("icon16.ico");
  ASSERT_NE(source, 0u);
  const platform::IconHandle icon = platform::imaging().createIcon(LookupImage(source)->image);
  ASSERT_NE(icon, 0u);
  const HGUI image = _ImageIcon(icon);
  platform::imaging().destroyIcon(icon);
  ASSERT_NE(image, 0u);
  EXPECT_EQ(_GetWidth(image), 16);
  EXPECT_EQ(_GetHeight(image), 16);
  EXPECT_TRUE(Near(ImagePixel(image, 8, 8), ImagePixel(source, 8, 8), 2));
  EXPECT_EQ(ImagePixel(image, 0, 0) >> 24, 0u);  // the transparent corner stays transparent
  EXPECT_EQ(_ImageIcon(0), 0u);

  // The system's icons are icons too: a picture of 32 x 32, mostly opaque.
  const HGUI system = _ImageIcon(platform::windowing().loadSystemIcon(platform::kIconHand));
  ASSERT_NE(system, 0u);
  EXPECT_EQ(_GetWidth(system), 32);
  EXPECT_EQ(_GetHeight(system), 32);
  EXPECT_EQ(ImagePixel(system, 16, 16) >> 24, 0xFFu);
}

TEST_F(ImageObjectsTest, ACaptureCopiesWhatTheWindowShows) {
  _SetThemeColor(kBackground);
  const HGUI w = Window(120, 80);
  const HGUI outer = Painted(w, 5, 5, 100, 70, 0xFF3060A0);
  const HGUI e = Element(outer, 5, 15, 30, 40);  // at (10, 20) of the window
  On(e, WM_APP_DRAW, [this] {
    const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    const KRECT all{0, 0, 30, 40}, corner{0, 0, 3, 2}, far{29, 39, 30, 40};
    _FillRect(d, &all, 0xFF40C060);
    _FillRect(d, &corner, 0xFFE02020);
    _FillRect(d, &far, 0xFF2020E0);
    return 1;
  });
  Paint();

  const HGUI element = _CreateImageFromHGUI(e);
  ASSERT_NE(element, 0u);
  EXPECT_EQ(_GetWidth(element), 30);
  EXPECT_EQ(_GetHeight(element), 40);
  EXPECT_EQ(ImagePixel(element, 0, 0), 0xFFE02020u);
  EXPECT_EQ(ImagePixel(element, 3, 2), 0xFF40C060u);
  EXPECT_EQ(ImagePixel(element, 29, 39), 0xFF2020E0u);
  auto at = [&](int x, int y) { return driver().pixel(Hwnd(w), x, y); };
  EXPECT_EQ(ImagePixel(element, 0, 0), at(10, 20));

  const HGUI window = _CreateImageFromHGUI(w);
  ASSERT_NE(window, 0u);
  EXPECT_EQ(_GetWidth(window), 120);
  EXPECT_EQ(_GetHeight(window), 80);
  for (const auto& [x, y] : {std::array{0, 0}, {5, 5}, {10, 20}, {39, 59}, {119, 79}})
    EXPECT_EQ(ImagePixel(window, x, y), at(x, y)) << x << "," << y;

  EXPECT_EQ(_CreateImageFromHGUI(window), 0u);  // an image is neither window nor element
  EXPECT_EQ(_CreateImageFromHGUI(0), 0u);
}

// The four parties that let go of an image two lists and a window icon hold: the creator's
// release and the three holders.
enum Party { kCreator, kFirstList, kSecondList, kWindowIcon };

TEST_F(ImageObjectsTest, AnImageHeldByTwoListsAndAWindowIconGoesWithTheThirdLetGoInEveryOrder) {
  std::array<Party, 4> order{kCreator, kFirstList, kSecondList, kWindowIcon};
  int orders = 0;
  do {
    const HGUI image = LoadFixture("chart_24x18.png");
    const HGUI first = _ImageList(), second = _ImageList();
    const HGUI w = Window(60, 40);
    ASSERT_EQ(_AddImageToList(first, image, 0, 0, 10, 10, 1), 1);
    ASSERT_EQ(_AddImageToList(second, image, 0, 0, 10, 10, 2), 1);
    ASSERT_EQ(_SetIcon(w, image, 0), 1);
    for (std::size_t i = 0; i < order.size(); ++i) {
      switch (order[i]) {
        case kCreator: _ReleaseImage(image); break;
        case kFirstList: EXPECT_EQ(_DestroyImageList(first), 1); break;
        case kSecondList: EXPECT_EQ(_DestroyHGUI(second), 1); break;
        case kWindowIcon: EXPECT_EQ(_DestroyHGUI(w), 1); break;
      }
      EXPECT_EQ(_IsImage(image), i < 2 ? 1 : 0) << "after " << i + 1 << " of order " << orders;
    }
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 24);
}

TEST_F(ImageObjectsTest, AFreshImageGoesWithItsFirstReleaseAndAnIconKeepsItsImage) {
  const HGUI fresh = _CreateImage(4, 4);
  EXPECT_EQ(_ReleaseImage(fresh), 1);
  EXPECT_EQ(_IsImage(fresh), 0);
  EXPECT_EQ(_ReleaseImage(fresh), 0);
  const HGUI destroyed = _CreateImage(4, 4);
  EXPECT_EQ(_DestroyHGUI(destroyed), 1);
  EXPECT_EQ(_IsImage(destroyed), 0);

  // Set twice, the icon holds its image once: setting it again does not let it go, the next
  // icon does. With one holder the first release from either side frees an image.
  const HGUI image = _CreateImage(16, 16);
  const HGUI w = Window(60, 40);
  EXPECT_EQ(_SetIcon(w, image, 0), 1);
  EXPECT_EQ(_SetIcon(w, image, 0), 1);
  EXPECT_EQ(_IsImage(image), 1);
  const HGUI other = _CreateImage(16, 16);
  EXPECT_EQ(_SetIcon(w, other, 0), 1);
  EXPECT_EQ(_IsImage(image), 0);
  EXPECT_EQ(_IsImage(other), 1);
  _DestroyHGUI(w);
  EXPECT_EQ(_IsImage(other), 0);

  EXPECT_EQ(_SetIcon(w, image, 0), 0);
  EXPECT_EQ(_SetIcon(image, image, 0), 0);
  EXPECT_EQ(_ReleaseImage(0), 0);
}

TEST_F(ImageObjectsTest, ShutdownFreesEveryImageWhateverItsHolders) {
  const HGUI image = LoadFixture("frames4.gif");
  const HGUI list = _ImageList();
  const HGUI w = Window(60, 40);
  _AddImageToList(list, image, 0, 0, 4, 4, 1);
  _AddImageToList(list, image, 0, 0, 4, 4, 2);
  _SetIcon(w, image, 1);
  _SetThemeBkImage(image);  // not a holder
  EXPECT_EQ(_UnKesto(), 1);
  ASSERT_EQ(_Kesto(nullptr), 1);
  EXPECT_EQ(_IsImage(1), 0);
  EXPECT_EQ(_CreateImage(2, 2), 1u);  // handles start again at 1
  _SetThemeBkImage(0);
}

}  // namespace
}  // namespace kesto::tests
