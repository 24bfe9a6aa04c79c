// A record of the messages that callbacks receive, in order, with the questions tests ask of it:
// which messages one object got, every delivery of one message, and whether one was seen.
#pragma once

#include <algorithm>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::tests {

struct Event {
  HGUI self;
  unsigned message;
  KWPARAM wParam;
  KLPARAM lParam;
  bool operator==(const Event&) const = default;
};

class MessageLog {
 public:
  void Add(const Event& e) { events_.push_back(e); }
  void Clear() { events_.clear(); }
  const std::vector<Event>& All() const { return events_; }

  // The messages of `self` (all objects when 0) that are in `which` (all when empty).
  std::vector<unsigned> Messages(HGUI self, const std::vector<unsigned>& which = {}) const {
    std::vector<unsigned> out;
    for (const Event& e : events_)
      if ((!self || e.self == self) &&
          (which.empty() || std::find(which.begin(), which.end(), e.message) != which.end()))
        out.push_back(e.message);
    return out;
  }
  // Every delivery of `message` (to `self` only, when given).
  std::vector<Event> Events(unsigned message, HGUI self = 0) const {
    std::vector<Event> out;
    for (const Event& e : events_)
      if (e.message == message && (!self || e.self == self)) out.push_back(e);
    return out;
  }
  bool Saw(HGUI self, unsigned message) const { return !Events(message, self).empty(); }

 private:
  std::vector<Event> events_;
};

}  // namespace kesto::tests
