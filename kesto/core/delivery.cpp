// Callback delivery: the one route by which callbacks are called, and the packets that carry a
// message through the platform's message queue.
#include "kesto/core/delivery.h"

#include <cstdlib>

#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

// A message on its way through the queue. Packets still on their way are linked together, so
// that one is recognised when it arrives and none is lost when its window goes first.
struct DeliveryPacket {
  HGUI target;
  std::uint32_t message;
  KWPARAM wParam;
  KLPARAM lParam;
  std::uint64_t serial;
  DeliveryPacket* prev;
  DeliveryPacket* next;
};

DeliveryPacket* pending = nullptr;
std::uint64_t lastSerial = 0;

DeliveryPacket* NewPacket(HGUI target, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  auto* packet = static_cast<DeliveryPacket*>(std::malloc(sizeof(DeliveryPacket)));
  if (!packet) return nullptr;
  *packet = {target, message, wParam, lParam, ++lastSerial, nullptr, pending};
  if (pending) pending->prev = packet;
  pending = packet;
  return packet;
}

void FreePacket(DeliveryPacket* packet) {
  (packet->prev ? packet->prev->next : pending) = packet->next;
  if (packet->next) packet->next->prev = packet->prev;
  std::free(packet);
}

DeliveryPacket* FindPacket(KLPARAM value) {
  for (DeliveryPacket* p = pending; p; p = p->next) {
    if (reinterpret_cast<KLPARAM>(p) == value) return p;
  }
  return nullptr;
}

bool WindowEnabled(const WindowRecord* window) {
  return platform::windowing().isWindowEnabled(window->hwnd);
}
bool ElementEnabled(const ElementRecord* element) { return element->enabled != 0; }

template <class Record>
int CallCallbacks(HGUI target, Record* record, bool (*enabled)(const Record*), unsigned message,
                  KWPARAM wParam, KLPARAM lParam) {
  const bool painting = message == WM_APP_DRAW;
  if (!painting && !enabled(record)) return 1;
  if (KCALLBACK user = record->userCallback) {
    if (const int result = user(target, message, wParam, lParam)) return result;
    if (LookupObject(target) != record) return 0;
    if (!painting && !enabled(record)) return 1;
  }
  KCALLBACK builtIn = record->classCallback;
  return builtIn ? builtIn(target, message, wParam, lParam) : 0;
}

// Wraps the message into a packet for the toolkit window hosting `target`; nullptr when there
// is none (a platform window of someone else could not unpack it) or memory is short.
DeliveryPacket* PacketFor(HGUI target, unsigned message, KWPARAM wParam, KLPARAM lParam,
                          platform::WindowHandle& hwnd) {
  if (!Toolkit().started || target == 0) return nullptr;
  hwnd = _GetHWND(target);
  if (!ToolkitWindowOf(hwnd)) return nullptr;
  return NewPacket(target, message, wParam, lParam);
}

}  // namespace

int DeliverMessage(HGUI target, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  if (WindowRecord* window = LookupWindow(target)) {
    return CallCallbacks(target, window, &WindowEnabled, message, wParam, lParam);
  }
  if (ElementRecord* element = LookupElement(target)) {
    return CallCallbacks(target, element, &ElementEnabled, message, wParam, lParam);
  }
  if (LookupObject(target)) return 0;
  const HGUI window = ToolkitWindowOf(target);
  return window ? DeliverMessage(window, message, wParam, lParam) : 0;
}

int DeliverPacket(KLPARAM value) {
  DeliveryPacket* packet = FindPacket(value);
  if (!packet) return 0;
  const DeliveryPacket copy = *packet;
  FreePacket(packet);
  return DeliverMessage(copy.target, copy.message, copy.wParam, copy.lParam);
}

void DiscardPacket(KLPARAM value) {
  if (DeliveryPacket* packet = FindPacket(value)) FreePacket(packet);
}

void DiscardAllPackets() {
  while (pending) FreePacket(pending);
}

}  // namespace kesto

using namespace kesto;

extern "C" {

int KESTO_API _SendMessage(HGUI target, unsigned int message, KWPARAM wParam, KLPARAM lParam) {
  platform::WindowHandle hwnd = 0;
  DeliveryPacket* packet = PacketFor(target, message, wParam, lParam, hwnd);
  if (!packet) return 0;
  const auto address = reinterpret_cast<KLPARAM>(packet);
  const std::uint64_t serial = packet->serial;
  const platform::LResult result =
      platform::windowing().sendMessage(hwnd, WM_APP_DELIVER, target, address);
  // A window that went away while the message was on its way did not take the packet. (Its
  // address may have been reused by a packet posted meanwhile; the serial tells them apart.)
  packet = FindPacket(address);
  if (packet && packet->serial == serial) FreePacket(packet);
  return result ? 1 : 0;
}

int KESTO_API _PostMessage(HGUI target, unsigned int message, KWPARAM wParam, KLPARAM lParam) {
  platform::WindowHandle hwnd = 0;
  DeliveryPacket* packet = PacketFor(target, message, wParam, lParam, hwnd);
  if (!packet) return 0;
  if (platform::windowing().postMessage(hwnd, WM_APP_DELIVER, target,
                                        reinterpret_cast<KLPARAM>(packet))) {
    return 1;
  }
  DiscardPacket(reinterpret_cast<KLPARAM>(packet));
  return 0;
}

}  // extern "C"

