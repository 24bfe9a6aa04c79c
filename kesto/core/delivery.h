// Delivery of messages to the two callbacks of windows and elements, directly or through the
// message queue of the hosting platform window.
#pragma once

#include "kesto/kesto.h"

namespace kesto {

// Calls the application callback of a window or element, then, unless it answered nonzero, the
// built-in one. A disabled target gets nothing but WM_APP_DRAW (the result is 1 then); a target
// destroyed by the application callback yields 0. A platform window of the toolkit stands for
// the toolkit window it shows.
int DeliverMessage(HGUI target, unsigned message, KWPARAM wParam, KLPARAM lParam);

// The receiving side of WM_APP_DELIVER: unpacks the packet, frees it and delivers the message.
// A value that is no packet of this process is ignored (0).
int DeliverPacket(KLPARAM packet);
// Frees a packet that arrived where it cannot be delivered.
void DiscardPacket(KLPARAM packet);
// Frees every packet still waiting in a queue; at shutdown, when no toolkit window is left.
void DiscardAllPackets();

}  // namespace kesto
