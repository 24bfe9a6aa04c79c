// The client's main window (main_window.h).
#include "main_window.h"

#include <map>
#include <vector>

#include "about_dialog.h"
#include "client_tray.h"
#include "date_range.h"
#include "depot_cards.h"
#include "list_menu.h"
#include "status_filter.h"
#include "waybill_edits.h"
#include "waybill_list.h"
#include "waybills.h"

namespace korvanta {

namespace {

constexpr KCOLOR kThemeColor = 0xFF4965A4, kFontColor = 0xFFFEFEFE;
constexpr int kCaptionHeight = 32, kStatusY = 522;
constexpr int kShowWindow = 5;  // ShowWindow's SW_SHOW
// The status line has room for 36 half-width cells of the install folder beside the server.
constexpr int kFolderCells = 36;
const KCHAR kSong[] = {0x5B8B, 0x4F53, 0};  // 宋体

// What one main window shows.
struct WindowState {
  InstallInfo install;
  HGUI badge = 0;         // the caption's 20-pixel picture, 0 when the resource is missing
  std::vector<int> rows;  // the waybills the search found, as generator indices
  int page = 0;
};

std::map<HGUI, WindowState>& States() {
  static std::map<HGUI, WindowState> states;
  return states;
}

WindowState* StateOf(HGUI window) {
  const auto it = States().find(window);
  return it == States().end() ? nullptr : &it->second;
}

const KCHAR* K(const std::u16string& s) { return reinterpret_cast<const KCHAR*>(s.c_str()); }
const KCHAR* K(const char16_t* s) { return reinterpret_cast<const KCHAR*>(s); }

// A count in decimal (0 for anything below).
std::u16string Decimal(int value) {
  std::u16string text;
  for (int n = value < 0 ? 0 : value; n > 0 || text.empty(); n /= 10)
    text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
  return text;
}

// "共 3000 条运单，第 1/15 页".
std::u16string CountText(const WindowState& state) {
  const int rows = static_cast<int>(state.rows.size());
  std::u16string text(u"共 ");
  for (const std::u16string& part : {Decimal(rows), std::u16string(u" 条运单，第 "),
                                     Decimal(state.page + 1), std::u16string(u"/"),
                                     Decimal(PageCount(rows)), std::u16string(u" 页")})
    text += part;
  return text;
}

// The caption strip: a darker band with the program's badge and the title. The mouse passes
// through it to the window, so that dragging it moves the window.
int KESTO_API OnCaption(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const HGUI d = static_cast<HGUI>(wParam);
  const KRECT band{0, 0, _GetWidth(self), _GetHeight(self)};
  _GradientFill2(d, &band, 0xFF2C4478, 0xFF4965A4, 1);
  if (const WindowState* state = StateOf(_GetHWINDOW(self)); state && state->badge)
    _DrawImage(d, state->badge, 10, 6);
  const KRECT title{36, 0, band.right - 110, band.bottom};
  _TextOutEx(d, &title, K(kTitle), -1, 0x08, kSong, 14, 0xFFFFFFFF, 1);
  return 1;
}

// The status line: the count and page of the waybills on the left, the install folder and the
// server on the right.
int KESTO_API OnStatusLine(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM) {
  if (message != WM_APP_DRAW) return 0;
  const HGUI d = static_cast<HGUI>(wParam);
  const int w = _GetWidth(self), h = _GetHeight(self);
  _DrawLine(d, 10, 0, w - 10, 0, 1, 0x80FFFFFF);
  const WindowState* state = StateOf(_GetHWINDOW(self));
  if (!state) return 1;
  const std::u16string left = CountText(*state);
  const KRECT leftBox{12, 0, 240, h};
  _TextOutEx(d, &leftBox, K(left), -1, 0x08 | 0x10, kSong, 12, kFontColor, 0);
  std::u16string right(u"服务器 ");
  right += state->install.server.empty() ? u"未配置" : state->install.server;
  right += u"    安装目录 ";
  right += ShortenedFolder(state->install.folder, kFolderCells);
  const KRECT rightBox{240, 0, w - 12, h};
  _TextOutEx(d, &rightBox, K(right), -1, 0x01 | 0x08 | 0x10, kSong, 12, kFontColor, 0);
  return 1;
}

void ShowPage(HGUI window, WindowState& state, int page) {
  const int pages = PageCount(static_cast<int>(state.rows.size()));
  state.page = page < 0 ? 0 : page >= pages ? pages - 1 : page;
  ShowWaybillPage(_GetElement(window, kWaybillList), state.rows, state.page);
  ShowMarkedStatuses(window, _GetElement(window, kWaybillList));
  _Redraw(_GetElement(window, kStatusLine), REDRAW_WHOLE, 0, nullptr, nullptr);
}

// Runs the search that the field and the check box ask for and shows its first page.
void Search(HGUI window, WindowState& state) {
  KCHAR text[302] = {};
  _GetText(_GetElement(window, kSearchEdit), text, 301);
  const std::u16string query(reinterpret_cast<const char16_t*>(text));
  const bool openOnly = _IsChecked(_GetElement(window, kOpenOnlyCheck)) != 0;
  state.rows = WithinDateRange(window, FilterWaybills(window, _GetElement(window, kStatusFilter),
                                                      FindWaybills(query, openOnly), openOnly));
  ShowPage(window, state, 0);
}

int OnCommand(HGUI window, WindowState& state, int id) {
  switch (id) {
    case kSearchButton:
    case kOpenOnlyCheck:
    case kStatusFilter:
      Search(window, state);
      return 1;
    case kResetButton:
      _SetText(_GetElement(window, kSearchEdit), KTEXT(""));
      _CheckElement(_GetElement(window, kOpenOnlyCheck), 0);
      ResetDateRange(window);
      _Redraw(window, REDRAW_WHOLE, 0, nullptr, nullptr);
      Search(window, state);
      return 1;
    case kPinCheck:
      PinNumberColumn(_GetElement(window, kWaybillList),
                      _IsChecked(_GetElement(window, kPinCheck)) != 0);
      _Redraw(_GetElement(window, kWaybillList), REDRAW_WHOLE, 0, nullptr, nullptr);
      return 1;
    case kAboutLink:
      ShowAboutDialog(window);
      return 1;
    default:
      if (TrayMenuCommand(window, id)) return 1;  // the window may be gone
      if (WaybillMenuCommand(
              window, _GetElement(window, kWaybillList), _GetElement(window, kStatusFilter),
              _IsChecked(_GetElement(window, kOpenOnlyCheck)) != 0, id, state.rows)) {
        _Redraw(_GetElement(window, kStatusLine), REDRAW_WHOLE, 0, nullptr, nullptr);
        return 1;
      }
      return 0;
  }
}

int KESTO_API OnWindow(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM lParam) {
  if (message == WM_DESTROY) {
    if (const WindowState* state = StateOf(self)) _ReleaseImage(state->badge);
    States().erase(self);
    ForgetEdits(self);
    return 0;
  }
  WindowState* state = StateOf(self);
  if (!state) return 0;
  switch (message) {
    case WM_CLOSE:
      return ConfirmQuit(self);
    case kTrayMessage:
      return OnTrayIcon(self, lParam);
    case WM_SIZE:
      return OnWindowSize(self, wParam);
    case WM_COMMAND:
      // Edits report their changes here too (EN_CHANGE in the high word): only plain commands.
      return (wParam >> 16) == 0 ? OnCommand(self, *state, static_cast<int>(wParam & 0xFFFF)) : 0;
    case WM_APP_CAL_YEAR:
    case WM_APP_CAL_MONTH:
    case WM_APP_CAL_DAY:
      if (!IsDateRangeChange(message, lParam)) return 0;
      Search(self, *state);
      return 1;
    case WM_APP_EDIT_ENTER:
      if (lParam != kSearchEdit) return 0;
      Search(self, *state);
      return 1;
    case WM_APP_LIST_PREV_PAGE:
      ShowPage(self, *state, state->page - 1);
      return 1;
    case WM_APP_LIST_NEXT_PAGE:
      ShowPage(self, *state, state->page + 1);
      return 1;
    case WM_APP_LIST_GOTO_PAGE:  // the number typed into the pager's page box, from 1
      ShowPage(self, *state, static_cast<int>(wParam) - 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

HGUI OpenMainWindow(int x, int y, const InstallInfo& install) {
  _SetThemeColor(kThemeColor);
  _SetThemeFontColor(kFontColor);
  _SetThemeFontSize(12);
  // Made hidden and shown once it holds everything, so that it shows with its first page painted
  // rather than empty until the first paint.
  const unsigned flags = STYLE_CLOSEBUTTON | STYLE_MINBUTTON | STYLE_MOVABLE | STYLE_FRAME;
  const HGUI window = _Window(x, y, kWidth, kHeight, K(kTitle), 0, flags, &OnWindow, 0);
  if (!window) return 0;
  WindowState& state = States()[window];
  state = WindowState{};
  state.install = install;
  state.badge = _ImageResource(nullptr, KESTO_RESOURCE_ID(1), KTEXT("PNG"));
  // The window holds its icon and lets it go when it closes.
  if (const HGUI icon = _ImageResource(nullptr, KESTO_RESOURCE_ID(2), KTEXT("PNG")))
    if (!_SetIcon(window, icon, 0)) _ReleaseImage(icon);

  const HGUI caption = _Element(0, 0, kWidth, kCaptionHeight, window, kCaption, &OnCaption, 0);
  _SetMousePenet(caption, 1);
  _Static(12, 46, KTEXT("运单查询"), window, kSearchLabel, kSong, 12, kFontColor);
  _Edit(92, 42, 200, 22, window, kSearchEdit, 0);
  _Button(302, 41, 64, 24, KTEXT("查询"), window, kSearchButton);
  _Button(374, 41, 64, 24, KTEXT("重置"), window, kResetButton);
  _Check(458, 44, 110, 18, KTEXT("仅看未签收"), window, kOpenOnlyCheck, 0);
  _Check(578, 44, 96, 18, KTEXT("固定首列"), window, kPinCheck, 1);
  _Lable(748, 47, KTEXT("关于"), window, kAboutLink, 12);
  AddDateRange(window);
  const HGUI list =
      MakeWaybillList(window, kListX, kListY, kListWidth, kListHeight, kWaybillList);
  PinNumberColumn(list, true);
  AttachWaybillMenu(list);
  MakeStatusFilter(window, kStatusLabel, kStatusFilter);
  _Element(0, kStatusY, kWidth, kHeight - kStatusY, window, kStatusLine, &OnStatusLine, 0);
  AddDepotCards(window, kDepotX, kListY - 4, kDepotWidth, kListHeight + 4, kDepotPanel);
  AddTrayIcon(window);

  state.rows = WithinDateRange(window, FindWaybills(u"", false));
  ShowPage(window, state, 0);
  _Show(window, kShowWindow);
  _SetFocus(window);  // to the foreground, as a window made shown goes
  return window;
}

std::u16string StatusText(HGUI window) {
  const WindowState* state = StateOf(window);
  return state ? CountText(*state) : std::u16string();
}

}  // namespace korvanta
