// Pixels of images: recolouring keeps alpha and leaves transparent pixels alone; copying from a
// draw surface takes the surface's current coordinates and gives opaque pixels.
#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

class ImagePixelsTest : public ImageTest {};

TEST_F(ImagePixelsTest, FillColorKeepsEachPixelsAlphaAndLeavesTransparentOnesAlone) {
  const HGUI image = _CreateImage(4, 1);
  SetImagePixel(image, 0, 0, 0x00000000);
  SetImagePixel(image, 1, 0, 0x80102030);
  SetImagePixel(image, 2, 0, 0xFF405060);
  SetImagePixel(image, 3, 0, 0x01FFFFFF);
  EXPECT_EQ(_FillColor(image, 0x12AABBCC), 1);  // the colour's own alpha plays no part
  EXPECT_EQ(ImagePixel(image, 0, 0), 0x00000000u);
  EXPECT_TRUE(Near(ImagePixel(image, 1, 0), 0x80AABBCC, 1));
  EXPECT_EQ(ImagePixel(image, 2, 0), 0xFFAABBCCu);
  EXPECT_EQ(ImagePixel(image, 3, 0) >> 24, 0x01u);
  EXPECT_EQ(_FillColor(0, 0xFF000000), 0);

  // A loaded picture: its transparent rows stay transparent, its translucent band keeps 128.
  const HGUI chart = LoadFixture("chart_24x18.png");
  EXPECT_EQ(_FillColor(chart, 0xFF00FF00), 1);
  EXPECT_EQ(ImagePixel(chart, 3, 3), 0xFF00FF00u);
  EXPECT_TRUE(Near(ImagePixel(chart, 3, 8), 0x8000FF00, 1));
  EXPECT_EQ(ImagePixel(chart, 3, 14) >> 24, 0u);
}

TEST_F(ImagePixelsTest, DrawToImageCopiesFromTheSurfaceInItsCurrentCoordinates) {
  const HGUI image = _CreateImage(12, 12);
  PaintWith([&](HGUI d) {
    const KRECT square{4, 4, 8, 8}, translucent{8, 4, 12, 8};
    _FillRect(d, &square, 0xFFE02020);
    _FillRect(d, &translucent, 0x80FFFFFF);
    // (2, 2) of the element, which lies at (20, 10) of the window.
    EXPECT_EQ(_DrawToImage(image, 1, 1, 10, 8, d, 2, 2), 1);
    EXPECT_EQ(_DrawToImage(image, 0, 0, 1, 1, image, 0, 0), 0);
    EXPECT_EQ(_DrawToImage(d, 0, 0, 1, 1, d, 0, 0), 0);
  }, 20, 10, 60, 40);
  EXPECT_EQ(ImagePixel(image, 0, 0), 0u);                 // outside the copy
  EXPECT_EQ(ImagePixel(image, 1, 1), kBackground);        // the element's (2, 2)
  EXPECT_EQ(ImagePixel(image, 3, 3), 0xFFE02020u);        // its (4, 4)
  EXPECT_EQ(ImagePixel(image, 6, 6), 0xFFE02020u);        // its (7, 7)
  EXPECT_TRUE(Near(ImagePixel(image, 7, 3), OverBackground(0x80FFFFFF), 2));
  EXPECT_EQ(ImagePixel(image, 7, 3) >> 24, 0xFFu);        // copied pixels are opaque
  EXPECT_EQ(ImagePixel(image, 11, 9), 0u);
}

}  // namespace
}  // namespace kesto::tests
