// The ground both pages paint: the theme colour over the whole page (page 1 lightens it all
// with white at alpha 60), a lighter band from 60 pixels below the top to 60 above the bottom,
// the background picture stretched over the band's top 180 pixels, and the title.
#include "installer/wizard/wizard.h"
#include "installer/wizard/wizard_ids.h"

namespace installer {

void PaintPageBackground(HGUI page, HGUI surface, bool lightened) {
  KRECT r{};
  _GetRect(page, &r);
  _FillRect(surface, &r, _GetThemeColor() | 0xFF000000u);
  if (lightened) _FillRect(surface, &r, 0x3CFFFFFF);
  const KRECT band{r.left, 60, r.right, r.bottom - 60};
  _FillRect(surface, &band, 0x64FFFFFF);
  _DrawImageEx(surface, InstallerBackgroundPicture(), 0, 60, r.right, 180);
  _TextOut(surface, 50, 25, K(kTitle), -1, K(kTextFace), kTextSize, _GetThemeFontColor(), 0);
}

}  // namespace installer
