// Images made, drawn, captured and listed with sizes, positions, source rectangles, frames and
// alphas near the ends of the int range: a blank image or a capture larger than a pixel buffer
// may be is refused before anything is allocated, and the rest stays defined (the sanitizers'
// integer checks) and costs what it draws.
#include <climits>

#include "kesto/platform/size_limits.h"
#include "tests/image/image_fixture.h"
#include "tests/support/extreme_values.h"

namespace kesto::tests {
namespace {

class HardeningImageExtremesTest : public ImageTest {};

TEST_F(HardeningImageExtremesTest, BlankImagesAreHeldToTheLargestBuffer) {
  ForEachExtremePair([](int width, int height) {
    const HGUI image = _CreateImage(width, height);
    EXPECT_EQ(image != 0, platform::SurfaceSizeAllowed(width, height)) << width << " x " << height;
    _ReleaseImage(image);
  });
  // The largest there may be, and one pixel more.
  EXPECT_EQ(_CreateImage(platform::kMaxSurfaceSide, 1) != 0, true);
  EXPECT_EQ(_CreateImage(platform::kMaxSurfaceSide + 1, 1), 0u);
  EXPECT_EQ(_CreateImage(8192, 8193), 0u);
}

TEST_F(HardeningImageExtremesTest, DrawingCapturingAndListingWithFarOutNumbers) {
  const HGUI image = LoadFixture("chart_24x18.png");
  ASSERT_NE(image, 0u);
  const HGUI list = _ImageList();
  const HGUI w = Window(200, 120);
  const HGUI e = Element(w, 10, 10, 150, 90);
  ForEachExtremePair([&](int a, int b) {
    _AddImageToList(list, image, a, b, b, a, a);
    _GetImage(list, a);
  });
  int paints = 0, drawn = 0;
  On(e, WM_APP_DRAW, [&] {
    ++paints;
    const HGUI draw = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    ForEachExtremePair([&](int a, int b) {
      drawn += _DrawImage(draw, image, a, b);
      _DrawImageEx(draw, image, a, 5, b, 20);
      _DrawImageEx(draw, image, 5, 5, a, b);
      _DrawImageEx2(draw, image, a, b, b, a, 10, 10);
      _DrawImageEx2(draw, image, 0, 0, a, b, b, a);
      const KRECT dest{a, b, b, a};
      _DrawImageEx3(draw, image, &dest, 0, 0, 10, 10, a);
      _DrawImageEx3(draw, image, &dest, a, b, b, a, 128);
      _DrawAnimate(draw, image, a, b, a);
      _DrawAnimateEx(draw, image, a, b, b, a, b);
      _DrawImageList(draw, list, a);
      _DrawImageListEx(draw, list, b, a, b);
    });
    for (int i = 0; i < 20; ++i) _DrawImageListEx(draw, list, i, 0, 0);
    ForEachExtremePair([&](int a, int b) {
      _SetImageFrame(image, a);
      _GetImageFrameTimer(image, b);
      _DrawToImage(image, a, b, b, a, draw, a, b);
    });
    return 1;
  });
  _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
  Paint();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(drawn, 225);
  // A capture is an image of the element's size, where an image that large may be made.
  ForEachExtreme([&](int v) {
    const HGUI far = Element(w, v, 0, v, 50);
    const HGUI capture = _CreateImageFromHGUI(far);
    EXPECT_EQ(capture != 0, platform::SurfaceSizeAllowed(_GetWidth(far), 50)) << v;
    if (capture) {
      EXPECT_EQ(_GetWidth(capture), _GetWidth(far));
    }
    _ReleaseImage(capture);
    _DestroyHGUI(far);
  });
  _DestroyImageList(list);
}

}  // namespace
}  // namespace kesto::tests
