// Screenshot checks against reference pictures (screenshot.h), on the testing kit's match.
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "kesto/testing.h"

namespace kesto::tests {

namespace {

// Compares a drawn picture with a stored reference and reports the outcome to GoogleTest.
// ExpectScreenshot captures a window's client area and passes it to ExpectPicture, which finds the
// reference, settles how strict the comparison is and leaves the matching to the kit. The counts
// that come back in KTESTMATCH choose the failure text.
bool Exists(const std::string& path) { return static_cast<bool>(std::ifstream(path)); }

std::string BaseName(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

double Percent(std::uint32_t part, std::uint32_t total) {
  // A total of zero gives 0 instead of a division by zero.
  return total ? 100.0 * static_cast<double>(part) / static_cast<double>(total) : 0.0;
}

}  // namespace

const char* BackendName() { return KestoTestBackend(); }
bool IsHeadless() { return std::string(KestoTestBackend()) == "headless"; }

std::string ReferencePath(const std::string& name) {
  return std::string(KESTO_TESTS_DIR) + "/" + name + ".png";
}

void ExpectPicture(const Picture& got, const std::string& name, double requiredShare) {
  const std::string reference = ReferencePath(name);
  // Drops the four characters of ".png" that ReferencePath appended, leaving the base for the _got
  // and _err names.
  const std::string stem = reference.substr(0, reference.size() - 4);
  if (const char* dir = std::getenv("KESTO_SCREENSHOTS_GOT"))
    Driver::get().savePng(got, std::string(dir) + "/" + BaseName(name) + ".png");

  const int record = KestoTestRecordMode();
  const bool headless = IsHeadless();
  // Stops before the kit's match, which is given the reference path in record mode too. In the
  // missing mode a reference that exists is still compared.
  if (!headless &&
      (record == KTEST_RECORD_ALL || (record == KTEST_RECORD_MISSING && !Exists(reference)))) {
    ADD_FAILURE() << "references are made by the headless backend; " << reference
                  << " is not recorded here";
    return;
  }
  // requiredShare counts on the other backend alone: headless needs all pixels equal, whatever
  // share the test names.
  const int tolerance = headless ? 0 : kChannelTolerance;
  const double share = headless ? 1.0 : requiredShare;
  KTESTMATCH m{};
  const bool pass = KestoTestMatchPicture(&got, reference.c_str(), tolerance, share, &m) != 0;
  // m starts zeroed, so a total of 0 means that no pixels were compared. With 9600 pixels and 9504
  // close, 99.00 % is printed and 0.99 recorded.
  if (m.total) {
    std::printf("[ screenshot ] %s: %.2f %% within %d, %.2f %% exact\n", name.c_str(),
                Percent(m.close, m.total), tolerance, Percent(m.exact, m.total));
    ::testing::Test::RecordProperty(BaseName(name),
                                    std::to_string(Percent(m.close, m.total) / 100));
  }
  if (pass) return;
  if (!m.total) {
    ADD_FAILURE() << name << ": not compared (the reference cannot be read or its size differs: "
                  << "the kit's message above says which); what was drawn is " << stem
                  << "_got.png";
  } else if (headless) {
    // With a tolerance of 0 the pixels that are not exact are the ones that failed.
    ADD_FAILURE() << name << ": " << (m.total - m.exact) << " of " << m.total
                  << " pixels differ from the reference; see " << stem << "_err.png";
  } else {
    ADD_FAILURE() << name << ": " << Percent(m.close, m.total) << " % of the pixels agree within "
                  << tolerance << ", " << share * 100 << " % needed; see " << stem << "_err.png";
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
