// References that name a control's items to an application (a combo box's entries, a free box's
// items, as their iterations hand them out): opaque 32-bit numbers, issued in rotation from 1 and
// skipping those still in use, never the item's address. A reference kept past its item's end
// finds nothing instead of freed memory, and every reference fits the interface's 32 bits on
// every platform.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace kesto {

template <class Item>
class ItemReferences {
 public:
  // A new reference for the item; the item keeps it and gives it back with drop().
  std::uint32_t issue(Item* item) {
    do {
      if (++last_ == 0) last_ = 1;
    } while (items_.count(last_));
    items_.emplace(last_, item);
    return last_;
  }
  void drop(std::uint32_t reference) {
    if (reference) items_.erase(reference);
  }
  // The item of a live reference, or nullptr.
  Item* find(std::uint32_t reference) const {
    const auto found = reference ? items_.find(reference) : items_.end();
    return found == items_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::uint32_t, Item*> items_;
  std::uint32_t last_ = 0;
};

}  // namespace kesto
