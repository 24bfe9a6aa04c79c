// Pictures from module resources: the program's resource list (fixtures/test_resources.rc, which
// includes another) is compiled by windres on Windows and linked in as a table natively; both
// find the same bytes.
#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

class ResourcesTest : public ImageTest {};

TEST_F(ResourcesTest, PicturesByIdentifierNameAndType) {
  const struct {
    const KCHAR* name;
    const KCHAR* type;
    int width, height, frames;
  } found[] = {
      {KESTO_RESOURCE_ID(103), KTEXT("PNG"), 450, 263, 1},
      {KTEXT("#103"), KTEXT("png"), 450, 263, 1},
      {KTEXT("CHART"), KTEXT("PICTURE"), kChartWidth, kChartHeight, 1},
      {KTEXT("chart"), KTEXT("Picture"), kChartWidth, kChartHeight, 1},
      {KESTO_RESOURCE_ID(105), KESTO_RESOURCE_ID(10), 16, 16, 4},  // RCDATA
  };
  for (const auto& r : found) {
    const HGUI image = _ImageResource(nullptr, r.name, r.type);
    ASSERT_NE(image, 0u);
    EXPECT_EQ(_GetWidth(image), r.width);
    EXPECT_EQ(_GetHeight(image), r.height);
    EXPECT_EQ(_GetImageCount(image), r.frames);
    EXPECT_EQ(_ReleaseImage(image), 1);
  }
  // The picture is its own: it no longer needs the resource, and two loads are two images.
  const HGUI a = _ImageResource(nullptr, KESTO_RESOURCE_ID(103), KTEXT("PNG"));
  const HGUI b = _ImageResource(nullptr, KESTO_RESOURCE_ID(103), KTEXT("PNG"));
  EXPECT_NE(a, b);
  EXPECT_EQ(ImagePixel(a, 360, 70), ImagePixel(b, 360, 70));
}

TEST_F(ResourcesTest, MissingAndNonPictureResourcesGiveNoImage) {
  EXPECT_EQ(_ImageResource(nullptr, KESTO_RESOURCE_ID(104), KTEXT("PNG")), 0u);  // text
  EXPECT_EQ(_ImageResource(nullptr, KESTO_RESOURCE_ID(106), KTEXT("PNG")), 0u);
  EXPECT_EQ(_ImageResource(nullptr, KESTO_RESOURCE_ID(103), KTEXT("GIF")), 0u);
  EXPECT_EQ(_ImageResource(nullptr, KTEXT("#"), KTEXT("PNG")), 0u);
  EXPECT_EQ(_ImageResource(nullptr, KTEXT("CHARTS"), KTEXT("PICTURE")), 0u);
  // An icon group is a directory of icons, not a picture (and natively not there at all).
  EXPECT_EQ(_ImageResource(nullptr, KESTO_RESOURCE_ID(106), KESTO_RESOURCE_ID(14)), 0u);
  _UnKesto();
  EXPECT_EQ(_ImageResource(nullptr, KESTO_RESOURCE_ID(103), KTEXT("PNG")), 0u);
  ASSERT_EQ(_Kesto(nullptr), 1);
}

}  // namespace
}  // namespace kesto::tests
