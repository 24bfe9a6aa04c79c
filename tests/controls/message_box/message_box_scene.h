/* Message boxes of every button set (types 0 to 6) and every icon (none, hand, question,
 * exclamation, asterisk, application), the installer's own error box in the installer's theme,
 * and a box with a hovered and one with a pressed button: built once for the message box's
 * scene test, its reference pictures and the pictures of the documentation. Written against the
 * public header only.
 *
 * _MessageBox does not return while its box is open, so a scene is opened with Open() by whoever
 * has a way to act inside its loop (a test's scripted steps, a timer); a scene with a pointer
 * wants the mouse moved to Pointer() (and, for kPressed, the left button pressed and held there)
 * before its picture is taken. */
#ifndef KESTO_TESTS_MESSAGE_BOX_SCENE_H
#define KESTO_TESTS_MESSAGE_BOX_SCENE_H

#include "kesto/kesto.h"

namespace kesto::tests::message_box_scene {

enum Scene {
  kInstallerError,    /* MB_OK | MB_ICONHAND, the installer's text, caption and theme */
  kOk,                /* MB_OK | MB_ICONASTERISK */
  kOkCancel,          /* MB_OKCANCEL | MB_ICONQUESTION */
  kAbortRetryIgnore,  /* MB_ABORTRETRYIGNORE | MB_ICONHAND */
  kYesNoCancel,       /* MB_YESNOCANCEL | MB_ICONEXCLAMATION */
  kYesNo,             /* MB_YESNO, no icon */
  kRetryCancel,       /* MB_RETRYCANCEL | MB_ICONHAND */
  kCancelTryContinue, /* MB_CANCELTRYCONTINUE | MB_ICONEXCLAMATION, two lines */
  kHovered,           /* MB_YESNO | the application icon, the mouse over No */
  kPressed,           /* MB_OKCANCEL, the left button held on Cancel */
  kSceneCount
};

enum Pointer { kNoPointer, kHover, kPress };

struct Look {
  const char *picture;
  unsigned flags;
  const KCHAR *text;
  const KCHAR *caption;
  int installerTheme; /* the installer's blue theme, white text at size 10 */
  Pointer pointer;
  int place; /* where the pointer is: 1 left, 2 middle, 3 right */
};

inline const Look &Of(Scene scene) {
  static const Look looks[kSceneCount] = {
      {"message_box_installer_error", 0x10,
       KTEXT("\u5B89\u88C5\u76EE\u5F55\u4E0D\u6B63\u786E  "
             "\u8BF7\u6B63\u786E\u8BBE\u7F6E\u5B89\u88C5\u76EE\u5F55!!"),
       KTEXT("Talvo\u7269\u6D41\u8F6F\u4EF6"), 1, kNoPointer, 0},
      {"message_box_ok", 0x40,
       KTEXT("Talvo\u7269\u6D41\u8F6F\u4EF6 V3.1 \u5DF2\u6210\u529F\u5B89\u88C5\u3002"),
       KTEXT("\u5B89\u88C5\u7A0B\u5E8F"), 0, kNoPointer, 0},
      {"message_box_ok_cancel", 0x21,
       KTEXT("\u662F\u5426\u521B\u5EFA\u684C\u9762\u5FEB\u6377\u65B9\u5F0F\uFF1F"),
       KTEXT("\u5B89\u88C5\u7A0B\u5E8F"), 0, kNoPointer, 0},
      {"message_box_abort_retry_ignore", 0x12,
       KTEXT("\u65E0\u6CD5\u5199\u5165\u6587\u4EF6 tmppack.wkp\u3002"),
       KTEXT("\u5B89\u88C5\u7A0B\u5E8F"), 0, kNoPointer, 0},
      {"message_box_yes_no_cancel", 0x33,
       KTEXT("\u5B89\u88C5\u76EE\u5F55\u5DF2\u5B58\u5728\uFF0C\u662F\u5426\u8986\u76D6\uFF1F"),
       KTEXT("\u5B89\u88C5\u7A0B\u5E8F"), 0, kNoPointer, 0},
      {"message_box_yes_no", 0x04,
       KTEXT("\u662F\u5426\u7ACB\u5373\u8FD0\u884C Talvo\u7269\u6D41\u8F6F\u4EF6\uFF1F"),
       KTEXT("\u63D0\u793A"), 0, kNoPointer, 0},
      {"message_box_retry_cancel", 0x15,
       KTEXT("\u78C1\u76D8\u7A7A\u95F4\u4E0D\u8DB3\uFF0C"
             "\u8BF7\u91CA\u653E\u7A7A\u95F4\u540E\u91CD\u8BD5\u3002"),
       KTEXT("\u5B89\u88C5\u7A0B\u5E8F"), 0, kNoPointer, 0},
      {"message_box_cancel_try_continue", 0x36,
       KTEXT("\u5B89\u88C5\u5C1A\u672A\u5B8C\u6210\u3002\n"
             "\u7EE7\u7EED\u5B89\u88C5\u8FD8\u662F\u53D6\u6D88\uFF1F"),
       KTEXT("\u5B89\u88C5\u7A0B\u5E8F"), 0, kNoPointer, 0},
      {"message_box_hovered", 0x84,
       KTEXT("\u662F\u5426\u7ACB\u5373\u8FD0\u884C Talvo\u7269\u6D41\u8F6F\u4EF6\uFF1F"),
       KTEXT("\u63D0\u793A"), 0, kHover, 3},
      {"message_box_pressed", 0x01,
       KTEXT("\u662F\u5426\u521B\u5EFA\u684C\u9762\u5FEB\u6377\u65B9\u5F0F\uFF1F"),
       KTEXT("\u5B89\u88C5\u7A0B\u5E8F"), 0, kPress, 3},
  };
  return looks[scene];
}

/* The theme of the scene: the installer's, or the toolkit's own. */
inline void SetTheme(Scene scene) {
  const int installer = Of(scene).installerTheme;
  _SetThemeColor(installer ? 0xFF4965A4 : 0xFFC5E1B1);
  _SetThemeFontColor(installer ? 0xFFFEFEFE : 0xFF020202);
  _SetThemeFontSize(installer ? 10 : 12);
}

/* Opens the scene's box over `owner` (0: centred on the screen) in its theme; the box's answer. */
inline int Open(HGUI owner, Scene scene) {
  SetTheme(scene);
  const Look &look = Of(scene);
  return _MessageBox(owner, look.text, look.caption, look.flags);
}

/* The centre of the button place of the scene's pointer in the open box, client coordinates
 * (the places are 80 x 25, 35 to 10 pixels above the bottom, 90 apart from 20 pixels inside the
 * right edge). */
inline KPOINT PointerAt(Scene scene, HGUI box) {
  const int right = _GetWidth(box) - 20 - (3 - Of(scene).place) * 90;
  return KPOINT{right - 40, _GetHeight(box) - 23};
}

}  // namespace kesto::tests::message_box_scene

#endif
