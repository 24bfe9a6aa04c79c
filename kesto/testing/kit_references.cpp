// The testing kit's reference pictures (kesto/testing.h): a picture or a window matched with a
// PNG file, the record mode that writes references, and the pictures a failed match leaves
// beside its reference: NAME_got.png, what was drawn, and NAME_err.png, where it differs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kesto/testing.h"

namespace kesto::testing {

namespace {

// The values are matched exactly, case included; an unset variable or any other value means no
// recording.
int RecordModeFromEnvironment() {
  const char* mode = std::getenv("KESTO_RECORD_SCREENSHOTS");
  if (mode && std::strcmp(mode, "all") == 0) return KTEST_RECORD_ALL;
  if (mode && std::strcmp(mode, "missing") == 0) return KTEST_RECORD_MISSING;
  return KTEST_RECORD_NONE;
}

// The environment is read once, on the first call; later changes to it have no effect.
// KestoTestSetRecordMode assigns through this same reference, so its mode replaces the
// environment's even when it is the first caller.
int& RecordMode() {
  static int mode = RecordModeFromEnvironment();
  return mode;
}

// NAME.png -> NAME<suffix>.png
std::string Beside(const std::string& reference, const char* suffix) {
  const std::string png = ".png";
  const bool isPng = reference.size() >= png.size() &&
                     reference.compare(reference.size() - png.size(), png.size(), png) == 0;
  return (isPng ? reference.substr(0, reference.size() - png.size()) : reference) + suffix + ".png";
}

// One 8-bit channel as a signed int, so that differences may go below zero before std::abs.
int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Red beyond the tolerance, yellow within it but not exact, the reference faded where exact.
bool SaveDifferences(const KTESTPICTURE& got, const KTESTPICTURE& want, int tolerance,
                     const std::string& path) {
  KTESTPICTURE err{};
  if (!KestoTestNewPicture(want.width, want.height, 0, &err)) return false;
  const std::size_t count = static_cast<std::size_t>(want.width) * want.height;
  // Both pictures are indexed by the reference's size, so they must have equal dimensions. Judge
  // calls this only after KestoTestCompare has confirmed that.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t a = got.pixels[i], b = want.pixels[i];
    int worst = 0;
    for (int shift : {0, 8, 16})
      worst = std::max(worst, std::abs(Channel(a, shift) - Channel(b, shift)));
    std::uint32_t shown = 0xFF000000u;
    // The largest channel difference decides, which agrees with the close count of
    // KestoTestCompare: a pixel is red here exactly when it was not counted as close.
    if (worst > tolerance) {
      shown = 0xFFFF0000u;
    } else if (worst > 0) {
      shown = 0xFFFFE000u;
    } else {
      // Each channel is mixed one part to three with white: 0 becomes 191, 100 becomes 216 and 255
      // stays 255. No channel falls below 191, so even a dark reference stays pale and the red and
      // yellow pixels stand out, their blue being 0.
      for (int shift : {0, 8, 16})
        shown |= static_cast<std::uint32_t>((Channel(b, shift) + 3 * 255) / 4) << shift;
    }
    err.pixels[i] = shown;
  }
  const bool saved = KestoTestSavePng(&err, path.c_str()) != 0;
  // Freed whether or not the file could be written.
  KestoTestFreePicture(&err);
  return saved;
}

// Writes the reference from what was drawn (record mode).
int Record(const KTESTPICTURE& got, const std::string& reference) {
  // A written reference counts as a pass, with no comparison made.
  if (KestoTestSavePng(&got, reference.c_str())) {
    std::fprintf(stderr, "kesto testing: %s recorded\n", reference.c_str());
    return 1;
  }
  std::fprintf(stderr, "kesto testing: %s cannot be written\n", reference.c_str());
  return 0;
}

// Compares with a reference that was read; reports and leaves the pictures of a failure.
int Judge(const KTESTPICTURE& got, const KTESTPICTURE& want, const std::string& reference,
          int tolerance, double share, KTESTMATCH& m) {
  // Fills m on every path, so the caller gets the counts of a failed match too.
  const bool sizes = KestoTestCompare(&got, &want, tolerance, &m) != 0;
  // Meeting the share exactly is enough: a share of 0.5 of 100 pixels passes with 50 close ones. A
  // share of 1 needs every pixel within the tolerance.
  if (sizes && static_cast<double>(m.close) >= share * static_cast<double>(m.total)) return 1;
  const std::string gotPath = Beside(reference, "_got");
  // The result of the save does not affect the verdict, which is already a failure here.
  KestoTestSavePng(&got, gotPath.c_str());
  // Without equal sizes there is no pixel-by-pixel pairing, so only the drawn picture is left and
  // no picture of differences.
  if (!sizes) {
    std::fprintf(stderr, "kesto testing: %s: drawn %d x %d, reference %d x %d; see %s\n",
                 reference.c_str(), static_cast<int>(got.width), static_cast<int>(got.height),
                 static_cast<int>(want.width), static_cast<int>(want.height), gotPath.c_str());
    return 0;
  }
  const std::string errPath = Beside(reference, "_err");
  SaveDifferences(got, want, tolerance, errPath);
  std::fprintf(stderr,
               "kesto testing: %s: %u of %u pixels within %d (%u exact), %.4f needed; see %s and "
               "%s\n",
               reference.c_str(), static_cast<unsigned>(m.close), static_cast<unsigned>(m.total),
               tolerance, static_cast<unsigned>(m.exact), share, gotPath.c_str(), errPath.c_str());
  return 0;
}

}  // namespace

}  // namespace kesto::testing

using namespace kesto::testing;

extern "C" {

void KestoTestSetRecordMode(int mode) {
  // An unknown mode turns recording off instead of being stored, so the mode is one of the three
  // constants.
  RecordMode() =
      mode == KTEST_RECORD_MISSING || mode == KTEST_RECORD_ALL ? mode : KTEST_RECORD_NONE;
}
int KestoTestRecordMode(void) { return RecordMode(); }

int KestoTestMatchPicture(const KTESTPICTURE* got, const char* reference, int tolerance,
                          double share, KTESTMATCH* match) {
  KTESTMATCH m{};
  // Cleared before the first return, so a caller does not find old counts after a bad argument, a
  // recording or an unreadable reference. Real counts are stored only after a comparison.
  if (match) *match = m;
  if (!got || !reference) return 0;
  const std::string path = reference;
  // Comes before the load, so an existing reference is overwritten without being looked at.
  if (RecordMode() == KTEST_RECORD_ALL) return Record(*got, path);
  KTESTPICTURE want{};
  if (!KestoTestLoadPng(reference, &want)) {
    // Missing means that the load failed, so a file that exists but cannot be read is recorded
    // anew as well.
    if (RecordMode() == KTEST_RECORD_MISSING) return Record(*got, path);
    const std::string gotPath = Beside(path, "_got");
    KestoTestSavePng(got, gotPath.c_str());
    std::fprintf(stderr,
                 "kesto testing: %s cannot be read; what was drawn is in %s "
                 "(KESTO_RECORD_SCREENSHOTS=missing records it)\n",
                 reference, gotPath.c_str());
    return 0;
  }
  const int pass = Judge(*got, want, path, tolerance, share, m);
  // The returns above need no free, because KestoTestLoadPng leaves the picture untouched when it
  // fails.
  KestoTestFreePicture(&want);
  if (match) *match = m;
  return pass;
}

int KestoTestMatchPng(HGUI window, const char* reference, int tolerance, double share) {
  if (!reference) return 0;
  KTESTPICTURE got{};
  // A failed capture returns before the record mode is looked at, so no reference is written from
  // it.
  if (!KestoTestCapture(window, &got)) {
    std::fprintf(stderr, "kesto testing: %s: the window's pixels cannot be read\n", reference);
    return 0;
  }
  const int pass = KestoTestMatchPicture(&got, reference, tolerance, share, nullptr);
  KestoTestFreePicture(&got);
  return pass;
}

}  // extern "C"
