// The testing kit's pixels (kesto/testing.h): what a window shows, pictures a test makes, PNG
// files, the comparison of two pictures, and references: a match, the record mode and the
// pictures a failed match leaves.
#include <cstdio>
#include <string>

#include "tests/testing/kit_fixture.h"

namespace kesto::tests {
namespace {

TEST_F(KitTest, PixelsPngFilesAndReferences) {
  _SetThemeColor(0xFF204060);
  const HGUI w = Window();
  _Element(10, 10, 30, 20, w, 0, &PaintRed, 0);
  KestoTestAdvance(20);
  EXPECT_EQ(KestoTestPixel(w, 15, 15), 0xFFE02020u);
  EXPECT_EQ(KestoTestPixel(w, 5, 5), 0xFF204060u);

  KTESTPICTURE got{};
  ASSERT_EQ(KestoTestCapture(w, &got), 1);
  EXPECT_EQ(got.width, 240);
  EXPECT_EQ(got.height, 160);
  EXPECT_EQ(got.pixels[15 * 240 + 15], 0xFFE02020u);

  const std::string file = std::string("kit_test_") + KestoTestBackend() + ".png";
  ASSERT_EQ(KestoTestSavePng(&got, file.c_str()), 1);
  KTESTPICTURE back{};
  ASSERT_EQ(KestoTestLoadPng(file.c_str(), &back), 1);
  KTESTMATCH m{};
  ASSERT_EQ(KestoTestCompare(&got, &back, 0, &m), 1);
  EXPECT_EQ(m.total, 240u * 160u);
  EXPECT_EQ(m.exact, m.total);
  EXPECT_EQ(KestoTestMatchPng(w, file.c_str(), 0, 1.0), 1);

  // Ten pixels off by 4 in green and ten off by 64 in blue.
  for (int i = 0; i < 10; ++i) back.pixels[i] ^= 0x0400;
  for (int i = 10; i < 20; ++i) back.pixels[i] ^= 0x40;
  ASSERT_EQ(KestoTestSavePng(&back, file.c_str()), 1);
  EXPECT_EQ(KestoTestCompare(&got, &back, 8, &m), 1);
  EXPECT_EQ(m.exact, m.total - 20);
  EXPECT_EQ(m.close, m.total - 10);
  EXPECT_EQ(KestoTestMatchPng(w, file.c_str(), 8, 0.99), 1);
  const std::string gotFile = file.substr(0, file.size() - 4) + "_got.png";
  std::remove(gotFile.c_str());
  EXPECT_EQ(KestoTestMatchPng(w, file.c_str(), 0, 1.0), 0);
  KTESTPICTURE drawn{};
  EXPECT_EQ(KestoTestLoadPng(gotFile.c_str(), &drawn), 1) << "what was drawn is kept";
  EXPECT_EQ(KestoTestCompare(&got, &drawn, 0, &m), 1);
  EXPECT_EQ(m.exact, m.total);

  // Pictures of other sizes do not compare; missing files do not load.
  KTESTPICTURE small{2, 2, got.pixels};
  EXPECT_EQ(KestoTestCompare(&got, &small, 255, &m), 0);
  EXPECT_EQ(m.total, 0u);
  KTESTPICTURE none{};
  EXPECT_EQ(KestoTestLoadPng("kit_test_no_such_file.png", &none), 0);
  EXPECT_EQ(KestoTestMatchPng(w, "kit_test_no_such_file.png", 8, 0.98), 0);
  std::remove("kit_test_no_such_file_got.png");
  std::remove(gotFile.c_str());
  std::remove(file.c_str());
  KestoTestFreePicture(&got);
  KestoTestFreePicture(&back);
  KestoTestFreePicture(&drawn);
}

// A file the test writes in the working folder and removes again.
struct TempFile {
  explicit TempFile(const std::string& stem) : path(stem + "_" + KestoTestBackend() + ".png") {}
  ~TempFile() { std::remove(path.c_str()); }
  std::string Beside(const char* suffix) const {
    return path.substr(0, path.size() - 4) + suffix + ".png";
  }
  std::string path;
};

bool Readable(const std::string& path, KTESTPICTURE& picture) {
  KestoTestFreePicture(&picture);
  return KestoTestLoadPng(path.c_str(), &picture) == 1;
}

TEST_F(KitTest, TheRecordModeWritesReferencesAndAFailedMatchShowsWhere) {
  KTESTPICTURE got{}, other{}, back{};
  ASSERT_EQ(KestoTestNewPicture(8, 4, 0xFF336699u, &got), 1);
  EXPECT_EQ(got.width, 8);
  EXPECT_EQ(got.pixels[31], 0xFF336699u);
  const TempFile reference("kit_test_reference");
  const std::string gotFile = reference.Beside("_got"), errFile = reference.Beside("_err");
  const int before = KestoTestRecordMode();

  // Missing: written from what was drawn, then compared with; all: written anew.
  KestoTestSetRecordMode(KTEST_RECORD_MISSING);
  EXPECT_EQ(KestoTestRecordMode(), KTEST_RECORD_MISSING);
  EXPECT_EQ(KestoTestMatchPicture(&got, reference.path.c_str(), 0, 1.0, nullptr), 1);
  ASSERT_TRUE(Readable(reference.path, back));
  KTESTMATCH m{};
  EXPECT_EQ(KestoTestCompare(&got, &back, 0, &m), 1);
  EXPECT_EQ(m.exact, 32u);
  ASSERT_EQ(KestoTestNewPicture(8, 4, 0xFF336699u, &other), 1);
  other.pixels[0] = 0xFF3366A0u;  // 7 off in blue: within 8
  other.pixels[1] = 0xFFFF6699u;  // far off in red
  EXPECT_EQ(KestoTestMatchPicture(&other, reference.path.c_str(), 8, 1.0, &m), 0)
      << "a reference that is there is compared with";
  EXPECT_EQ(m.total, 32u);
  EXPECT_EQ(m.exact, 30u);
  EXPECT_EQ(m.close, 31u);

  // The pictures of the failure: what was drawn, and red, yellow and the faded reference.
  ASSERT_TRUE(Readable(gotFile, back));
  EXPECT_EQ(KestoTestCompare(&other, &back, 0, &m), 1);
  EXPECT_EQ(m.exact, 32u);
  ASSERT_TRUE(Readable(errFile, back));
  EXPECT_EQ(back.pixels[0], 0xFFFFE000u);
  EXPECT_EQ(back.pixels[1], 0xFFFF0000u);
  EXPECT_EQ(back.pixels[2], 0xFFCCD8E5u);  // each channel (c + 3 * 255) / 4
  std::remove(gotFile.c_str());
  std::remove(errFile.c_str());

  KestoTestSetRecordMode(KTEST_RECORD_ALL);
  EXPECT_EQ(KestoTestMatchPicture(&other, reference.path.c_str(), 0, 1.0, nullptr), 1);
  ASSERT_TRUE(Readable(reference.path, back));
  EXPECT_EQ(back.pixels[1], 0xFFFF6699u);

  // Off again: a missing reference fails and leaves what was drawn; no _err without one.
  KestoTestSetRecordMode(42);
  EXPECT_EQ(KestoTestRecordMode(), KTEST_RECORD_NONE);
  std::remove(reference.path.c_str());
  EXPECT_EQ(KestoTestMatchPicture(&got, reference.path.c_str(), 8, 0.98, &m), 0);
  EXPECT_EQ(m.total, 0u);
  EXPECT_FALSE(Readable(reference.path, back));
  EXPECT_TRUE(Readable(gotFile, back));
  EXPECT_FALSE(Readable(errFile, back));
  std::remove(gotFile.c_str());

  KestoTestSetRecordMode(before);
  EXPECT_EQ(KestoTestNewPicture(-1, 4, 0, &back), 0);
  EXPECT_EQ(KestoTestMatchPicture(nullptr, reference.path.c_str(), 0, 1.0, &m), 0);
  KestoTestFreePicture(&got);
  KestoTestFreePicture(&other);
  KestoTestFreePicture(&back);
}

}  // namespace
}  // namespace kesto::tests
