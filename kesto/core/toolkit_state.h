// The process-wide state of the toolkit: whether it runs, its module, its object registry, and
// the theme that decides how windows and controls look.
#pragma once

#include <cstdint>

#include "kesto/kesto.h"

namespace kesto {

struct SlotTable;

struct ToolkitState {
  int started;       // 1 between a successful _Kesto and _UnKesto
  int stopping;      // 1 while _UnKesto takes the objects apart: nothing new is registered
  KMODULE instance;  // module of the window class and of resources, given to _Kesto
  SlotTable* registry;
};

struct Theme {
  KCOLOR themeColor;       // window, dialog and plain element background
  KCOLOR frameOuterColor;  // outer line of the window frame
  KCOLOR frameInnerColor;  // inner frame line of windows with rounded corners
  KCOLOR borderColor;      // borders of plain elements and of the controls that draw one
  KCOLOR fontColor;
  std::int32_t fontSize;
  const KCHAR* fontFace;   // always the Song typeface
  HGUI backgroundImage;    // stored unexamined; users check it is an image before drawing
};

ToolkitState& Toolkit();
Theme& CurrentTheme();
// Puts every theme value but the background picture back to its start-up value.
void ResetTheme();

}  // namespace kesto
