// The depot cards beside the waybill list: one card per depot (a picture of the depot, its name
// and how many waybills are bound there) in a free box, whose cards the user drags into the
// order he likes, and under it a slider bar that makes the cards larger or smaller. A double
// click on a card tells how that depot's waybills stand. The panel handles the box's and the
// bar's notifications itself and paints the cards. Written against the public header only.
#pragma once

#include <string>
#include <vector>

#include "kesto/kesto.h"

namespace korvanta {

inline constexpr int kDepotCount = 10;
// The panel's children.
enum : int { kDepotTitle = 1, kDepotBox, kZoomLabel, kZoomBar };
// The zoom bar's range and where it starts: cards of 64 to 104 pixels across.
inline constexpr int kZoomRange = 100, kZoomStart = 30;

// The panel at (x, y) of the window, width x height: its title, the cards and the zoom bar.
HGUI AddDepotCards(HGUI window, int x, int y, int width, int height, int id);
// The depots' names in the order the cards show them now.
std::vector<std::u16string> DepotOrder(HGUI panel);
// The size of a card for a zoom value.
int CardWidth(int zoom);
int CardHeight(int zoom);

}  // namespace korvanta
