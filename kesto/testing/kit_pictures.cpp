// The testing kit's pixels (kesto/testing.h): what a window shows, PNG files, and the comparison
// of pictures with a reference.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kesto/testing.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

Session& S() { return Session::get(); }

// Hands the pixels over to a C picture (malloc'd, for KestoTestFreePicture).
bool Fill(const Pixels& pixels, KTESTPICTURE* picture) {
  const std::size_t count = pixels.pixels.size();
  // At least one byte is asked for, because malloc(0) may return null and an empty picture would
  // then pass for a lack of memory.
  auto* copy = static_cast<std::uint32_t*>(std::malloc(count ? count * sizeof(std::uint32_t) : 1));
  if (!copy) return false;
  if (count) std::memcpy(copy, pixels.pixels.data(), count * sizeof(std::uint32_t));
  // The picture is written only once the copy exists, so a failure leaves it as it was. Pixels it
  // already held are not freed here; the caller has to do that first.
  picture->width = pixels.width;
  picture->height = pixels.height;
  picture->pixels = copy;
  return true;
}

// Null pixels are accepted only for a picture without area, such as 0 x 5.
bool Valid(const KTESTPICTURE* p) {
  return p && p->width >= 0 && p->height >= 0 && (p->pixels || p->width * p->height == 0);
}

// Expects a picture that Valid accepts, since the pixels are read by width and height alone.
Pixels FromPicture(const KTESTPICTURE& picture) {
  Pixels pixels;
  pixels.width = picture.width;
  pixels.height = picture.height;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  pixels.pixels.assign(picture.pixels, picture.pixels + count);
  return pixels;
}

// Returns a signed int so that two channels can be subtracted: Channel(0xFF204060, 8) is 0x40,
// that is 64.
int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// reference.png -> reference_got.png
std::string GotPath(const std::string& reference) {
  const std::string suffix = ".png";
  // The length is checked first, as the subtraction would wrap round for a name shorter than the
  // suffix. Case counts: "a.PNG" becomes "a.PNG_got.png".
  if (reference.size() >= suffix.size() &&
      reference.compare(reference.size() - suffix.size(), suffix.size(), suffix) == 0)
    return reference.substr(0, reference.size() - suffix.size()) + "_got.png";
  return reference + "_got.png";
}

}  // namespace

}  // namespace kesto::testing

using namespace kesto::testing;

extern "C" {

int KestoTestCursor(void) { return S().cursorShape(); }
// The result is the number of all beeps, however many were copied: with five beeps and room for
// three, three are stored and 5 is returned. Null types just asks for the number.
int KestoTestBeeps(unsigned int* types, int count) {
  const std::vector<unsigned> beeps = S().beeps();
  for (int i = 0; types && i < count && i < static_cast<int>(beeps.size()); ++i) types[i] = beeps[i];
  return static_cast<int>(beeps.size());
}

KCOLOR KestoTestPixel(HGUI window, int x, int y) { return S().pixel(WindowOf(window), x, y); }

int KestoTestCapture(HGUI window, KTESTPICTURE* picture) {
  if (!picture) return 0;
  Pixels pixels;
  return S().capture(WindowOf(window), pixels) && Fill(pixels, picture);
}

// The fields are cleared after the free, so a second call frees null, which does nothing.
void KestoTestFreePicture(KTESTPICTURE* picture) {
  if (!picture) return;
  std::free(picture->pixels);
  picture->pixels = nullptr;
  picture->width = picture->height = 0;
}

int KestoTestSavePng(const KTESTPICTURE* picture, const char* path) {
  if (!Valid(picture) || !path) return 0;
  return S().savePng(FromPicture(*picture), path);
}

int KestoTestSaveWindowPng(HGUI window, const char* path) {
  if (!path) return 0;
  Pixels pixels;
  return S().capture(WindowOf(window), pixels) && S().savePng(pixels, path);
}

int KestoTestLoadPng(const char* path, KTESTPICTURE* picture) {
  if (!path || !picture) return 0;
  Pixels pixels;
  if (!S().loadPng(path, pixels)) return 0;
  // Alpha is forced to opaque to give the 0xFFRRGGBB form of captured pixels: 0x00123456 becomes
  // 0xFF123456.
  for (std::uint32_t& p : pixels.pixels) p |= 0xFF000000u;
  return Fill(pixels, picture);
}

// The result says only whether the pictures could be compared, not whether they match: it is 1 for
// two valid pictures of equal size even if every pixel differs. Otherwise it is 0 and the counts
// stay zero. The caller judges the counts.
int KestoTestCompare(const KTESTPICTURE* got, const KTESTPICTURE* want, int tolerance,
                     KTESTMATCH* match) {
  KTESTMATCH m{};
  const bool sizes = Valid(got) && Valid(want) && got->width == want->width &&
                     got->height == want->height;
  if (sizes) {
    m.total = static_cast<uint32_t>(got->width) * static_cast<uint32_t>(got->height);
    for (uint32_t i = 0; i < m.total; ++i) {
      const uint32_t a = got->pixels[i], b = want->pixels[i];
      // The mask leaves alpha out, and the comparison adds 0 or 1.
      m.exact += (a & 0xFFFFFFu) == (b & 0xFFFFFFu);
      bool near = true;
      for (int shift : {0, 8, 16})
        near = near && std::abs(Channel(a, shift) - Channel(b, shift)) <= tolerance;
      // All three channels have to be within the tolerance. With a tolerance of 2, 0x102030
      // against 0x122030 is close but not exact; against 0x132030 it is neither, since red is off
      // by 3.
      m.close += near;
    }
  }
  if (match) *match = m;
  return sizes;
}

int KestoTestMatchPng(HGUI window, const char* reference, int tolerance, double share) {
  if (!reference) return 0;
  // Both start zeroed, so the frees at the end also hold for a reference that was never loaded.
  KTESTPICTURE got{}, want{};
  if (!KestoTestCapture(window, &got)) {
    std::fprintf(stderr, "kesto testing: %s: the window's pixels cannot be read\n", reference);
    return 0;
  }
  int pass = 0;
  if (!KestoTestLoadPng(reference, &want)) {
    std::fprintf(stderr, "kesto testing: %s cannot be read; what was drawn is in %s\n", reference,
                 GotPath(reference).c_str());
  } else {
    KTESTMATCH m{};
    const bool sizes = KestoTestCompare(&got, &want, tolerance, &m);
    // The share is a lower bound that may be met exactly: with 200 pixels and a share of 0.75, 150
    // close pixels pass and 149 do not.
    pass = sizes && static_cast<double>(m.close) >= share * static_cast<double>(m.total);
    if (!pass && !sizes) {
      std::fprintf(stderr, "kesto testing: %s: drawn %d x %d, reference %d x %d\n", reference,
                   static_cast<int>(got.width), static_cast<int>(got.height),
                   static_cast<int>(want.width), static_cast<int>(want.height));
    } else if (!pass) {
      std::fprintf(stderr, "kesto testing: %s: %u of %u pixels within %d, %.4f needed; see %s\n",
                   reference, static_cast<unsigned>(m.close), static_cast<unsigned>(m.total),
                   tolerance, share, GotPath(reference).c_str());
    }
  }
  // Has to come before the frees, which take the pixels away. A pass writes no file.
  if (!pass) KestoTestSavePng(&got, GotPath(reference).c_str());
  KestoTestFreePicture(&got);
  KestoTestFreePicture(&want);
  return pass;
}

}  // extern "C"
