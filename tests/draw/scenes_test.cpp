// Scenes rendered by both backends and compared with reference pictures made by the headless
// backend (tests/support/screenshot.h): exact there, and at least 98 % of the pixels within 8
// per channel on Windows.
//
// Making the references (natively): KESTO_RECORD_SCREENSHOTS=all ./draw_scenes_test writes
// tests/draw/scenes/*.png; KESTO_PICTURES=<dir> on either backend saves the skin demo's and the
// image gallery's pictures as <dir>/<name>_<backend>.png.
#include <cstdlib>
#include <functional>
#include <string>

#include "examples/image_gallery/image_gallery_scene.h"
#include "examples/skin_demo/skin_demo_scene.h"
#include "tests/support/screenshot.h"
#include "tests/support/ui_fixture.h"

namespace kesto::tests {
namespace {

// Each test builds a window, draws it and has the picture compared with a stored reference of the
// same name. Scenes that draw for themselves hang a WM_APP_DRAW handler on an element, and Paint
// runs it; the handler reads the draw surface from the newest recorded event. Other scenes come
// from painted child elements, from caption state written straight into the window's record, or
// from the example programs' builders. The order is always the same: build, Paint, then Check,
// with the window destroyed only after its picture has been compared.
class ScenesTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Set after the base fixture is up and before a test makes its first window, so that the
    // scenes share one theme colour; changing it calls for new reference pictures.
    _SetThemeColor(0xFFC5E1B1);
  }

  void Check(const std::string& name, HGUI window) {
    ExpectScreenshot(window, "draw/scenes/" + name);
  }

  // Builds a window whose caption is already in a given state, without any mouse input. The upper
  // 16 bits of captionState name the button (1 close, 2 maximise, 3 minimise) and the lower 16 how
  // it is held (1 hovered, 2 pressed).
  HGUI SkinWindow(std::uint32_t captionState, int glow) {
    const HGUI w = Window(200, 60, STYLE_CLOSEBUTTON | STYLE_MAXBUTTON | STYLE_MINBUTTON |
                                       STYLE_FRAME);
    WindowRecord* r = Rec(w);
    r->captionButtonState = captionState;
    r->closeGlow = r->maxGlow = r->minGlow = 0;
    // Only the named button gets the glow, the other two stay at 0. For 2u << 16 | 1 the shift
    // gives 2, so maxGlow is set; for state 0 no branch applies and glow is ignored.
    if ((captionState >> 16) == 1) r->closeGlow = glow;
    if ((captionState >> 16) == 2) r->maxGlow = glow;
    if ((captionState >> 16) == 3) r->minGlow = glow;
    // The fields were assigned directly, so the redraw is asked for here, before Paint.
    _Redraw(w, REDRAW_WHOLE, 0, nullptr, nullptr);
    Paint();
    return w;
  }
};

TEST_F(ScenesTest, TranslucentPrimitivesOverABackground) {
  const HGUI w = Window(160, 100);
  const HGUI e = Element(w, 0, 0, 160, 100);
  On(e, WM_APP_DRAW, [this] {
    // The draw event is already recorded when the handler runs, so the last one belongs to this
    // paint and its wParam is the surface.
    const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    const KRECT a{10, 10, 80, 60}, b{40, 30, 120, 90}, c{90, 10, 150, 40}, f{5, 65, 60, 95};
    _FillRect(d, &a, 0x80FF0000);
    // Overlaps the red one at x 40 to 80, y 30 to 60. The order matters there: blue at 0x60 of
    // 0xFF, about 38 %, goes over the red, and swapping the two fills would give another colour.
    _FillRect(d, &b, 0x600000FF);
    // Both ends have the same green; only the alpha falls, from opaque to 0x10, so this checks
    // that alpha is interpolated too.
    _GradientFill2(d, &c, 0xFF00A000, 0x1000A000, 0);
    _FillRound(d, &f, 0xC0FFA000, 6);
    _FrameRect(d, &b, 0xFF000000);
    _DrawLine(d, 0, 99, 159, 0, 1, 0xFF404040);
    return 1;
  });
  Paint();
  Check("primitives_alpha", w);
}

TEST_F(ScenesTest, TextInTheSongFace) {
  // Static, so the handler can use it although it captures only this.
  static const KCHAR song[] = {0x5B8B, 0x4F53, 0};
  const HGUI w = Window(240, 100);
  const HGUI e = Element(w, 0, 0, 240, 100);
  On(e, WM_APP_DRAW, [this] {
    const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    const KRECT all{0, 0, 240, 100}, box{10, 6, 230, 30}, line{10, 34, 230, 60};
    _FillRect(d, &all, 0xFFF4F8FC);
    // The cast relies on KCHAR being a 16-bit unit like char16_t.
    _TextOutEx(d, &box, reinterpret_cast<const KCHAR*>(u"\u5b89\u88c5\u76ee\u5f55"), -1, 0x18,
               song, 12, 0xFF202020, 0);
    _TextOutEx(d, &line, reinterpret_cast<const KCHAR*>(u"Talvo\u7269\u6d41\u8f6f\u4ef6 V3.1"),
               -1, 0x1C, song, 9, 0xFF0050A0, 0);
    KRECT bottom{10, 64, 230, 96};
    // No font is passed here: _DrawText uses the element's own, unlike _TextOutEx, which names
    // face and size in each call.
    _DrawText(d, &bottom, reinterpret_cast<const KCHAR*>(u"\u7acb\u5373\u8fd0\u884c"), -1, 0x25);
    return 1;
  });
  Paint();
  Check("text_song", w);
}

// Coloured text on coloured grounds: GDI's gamma ramp and GDI+'s blend of opaque and
// translucent brushes, bold, underlined and turned text, a prefix and an ellipsis.
TEST_F(ScenesTest, ColouredText) {
  static const KCHAR song[] = {0x5B8B, 0x4F53, 0};
  const HGUI w = Window(240, 120);
  const HGUI e = Element(w, 0, 0, 240, 120);
  _SetFont(e, 15, song, 0xFFC02040, 0x2);  // underlined
  On(e, WM_APP_DRAW, [this] {
    const HGUI d = static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam);
    const KRECT all{0, 0, 240, 120}, band{0, 60, 240, 120};
    _FillRect(d, &all, 0xFF2A4A6A);
    _FillRect(d, &band, 0xFFB0D0C0);
    const KRECT a{6, 4, 234, 28}, b{6, 30, 234, 56}, c{6, 62, 234, 88}, f{6, 90, 120, 116};
    _TextOutEx(d, &a, reinterpret_cast<const KCHAR*>(u"\u5b89\u88c5\u76ee\u5f55 Setup"), -1, 0x18,
               song, 12, 0xFFFFE080, 0);
    _TextOutEx(d, &b, reinterpret_cast<const KCHAR*>(u"Talvo\u7269\u6d41 V3.1"), -1, 0x1C, song, 10,
               0x9080FF80, 1);
    // A modifiable copy, as c is const.
    KRECT line = c;
    const char16_t* path = u"&Install \u5b89\u88c5\u5230 D:\\Program Files\\Talvo\u7269\u6d41";
    _DrawText(d, &line, reinterpret_cast<const KCHAR*>(path), -1, 0x8024);
    // (63, 103) is the middle of f: (6 + 120) / 2 and (90 + 116) / 2. It comes after the other
    // texts because it turns whatever is drawn later in this element.
    _Rotate(d, 63, 103, -12, 0);
    _TextOutEx(d, &f, reinterpret_cast<const KCHAR*>(u"\u7acb\u5373\u8fd0\u884c"), -1, 0x1C, song, 9,
               0xFF103060, 0);
    return 1;
  });
  Paint();
  Check("text_coloured", w);
}

TEST_F(ScenesTest, ChildrenClippedToTheirAncestors) {
  const HGUI w = Window(160, 100);
  // Positions are relative to the parent. In window coordinates outer ends at x 110, y 80; middle
  // starts at (30, 30) and would reach y 90, so its last 10 rows are cut. The red child starts at
  // (70, 40) and would reach x 150, but middle ends it at x 90.
  const HGUI outer = Painted(w, 10, 10, 100, 70, 0xFF3060A0);
  const HGUI middle = Painted(outer, 20, 20, 60, 60, 0xFF60A030);  // past the bottom
  Painted(middle, 40, 10, 80, 20, 0xFFE04040);                    // past both
  Painted(w, 120, 50, 60, 60, 0xFFA0A000);                        // past the window
  Paint();
  Check("clipped_children", w);
}

TEST_F(ScenesTest, TheWindowSkinInEachCaptionState) {
  const struct {
    const char* name;
    std::uint32_t state;
    int glow;
  } states[] = {
      {"skin_idle", 0, 0},
      {"skin_close_hovered", 1u << 16 | 1, 6},
      {"skin_close_pressed", 1u << 16 | 2, 6},
      {"skin_max_hovered", 2u << 16 | 1, 6},
      {"skin_max_pressed", 2u << 16 | 2, 3},
      {"skin_min_hovered", 3u << 16 | 1, 4},
      {"skin_min_pressed", 3u << 16 | 2, 6},
  };
  for (const auto& s : states) {
    // A fresh window for each state, so nothing of the previous state is carried over.
    const HGUI w = SkinWindow(s.state, s.glow);
    Check(s.name, w);
    _DestroyHGUI(w);
  }
}

TEST_F(ScenesTest, ARoundedFramedWindowAndTheSkinDemo) {
  _SetThemeFrameColor(0xC8505050, 0x64FFFFFF);
  const HGUI rounded = Window(120, 80, STYLE_ROUNDED | STYLE_FRAME | STYLE_CLOSEBUTTON);
  Paint();
  Check("rounded_frame", rounded);
  _DestroyHGUI(rounded);

  const HGUI demo = skin_demo::Build(100, 100, nullptr);
  // Stops the test here if the demo could not be built, since all that follows needs its window.
  ASSERT_NE(demo, 0u);
  Paint();
  Check("skin_demo", demo);
  if (const char* dir = std::getenv("KESTO_PICTURES")) {
    EXPECT_TRUE(driver().savePng(Hwnd(demo), std::string(dir) + "/skin_demo_" +
                                                 BackendName() + ".png"));
  }
}

// Pictures of tests/image/fixtures.
HGUI Picture(const char* name) {
  const std::string path = std::string(KESTO_IMAGE_FIXTURES) + "/" + name;
  // Widens byte by byte, one KCHAR for each char, which suits ASCII paths.
  const std::basic_string<KCHAR> wide(path.begin(), path.end());
  const HGUI image = _ImageFile(wide.c_str());
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value;
  // after a failure the caller goes on with a handle of 0.
  EXPECT_NE(image, 0u) << name;
  return image;
}

TEST_F(ScenesTest, ImagesScaledCroppedTranslucentAndIcons) {
  const HGUI chart = Picture("chart_24x18.png"), photo = Picture("gallery_450x263.png");
  // The icon is loaded twice because _FillColor changes the picture behind its handle, and the
  // plain one is drawn beside it.
  const HGUI icon = Picture("icon16.ico"), recoloured = Picture("icon16.ico");
  _FillColor(recoloured, 0xFFD04020);
  const struct {
    const char* name;
    int width, height;
    std::function<void(HGUI)> draw;
  } scenes[] = {
      {"image_scaled", 200, 120,
       [&](HGUI d) {
         // The 24 x 18 chart grows exactly four times; the photo then shrinks to a fifth, and once
         // more into a box of quite different proportions.
         _DrawImageEx(d, chart, 4, 4, 96, 72);
         _DrawImageEx(d, photo, 104, 4, 90, 50);
         _DrawImageEx(d, photo, 4, 80, 190, 36);
       }},
      {"image_cropped", 200, 120,
       [&](HGUI d) {
         // The source corner comes after the target position. This piece lies inside the photo
         // (300 + 120 is below 450), while the last one below starts at -10, -10 and ends at 50,
         // 30, beyond the chart on every side.
         _DrawImageEx2(d, photo, 4, 4, 300, 20, 120, 100);
         _DrawImageEx2(d, chart, 130, 4, 6, 0, 12, 12);
         _DrawImageEx2(d, chart, 130, 40, -10, -10, 60, 40);
       }},
      {"image_alpha", 200, 80,
       [&](HGUI d) {
         const KRECT band{0, 0, 200, 80};
         _GradientFill2(d, &band, 0xFF2050A0, 0xFFF0E0C0, 0);
         // Three strips side by side, 64 pixels wide, with alpha at both ends and in the middle of
         // its range. The first entry spells out std::pair because the element type cannot be
         // deduced from bare braces.
         for (const auto& [left, alpha] : {std::pair{4, 0}, {68, 128}, {132, 255}}) {
           const KRECT dest{left, 4, left + 64, 40};
           // The source ends exactly at the photo's lower edge: 100 + 163 = 263.
           _DrawImageEx3(d, photo, &dest, 80, 100, 300, 163, alpha);
         }
         const KRECT scaled{4, 44, 196, 76};
         // Takes the top 12 of the chart's 18 rows and stretches them unevenly, 8 times across and
         // about 2.7 times down.
         _DrawImageEx3(d, chart, &scaled, 0, 0, 24, 12, 128);
       }},
      {"image_icon", 120, 60,
       [&](HGUI d) {
         _DrawImage(d, icon, 4, 4);
         _DrawImageEx(d, icon, 24, 4, 32, 32);
         _DrawImageEx(d, recoloured, 60, 4, 32, 32);
         _DrawImageEx(d, icon, 96, 4, 20, 50);
       }},
  };
  for (const auto& scene : scenes) {
    const HGUI w = Window(scene.width, scene.height);
    const HGUI e = Element(w, 0, 0, scene.width, scene.height);
    // Captures scene by reference; the window is destroyed within the same round of the loop,
    // before that reference ends.
    On(e, WM_APP_DRAW, [&] {
      scene.draw(static_cast<HGUI>(Events(WM_APP_DRAW).back().wParam));
      return 1;
    });
    Paint();
    Check(scene.name, w);
    _DestroyHGUI(w);
  }
}

TEST_F(ScenesTest, TheImageGallery) {
  // Each icon slot gets a handle of its own, from a separate load of the same file.
  const image_gallery::Pictures pictures{
      Picture("gallery_450x263.png"),
      Picture("frames4.gif"),
      {Picture("icon16.ico"), Picture("icon16.ico"), Picture("icon16.ico")}};
  const HGUI gallery = image_gallery::Build(100, 100, pictures);
  ASSERT_NE(gallery, 0u);
  Paint();
  Check("image_gallery", gallery);
  if (const char* dir = std::getenv("KESTO_PICTURES")) {
    EXPECT_TRUE(driver().savePng(Hwnd(gallery), std::string(dir) + "/image_gallery_" +
                                                    BackendName() + ".png"));
  }
}

}  // namespace
}  // namespace kesto::tests
