// The greeter's tests, written with the toolkit's testing kit alone (no test framework): the
// window as it opens against a reference picture, and a click on the button that changes the
// label. Run from this folder (the references lie here) natively or under Wine; exit code 0
// when every check holds. A picture that differs is saved beside its reference as *_got.png.
#include <cstdio>
#include <string>

#include "greeter.h"
#include "kesto/testing.h"

namespace {

int passed = 0, failed = 0;

void Check(bool ok, const char* what) {
  std::printf("%s %s\n", ok ? "ok:  " : "FAIL:", what);
  ++(ok ? passed : failed);
}

// Whether the window shows something else than the picture.
bool Changed(HGUI window, const KTESTPICTURE& picture) {
  KTESTPICTURE now{};
  KTESTMATCH match{};
  const bool changed = KestoTestCapture(window, &now) &&
                       KestoTestCompare(&now, &picture, 0, &match) && match.exact < match.total;
  KestoTestFreePicture(&now);
  return changed;
}

std::u16string LabelText(HGUI window) {
  KCHAR text[64] = {};
  _GetText(greeter::Label(window), text, 64);
  return std::u16string(reinterpret_cast<const char16_t*>(text));
}

}  // namespace

int main() {
  KestoTestReset();
  if (!_Kesto(nullptr)) return 1;
  const HGUI window = greeter::Open(100, 100);
  Check(window != 0, "the window opens");
  KestoTestAdvance(20);  // the first paint

  // Each backend has its reference, made by this test; the other backend's would be within 8
  // per channel for most pixels, but text is drawn a little differently.
  const std::string reference = std::string("greeter_") + KestoTestBackend() + ".png";
  Check(KestoTestMatchPng(window, reference.c_str(), 8, 0.99), "it looks as its reference");
  Check(LabelText(window) == u"Nobody greeted yet", "the label starts ungreeted");

  KTESTPICTURE before{};
  KestoTestCapture(window, &before);
  KestoTestClick(window, 60, 114, KTEST_LEFT);  // on the button
  KestoTestAdvance(20);
  Check(LabelText(window) == u"Hello! Greeted 1 time", "a click greets once");
  KestoTestClick(window, 60, 114, KTEST_LEFT);
  KestoTestAdvance(20);
  Check(LabelText(window) == u"Hello! Greeted 2 times", "a second click greets twice");
  Check(Changed(window, before), "the label is drawn anew");
  KestoTestFreePicture(&before);
  KestoTestClick(window, 200, 30, KTEST_LEFT);  // beside everything
  KestoTestAdvance(20);
  Check(LabelText(window) == u"Hello! Greeted 2 times", "a click elsewhere changes nothing");
  const HGUI badge = _ImageResource(nullptr, KESTO_RESOURCE_ID(1), KTEXT("PNG"));
  Check(badge != 0 && _GetWidth(badge) == 16 && _GetHeight(badge) == 16,
        "its badge picture is found among its resources");
  _ReleaseImage(badge);
  Check(KestoTestFailureCount() == 0, "the session reported no failure");

  _UnKesto();
  KestoTestReset();
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
