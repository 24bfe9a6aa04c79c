// The wizard's element ids, geometry and texts.
#pragma once

#include "kesto/kesto.h"

namespace installer {

// The two pages, children of the dialog.
inline constexpr int ID_PAGE_INSTALL = 99;
inline constexpr int ID_PAGE_FINISH = 100;

// Page 1.
inline constexpr int ID_DIR_EDIT = 1;
inline constexpr int ID_BROWSE = 2;
inline constexpr int ID_DESKTOP_LINK = 3;
inline constexpr int ID_QUICKLAUNCH_LINK = 4;
inline constexpr int ID_INSTALL = 5;

// Page 2.
inline constexpr int ID_FINISH = 10;
inline constexpr int ID_RUN = 11;

// The dialog: 500 x 410, centred, moved by its background, a close button and a frame, shown
// at once (STYLE_CENTER | STYLE_MOVABLE | STYLE_CLOSEBUTTON | 0x80 | STYLE_SHOW | STYLE_FRAME).
inline constexpr int kDialogWidth = 500;
inline constexpr int kDialogHeight = 410;
inline constexpr unsigned kDialogFlags = 933;

// The background picture, "PNG" 103, and the theme.
inline constexpr int kBackgroundPictureId = 103;
inline constexpr KCOLOR kThemeColor = 0xFF4965A4;
inline constexpr KCOLOR kThemeFontColor = 0xFFFEFEFE;
inline constexpr int kThemeFontSize = 10;

// The text buffers of the directory field: 260 characters with the terminator.
inline constexpr int kDirectoryBuffer = 260;

// Texts.
inline constexpr char16_t kTextFace[] = u"宋体";
inline constexpr int kTextSize = 10;
inline constexpr char16_t kTitle[] = u"Talvo物流软件 V3.1  安装程序";
inline constexpr char16_t kSuccess[] = u"安装成功!";
inline constexpr char16_t kDirectoryCaption[] = u"安装目录";
inline constexpr char16_t kDefaultDirectory[] = u"D:\\Program Files\\";
inline constexpr char16_t kBrowseCaption[] = u"...";
inline constexpr char16_t kDesktopCaption[] = u"桌面快捷方式";
inline constexpr char16_t kQuickLaunchCaption[] = u"快速启动栏";
inline constexpr char16_t kInstallCaption[] = u"安装";
inline constexpr char16_t kRunCaption[] = u"立即运行";
inline constexpr char16_t kFinishCaption[] = u"完成";
inline constexpr char16_t kBrowseTitle[] = u"安装到";
inline constexpr char16_t kBadDirectoryText[] = u"安装目录不正确  请正确设置安装目录!!";
inline constexpr char16_t kMessageCaption[] = u"Talvo物流软件";
inline constexpr unsigned kBadDirectoryFlags = 16;  // MB_ICONERROR, an OK button

// The dialog's window text (not drawn): what the taskbar and Alt+Tab show, and how a second
// setup finds the first one's wizard. One installer runs at a time under this claim.
inline constexpr char16_t kWindowTitle[] = u"Talvo物流软件 V3.1 安装程序";
inline constexpr char16_t kSingleInstanceName[] = u"Talvo物流软件 V3.1 安装程序";

// What a second setup says when the first one shows no wizard to bring to the front.
inline constexpr char16_t kAnotherSetupText[] = u"另一个安装程序正在运行  请等它结束后再安装!!";

// The usage box of "/?" and that notice (an information icon, an OK button).
inline constexpr unsigned kUsageFlags = 0x40;

// While an install runs the Install button is drawn faded, at this alpha.
inline constexpr int kBusyAlpha = 110;
// Page 2's buttons take no press within the double-click time of the click on Install.
inline constexpr unsigned kDoubleClickTime = 500;

// The toolkit timers of page 1 around an install (install_step.cpp, input_guard.cpp).
inline constexpr int kSettleTimer = 1;   // the double-click time after the click on Install
inline constexpr int kStartTimer = 2;    // the install, once the busy look is painted
inline constexpr int kOutcomeTimer = 3;  // the outcome, once the input queued meanwhile is gone

// Posted to page 1 when an install's outcome is due (a message of the application's own).
inline constexpr unsigned kInstallOutcomeMessage = 0x0401;

// The exit codes of setup.exe.
inline constexpr int kExitInstalled = 0;
inline constexpr int kExitNotInstalled = 1;  // closed before installing; /?; another setup runs
inline constexpr int kExitFailed = 2;        // an unattended install failed, or arguments that
                                             // are not understood

// The keys the wizard reads, and the bit of a key message's lParam set while the key was down
// before (it repeats).
inline constexpr int kVkEscape = 0x1B;
inline constexpr int kVkSpace = 0x20;
inline constexpr KLPARAM kKeyWasDown = 1 << 30;

// The toolkit's text type is UTF-16 on both builds (wchar_t on Windows).
inline const KCHAR* K(const char16_t* text) { return reinterpret_cast<const KCHAR*>(text); }

}  // namespace installer
