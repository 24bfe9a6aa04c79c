// The message box's buttons: the three places, which of them each button type draws, their
// labels and result codes, the starting focus and how the arrow keys move it.
#include "kesto/controls/message_box/message_box.h"

namespace kesto {

namespace {

constexpr int kPlaceWidth = 80, kPlaceGap = 10, kRightMargin = 20;
constexpr int kPlaceTop = 35, kPlaceBottom = 10;  // above the dialog's bottom edge

// Labels of two characters are drawn 20 pixels in, those with an accelerator in brackets 13.
struct Label {
  const KCHAR* text;
  int indent;
};
constexpr Label kOk{KTEXT("\u786E\u5B9A"), 20};            // 确定
constexpr Label kCancel{KTEXT("\u53D6\u6D88"), 20};        // 取消
constexpr Label kAbort{KTEXT("\u7EC8\u6B62(A)"), 13};      // 终止(A)
constexpr Label kRetry{KTEXT("\u91CD\u8BD5(R)"), 13};      // 重试(R)
constexpr Label kIgnore{KTEXT("\u5FFD\u7565(I)"), 13};     // 忽略(I)
constexpr Label kYes{KTEXT("\u662F(Y)"), 20};              // 是(Y)
constexpr Label kNo{KTEXT("\u5426(N)"), 20};               // 否(N)
constexpr Label kTryAgain{KTEXT("\u91CD\u8BD5(T)"), 13};   // 重试(T)
constexpr Label kContinue{KTEXT("\u7EE7\u7EED(C)"), 13};   // 继续(C)
constexpr Label kBlank{nullptr, 0};

struct ButtonSet {
  Label labels[3];  // left, middle, right
  int results[3];   // the system's result codes (ID* in kesto.h)
  int startFocus;
};

// Indexed by the button type, MB_OK to MB_CANCELTRYCONTINUE.
constexpr ButtonSet kSets[] = {
    {{kBlank, kBlank, kOk}, {kNoResult, kNoResult, IDOK}, kPlaceRight},                 // MB_OK
    {{kBlank, kOk, kCancel}, {kNoResult, IDOK, IDCANCEL}, kPlaceMiddle},                // MB_OKCANCEL
    {{kAbort, kRetry, kIgnore}, {IDABORT, IDRETRY, IDIGNORE}, kPlaceLeft},              // MB_ABORTRETRYIGNORE
    {{kYes, kNo, kCancel}, {IDYES, IDNO, IDCANCEL}, kPlaceLeft},                        // MB_YESNOCANCEL
    {{kBlank, kYes, kNo}, {kNoResult, IDYES, IDNO}, kPlaceMiddle},                      // MB_YESNO
    {{kBlank, kRetry, kCancel}, {kNoResult, IDRETRY, IDCANCEL}, kPlaceMiddle},          // MB_RETRYCANCEL
    {{kCancel, kTryAgain, kContinue}, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, kPlaceLeft},  // MB_CANCELTRYCONTINUE
};
static_assert(sizeof kSets / sizeof kSets[0] == MB_CANCELTRYCONTINUE + 1);
// Types 7 to 15: two blank places that do nothing.
constexpr ButtonSet kBlankSet{{kBlank, kBlank, kBlank}, {kNoResult, kNoResult, kNoResult},
                              kPlaceMiddle};

const ButtonSet& SetOf(unsigned type) {
  return type < sizeof kSets / sizeof kSets[0] ? kSets[type] : kBlankSet;
}

bool IsPlace(int place) { return place >= kPlaceLeft && place <= kPlaceRight; }

}  // namespace

KRECT MessageBoxPlaceRect(int width, int bottom, int place) {
  const int right = width - kRightMargin - (kPlaceRight - place) * (kPlaceWidth + kPlaceGap);
  return KRECT{right - kPlaceWidth, bottom - kPlaceTop, right, bottom - kPlaceBottom};
}

bool MessageBoxPlaceDrawn(unsigned type, int place) {
  switch (place) {
    case kPlaceRight: return true;
    case kPlaceMiddle: return type != MB_OK;
    case kPlaceLeft: return BoxHasThreeButtons(type);
    default: return false;
  }
}

const KCHAR* MessageBoxLabel(unsigned type, int place, int& indent) {
  if (!IsPlace(place)) return nullptr;
  const Label& label = SetOf(type).labels[place - 1];
  indent = label.indent;
  return label.text;
}

int MessageBoxHitButton(const KRECT& dialog, KLPARAM point) {
  const int x = static_cast<int>(point & 0xFFFF), y = static_cast<int>((point >> 16) & 0xFFFF);
  for (int place : {kPlaceLeft, kPlaceMiddle, kPlaceRight}) {
    const KRECT r = MessageBoxPlaceRect(dialog.right, dialog.bottom, place);
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return place;
  }
  return kPlaceNone;
}

int MessageBoxResult(HGUI dialog, int place) {
  const MessageBoxRecord* box = FindMessageBox(dialog);
  if (!box || !IsPlace(place)) return kNoResult;
  return SetOf(BoxType(box->flags)).results[place - 1];
}

void MessageBoxDefaultButton(HGUI dialog, std::uint32_t flags) {
  MessageBoxRecord* box = FindMessageBox(dialog);
  if (!box) return;
  const unsigned type = BoxType(flags);
  switch (flags & MB_DEFMASK) {
    case MB_DEFBUTTON2:  // the middle place; a box of one button has only the right
      box->focusButton = type == MB_OK ? kPlaceRight : kPlaceMiddle;
      break;
    case MB_DEFBUTTON3:
      box->focusButton = kPlaceRight;
      break;
    default:
      box->focusButton = SetOf(type).startFocus;
  }
}

void MessageBoxMoveFocus(HGUI dialog, bool leftward) {
  MessageBoxRecord* box = FindMessageBox(dialog);
  if (!box) return;
  const unsigned type = BoxType(box->flags);
  if (type == MB_OK) return;
  // Three places cycle through 1, 2 and 3; two cycle between the middle and the right.
  const int first = BoxHasThreeButtons(type) ? kPlaceLeft : kPlaceMiddle;
  int place = box->focusButton + (leftward ? -1 : 1);
  if (place < first) place = kPlaceRight;
  if (place > kPlaceRight) place = first;
  box->focusButton = place;
}

}  // namespace kesto
