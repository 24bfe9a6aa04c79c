// The testing kit's pixels (kesto/testing.h): what a window shows, pictures made by a test, PNG
// files, and how two pictures agree. kit_references.cpp matches them with reference files.
#include <cstdlib>
#include <cstring>

#include "kesto/testing.h"
#include "kesto/testing/session.h"

namespace kesto::testing {

namespace {

Session& S() { return Session::get(); }

// Hands the pixels over to a C picture (malloc'd, for KestoTestFreePicture).
bool Fill(const Pixels& pixels, KTESTPICTURE* picture) {
  const std::size_t count = pixels.pixels.size();
  auto* copy = static_cast<std::uint32_t*>(std::malloc(count ? count * sizeof(std::uint32_t) : 1));
  if (!copy) return false;
  if (count) std::memcpy(copy, pixels.pixels.data(), count * sizeof(std::uint32_t));
  picture->width = pixels.width;
  picture->height = pixels.height;
  picture->pixels = copy;
  return true;
}

bool Valid(const KTESTPICTURE* p) {
  return p && p->width >= 0 && p->height >= 0 && (p->pixels || p->width * p->height == 0);
}

Pixels FromPicture(const KTESTPICTURE& picture) {
  Pixels pixels;
  pixels.width = picture.width;
  pixels.height = picture.height;
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  pixels.pixels.assign(picture.pixels, picture.pixels + count);
  return pixels;
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }
}  // namespace

}  // namespace kesto::testing

using namespace kesto::testing;

extern "C" {

int KestoTestCursor(void) { return S().cursorShape(); }
int KestoTestBeeps(unsigned int* types, int count) {
  const std::vector<unsigned> beeps = S().beeps();
  for (int i = 0; types && i < count && i < static_cast<int>(beeps.size()); ++i)
    types[i] = beeps[i];
  return static_cast<int>(beeps.size());
}

KCOLOR KestoTestPixel(HGUI window, int x, int y) { return S().pixel(WindowOf(window), x, y); }

int KestoTestCapture(HGUI window, KTESTPICTURE* picture) {
  if (!picture) return 0;
  Pixels pixels;
  return S().capture(WindowOf(window), pixels) && Fill(pixels, picture);
}

void KestoTestFreePicture(KTESTPICTURE* picture) {
  if (!picture) return;
  std::free(picture->pixels);
  picture->pixels = nullptr;
  picture->width = picture->height = 0;
}

int KestoTestNewPicture(int width, int height, uint32_t fill, KTESTPICTURE* picture) {
  if (!picture || width < 0 || height < 0) return 0;
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  return Fill(pixels, picture);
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
  for (std::uint32_t& p : pixels.pixels) p |= 0xFF000000u;
  return Fill(pixels, picture);
}

int KestoTestCompare(const KTESTPICTURE* got, const KTESTPICTURE* want, int tolerance,
                     KTESTMATCH* match) {
  KTESTMATCH m{};
  const bool sizes =
      Valid(got) && Valid(want) && got->width == want->width && got->height == want->height;
  if (sizes) {
    m.total = static_cast<uint32_t>(got->width) * static_cast<uint32_t>(got->height);
    for (uint32_t i = 0; i < m.total; ++i) {
      const uint32_t a = got->pixels[i], b = want->pixels[i];
      m.exact += (a & 0xFFFFFFu) == (b & 0xFFFFFFu);
      bool near = true;
      for (int shift : {0, 8, 16})
        near = near && std::abs(Channel(a, shift) - Channel(b, shift)) <= tolerance;
      m.close += near;
    }
  }
  if (match) *match = m;
  return sizes;
}

}  // extern "C"
