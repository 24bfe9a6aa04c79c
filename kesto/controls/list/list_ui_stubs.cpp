// Placeholders for the List's painter and interaction until their units arrive: each handler
// does nothing and answers 0. Remove a placeholder here when its real definition lands, and this
// file with the last one.
#include "kesto/controls/list/list_internal.h"

namespace kesto {

void PaintList(HGUI, ListRecord*, HGUI, const KPAINTREQUEST*) {}
int ListOnMouseMove(HGUI, ListRecord*, KLPARAM) { return 0; }
int ListOnMouseLeave(HGUI, ListRecord*) { return 0; }
int ListOnLeftDown(HGUI, ListRecord*, KWPARAM, KLPARAM) { return 0; }
int ListOnLeftUp(HGUI, ListRecord*, KLPARAM) { return 0; }
int ListOnLeftDoubleClick(HGUI, ListRecord*, KLPARAM) { return 0; }
int ListOnClick(HGUI, ListRecord*, KLPARAM) { return 0; }
int ListOnRightDown(HGUI, ListRecord*, KWPARAM, KLPARAM) { return 0; }
int ListOnRightUp(HGUI, ListRecord*, unsigned, KLPARAM) { return 0; }
int ListOnRightDoubleClick(HGUI, ListRecord*, KLPARAM) { return 0; }
int ListOnWheel(HGUI, ListRecord*, KWPARAM) { return 0; }
int ListOnPageEditEnter(HGUI, ListRecord*) { return 0; }
int ListOnPageEditKillFocus(HGUI, ListRecord*) { return 0; }
int ListOnSelectTick(HGUI, ListRecord*, KWPARAM) { return 0; }
int ListOnResizeTick(HGUI, ListRecord*, KWPARAM) { return 0; }
int ListOnMoveTick(HGUI, ListRecord*, KWPARAM) { return 0; }

}  // namespace kesto
