// _MessageBox and the message box's callback.
//
// The call makes the record, loads the icon, sizes the box from its text and runs it as a modal
// dialog; it returns when the box is gone. Boxes open one inside another when a callback opens
// one while another is up, so every open box is kept in a chain, innermost first, which the
// callback searches by its dialog handle.
//
// The result is the code of the button that ended the box. A box that ends otherwise (its
// close button, its owner destroyed, the toolkit stopped) answers 0, never the result that
// some other dialog left in the shared dialog result meanwhile.
#include "kesto/controls/message_box/message_box.h"

#include <cstdlib>

#include "kesto/core/registry.h"
#include "kesto/core/toolkit_state.h"
#include "kesto/platform/windowing.h"

namespace kesto {

namespace {

// Centred, movable, a close button, shown at once, a frame; 0x80 does nothing.
constexpr unsigned kBoxStyle =
    STYLE_CENTER | STYLE_MOVABLE | STYLE_CLOSEBUTTON | 0x80 | STYLE_SHOW | STYLE_FRAME;
static_assert(kBoxStyle == 933);
constexpr unsigned kLayeredAlpha = 2;  // LWA_ALPHA

struct OpenBox {
  MessageBoxRecord* record;
  HGUI dialog;   // known from WM_CREATE on
  int result;    // the code of the button that ended the box; 0 until then
  OpenBox* outer;
};

OpenBox* innermost = nullptr;

OpenBox* Find(HGUI dialog) {
  for (OpenBox* box = innermost; box; box = box->outer)
    if (box->dialog == dialog && dialog) return box;
  return nullptr;
}

void Unlink(OpenBox* box) {
  for (OpenBox** link = &innermost; *link; link = &(*link)->outer) {
    if (*link == box) {
      *link = box->outer;
      return;
    }
  }
}

platform::IconHandle SystemIconOf(std::uint32_t flags) {
  int id = 0;
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: id = platform::kIconHand; break;
    case MB_ICONQUESTION: id = platform::kIconQuestion; break;
    case MB_ICONEXCLAMATION: id = platform::kIconExclamation; break;
    case MB_ICONASTERISK: id = platform::kIconAsterisk; break;
    case MB_USERICON: id = platform::kIconApplication; break;
    default: return 0;
  }
  return platform::windowing().loadSystemIcon(id);
}

int OnCreate(HGUI self, OpenBox& open) {
  open.dialog = self;
  const MessageBoxRecord& box = *open.record;
  _SetTransparent(self, 0, static_cast<int>(CurrentTheme().themeColor >> 24), kLayeredAlpha);
  _SetText(self, box.caption ? box.caption : KTEXT("Kesto"));
  MessageBoxDefaultButton(self, box.flags);
  platform::windowing().messageBeep(box.flags);
  return 0;
}

}  // namespace

MessageBoxRecord* FindMessageBox(HGUI dialog) {
  OpenBox* box = Find(dialog);
  return box ? box->record : nullptr;
}

void EndMessageBox(HGUI dialog, int place) {
  OpenBox* box = Find(dialog);
  if (!box) return;
  const int result = MessageBoxResult(dialog, place);
  if (result == kNoResult) return;
  box->result = result;
  _EndDialog(dialog, result);
}

int KESTO_API MessageBoxCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam) {
  if (message == WM_CREATE) {
    // Only the box being made takes its record from WM_CREATE: one sent by an application
    // later (with any lParam) changes nothing.
    OpenBox* making = innermost;
    if (!making || making->dialog || lParam != reinterpret_cast<KLPARAM>(making)) return 0;
    return OnCreate(self, *making);
  }
  if (message == WM_DESTROY) {
    // The handle may name another object later: the box no longer answers to it.
    if (OpenBox* open = Find(self)) open->dialog = 0;
    return 0;
  }
  MessageBoxRecord* box = FindMessageBox(self);
  if (!box) return 0;
  switch (message) {
    case WM_CLOSE:
      // Only a box with one button may be closed; the dialog's own callback then ends it with 0.
      return BoxType(box->flags) == MB_OK ? 0 : 1;
    case WM_KEYDOWN:
    case WM_KEYUP:
      return OnMessageBoxKey(self, *box, message, wParam);
    case WM_TIMER:
      return OnMessageBoxTimer(self, *box, wParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_APP_CLICK:
      return OnMessageBoxMouse(self, *box, message, lParam);
    case WM_APP_DRAW:
      PaintMessageBox(self, *box, static_cast<HGUI>(wParam));
      return 1;
    default:
      return 0;
  }
}

}  // namespace kesto

using namespace kesto;

extern "C" int KESTO_API _MessageBox(HGUI owner, const KCHAR* text, const KCHAR* caption,
                                     unsigned int flags) {
  if (!Toolkit().started) return 0;
  auto* record = static_cast<MessageBoxRecord*>(std::calloc(1, sizeof(MessageBoxRecord)));
  if (!record) return 0;
  record->flags = flags;
  record->caption = caption;
  record->text = NewWideString();
  record->icon = SystemIconOf(flags);

  OpenBox open{record, 0, 0, innermost};
  if (record->text && WideStringAssign(record->text, text ? text : KTEXT("   "))) {
    const KRECT screen = platform::windowing().desktopRect();
    const BoxSize size =
        MessageBoxSize(text, flags, CurrentTheme().fontSize, screen.bottom - screen.top);
    innermost = &open;
    _DialogBox(size.width, size.height, owner, kBoxStyle, &MessageBoxCallback,
               reinterpret_cast<KLPARAM>(&open));
    Unlink(&open);
  }
  // The icon is one of the system's shared icons, which are never destroyed.
  DestroyWideString(&record->text);
  std::free(record);
  return open.result;
}
