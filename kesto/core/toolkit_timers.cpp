// Toolkit timers: records of resource type 4 in their window's `timers` vector, all driven by
// the window's one 20 ms tick. A timer fires at most once per tick, measured from its last firing.
#include "kesto/core/toolkit_timers.h"

#include <cstdlib>

#include "kesto/core/element_lookup.h"

namespace kesto {

namespace {

ToolkitTimerRecord* LookupTimer(HGUI h) {
  void* r = LookupObject(h);
  return r && static_cast<ObjectHeader*>(r)->resType == RES_TIMER
             ? static_cast<ToolkitTimerRecord*>(r)
             : nullptr;
}

// The window (window or element target) whose vector keeps timers of `target`.
WindowRecord* TimerWindow(HGUI target) {
  if (!LookupWindow(target) && !LookupElement(target)) return nullptr;
  return HostWindow(target);
}

void Release(HGUI timer, PtrVector* vector) {
  if (vector) PtrVectorRemove(vector, timer);
  std::free(UnregisterObject(timer));
}

// The vector holding a timer. Its target may be gone (destroying an element leaves its timers
// running), so without a live target every window is searched.
PtrVector* VectorHolding(HGUI timer, HGUI target) {
  auto holds = [timer](const PtrVector* v) {
    for (std::uint32_t i = 0; v && i < v->count; ++i)
      if (v->items[i] == timer) return true;
    return false;
  };
  if (WindowRecord* w = TimerWindow(target); w && holds(w->timers)) return w->timers;
  for (HGUI h = 1; h <= kRegistryCapacity; ++h)
    if (WindowRecord* w = LookupWindow(h); w && holds(w->timers)) return w->timers;
  return nullptr;
}

}  // namespace

void RunToolkitTimers(HGUI window) {
  WindowRecord* w = LookupWindow(window);
  if (!w || !w->timers) return;
  // Timers made by a callback during this tick wait for the next one.
  std::uint32_t budget = w->timers->count;
  for (std::uint32_t i = 0; budget && (w = LookupWindow(window)) && i < w->timers->count;
       --budget) {
    const HGUI h = static_cast<HGUI>(w->timers->items[i]);
    ToolkitTimerRecord* t = LookupTimer(h);
    if (!t) {
      PtrVectorRemoveAt(w->timers, i);
      continue;
    }
    const std::uint32_t now = platform::windowing().tickCount();
    if (now - t->lastTick >= t->interval) {
      t->lastTick = now;
      if (t->callback)
        t->callback(t->target, t->id, h);
      else
        DeliverMessage(t->target, WM_TIMER, static_cast<KWPARAM>(t->id), static_cast<KLPARAM>(h));
      w = LookupWindow(window);
      if (!w) return;
      if (i < w->timers->count && w->timers->items[i] != h) continue;  // it was killed
    }
    ++i;
  }
}

}  // namespace kesto

using namespace kesto;

extern "C" {

HGUI KESTO_API _SetTimer(HGUI target, int id, unsigned interval, KTIMERPROC callback) {
  WindowRecord* w = TimerWindow(target);
  if (!w || !w->timers) return 0;
  for (std::uint32_t i = 0; i < w->timers->count; ++i) {
    const HGUI h = static_cast<HGUI>(w->timers->items[i]);
    if (ToolkitTimerRecord* t = LookupTimer(h); t && t->target == target && t->id == id) {
      t->interval = interval;
      return h;
    }
  }
  auto* t = static_cast<ToolkitTimerRecord*>(std::calloc(1, sizeof(ToolkitTimerRecord)));
  if (!t) return 0;
  t->resType = RES_TIMER;
  t->id = id;
  t->target = target;
  t->interval = interval;
  t->callback = callback;
  t->lastTick = platform::windowing().tickCount();
  const HGUI h = RegisterObject(t);
  if (!h) {
    std::free(t);
    return 0;
  }
  if (!PtrVectorAppend(w->timers, h)) {
    Release(h, nullptr);
    return 0;
  }
  return h;
}

int KESTO_API _KillTimer(HGUI target, int id) {
  if (!Toolkit().started) return 0;
  WindowRecord* w = HostWindow(target);
  if (!w || !w->timers) return 0;
  for (std::uint32_t i = 0; i < w->timers->count; ++i) {
    const HGUI h = static_cast<HGUI>(w->timers->items[i]);
    if (ToolkitTimerRecord* t = LookupTimer(h); t && t->target == target && t->id == id) {
      Release(h, w->timers);
      return 1;
    }
  }
  return 0;
}

int KESTO_API _KillTimer2(HGUI timer) {
  ToolkitTimerRecord* t = LookupTimer(timer);
  if (!t) return 0;
  Release(timer, VectorHolding(timer, t->target));
  return 1;
}

}  // extern "C"
