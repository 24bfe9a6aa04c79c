// Pictures that must not load: truncated and corrupted files of every format, files that are no
// pictures, and headers that claim more pixels than may be decoded. Every one gives 0, leaks
// nothing and writes nothing out of bounds (the native suite runs under AddressSanitizer); the
// huge ones are refused before anything large is allocated.
#include <cstdio>
#include <cstring>

#include "tests/image/image_fixture.h"

namespace kesto::tests {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes Fixture(const std::string& name) { return ReadBytes(FixturePath(name)); }

Bytes Head(Bytes bytes, std::size_t keep) {
  bytes.resize(std::min(keep, bytes.size()));
  return bytes;
}

std::size_t Find(const Bytes& bytes, std::initializer_list<unsigned char> pattern) {
  const Bytes p(pattern);
  const auto at = std::search(bytes.begin(), bytes.end(), p.begin(), p.end());
  return static_cast<std::size_t>(at - bytes.begin());
}

void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}
void PutLe16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<unsigned char>(v);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}
void PutLe32(Bytes& b, std::size_t at, std::uint32_t v) {
  PutLe16(b, at, v & 0xFFFF);
  PutLe16(b, at + 2, v >> 16);
}

std::uint32_t Crc32(const unsigned char* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// A PNG of the chart whose header claims width x height, its checksum put right.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height, unsigned char depth = 8) {
  Bytes png = Fixture("chart_24x18.png");
  PutBe32(png, 16, width);
  PutBe32(png, 20, height);
  png[24] = depth;
  PutBe32(png, 29, Crc32(&png[12], 17));
  return png;
}

struct Case {
  std::string name;
  Bytes bytes;
};

std::vector<Case> BadPictures() {
  const Bytes png = Fixture("chart_24x18.png"), gif = Fixture("frames4.gif"),
              jpeg = Fixture("photo_40x30.jpg"), bmp = Fixture("picture_20x10.bmp"),
              ico = Fixture("icon16.ico"), tif = Fixture("picture_20x10.tif");
  std::vector<Case> cases;
  auto add = [&](const std::string& name, Bytes bytes) { cases.push_back({name, bytes}); };

  add("png cut in half", Head(png, png.size() / 2));
  add("png without its end chunk", Head(png, png.size() - 12));
  add("png with bit depth 7", PngClaiming(24, 18, 7));
  {
    Bytes b = png;
    const std::size_t data = Find(b, {'I', 'D', 'A', 'T'}) + 6;
    for (std::size_t i = data; i < data + 8 && i < b.size(); ++i) b[i] ^= 0x5A;
    add("png with damaged image data", b);
  }
  add("gif cut inside its second frame", Head(gif, Find(gif, {0x2C, 0, 0, 0, 0}) + 40));
  {
    Bytes b = gif;
    b[Find(b, {0x2C, 0, 0, 0, 0})] = 0x99;
    add("gif with an unknown block", b);
  }
  add("jpeg cut in half", Head(jpeg, jpeg.size() / 2));
  add("jpeg without its end marker", Head(jpeg, jpeg.size() - 2));
  {
    Bytes b = jpeg;
    b[Find(b, {0xFF, 0xC0}) + 9] = 0;  // no colour components
    add("jpeg frame of no components", b);
  }
  {
    Bytes b = jpeg;
    const std::size_t table = Find(b, {0xFF, 0xC4});
    b[table + 1] = 0xC8;  // the Huffman tables become a reserved marker
    add("jpeg without its Huffman tables", b);
  }
  add("bmp cut in its pixels", Head(bmp, bmp.size() - 20));
  {
    Bytes b = bmp;
    PutLe16(b, 28, 7);
    add("bmp of 7 bits a pixel", b);
    PutLe16(b, 28, 1);
    PutLe32(b, 46, 0xB03070B0);  // found by the fuzzer: decoders allocated the palette first
    add("bmp of 1 bit a pixel and three billion palette colours", b);
  }
  add("ico cut in half", Head(ico, ico.size() / 2));
  {
    Bytes b = ico;
    PutLe32(b, 6 + 12, static_cast<std::uint32_t>(b.size()));  // the image lies past the end
    add("ico whose image lies outside", b);
  }
  {
    Bytes b = ico;
    PutLe32(b, 22, 0);  // the image's own header size
    add("ico with an empty image header", b);
  }
  add("tiff cut before its directory", Head(tif, 16));
  add("text", Fixture("not_an_image.txt"));
  add("empty", {});
  add("a signature only", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
  return cases;
}

std::vector<Case> HugePictures() {
  std::vector<Case> cases;
  auto add = [&](const std::string& name, Bytes bytes) { cases.push_back({name, bytes}); };
  add("png 100000 x 100000", PngClaiming(100000, 100000));
  add("png 1 x 100000", PngClaiming(1, 100000));
  add("png 46341 x 46341 (too many pixels)", PngClaiming(46341, 46341));
  add("png 0x7FFFFFFF wide", PngClaiming(0x7FFFFFFF, 1));
  {
    Bytes b = Fixture("frames4.gif");
    PutLe16(b, 6, 65535);
    PutLe16(b, 8, 65535);
    add("gif screen of 65535 x 65535", b);
  }
  {
    Bytes b = Fixture("frames4.gif");
    const std::size_t frame = Find(b, {0x2C, 0, 0, 0, 0});
    PutLe16(b, frame + 5, 65535);
    PutLe16(b, frame + 7, 65535);
    add("gif frame of 65535 x 65535", b);
  }
  {
    Bytes b = Fixture("photo_40x30.jpg");
    const std::size_t frame = Find(b, {0xFF, 0xC0});
    b[frame + 5] = b[frame + 6] = b[frame + 7] = b[frame + 8] = 0xFF;
    add("jpeg 65535 x 65535", b);
  }
  {
    Bytes b = Fixture("picture_20x10.bmp");
    PutLe32(b, 18, 100000);
    add("bmp 100000 wide", b);
    PutLe32(b, 18, 20);
    PutLe32(b, 22, static_cast<std::uint32_t>(-100000));
    add("bmp 100000 high, top down", b);
  }
  {
    Bytes b = Fixture("picture_20x10.tif");
    const std::size_t directory = b[4] | (b[5] << 8) | (b[6] << 16) | (b[7] << 24);
    const std::size_t entries = b[directory] | (b[directory + 1] << 8);
    for (std::size_t i = 0; i < entries; ++i) {
      const std::size_t e = directory + 2 + 12 * i;
      if ((b[e] | (b[e + 1] << 8)) == 256) {  // the width, as a SHORT or a LONG
        PutLe16(b, e + 2, 4);
        PutLe32(b, e + 8, 100000);
      }
    }
    add("tiff 100000 wide", b);
  }
  {
    // An icon whose one image is a PNG claiming 100000 x 100000.
    const Bytes png = PngClaiming(100000, 100000);
    Bytes b{0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 32, 0};
    for (int i = 0; i < 8; ++i) b.push_back(0);
    PutLe32(b, 14, static_cast<std::uint32_t>(png.size()));
    PutLe32(b, 18, 22);
    b.insert(b.end(), png.begin(), png.end());
    add("ico holding a png of 100000 x 100000", b);
  }
  return cases;
}

class ImageBadInputTest : public ImageTest {};

TEST_F(ImageBadInputTest, TruncatedCorruptedAndForeignFilesGiveNoImage) {
  for (const char* good : {"chart_24x18.png", "frames4.gif", "photo_40x30.jpg",
                           "picture_20x10.bmp", "icon16.ico", "picture_20x10.tif"}) {
    // The same bytes written the same way load: the cases below fail for what was done to them.
    const std::string file = WriteBytes("image_test_good.bin", Fixture(good));
    const HGUI image = _ImageFile(K(file).c_str());
    EXPECT_NE(image, 0u) << good;
    _ReleaseImage(image);
    std::remove(file.c_str());
  }
  for (const Case& c : BadPictures()) {
    const std::string file = WriteBytes("image_test_bad.bin", c.bytes);
    EXPECT_EQ(_ImageFile(K(file).c_str()), 0u) << c.name;
    std::remove(file.c_str());
  }
  EXPECT_EQ(_ImageFile(KTEXT(".")), 0u);  // a directory
  EXPECT_EQ(_ImageFile(KTEXT("image_test_no_such_file.png")), 0u);
  EXPECT_EQ(_ImageFile(KTEXT("")), 0u);
}

TEST_F(ImageBadInputTest, HeadersClaimingTooManyPixelsAreRefused) {
  for (const Case& c : HugePictures()) {
    const std::string file = WriteBytes("image_test_huge.bin", c.bytes);
    EXPECT_EQ(_ImageFile(K(file).c_str()), 0u) << c.name;
    std::remove(file.c_str());
  }
}

}  // namespace
}  // namespace kesto::tests
