// The headless imaging backend's own promises: its printer writes each document as a PDF page a
// reader can show, the icons it makes are all destroyed, and what it saves other decoders read.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>
#include <filesystem>

#include "kesto/platform/headless/imaging/printer.h"
#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

namespace fs = std::filesystem;
namespace hl = platform::headless;

class ImagingHeadlessTest : public ImageTest {
 protected:
  void TearDown() override {
    hl::SetPrintFolder("");
    ImageTest::TearDown();
  }
};

// Output of a command, "" when it could not run.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

TEST_F(ImagingHeadlessTest, ThePrinterWritesOnePdfPageWithThePictureAtItsCorner) {
  const fs::path folder = fs::absolute("image_test_printed");
  fs::remove_all(folder);
  fs::create_directories(folder);
  const HGUI chart = LoadFixture("chart_24x18.png");
  // No printer until a folder is set; then only the headless printer's name.
  EXPECT_EQ(_PrintImage(nullptr, hl::kPrinterName, nullptr, KTEXT("chart"), chart), 0);
  hl::SetPrintFolder(folder.string());
  EXPECT_EQ(_PrintImage(nullptr, KTEXT("Other"), nullptr, KTEXT("chart"), chart), 0);
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(_PrintImage(KTEXT("WINSPOOL"), hl::kPrinterName, nullptr, KTEXT("chart"), chart), 0);
  EXPECT_EQ(_PrintImage(nullptr, hl::kPrinterName, nullptr, KTEXT("../../escape/chart"), chart), 0);
  EXPECT_EQ(_PrintImage(nullptr, hl::kPrinterName, nullptr, KTEXT("chart"), chart), 0);
  EXPECT_TRUE(fs::exists(folder / "chart.pdf"));
  EXPECT_TRUE(fs::exists(folder / "chart-2.pdf"));
  EXPECT_TRUE(fs::exists(folder / "_.._escape_chart.pdf"));  // never outside the folder
  const std::vector<unsigned char> pdf = ReadBytes((folder / "chart.pdf").string());
  ASSERT_GT(pdf.size(), 5u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");

  // Looked at by a PDF reader at 96 dots to the inch: the chart at the page's top-left corner.
  if (Shell("command -v gs").empty()) GTEST_SKIP() << "Ghostscript is not installed";
  const fs::path page = folder / "page.png";
  Shell("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pngalpha -r96 -sOutputFile=" + page.string() +
      " " + (folder / "chart.pdf").string());
  GError* error = nullptr;
  GdkPixbuf* shown = gdk_pixbuf_new_from_file(page.c_str(), &error);
  ASSERT_NE(shown, nullptr) << (error ? error->message : "");
  EXPECT_EQ(gdk_pixbuf_get_width(shown), 794);  // A4 at 96 dots to the inch
  auto at = [&](int x, int y) {
    const guchar* p = gdk_pixbuf_read_pixels(shown) + y * gdk_pixbuf_get_rowstride(shown) +
                      x * gdk_pixbuf_get_n_channels(shown);
    return 0xFF000000u | (p[0] << 16) | (p[1] << 8) | p[2];
  };
  EXPECT_TRUE(Near(at(3, 3), kChartRed, 16));
  EXPECT_TRUE(Near(at(20, 3), kChartGreen, 16));
  g_object_unref(shown);
}

TEST_F(ImagingHeadlessTest, EveryIconMadeIsDestroyed) {
  const int before = hl::LiveIconCount();
  const HGUI gif = LoadFixture("frames4.gif");
  const HGUI w = Window(60, 40);
  _SetIcon(w, gif, 1);
  driver().advance(400);
  _SetIcon(w, _CreateImage(8, 8), 0);
  EXPECT_EQ(hl::LiveIconCount(), before + 1);  // the window's icon of now
  _DestroyHGUI(w);
  EXPECT_EQ(hl::LiveIconCount(), before);
}

TEST_F(ImagingHeadlessTest, GdkPixbufAndImageMagickReadWhatIsSaved) {
  const HGUI gallery = LoadFixture("gallery_450x263.png");
  ASSERT_EQ(_SeaveImage(KTEXT("image_test_independent.png"), gallery, KTEXT("image/png")), 1);
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file("image_test_independent.png", &error);
  ASSERT_NE(pixbuf, nullptr);
  ASSERT_TRUE(gdk_pixbuf_get_has_alpha(pixbuf));
  int differing = 0;
  for (int y = 0; y < 263; ++y) {
    const guchar* row = gdk_pixbuf_read_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
    for (int x = 0; x < 450; ++x) {
      const guchar* p = row + 4 * x;
      const KCOLOR got = (static_cast<KCOLOR>(p[3]) << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
      differing += got != ImagePixel(gallery, x, y);
    }
  }
  EXPECT_EQ(differing, 0);
  g_object_unref(pixbuf);

  // The toolkit's own GIF encoder, read by ImageMagick.
  if (Shell("command -v convert").empty()) GTEST_SKIP() << "ImageMagick is not installed";
  ASSERT_EQ(_SeaveImage(KTEXT("image_test_independent.gif"), gallery, KTEXT("image/gif")), 1);
  EXPECT_EQ(Shell("identify -format '%m %wx%h' image_test_independent.gif"), "GIF 450x263");
  const std::string sun = Shell("convert image_test_independent.gif -crop 1x1+360+70 -depth 8 rgb:-");
  ASSERT_EQ(sun.size(), 3u);
  EXPECT_TRUE(Near(0xFF000000u | (static_cast<unsigned char>(sun[0]) << 16) |
                       (static_cast<unsigned char>(sun[1]) << 8) | static_cast<unsigned char>(sun[2]),
                   ImagePixel(gallery, 360, 70), 40));
}

}  // namespace
}  // namespace kesto::tests
