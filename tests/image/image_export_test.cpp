// Images leaving the toolkit: saved by the exact MIME type of an encoder and read back, and
// printed. The chart saved as PNG is also kept with the pixels it must hold, for a decoder of
// another library to check (check-saved-png, and tests/image/headless natively).
#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

class ImageExportTest : public ImageTest {};

// The straight RGBA bytes of an image, row by row: what any PNG decoder must give back.
std::vector<unsigned char> RgbaBytes(HGUI image) {
  std::vector<unsigned char> bytes;
  for (int y = 0; y < _GetHeight(image); ++y) {
    for (int x = 0; x < _GetWidth(image); ++x) {
      const KCOLOR p = ImagePixel(image, x, y);
      for (const int shift : {16, 8, 0, 24}) bytes.push_back(static_cast<unsigned char>(p >> shift));
    }
  }
  return bytes;
}

TEST_F(ImageExportTest, ASavedPngLoadsBackWithTheSamePixels) {
  for (const char* name : {"chart_24x18.png", "gallery_450x263.png"}) {
    SCOPED_TRACE(name);
    const HGUI image = LoadFixture(name);
    const std::string saved = std::string("image_test_saved_") + name;
    ASSERT_EQ(_SeaveImage(K(saved).c_str(), image, KTEXT("image/png")), 1);
    const HGUI back = _ImageFile(K(saved).c_str());
    ASSERT_NE(back, 0u);
    EXPECT_EQ(RgbaBytes(back), RgbaBytes(image));
    WriteBytes(saved + ".rgba", RgbaBytes(image));
  }
}

TEST_F(ImageExportTest, EveryEncoderByItsExactMimeType) {
  const HGUI chart = LoadFixture("chart_24x18.png");
  const struct {
    const KCHAR* mime;
    const char* file;
    int tolerance;  // on the opaque red quadrant
  } encoders[] = {
      {KTEXT("image/png"), "image_test_encoded.png", 0},
      {KTEXT("image/jpeg"), "image_test_encoded.jpg", 40},
      {KTEXT("image/bmp"), "image_test_encoded.bmp", 0},
      {KTEXT("image/gif"), "image_test_encoded.gif", 40},
      {KTEXT("image/tiff"), "image_test_encoded.tif", 0},
  };
  for (const auto& e : encoders) {
    SCOPED_TRACE(e.file);
    ASSERT_EQ(_SeaveImage(K(e.file).c_str(), chart, e.mime), 1);
    const HGUI back = _ImageFile(K(e.file).c_str());
    ASSERT_NE(back, 0u);
    EXPECT_EQ(_GetWidth(back), kChartWidth);
    EXPECT_EQ(_GetHeight(back), kChartHeight);
    EXPECT_TRUE(Near(ImagePixel(back, 4, 2), kChartRed, e.tolerance));
  }
  for (const KCHAR* wrong : {KTEXT("image/PNG"), KTEXT("Image/png"), KTEXT("image/png "),
                             KTEXT("image/x-png"), KTEXT("png"), KTEXT("")}) {
    EXPECT_EQ(_SeaveImage(KTEXT("image_test_never.png"), chart, wrong), 0);
  }
  EXPECT_EQ(_SeaveImage(KTEXT("image_test_never.png"), chart, nullptr), 0);
  EXPECT_EQ(_SeaveImage(KTEXT(""), chart, KTEXT("image/png")), 0);
  EXPECT_EQ(_SeaveImage(nullptr, chart, KTEXT("image/png")), 0);
  EXPECT_EQ(_SeaveImage(KTEXT("image_test_never.png"), 0, KTEXT("image/png")), 0);
  EXPECT_EQ(_ImageFile(KTEXT("image_test_never.png")), 0u);
  // An encoder was found: that the file cannot be written does not change the answer.
  EXPECT_EQ(_SeaveImage(KTEXT("no_such_folder/image_test.png"), chart, KTEXT("image/png")), 1);
}

TEST_F(ImageExportTest, PrintingOnAPrinterThatIsNotThereAnswersZero) {
  const HGUI chart = LoadFixture("chart_24x18.png");
  EXPECT_EQ(_PrintImage(KTEXT("WINSPOOL"), KTEXT("No Such Printer"), nullptr, KTEXT("chart"),
                        chart),
            0);
  EXPECT_EQ(_PrintImage(nullptr, nullptr, nullptr, nullptr, chart), 0);
  EXPECT_EQ(_PrintImage(KTEXT("WINSPOOL"), KTEXT("No Such Printer"), nullptr, KTEXT("x"), 0), 0);
}

}  // namespace
}  // namespace kesto::tests
