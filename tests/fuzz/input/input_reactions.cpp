// What the input fuzzer's application does when the toolkit calls it: now and then it destroys
// the object it is called for, its parent, its window or a sibling, changes it, pops up a menu
// or opens a message box.
#include <algorithm>

#include "kesto/testing.h"
#include "tests/fuzz/input/input_session.h"

namespace kesto::tests {

namespace {

HGUI FrontDialogNotIn(const std::vector<HGUI>& before) {
  HGUI windows[32];
  const int n = std::min(KestoTestWindows(windows, 32), 32);
  for (int i = 0; i < n; ++i) {
    if (_GetResType(windows[i]) != RES_DIALOG) continue;
    if (std::find(before.begin(), before.end(), windows[i]) == before.end()) return windows[i];
  }
  return 0;
}

}  // namespace

int KESTO_API InputSession::Callback(HGUI self, unsigned message, KWPARAM, KLPARAM) {
  InputSession* s = current_;
  if (s && s->reacting_ < kMaxReactDepth) {
    ++s->reacting_;
    s->react(self, message);
    --s->reacting_;
  }
  return 0;
}

void InputSession::react(HGUI self, unsigned message) {
  // Seldom inside a paint, now and then at any other message.
  if (!in_.chance(message == WM_APP_DRAW ? 1 : 2)) return;
  const std::uint32_t what = in_.below(10);
  switch (what) {
    case 0:
      note("  callback at %#x destroys its object %u", message, self);
      _DestroyHGUI(self);
      break;
    case 1:
      note("  callback at %#x destroys the parent of %u", message, self);
      _DestroyHGUI(_GetParent(self));
      break;
    case 2:
      note("  callback at %#x destroys the window of %u", message, self);
      _DestroyHGUI(_GetHWINDOW(self));
      break;
    case 3:
    case 4: {
      const HGUI sibling = liveControl();
      note("  callback at %#x of %u destroys %u", message, self, sibling);
      _DestroyHGUI(sibling);
      break;
    }
    case 5:
      // Not once the stream has ended: nothing would close it.
      if (message != WM_APP_DRAW && more()) openMessageBox(in_.chance(70) ? _GetHWINDOW(self) : 0);
      break;
    case 6:
      if (message != WM_APP_DRAW) popUpMenu(self);
      break;
    case 7:
      note("  callback at %#x sets the text of %u", message, self);
      _SetText(self, in_.chance(50) ? u"\u65B0 new \U0001F600" : u"");
      break;
    case 8:
      note("  callback at %#x hides, disables or shows %u", message, self);
      if (in_.chance(50)) {
        _Show(self, in_.chance(50) ? SW_HIDE : SW_SHOW);
      } else {
        _Enable(self, in_.below(2));
      }
      break;
    default:
      note("  callback at %#x ends the dialog in front", message);
      if (const HGUI box = FrontDialogNotIn({})) _EndDialog(box, 2);
      break;
  }
}

void InputSession::popUpMenu(HGUI owner) {
  const HGUI menu = _Menu(22, in_.below(4), u"\u5B8B\u4F53", 12, 0xFF000000);
  for (int i = in_.between(0, 12); i > 0; --i)
    _AddMenuItem(menu, 0, i % 4 ? u"\u9879 item" : u"", 100 + i, i);
  KPOINT at{in_.between(0, 900), in_.between(0, 700)};
  note("  callback pops up a menu for %u at %d,%d", owner, at.x, at.y);
  if (!_PopupMenu(menu, owner, at.x, at.y)) _DestroyMenu(menu);
}

// The box's loop takes the stream's next events (they are scheduled actions): they close it, or
// the stream's end destroys it.
void InputSession::openMessageBox(HGUI owner) {
  if (boxDepth_ >= kMaxBoxDepth) return;
  const unsigned flags = in_.below(7) | (in_.below(5) << 4) | (in_.below(3) << 8);
  note("  callback opens a message box (%#x) owned by %u", flags, owner);
  ++boxDepth_;
  _MessageBox(owner, in_.chance(50) ? u"\u4FDD\u5B58\u5417? Save?" : u"\U0001F600",
              in_.chance(80) ? u"Fuzz" : nullptr, flags);
  --boxDepth_;
}

}  // namespace kesto::tests
