// The live objects of a toolkit fuzzer, by kind, and the handles of objects that went: what the
// fuzzer passes where a function wants a handle. Every object is kept under the kind it was made
// as and checked again by its type (and an element by its kind), so a handle that the toolkit
// freed, or reused for something else, moves to the gone ones.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kesto/kesto.h"

namespace kesto::tests {

enum class Kind : std::uint8_t {
  kWindow,
  kDialog,
  kElement,
  kButton,
  kCheck,
  kEdit,
  kLable,
  kList,
  kSlider,
  kSliderBar,
  kStatic,
  kCombo,
  kCalendar,
  kDatePicker,
  kFreeBox,
  kImage,
  kImageList,
  kTimer,
  kMenu,
  kPallet,  // a tray icon
  kPopup,  // a menu's pop-up or a drop-down: a window of the toolkit's own
  kDraw,   // the draw surface of the paint under way
  kCount
};
inline constexpr int kKindCount = static_cast<int>(Kind::kCount);

// The resource type of a kind's objects and, for elements, their element kind (-1 otherwise).
struct KindType {
  int resType;
  int elementKind;
};
KindType TypeOf(Kind kind);
bool IsElementKind(Kind kind);
const char* NameOf(Kind kind);

class ObjectPool {
 public:
  static constexpr std::size_t kMaxPerKind = 24;
  static constexpr std::size_t kMaxGone = 64;

  // Keeps h under kind when it is an object of that kind (0 and others are ignored); h either way.
  HGUI keep(Kind kind, HGUI h);
  // A live object of the kind, chosen by `pick` (any number); 0 when there is none.
  HGUI live(Kind kind, std::uint32_t pick) const;
  std::size_t count(Kind kind) const { return live_[Index(kind)].size(); }
  // A handle of an object that went; 0 when none did.
  HGUI gone(std::uint32_t pick) const;
  // Checks every kept handle again; the ones no longer of their kind move to the gone ones. The
  // toolkit's own windows that appeared (pop-ups, message boxes) join their kinds.
  void refresh();
  // The toolkit stopped: everything went.
  void clear();

 private:
  static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }
  bool isOfKind(Kind kind, HGUI h) const;
  void markGone(HGUI h);

  std::array<std::vector<HGUI>, kKindCount> live_;
  std::vector<HGUI> gone_;
};

}  // namespace kesto::tests
