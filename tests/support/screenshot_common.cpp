// Screenshot checks against reference pictures (screenshot.h).
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "kesto/testing.h"
#include "tests/support/picture_file.h"

namespace kesto::tests {

namespace {

// Judges a drawn picture against its stored reference, or stores it as the reference when the
// environment asks for that. ExpectScreenshot captures the window and passes the picture to
// ExpectPicture, which may keep a copy, then either records and returns or loads the reference,
// compares and reports. The comparison only counts pixels; whether the counts are good enough is
// decided in ExpectPicture, by backend.
bool Exists(const std::string& path) { return static_cast<bool>(std::ifstream(path)); }

// "draw/scenes/skin_idle" gives "skin_idle"; a name without a slash is returned whole.
std::string BaseName(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Shifts 0, 8 and 16 pick blue, green and red out of 0xAARRGGBB.
int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Red beyond the tolerance, yellow within it but not exact, the reference faded where exact.
Picture Differences(const Picture& got, const Picture& want) {
  // Starting from the reference gives the result its size; each pixel compared is then
  // overwritten.
  Picture err = want;
  for (std::size_t i = 0; i < got.pixels.size() && i < want.pixels.size(); ++i) {
    const std::uint32_t a = got.pixels[i], b = want.pixels[i];
    int worst = 0;
    // The channel that differs most decides the colour; alpha is left out, as in ComparePictures.
    for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
    if (worst > kChannelTolerance) {
      err.pixels[i] = 0xFFFF0000u;
    } else if (worst > 0) {
      err.pixels[i] = 0xFFFFE000u;
    } else {
      // One part reference to three parts white: a channel of 0 becomes 765 / 4 = 191, and 255
      // stays 255.
      std::uint32_t faded = 0xFF000000u;
      for (int shift : {0, 8, 16})
        faded |= static_cast<std::uint32_t>((Channel(b, shift) + 3 * 255) / 4) << shift;
      err.pixels[i] = faded;
    }
  }
  return err;
}

}  // namespace

const char* BackendName() { return KestoTestBackend(); }
bool IsHeadless() { return std::string(KestoTestBackend()) == "headless"; }

PictureMatch ComparePictures(const Picture& got, const Picture& want, int tolerance) {
  PictureMatch m;
  if (got.pixels.size() != static_cast<std::size_t>(got.width) * got.height ||
      want.pixels.size() != static_cast<std::size_t>(want.width) * want.height)
    return m;
  const KTESTPICTURE a{got.width, got.height, const_cast<std::uint32_t*>(got.pixels.data())};
  const KTESTPICTURE b{want.width, want.height, const_cast<std::uint32_t*>(want.pixels.data())};
  KTESTMATCH match{};
  if (!KestoTestCompare(&a, &b, tolerance, &match)) return m;
  m.total = match.total;
  m.exact = match.exact;
  m.close = match.close;
  return m;
}

std::string ReferencePath(const std::string& name) {
  return std::string(KESTO_TESTS_DIR) + "/" + name + ".ksc";
}

void ExpectPicture(const Picture& got, const std::string& name, double requiredShare) {
  const std::string reference = ReferencePath(name);
  // Takes off the four characters of ".ksc", so the PNG names can be built from the same path.
  const std::string stem = reference.substr(0, reference.size() - 4);
  // Done before recording and comparing, so the picture is kept whatever the outcome. Only the
  // last part of the name is used: scenes in different folders that share it write to the same
  // file.
  if (const char* dir = std::getenv("KESTO_SCREENSHOTS_GOT"))
    WritePicture(std::string(dir) + "/" + BaseName(name) + ".ksc", got);

  const char* record = std::getenv("KESTO_RECORD_SCREENSHOTS");
  const bool recordAll = record && std::string(record) == "all";
  // With a value other than "all", a reference that exists is left alone and the check goes on to
  // compare with it.
  if (record && (recordAll || !Exists(reference))) {
    if (!IsHeadless()) {
      ADD_FAILURE() << "references are made by the headless backend; " << reference
                    << " is not recorded here";
      return;
    }
    EXPECT_TRUE(WritePicture(reference, got)) << reference;
    EXPECT_TRUE(Driver::get().savePng(got, stem + ".png")) << stem << ".png";
    // A recorded picture is not compared, since it would only be matched with itself.
    return;
  }

  Picture want;
  if (!ReadPicture(reference, want)) {
    Driver::get().savePng(got, stem + "_got.png");
    ADD_FAILURE() << reference << " is missing (KESTO_RECORD_SCREENSHOTS=missing records it)";
    return;
  }
  const PictureMatch m = ComparePictures(got, want);
  const bool sizes = m.total > 0;
  // The headless backend ignores `requiredShare`: one pixel off fails the check. Elsewhere, a 240
  // x 200 picture at 0.98 needs 47040 of its 48000 pixels close.
  const bool pass = sizes && (IsHeadless() ? m.exact == m.total : m.share() >= requiredShare);
  std::printf("[ screenshot ] %s: %.2f %% within %d, %.2f %% exact\n", name.c_str(),
              m.share() * 100, kChannelTolerance,
              m.total ? 100.0 * static_cast<double>(m.exact) / static_cast<double>(m.total) : 0.0);
  ::testing::Test::RecordProperty(BaseName(name), std::to_string(m.share()));
  if (pass) return;
  Driver::get().savePng(got, stem + "_got.png");
  // Differences pairs pixels by index, which means something only when both pictures have the same
  // size.
  if (sizes) Driver::get().savePng(Differences(got, want), stem + "_err.png");
  if (!sizes) {
    ADD_FAILURE() << name << ": drawn " << got.width << " x " << got.height << ", reference "
                  << want.width << " x " << want.height;
  } else if (IsHeadless()) {
    ADD_FAILURE() << name << ": " << (m.total - m.exact) << " of " << m.total
                  << " pixels differ from the reference; see " << stem << "_err.png";
  } else {
    ADD_FAILURE() << name << ": " << m.share() * 100 << " % of the pixels agree within "
                  << kChannelTolerance << ", " << requiredShare * 100 << " % needed; see "
                  << stem << "_err.png";
  }
}

void ExpectScreenshot(HGUI window, const std::string& name, double requiredShare) {
  Picture got;
  if (!Driver::get().capture(_GetHWND(window), got)) {
    ADD_FAILURE() << name << ": the window's pixels cannot be read";
    return;
  }
  ExpectPicture(got, name, requiredShare);
}

}  // namespace kesto::tests
