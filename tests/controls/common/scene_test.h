// The fixture of the controls' scene tests: windows built by a control's scene header, painted
// and compared with their reference pictures in tests/draw/scenes/ (exact on the headless
// backend, which made them; at least 98 % of the pixels within 8 per channel under Wine).
//
// KESTO_RECORD_SCREENSHOTS=missing (or all) records the references natively; KESTO_PICTURES=<dir>
// on either backend saves the pictures of docs/pictures/ as <dir>/<name>_<backend>.png.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {

class SceneTest : public UiTest {
 protected:
  // Every state of a scene header, each in a window of its own built at (100, 100), against the
  // picture the header names for it.
  template <class State>
  void CheckEvery(int count, HGUI (*build)(int, int, State, KCALLBACK),
                  const char* (*picture)(State)) {
    for (int i = 0; i < count; ++i) {
      const State state = static_cast<State>(i);
      const HGUI w = build(100, 100, state, nullptr);
      ASSERT_NE(w, 0u) << picture(state);
      Paint();
      ExpectScreenshot(w, std::string("draw/scenes/") + picture(state));
      _DestroyHGUI(w);
    }
  }

  // One window, painted, against draw/scenes/<name>; with KESTO_PICTURES set, its picture for
  // the documentation as <picture>_<backend>.png (<name>_<backend>.png when picture is empty).
  void Check(HGUI window, const std::string& name, const std::string& picture = "") {
    ASSERT_NE(window, 0u) << name;
    Paint();
    ExpectScreenshot(window, "draw/scenes/" + name);
    SavePicture(window, picture.empty() ? name : picture);
  }

  // With KESTO_PICTURES=<dir>, the window's client area (or a picture made otherwise) as
  // <dir>/<name>_<backend>.png.
  void SavePicture(HGUI window, const std::string& name) {
    if (const char* dir = std::getenv("KESTO_PICTURES")) {
      EXPECT_TRUE(driver().savePng(Hwnd(window), PicturePath(dir, name)));
    }
  }
  // The window's picture with a pop-up of it (a menu, a drop-down) put where the pop-up lies on
  // the screen, on white where the pop-up reaches past the window.
  Picture WithPopup(HGUI window, HGUI popup) {
    Picture w, p;
    EXPECT_TRUE(driver().capture(Hwnd(window), w));
    EXPECT_TRUE(driver().capture(Hwnd(popup), p));
    const int x = _Get_X_Pos(popup) - _Get_X_Pos(window),
              y = _Get_Y_Pos(popup) - _Get_Y_Pos(window);
    Picture sheet(std::max(w.width, x + p.width), std::max(w.height, y + p.height), 0xFFFFFFFFu);
    sheet.put(w, 0, 0);
    sheet.put(p, x, y);
    return sheet;
  }

  void SavePicture(const Picture& picture, const std::string& name) {
    if (const char* dir = std::getenv("KESTO_PICTURES")) {
      EXPECT_TRUE(driver().savePng(picture, PicturePath(dir, name)));
    }
  }

 private:
  static std::string PicturePath(const char* dir, const std::string& name) {
    return std::string(dir) + "/" + name + "_" + BackendName() + ".png";
  }
};

}  // namespace kesto::tests
