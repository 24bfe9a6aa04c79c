// Image lists: entries drawn by index with their values, moved by (dx, dy), the holds they take,
// and entries whose image was freed elsewhere.
#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

class ImageListTest : public ImageTest {};

TEST_F(ImageListTest, EntriesDrawAtTheirPlacesAndAnswerTheirValues) {
  const HGUI chart = LoadFixture("chart_24x18.png");
  const HGUI list = _ImageList();
  ASSERT_NE(list, 0u);
  EXPECT_EQ(_GetResType(list), RES_IMAGELIST);
  EXPECT_EQ(_AddImageToList(list, chart, 0, 0, 24, 18, 11), 1);
  EXPECT_EQ(_AddImageToList(list, chart, 30, 0, 12, 9, 12), 1);
  EXPECT_EQ(_AddImageToList(list, chart, 50, 0, 24, 18, 0), 1);
  EXPECT_EQ(_GetImage(list, 1), chart);
  EXPECT_EQ(_GetImage(list, 3), 0u);
  EXPECT_EQ(_GetImage(list, -1), 0u);
  PaintWith([&](HGUI d) {
    EXPECT_EQ(_DrawImageList(d, list, 0), 11);
    EXPECT_EQ(_DrawImageList(d, list, 1), 12);
    EXPECT_EQ(_DrawImageListEx(d, list, 0, 0, 30), 11);
    EXPECT_EQ(_DrawImageListEx(d, list, 2, 0, 0), 0);  // drawn, but its value is 0
    EXPECT_EQ(_DrawImageList(d, list, 3), 0);
    EXPECT_EQ(_DrawImageList(d, list, -1), 0);
    EXPECT_EQ(_DrawImageList(list, list, 0), 0);
    EXPECT_EQ(_DrawImageList(d, chart, 0), 0);
  }, 5, 5, 100, 70);
  EXPECT_EQ(At(5 + 3, 5 + 3), kChartRed);
  EXPECT_TRUE(Near(At(5 + 31, 5 + 1), kChartRed, 2));
  EXPECT_EQ(At(5 + 43, 5 + 1), kBackground);
  EXPECT_EQ(At(5 + 3, 5 + 33), kChartRed);  // moved down by 30
  EXPECT_EQ(At(5 + 53, 5 + 3), kChartRed);
  EXPECT_EQ(_AddImageToList(list, 0, 0, 0, 1, 1, 1), 0);
  EXPECT_EQ(_AddImageToList(chart, chart, 0, 0, 1, 1, 1), 0);
  EXPECT_EQ(_DestroyImageList(chart), 0);
  EXPECT_EQ(_DestroyImageList(list), 1);
  EXPECT_EQ(_IsImageList(list), 0);
}

TEST_F(ImageListTest, TwoEntriesOfAFreshImageFreeItWhenTheListGoes) {
  const HGUI image = _CreateImage(4, 4);
  const HGUI list = _ImageList();
  _AddImageToList(list, image, 0, 0, 4, 4, 1);
  _AddImageToList(list, image, 4, 0, 4, 4, 2);
  EXPECT_EQ(LookupImage(image)->holders, 2);
  EXPECT_EQ(_DestroyImageList(list), 1);
  EXPECT_EQ(_IsImage(image), 0);  // although its creator never let go
}

TEST_F(ImageListTest, AnEntryWhoseImageWasFreedRemovesItselfWhenDrawn) {
  const HGUI kept = _CreateImage(4, 4), freed = _CreateImage(4, 4);
  const HGUI list = _ImageList();
  _AddImageToList(list, kept, 0, 0, 4, 4, 1);
  _AddImageToList(list, freed, 0, 0, 4, 4, 2);
  _AddImageToList(list, kept, 0, 0, 4, 4, 3);
  _ReleaseImage(freed);  // one holder: this release frees it
  ASSERT_EQ(_IsImage(freed), 0);
  PaintWith([&](HGUI d) {
    EXPECT_EQ(_DrawImageList(d, list, 1), 0);
    EXPECT_EQ(_DrawImageList(d, list, 1), 3);  // the next entry moved up
    EXPECT_EQ(_DrawImageList(d, list, 2), 0);
  });
  EXPECT_EQ(_GetImage(list, 1), kept);
  EXPECT_EQ(_GetImage(list, 2), 0u);
  _DestroyImageList(list);
  EXPECT_EQ(_IsImage(kept), 0);  // its two entries were its holders
}

}  // namespace
}  // namespace kesto::tests
