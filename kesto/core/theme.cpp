// The theme: process-wide colours, font and background picture. The setters work whether or not
// the toolkit runs and request no repaint; a change shows at the next paint.
#include "kesto/core/toolkit_state.h"

namespace kesto {

namespace {
const KCHAR kSongFace[] = {0x5B8B, 0x4F53, 0};  // 宋体
Theme theme{0, 0, 0, 0, 0, 0, kSongFace, 0};
}  // namespace

Theme& CurrentTheme() { return theme; }

void ResetTheme() {
  theme.themeColor = 0xFFC5E1B1;
  theme.frameOuterColor = 0xC8505050;
  theme.frameInnerColor = 0x64FFFFFF;
  theme.borderColor = 0xFA828282;
  theme.fontColor = 0xFF020202;
  theme.fontSize = 12;
  theme.fontFace = kSongFace;
}

}  // namespace kesto

using kesto::CurrentTheme;

extern "C" {

int KESTO_API _SetThemeColor(KCOLOR color) {
  CurrentTheme().themeColor = color;
  return 1;
}

KCOLOR KESTO_API _GetThemeColor(void) { return CurrentTheme().themeColor; }

int KESTO_API _SetThemeFrameColor(KCOLOR outer, KCOLOR inner) {
  CurrentTheme().frameOuterColor = outer;
  CurrentTheme().frameInnerColor = inner;
  return 1;
}

int KESTO_API _SetThemeFontColor(KCOLOR color) {
  CurrentTheme().fontColor = color;
  return 1;
}

KCOLOR KESTO_API _GetThemeFontColor(void) { return CurrentTheme().fontColor; }

int KESTO_API _SetThemeFontSize(int size) {
  if (size < 1) return 0;
  CurrentTheme().fontSize = size;
  return 1;
}

int KESTO_API _SetThemeBkImage(HGUI image) {
  CurrentTheme().backgroundImage = image;
  return 1;
}

HGUI KESTO_API _GetThemeBkImage(void) { return CurrentTheme().backgroundImage; }

}  // extern "C"
