// The 关于 dialog (about_dialog.h).
#include "about_dialog.h"

namespace korvanta {

namespace {

// Shows a small dialog that fills itself when it receives WM_CREATE: a self-painted header band,
// three lines of text and a confirm button. The band carries its icon's handle in its user data
// from creation until its own WM_DESTROY, and the button's command ends the dialog.
enum : int { kHeader = 1, kLine1, kLine2, kLine3, kOkButton };

constexpr int kHeaderHeight = 56;
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体

// The header band: the Talvo icon and the program's name on a gradient. The icon image is the
// element's user data.
int KESTO_API OnHeader(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM) {
  const HGUI icon = static_cast<HGUI>(_GetUserData(self));
  // The band owns the image loaded for it in OnDialog, so the release belongs here, once, when the
  // element goes.
  if (message == WM_DESTROY) {
    _ReleaseImage(icon);
    return 0;
  }
  if (message != WM_APP_DRAW) return 0;
  const HGUI d = static_cast<HGUI>(wParam);
  const KRECT band{0, 0, _GetWidth(self), _GetHeight(self)};
  // The gradient covers the whole band, so it must come before the icon and title or it would
  // paint over them.
  _GradientFill2(d, &band, 0xFF2C4478, 0xFF4965A4, 1);
  // With no icon handle the band still gets its gradient and title.
  if (icon) _DrawImage(d, icon, 18, 12);
  const KRECT title{64, 0, band.right - 10, band.bottom};
  _TextOutEx(d, &title, KTEXT("Talvo物流软件 V3.1"), -1, 0x08, kSong, 16, 0xFFFFFFFF, 1);
  return 1;
}

int KESTO_API OnDialog(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM) {
  switch (message) {
    case WM_CREATE: {
      const HGUI header = _Element(0, 0, kAboutWidth, kHeaderHeight, self, kHeader, &OnHeader, 0);
      _SetMousePenet(header, 1);  // dragging the band moves the dialog
      _SetUserData(header, static_cast<int>(_ImageResource(nullptr, KESTO_RESOURCE_ID(2),
                                                           KTEXT("PNG"))));
      _Static(24, 74, KTEXT("运单查询与跟踪客户端"), self, kLine1, kSong, 12, 0xFFFEFEFE);
      _Static(24, 98, KTEXT("界面由 Kesto 工具包绘制"), self, kLine2, kSong, 12, 0xFFFEFEFE);
      _Static(24, 122, KTEXT("本演示中的运单均为程序生成"), self, kLine3, kSong, 12, 0xFFD6E0F5);
      // Measured from the bottom right corner: 96 - 76 leaves 20 pixels at the right, 42 - 26
      // leaves 16 below.
      const HGUI ok = _Button(kAboutWidth - 96, kAboutHeight - 42, 76, 26, KTEXT("确定"), self,
                              kOkButton);
      _SetDefault(ok);
      return 0;
    }
    case WM_COMMAND:
      if (wParam == kOkButton) {
        _EndDialog(self, 1);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

}  // namespace

void ShowAboutDialog(HGUI owner) {
  _DialogBox(kAboutWidth, kAboutHeight, owner,
             STYLE_CENTER | STYLE_MOVABLE | STYLE_CLOSEBUTTON | STYLE_FRAME | STYLE_SHOW,
             &OnDialog, 0);
}

}  // namespace korvanta
