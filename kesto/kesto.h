/*
 * Kesto: a skinned GUI toolkit that draws every window and control itself.
 *
 * This is the toolkit's one public header: a flat C interface. Every object the toolkit makes is
 * named by a small integer handle (HGUI, 1 to 5000); events reach application callbacks.
 *
 * On 32-bit Windows the functions use the stdcall convention and are exported from the executable
 * that links the toolkit under their decorated names (_Kesto@4); the few KESTO_CDECL functions
 * leave their arguments to the caller and are exported under their plain names.
 *
 * Text is UTF-16 (KCHAR); write literals with KTEXT("...").
 *
 * The header is C11 as well as C++. An application links the toolkit (CMake: Kesto::kesto) into
 * its executable; a program that uses kesto.dll instead is compiled with KESTO_DLL defined
 * (CMake: Kesto::dll does it), which makes the declarations below dllimport.
 *
 * The sections follow the toolkit's folders: first the types and numbers every part shares, then
 * the core (kesto/core), drawing (kesto/draw) and images (kesto/image), then one section per
 * control in the order of the folders of kesto/controls.
 *
 * The Win32 numbers the interface takes and answers (WM_*, VK_*, SW_*, SWP_*, DT_*, MB_* and the
 * ID* results) are defined here under the names windows.h gives them, each group only when
 * windows.h has not defined it: a program may include windows.h before this header.
 */
#ifndef KESTO_KESTO_H
#define KESTO_KESTO_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define KESTO_API __stdcall
#define KESTO_CDECL __cdecl
#if defined(KESTO_BUILDING)
#define KESTO_EXPORT __declspec(dllexport)
#elif defined(KESTO_DLL)
#define KESTO_EXPORT __declspec(dllimport)
#else
#define KESTO_EXPORT
#endif
typedef wchar_t KCHAR;
#define KTEXT(s) L##s
#else
#define KESTO_API
#define KESTO_CDECL
#define KESTO_EXPORT __attribute__((visibility("default")))
#ifndef __cplusplus
#include <uchar.h>
#endif
typedef char16_t KCHAR;
#define KTEXT(s) u##s
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Types --------------------------------------------------------------------------------- */

/* A toolkit handle: a slot of the object registry. Where a window is accepted, a value that names
 * no toolkit object is tried as a platform window handle (also 32 bits wide). */
typedef uint32_t HGUI;
/* A platform window handle as the toolkit passes it around (HWND on Windows). */
typedef uint32_t KHWND;
/* The module whose resources and window class the toolkit uses (HMODULE on Windows). */
typedef void *KMODULE;
/* An ARGB colour 0xAARRGGBB; alpha 255 is opaque. */
typedef uint32_t KCOLOR;
/* Message parameters: 32 bits on 32-bit Windows, pointer-wide elsewhere. */
typedef uintptr_t KWPARAM;
typedef intptr_t KLPARAM;

/* The callback of a window or element: (self, message, wParam, lParam). */
typedef int(KESTO_API *KCALLBACK)(HGUI self, unsigned int message, KWPARAM wParam, KLPARAM lParam);
/* The function of a toolkit timer: (target, timer id, timer handle); its result is ignored. */
typedef int(KESTO_API *KTIMERPROC)(HGUI target, int id, HGUI timer);

/* Rectangles: right and bottom are exclusive. Same layout as the Win32 RECT and POINT. */
typedef struct KRECT {
  int32_t left, top, right, bottom;
} KRECT;
typedef struct KPOINT {
  int32_t x, y;
} KPOINT;

/* The repaint request of every window and element; lParam of WM_APP_DRAW points at it. */
typedef struct KPAINTREQUEST {
  int32_t reserved; /* always 0 */
  int32_t reason;   /* 15: the whole object; controls pass other codes */
  int32_t value;    /* integer argument of the latest _Redraw */
  void *extra;      /* pointer argument of the latest _Redraw */
} KPAINTREQUEST;

/* ---- Resource types (the first word of every record) --------------------------------------- */

enum {
  RES_WINDOW = 1,
  RES_DIALOG = 2,
  RES_MENU = 3,
  RES_TIMER = 4,
  RES_ELEMENT = 5,
  RES_PALLET = 6,
  RES_IMAGE = 7,
  RES_IMAGELIST = 8,
  RES_DRAW = 9,
  RES_POPUPMENU = 10,
  RES_COMBOLIST = 11,
  RES_DATELIST = 12,
  RES_POPUP13 = 13
};

/* ---- Element kinds ------------------------------------------------------------------------- */

enum {
  KIND_ELEMENT = 0,
  KIND_BUTTON = 1,
  KIND_SLIDER = 2,
  KIND_EDIT = 3,
  KIND_CHECK = 4,
  KIND_LIST = 5,
  KIND_COMBOBOX = 9,
  KIND_DATETIME = 10,
  KIND_STATIC = 11,
  KIND_LABLE = 12,
  KIND_FREEBOX = 13,
  KIND_SLIDERBAR = 14,
  KIND_MONTHCAL = 15
};

/* ---- Window creation flags ----------------------------------------------------------------- */

enum {
  STYLE_CENTER = 0x1,      /* centre on the owner, or on the screen without one */
  STYLE_RESIZABLE = 0x2,   /* the edges resize the window */
  STYLE_MOVABLE = 0x4,     /* dragging the background moves the window */
  STYLE_MAXBUTTON = 0x8,   /* maximize caption button */
  STYLE_MINBUTTON = 0x10,  /* minimize caption button */
  STYLE_CLOSEBUTTON = 0x20, /* close caption button */
  STYLE_ROUNDED = 0x40,    /* rounded corners */
  STYLE_SHOW = 0x100,      /* shown and brought to the foreground at once */
  STYLE_FRAME = 0x200      /* a frame line along the edges */
};

/* ---- Messages ------------------------------------------------------------------------------ */

/* Platform messages that reach callbacks keep their Win32 numbers. */
#ifndef WM_CREATE
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_CLOSE 0x0010
#define WM_SHOWWINDOW 0x0018
#define WM_NOTIFY 0x004E
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_INITMENUPOPUP 0x0117
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSEWHEEL 0x020A
#define WM_MOUSEHOVER 0x02A1
#define WM_MOUSELEAVE 0x02A3
#endif

/* Toolkit messages of the callbacks. */
enum {
  WM_APP_DRAW = 0x8001,       /* wParam: draw surface; lParam: KPAINTREQUEST* */
  WM_APP_CLICK = 0x8002,      /* left release completing a click */
  WM_APP_RCLICK = 0x8003,     /* right release completing a click */
  WM_APP_CARET = 0x8004,      /* caret blink of a focused edit */
  WM_APP_POPUP_CLOSED = 0x8005,
  WM_APP_SCROLL_END_V = 0x8007,
  WM_APP_SCROLL_END_H = 0x8008,
  WM_APP_SCROLL = 0x8009,
  WM_APP_DEFAULT = 0x800B,    /* Enter, to the default element */
  WM_APP_SET_LIMIT = 0x800C,
  WM_APP_FREEBOX_DRAWITEM = 0x800D,
  WM_APP_FREEBOX_DRAWBACK = 0x800E,
  WM_APP_COMBO_ADDED = 0x800F,
  WM_APP_FREEBOX_LEAVE = 0x8010,
  WM_APP_FREEBOX_DROPPED = 0x8011,
  WM_APP_COMBO_REMOVED = 0x8012,
  WM_APP_SLIDERBAR_POS = 0x8013,
  WM_APP_CAL_YEAR = 0x8014,
  WM_APP_CAL_MONTH = 0x8015,
  WM_APP_CAL_DAY = 0x8016,
  WM_APP_FREEBOX_DBLCLK = 0x8017,
  WM_APP_LIST_NEXT_PAGE = 0x8018,
  WM_APP_LIST_PREV_PAGE = 0x8019,
  WM_APP_EDIT_ENTER = 0x801A,
  WM_APP_LIST_GOTO_PAGE = 0x801B,
  WM_APP_EDIT_KILLFOCUS = 0x801C,
  WM_APP_EDIT_SETFOCUS = 0x801D
};

/* Window messages of the class "_gf_" (platform window messages, not callback messages). */
enum {
  WM_APP_DELIVER = 0x8001, /* carries a delivery packet */
  WM_APP_PAINT = 0x8002,   /* paint now */
  WM_APP_TRAY = 0x8006     /* tray icon notification */
};

/* Timer ids of every toolkit window. */
enum {
  TIMER_PAINT_COLLECT = 5001,
  TIMER_DOUBLE_CLICK = 5002,
  TIMER_CARET_BLINK = 5003,
  TIMER_TOOLKIT_TICK = 5004,
  TIMER_WINDOW_ICON = 5005
};

/* Redraw reason meaning "the whole object". */
#define REDRAW_WHOLE 15

/* ---- Keys ---------------------------------------------------------------------------------- */

/* The virtual keys the toolkit reads (Win32 numbers; WM_KEYDOWN and WM_KEYUP carry them in
 * wParam): the mouse buttons and Shift and Control as held or not, Tab to move the focus, Enter
 * for the default element and an edit's parent, the arrows, Delete and Backspace in an edit,
 * Left, Right, Enter and Space in a message box, Esc to close a pop-up (a menu, a drop-down). */
#ifndef VK_LBUTTON
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_LEFT 0x25
#define VK_RIGHT 0x27
#define VK_DELETE 0x2E
#endif

/* ==== The core: kesto/core ================================================================== */

/* ---- Start-up and theme -------------------------------------------------------------------- */

KESTO_EXPORT int KESTO_API _Kesto(KMODULE module);
KESTO_EXPORT int KESTO_API _UnKesto(void);
KESTO_EXPORT int KESTO_API _SetThemeColor(KCOLOR color);
KESTO_EXPORT KCOLOR KESTO_API _GetThemeColor(void);
KESTO_EXPORT int KESTO_API _SetThemeFrameColor(KCOLOR outer, KCOLOR inner);
KESTO_EXPORT int KESTO_API _SetThemeFontColor(KCOLOR color);
KESTO_EXPORT KCOLOR KESTO_API _GetThemeFontColor(void);
KESTO_EXPORT int KESTO_API _SetThemeFontSize(int size);
KESTO_EXPORT int KESTO_API _SetThemeBkImage(HGUI image);
KESTO_EXPORT HGUI KESTO_API _GetThemeBkImage(void);

/* ---- Handles and types --------------------------------------------------------------------- */

KESTO_EXPORT int KESTO_API _DestroyHGUI(HGUI h);
KESTO_EXPORT int KESTO_API _GetResType(HGUI h);
KESTO_EXPORT int KESTO_API _IsWindow(HGUI h);
KESTO_EXPORT int KESTO_API _IsDialog(HGUI h);
KESTO_EXPORT int KESTO_API _IsElement(HGUI h);
KESTO_EXPORT int KESTO_API _IsDraw(HGUI h);
KESTO_EXPORT int KESTO_API _IsImage(HGUI h);
KESTO_EXPORT int KESTO_API _IsImageList(HGUI h);
KESTO_EXPORT int KESTO_API _IsMenu(HGUI h);
KESTO_EXPORT int KESTO_API _IsTimer(HGUI h);
KESTO_EXPORT KHWND KESTO_API _GetHWND(HGUI h);
KESTO_EXPORT HGUI KESTO_API _GetHWINDOW(HGUI h);
KESTO_EXPORT HGUI KESTO_API _GetParent(HGUI h);
KESTO_EXPORT void KESTO_API _ZeroDword(void *address, unsigned int size);

/* ---- Windows and dialogs ------------------------------------------------------------------- */

KESTO_EXPORT HGUI KESTO_API _Window(int x, int y, int width, int height, const KCHAR *title,
                                    HGUI owner, unsigned int flags, KCALLBACK callback,
                                    KLPARAM param);
KESTO_EXPORT int KESTO_API _RunWindow(HGUI window);
KESTO_EXPORT int KESTO_API _DialogBox(int width, int height, HGUI owner, unsigned int flags,
                                      KCALLBACK callback, KLPARAM param);
KESTO_EXPORT int KESTO_API _EndDialog(HGUI dialog, int value);
KESTO_EXPORT int KESTO_API _SetMiniSize(HGUI window, int width, int height);
/* The window's big icon is made from the image's current frame; an image of several frames
 * animates on the window's icon timer, once or (loop nonzero) for ever. The window holds the
 * image (see _ReleaseImage) until another icon is set or the window goes. */
KESTO_EXPORT int KESTO_API _SetIcon(HGUI window, HGUI image, int loop);

/* ---- Messages ------------------------------------------------------------------------------ */

KESTO_EXPORT int KESTO_API _SendMessage(HGUI target, unsigned int message, KWPARAM wParam,
                                        KLPARAM lParam);
KESTO_EXPORT int KESTO_API _PostMessage(HGUI target, unsigned int message, KWPARAM wParam,
                                        KLPARAM lParam);

/* ---- Timers -------------------------------------------------------------------------------- */

/* A timer of a window or element on the window's 20 ms tick; without a callback its target gets
 * WM_TIMER (id, timer handle). Setting (target, id) again changes only the interval. */
KESTO_EXPORT HGUI KESTO_API _SetTimer(HGUI target, int id, unsigned int interval,
                                      KTIMERPROC callback);
KESTO_EXPORT int KESTO_API _KillTimer(HGUI target, int id);
KESTO_EXPORT int KESTO_API _KillTimer2(HGUI timer);

/* ---- Painting and rectangles --------------------------------------------------------------- */

/* A window: the rectangle (client coordinates) or, with none, the whole client area; an
 * element: its whole rectangle. 0 while the window paints or when it cannot be seen. */
KESTO_EXPORT int KESTO_API _Redraw(HGUI h, int reason, int value, void *extra, const KRECT *rect);
KESTO_EXPORT int KESTO_API OR_RECT(KRECT *a, const KRECT *b);
KESTO_EXPORT int KESTO_API AND_RECT(KRECT *a, const KRECT *b);
KESTO_EXPORT int KESTO_API RcInRc(const KRECT *a, const KRECT *b);
KESTO_EXPORT int KESTO_API _ShrinkRect(KRECT *rect, int n);

/* ---- Elements ------------------------------------------------------------------------------ */

/* _Show's commands (the platform's ShowWindow commands; an element is shown by any but SW_HIDE)
 * and _SetPos's flags (SetWindowPos; an element heeds SWP_NOSIZE, SWP_NOMOVE, SWP_SHOWWINDOW
 * and SWP_HIDEWINDOW). */
#ifndef SW_HIDE
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10
#endif
#ifndef SWP_NOSIZE
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#endif

KESTO_EXPORT HGUI KESTO_API _Element(int x, int y, int width, int height, HGUI parent, int id,
                                     KCALLBACK callback, KLPARAM param);
KESTO_EXPORT int KESTO_API _GetElePosRc(HGUI element, KRECT *out);
KESTO_EXPORT int KESTO_API _GetRect(HGUI h, KRECT *out);
KESTO_EXPORT int KESTO_API _GetWidth(HGUI h);
KESTO_EXPORT int KESTO_API _GetHeight(HGUI h);
KESTO_EXPORT int KESTO_API _Get_X_Pos(HGUI h);
KESTO_EXPORT int KESTO_API _Get_Y_Pos(HGUI h);
KESTO_EXPORT int KESTO_API _Move(HGUI h, int x, int y, int width, int height, int repaint);
KESTO_EXPORT int KESTO_API _SetPos(HGUI h, HGUI insertAfter, int x, int y, int width, int height,
                                   unsigned int flags);
KESTO_EXPORT int KESTO_API _GetUserData(HGUI h);
KESTO_EXPORT int KESTO_API _SetUserData(HGUI h, int value);
KESTO_EXPORT int KESTO_API _GetId(HGUI h);
KESTO_EXPORT int KESTO_API _SetId(HGUI h, int id);
KESTO_EXPORT int KESTO_API _SetH_SliderPos(HGUI h, int value);
KESTO_EXPORT int KESTO_API _SetV_SliderPos(HGUI h, int value);
KESTO_EXPORT int KESTO_API _EnableFocus(HGUI element, int value);
KESTO_EXPORT int KESTO_API _FocusEnabled(HGUI element);
KESTO_EXPORT int KESTO_API _Enable(HGUI h, int value);
KESTO_EXPORT int KESTO_API _Enabled(HGUI h);
KESTO_EXPORT int KESTO_API _IsVisible(HGUI h);
KESTO_EXPORT int KESTO_API _IsShow(HGUI h);
KESTO_EXPORT int KESTO_API _Show(HGUI h, int command);
/* flags: 0x1 bold, 0x2 underline, 0x4 strike-out, 0x8 italic. */
KESTO_EXPORT int KESTO_API _SetFont(HGUI element, int height, const KCHAR *face, KCOLOR color,
                                    unsigned int flags);
/* Width in pixels of one character in a font (the platform font handle). */
KESTO_EXPORT int KESTO_API _GetFontSize(uintptr_t font, KCHAR character);
KESTO_EXPORT int KESTO_API _IsChecked(HGUI element);
KESTO_EXPORT int KESTO_API _CheckElement(HGUI element, int value);
KESTO_EXPORT HGUI KESTO_API _GetElement(HGUI h, int id);
KESTO_EXPORT int KESTO_API _RegisterCallback(HGUI h, KCALLBACK callback);
KESTO_EXPORT int KESTO_API _IsMax(HGUI window);
KESTO_EXPORT int KESTO_API _SetTransparent(HGUI h, KCOLOR colorKey, int alpha,
                                           unsigned int flags);
/* bit 0: the element itself is never hit; bit 1: its children are not searched. */
KESTO_EXPORT int KESTO_API _SetMousePenet(HGUI element, int value);
KESTO_EXPORT int KESTO_API _SetDefault(HGUI element);
KESTO_EXPORT int KESTO_API _SetFocus(HGUI h);
KESTO_EXPORT int KESTO_API _GetText(HGUI h, KCHAR *buffer, int count);
KESTO_EXPORT int KESTO_API _GetPassword(HGUI h, KCHAR *buffer, int count);
KESTO_EXPORT int KESTO_API _SetText(HGUI h, const KCHAR *text);
/* A screen point to the element's own coordinates. */
KESTO_EXPORT int KESTO_API _PtToRela(KPOINT *point, HGUI element);

/* ---- Hit testing --------------------------------------------------------------------------- */

/* The element under a client point (x low, y high 16 bits) of a window, given the window's
 * record; outPair receives the point in the element's own coordinates. 0 on no element. */
KESTO_EXPORT HGUI KESTO_API _GetMouseMove(void *windowRecord, uint32_t point, int32_t *outPair);

/* ==== Drawing: kesto/draw =================================================================== */

/* ---- Drawing ------------------------------------------------------------------------------- */

KESTO_EXPORT int KESTO_API _FillRect(HGUI target, const KRECT *rect, KCOLOR color);
KESTO_EXPORT int KESTO_API _FrameRect(HGUI target, const KRECT *rect, KCOLOR color);
KESTO_EXPORT int KESTO_API _GradientFill2(HGUI target, const KRECT *rect, KCOLOR color1,
                                          KCOLOR color2, int mode);
KESTO_EXPORT int KESTO_API _GradientRound2(HGUI target, const KRECT *rect, KCOLOR color1,
                                           KCOLOR color2, int radius, int mode);
KESTO_EXPORT int KESTO_API _FrameRound(HGUI target, const KRECT *rect, KCOLOR color, int radius);
KESTO_EXPORT int KESTO_API _FillRound(HGUI target, const KRECT *rect, KCOLOR color, int radius);
KESTO_EXPORT int KESTO_API _FrameFocus(HGUI target, const KRECT *rect, KCOLOR color);
/* On a draw surface the three points are moved by its offsets in place. */
KESTO_EXPORT int KESTO_API _DrawTriangle(HGUI target, KPOINT *p1, KPOINT *p2, KPOINT *p3,
                                         KCOLOR color);
KESTO_EXPORT int KESTO_API _DrawLine(HGUI target, int x1, int y1, int x2, int y2, int width,
                                     KCOLOR color);
KESTO_EXPORT int KESTO_API _DrawDot(HGUI target, int x, int y, KCOLOR color);

/* ---- Text ---------------------------------------------------------------------------------- */

/* _DrawText's format flags, as DrawTextExW takes them. */
#ifndef DT_TOP
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
#define DT_MODIFYSTRING 0x00010000
#define DT_RTLREADING 0x00020000
#define DT_WORD_ELLIPSIS 0x00040000
#define DT_NOFULLWIDTHCHARBREAK 0x00080000
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000
#endif

/* DrawTextExW formatting (DT_* flags) in the current element's font and text colour; with
 * DT_CALCRECT nothing is drawn and the rectangle receives the text's; DT_MODIFYSTRING is
 * ignored (the text is never written). */
KESTO_EXPORT int KESTO_API _DrawText(HGUI draw, KRECT *rect, const KCHAR *text, int length,
                                     unsigned int format);
/* A string at a point in a named face, size in points, style 1 bold, 2 italic, 4 underline,
 * 8 strike-out; length -1: up to the terminating zero. */
KESTO_EXPORT int KESTO_API _TextOut(HGUI target, int x, int y, const KCHAR *text, int length,
                                    const KCHAR *face, int size, KCOLOR color, int style);
/* A string in a rectangle. flags: 0x01 right, 0x04 centre (wins), 0x02 bottom, 0x08 middle
 * (unless 0x02), 0x10 one line box of size + size / 3 pixels placed by the vertical flags. */
KESTO_EXPORT int KESTO_API _TextOutEx(HGUI target, const KRECT *rect, const KCHAR *text,
                                      int length, unsigned int flags, const KCHAR *face, int size,
                                      KCOLOR color, int style);

/* ---- Draw surfaces (valid while WM_APP_DRAW is handled) ------------------------------------ */

KESTO_EXPORT uintptr_t KESTO_API _GetDC(HGUI draw);
KESTO_EXPORT int KESTO_API _GetOffsetX(HGUI draw);
KESTO_EXPORT int KESTO_API _GetOffsetY(HGUI draw);
KESTO_EXPORT int KESTO_API _SetOffsetX(HGUI draw, int value);
KESTO_EXPORT int KESTO_API _SetOffsetY(HGUI draw, int value);
KESTO_EXPORT int KESTO_API _ResetBitmap(HGUI draw);
KESTO_EXPORT int KESTO_API _Rotate(HGUI draw, float dx, float dy, float angle, int keep);

/* ==== Images: kesto/image =================================================================== */

/* ---- Images -------------------------------------------------------------------------------- */

/* A resource name or type given as a small integer identifier (MAKEINTRESOURCE). */
#define KESTO_RESOURCE_ID(n) ((const KCHAR *)(uintptr_t)(n))

/* Pictures from a file (PNG, JPEG, GIF, BMP, ICO, TIFF), from a module resource (a null module is
 * the one given to _Kesto, by default the executable), from an icon handle (HICON on Windows),
 * blank and transparent (32-bit ARGB), or captured from what a window or element shows now.
 * 0 when nothing could be made; pictures that claim a side of 100000 pixels or more are refused. */
KESTO_EXPORT HGUI KESTO_API _ImageFile(const KCHAR *path);
KESTO_EXPORT HGUI KESTO_API _ImageResource(KMODULE module, const KCHAR *name, const KCHAR *type);
KESTO_EXPORT HGUI KESTO_API _ImageIcon(uintptr_t icon);
KESTO_EXPORT HGUI KESTO_API _CreateImage(int width, int height);
KESTO_EXPORT HGUI KESTO_API _CreateImageFromHGUI(HGUI h);
/* Objects that keep an image (image lists, window icons, ...) hold it: an image handed to H
 * holders is freed by the H-th release, from whichever side it comes; one never handed to a
 * holder by the first. 1 when the handle was an image. */
KESTO_EXPORT int KESTO_API _ReleaseImage(HGUI image);

/* Drawing on a draw surface, in its current coordinates (offsets added, world transform
 * applied); 0 when draw is not a draw surface or image not an image. A negative size mirrors. */
KESTO_EXPORT int KESTO_CDECL _DrawImage(HGUI draw, HGUI image, int x, int y);
KESTO_EXPORT int KESTO_CDECL _DrawImageEx(HGUI draw, HGUI image, int x, int y, int width,
                                          int height);
/* The source rectangle unscaled at (x, y). */
KESTO_EXPORT int KESTO_CDECL _DrawImageEx2(HGUI draw, HGUI image, int x, int y, int srcX,
                                           int srcY, int srcWidth, int srcHeight);
/* The source rectangle scaled into dest, its alpha multiplied by alpha / 255. */
KESTO_EXPORT int KESTO_CDECL _DrawImageEx3(HGUI draw, HGUI image, const KRECT *dest, int srcX,
                                           int srcY, int srcWidth, int srcHeight, int alpha);
/* One frame (clamped to the frames there are), which stays the image's current frame. Returns
 * the frame's delay in milliseconds (its hundredths of a second times 8), 0 when it has none,
 * or -1 for an image of one frame. */
KESTO_EXPORT int KESTO_CDECL _DrawAnimate(HGUI draw, HGUI image, int x, int y, int frame);
KESTO_EXPORT int KESTO_CDECL _DrawAnimateEx(HGUI draw, HGUI image, int x, int y, int width,
                                            int height, int frame);

/* Frames: their number (1 for a still picture), selecting one, and one's delay times 8 (0 for an
 * index outside the frames or an image of one frame). */
KESTO_EXPORT int KESTO_API _GetImageCount(HGUI image);
KESTO_EXPORT int KESTO_API _SetImageFrame(HGUI image, int index);
KESTO_EXPORT int KESTO_API _GetImageFrameTimer(HGUI image, int index);

/* Gives every pixel whose alpha is not 0 the colour's red, green and blue; alpha stays. */
KESTO_EXPORT int KESTO_API _FillColor(HGUI image, KCOLOR color);
/* Copies width x height pixels to (x, y) of the image from (srcX, srcY) of a draw surface, in the
 * surface's current coordinates; copied pixels are opaque. */
KESTO_EXPORT int KESTO_API _DrawToImage(HGUI image, int x, int y, int width, int height,
                                        HGUI draw, int srcX, int srcY);
/* Prints the image on one page of the printer (CreateDCW's driver, device and port); always 0. */
KESTO_EXPORT int KESTO_API _PrintImage(const KCHAR *driver, const KCHAR *device,
                                       const KCHAR *port, const KCHAR *documentName, HGUI image);
/* Saves the image with the encoder of that MIME type, matched exactly: image/png, image/jpeg,
 * image/bmp, image/gif or image/tiff. 1 once an encoder was found and the save started. */
KESTO_EXPORT int KESTO_API _SeaveImage(const KCHAR *path, HGUI image, const KCHAR *mime);

/* ---- Image lists --------------------------------------------------------------------------- */

/* An ordered list of placed images: each entry an image (held by the list), the rectangle it is
 * drawn in (before the surface offsets) and a value the draw functions return. An entry whose
 * image was freed elsewhere removes itself when it is next drawn. */
KESTO_EXPORT HGUI KESTO_API _ImageList(void);
KESTO_EXPORT int KESTO_API _DestroyImageList(HGUI list);
KESTO_EXPORT int KESTO_API _AddImageToList(HGUI list, HGUI image, int x, int y, int width,
                                           int height, int value);
KESTO_EXPORT HGUI KESTO_API _GetImage(HGUI list, int index);
/* The entry's value after drawing it; 0 when nothing was drawn. */
KESTO_EXPORT int KESTO_API _DrawImageList(HGUI draw, HGUI list, int index);
KESTO_EXPORT int KESTO_API _DrawImageListEx(HGUI draw, HGUI list, int index, int dx, int dy);

/* ==== Controls: one section per folder of kesto/controls ==================================== */

/* ---- Controls: Button ---------------------------------------------------------------------- */

/* A push button; its parent gets WM_COMMAND (id, handle), posted, on a click and on Enter when it
 * is the window's default element. The caption may be null. cdecl: exported as "_Button". */
KESTO_EXPORT HGUI KESTO_CDECL _Button(int x, int y, int width, int height, const KCHAR *caption,
                                      HGUI parent, int id);

/* ---- Controls: Calendar, the month calendar ----------------------------------------------- */

/* A 160 x 160 month calendar on today's date with four views: the days of a month (Sunday
 * first), the twelve months of a year, the years of a decade and the decades of a century.
 * The header's arrows step the view back or on (the day view through the months of its year,
 * the year view by decades from the 1900s to the 2090s and round, the decade view between
 * 1900-1999 and 2000-2099), its title zooms out, a cell zooms in; every change is animated,
 * seven frames 30 ms apart. It tells its parent, at once: WM_APP_CAL_YEAR (wParam the year,
 * lParam its id) when a year is clicked, WM_APP_CAL_MONTH (the month) when a month is clicked or
 * the day view steps to another month, WM_APP_CAL_DAY (the day) when a day is clicked. */
KESTO_EXPORT HGUI KESTO_API _MonthCal(int x, int y, HGUI parent, int id);
/* The date of a calendar or a date picker; 0 for anything else. */
KESTO_EXPORT int KESTO_API _GetYear(HGUI h);
KESTO_EXPORT int KESTO_API _GetMonth(HGUI h);
KESTO_EXPORT int KESTO_API _GetDay(HGUI h);
/* Sets the date of a calendar or date picker, each part read as an unsigned number and held to
 * 1900..2099, 1..12 and 1..the month's length (-1 is the largest; the calendar is Gregorian).
 * Nothing is repainted (ask for it with _Redraw): the calendar's view and the picker's edit
 * show the date from their next paint; a picker's open drop-down follows at once. 1, or 0 when
 * h is neither. */
KESTO_EXPORT int KESTO_API _SetDate(HGUI h, int year, int month, int day);

/* ---- Controls: Check ----------------------------------------------------------------------- */

/* A check box (an 18-pixel box and its caption); checked when `checked` is nonzero. Each click
 * toggles it and then sends its parent WM_COMMAND (id, handle) at once; _IsChecked reads it. */
KESTO_EXPORT HGUI KESTO_API _Check(int x, int y, int width, int height, const KCHAR *caption,
                                   HGUI parent, int id, int checked);
/* The caption's size in points; 0 follows the theme's font size. No repaint is requested. */
KESTO_EXPORT int KESTO_API _SetCheckFontSize(HGUI check, int size);

/* ---- Controls: ComboBox -------------------------------------------------------------------- */

/* _ComboBox's style bits; the other bits of the word go to its edit (EDIT_STYLE_*). */
enum {
  COMBO_IMAGES = 0x00100000,     /* entries show their picture before the text */
  COMBO_IMAGE_BAND = 0x00200000, /* with COMBO_IMAGES: the picture column is shaded */
  COMBO_DELETABLE = 0x00400000,  /* the hovered entry shows a delete button */
  COMBO_EDITABLE = 0x00800000    /* the drop-down opens empty too and has a row to add an entry */
};

/* An entry of a combo box as _FirstComboItem and _NextComboItem hand it out: opaque and nonzero,
 * valid until the entry is removed or the entries are cleared. */
typedef uint32_t KCOMBOITEM;

/* An edit field (the combo's edit, id 1, which _GetText and _SetText on the combo act on) with a
 * square drop button at its right end. A click on the button opens the drop-down below the combo
 * (above it where the work area has no room below), 25-pixel entries at most 100 pixels high
 * with a scroll bar when they do not fit, as wide as the combo or as its longest text needs
 * (15 pixels a character and 25); another click, Esc, a click elsewhere or a choice closes it.
 * Choosing an entry puts its text into the edit and its value into the combo
 * (_GetComboValue) and sends the parent WM_COMMAND (id, handle). The add row sends
 * WM_APP_COMBO_ADDED (id, handle) after adding the typed text, a delete button
 * WM_APP_COMBO_REMOVED (id, handle) after removing its entry. The entries are read when the
 * drop-down paints; its size and scroll bar are set when it opens. */
KESTO_EXPORT HGUI KESTO_API _ComboBox(int x, int y, int width, int height, HGUI parent, int id,
                                      unsigned int style);
/* Appends an entry: a copy of the text, the value, and the picture (an image, held by the entry,
 * or 0). */
KESTO_EXPORT int KESTO_API _AddToCombo(HGUI combo, const KCHAR *text, int value, HGUI image);
KESTO_EXPORT int KESTO_API _GetComboValue(HGUI combo);
/* Removes every entry; the edit's text, the value and the drop-down's width stay. */
KESTO_EXPORT int KESTO_API _ClearComboBox(HGUI combo);
/* Removes the entry at index (-1: the last one). */
KESTO_EXPORT int KESTO_API _RemoveComboItem(HGUI combo, int index);
/* The entries one by one: the first, then the next at each call, then 0. */
KESTO_EXPORT KCOMBOITEM KESTO_API _FirstComboItem(HGUI combo);
KESTO_EXPORT KCOMBOITEM KESTO_API _NextComboItem(HGUI combo);
/* Copy min(length, maximum) characters of an entry's text and no terminator; 0 for an empty
 * text, a null buffer, maximum < 1 or an entry that is not there. */
KESTO_EXPORT int KESTO_API _GetComboItemTextEx(KCOMBOITEM item, KCHAR *buffer, int maximum);
KESTO_EXPORT int KESTO_API _GetComboItemCount(HGUI combo);
KESTO_EXPORT int KESTO_API _GetComboItemText(HGUI combo, int index, KCHAR *buffer, int maximum);
/* ---- Controls: DatePicker ------------------------------------------------------------------ */

/* A date picker on today's date: the date as "2026-05-20" in a read-only edit (id 1, made with
 * `style`, see _Edit) with a drop button of the picker's height at its right end. The button
 * opens a drop-down calendar below it (a pop-up window holding a _MonthCal; above the picker at
 * the foot of the screen) on the picker's date; each year, month and day picked there becomes
 * the picker's at once (a day its month lacks becomes the month's last), and its parent hears
 * WM_APP_CAL_YEAR, WM_APP_CAL_MONTH or WM_APP_CAL_DAY (wParam the value, lParam the picker's
 * id). The drop-down closes when it loses the focus (a click outside it), on Esc, or on a second
 * click of the button. _GetYear, _GetMonth, _GetDay and _SetDate read and set the date. cdecl:
 * exported as "_DateTime". */
KESTO_EXPORT HGUI KESTO_CDECL _DateTime(int x, int y, int width, int height, HGUI parent, int id,
                                        unsigned int style);

/* ---- Controls: Edit ------------------------------------------------------------------------ */

/* Style bits of _Edit. Digits only wins over password: such an edit shows what is typed. */
enum {
  EDIT_STYLE_PASSWORD = 0x20,   /* typed characters are kept apart; the edit shows a mask each */
  EDIT_STYLE_DIGITS = 0x2000,   /* typing accepts only '0' to '9' */
  EDIT_STYLE_READONLY = 0x4000, /* nothing changes the text but _SetText; copying still works */
  EDIT_STYLE_NOFRAME = 0x10000  /* no white background and no grey frame */
};

/* Notification codes in the high 16 bits of the WM_COMMAND an edit sends its parent: EN_UPDATE
 * before a typed change (a nonzero answer refuses it), EN_CHANGE after it. */
#ifndef EN_UPDATE
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#endif

/* The edit's held-button tick while a mouse selection runs: wParam 1 while the left button is
 * held, 0 once after its release. */
enum { EDIT_TICK_SELECT = 0x83EE };

/* A one-line edit field holding up to 300 characters (WM_APP_SET_LIMIT changes that). */
KESTO_EXPORT HGUI KESTO_API _Edit(int x, int y, int width, int height, HGUI parent, int id,
                                  unsigned int style);
/* Pixels from the start of the edit's text to its caret; 0 for anything but an edit. */
KESTO_EXPORT int KESTO_API _GetCaretPos(HGUI edit);

/* ---- Controls: FreeBox --------------------------------------------------------------------- */

/* A box of equally sized items (a picture, or a coloured tile, with a centred text) in a grid that
 * flows row by row, or column by column, from the first slot at (10, 10) with gaps of 10. The user
 * hovers, clicks and double-clicks items and drags one to another place in the order: the others
 * slide out of the way and the dragged item glides into its slot. Content longer than the view
 * scrolls with the box's own scroll bar (ids 1 and 2, across the flow) and the wheel.
 *
 * The parent hears, delivered at once: WM_COMMAND (item id, KFREEBOXITEM *) on a click;
 * WM_APP_FREEBOX_DRAWITEM (KFREEBOXPAINT *, KFREEBOXITEM *) before each item is painted, where a
 * nonzero answer means the parent painted it; WM_APP_FREEBOX_DRAWBACK (KFREEBOXPAINT *, KRECT *
 * the box) before the background of a FREEBOX_STYLE_BACKGROUND box, likewise;
 * WM_APP_FREEBOX_LEAVE (hovered index, box) when the mouse leaves the box;
 * WM_APP_FREEBOX_DROPPED (0, box) when a drag has ended; WM_APP_FREEBOX_DBLCLK (item id, box).
 * After a click the box takes back id, value1 and value2 from the block, after a paint value1
 * and value2.
 *
 * Items are named by position (the display order, which a drag changes) or by id (the first item
 * with it). The operations answer 0 when the toolkit is not started or the handle is no free box
 * and never repaint: call _Redraw after changing items. */
enum {
  FREEBOX_STYLE_ROUNDED = 0x1,       /* the background with rounded corners (radius 5) */
  FREEBOX_STYLE_BACKGROUND = 0x2,    /* a background is painted (the parent is asked first) */
  FREEBOX_STYLE_ROUNDED_ITEMS = 0x4, /* the hover fill and the tiles with rounded corners */
  FREEBOX_STYLE_COLUMNS = 0x10,      /* the items flow down the columns instead of the rows */
  FREEBOX_STYLE_LOCKED = 0x20        /* no item can be dragged (_LockFreeBoxItem) */
};

/* The state of an item painted (KFREEBOXITEM.state). */
enum {
  FREEBOX_ITEM_NORMAL = 0,
  FREEBOX_ITEM_HOVERED = 1,
  FREEBOX_ITEM_DRAGGED = 2,
  FREEBOX_ITEM_LEFT = -1 /* the item hovered before the current one */
};

/* The paint header of WM_APP_FREEBOX_DRAWITEM and _DRAWBACK: the box, the draw surface (valid
 * during the message) and the box's id. */
typedef struct KFREEBOXPAINT {
  HGUI box;
  HGUI draw;
  int32_t id;
} KFREEBOXPAINT;

/* The item block of WM_COMMAND and WM_APP_FREEBOX_DRAWITEM. For a click: rect is the slot, x and
 * y the click inside it, and image, text, state and value3 are 0. For a paint: rect is where the
 * item is drawn now (box coordinates), x and y are 0. */
typedef struct KFREEBOXITEM {
  KRECT *rect;
  HGUI image;
  const KCHAR *text;
  int32_t id;
  int32_t state; /* FREEBOX_ITEM_* */
  int32_t value1, value2, value3;
  int32_t x, y;
} KFREEBOXITEM;

/* An item as _FirstFreeBoxItem and _NextFreeBoxItem hand it out: opaque and nonzero, valid until
 * the box's items are cleared or the box is destroyed; later it names nothing. */
typedef uint32_t KFREEBOXITEMREF;

KESTO_EXPORT HGUI KESTO_API _FreeBox(int x, int y, int width, int height, int itemWidth,
                                     int itemHeight, HGUI parent, int id, unsigned int style);
/* Appends an item: its text (not null), an image or 0 (held by the item), value1 and its id. */
KESTO_EXPORT int KESTO_API _AddToFreeBox(HGUI box, const KCHAR *text, HGUI image, int value1,
                                         int id);
/* Removes every item; a drag that runs ends. */
KESTO_EXPORT int KESTO_API _ClearFreeBox(HGUI box);
KESTO_EXPORT unsigned int KESTO_API _GetFreeBoxStyle(HGUI box);
KESTO_EXPORT int KESTO_API _SetFreeBoxStyle(HGUI box, unsigned int style);
/* The first slot's place and the gaps between slots. */
KESTO_EXPORT int KESTO_API _SetFreeBoxItemDistance(HGUI box, int marginLeft, int marginTop,
                                                   int gapX, int gapY);
/* Nonzero: no item can be dragged (FREEBOX_STYLE_LOCKED). */
KESTO_EXPORT int KESTO_API _LockFreeBoxItem(HGUI box, int lock);
/* value1 of the item at a position. */
KESTO_EXPORT int KESTO_API _SetFreeBoxItemValue(HGUI box, int position, int value);
KESTO_EXPORT int KESTO_API _GetFreeBoxItemValue(HGUI box, int position);
/* value1, value2 or value3 of the first item with that id; 0 when there is none. */
KESTO_EXPORT int KESTO_API _SetFreeBoxItemValue1(HGUI box, int id, int value);
KESTO_EXPORT int KESTO_API _SetFreeBoxItemValue2(HGUI box, int id, int value);
KESTO_EXPORT int KESTO_API _SetFreeBoxItemValue3(HGUI box, int id, int value);
/* Copies at most `length` characters of the text of the first item with that id and a
 * non-empty text, and no terminator; 1 when one was found. */
KESTO_EXPORT int KESTO_API _GetFreeBoxItemText(HGUI box, int id, KCHAR *buffer, int length);
/* The items in order: the first, then each next one; 0 after the last. */
KESTO_EXPORT KFREEBOXITEMREF KESTO_API _FirstFreeBoxItem(HGUI box);
KESTO_EXPORT KFREEBOXITEMREF KESTO_API _NextFreeBoxItem(HGUI box);
/* value1 and id of an item reference; 0 for a reference that names no item. */
KESTO_EXPORT int KESTO_API _GetFreeBoxItemValueEx(KFREEBOXITEMREF item);
KESTO_EXPORT int KESTO_API _GetFreeBoxItemIdEx(KFREEBOXITEMREF item);

/* ---- Controls: Lable ----------------------------------------------------------------------- */

/* Underlined Song text that acts as a link: the hand cursor over it, WM_COMMAND (id, handle) to
 * its parent at once on a click. length * (size + size / 3) + 5 pixels wide, size + size / 3
 * high; _SetText changes its text and width (the caller asks for the repaint). */
KESTO_EXPORT HGUI KESTO_API _Lable(int x, int y, const KCHAR *text, HGUI parent, int id,
                                   int size);

/* ---- Controls: List ------------------------------------------------------------------------ */

/* A report list: a 28-pixel header band of titled columns above 22-pixel rows of text cells,
 * row selection (Ctrl toggles, dragging selects a range), a first column that stays pinned while
 * the others scroll sideways, two scroll bars of its own (ids 1 and 2) and a pager strip in the
 * bottom-left corner with a page box (an edit, id 3). A header click sorts by that column,
 * ascending and descending in turn (one direction for the whole list).
 *
 * Columns are named by creation index (0 is the column added first, wherever it has been moved
 * to), rows by display index (a sort changes it). The operations below answer 0 when the toolkit
 * is not started or the handle is no list, and redraw nothing (call _Redraw after changing the
 * contents) unless they say otherwise.
 *
 * The parent gets WM_NOTIFY (event code, list id) after mouse events: in the rows the code is
 * the mouse message itself (WM_LBUTTONDOWN ... WM_RBUTTONDBLCLK, WM_APP_CLICK, WM_APP_RCLICK), in
 * the header band the non-client codes LIST_NOTIFY_HEADER_*; and WM_APP_SCROLL_END_V / _H when a
 * scroll bar arrives at its end. The pager reports WM_APP_LIST_PREV_PAGE and
 * WM_APP_LIST_NEXT_PAGE (wParam the current page, lParam the list id) and WM_APP_LIST_GOTO_PAGE
 * (wParam the typed page); the list never changes its pages itself. */
enum {
  LIST_NOTIFY_HEADER_LDOWN = 161,    /* a left or right press on the header */
  LIST_NOTIFY_HEADER_LUP = 162,      /* a left release or click on the header */
  LIST_NOTIFY_HEADER_LDBLCLK = 163,
  LIST_NOTIFY_HEADER_RUP = 165,      /* a right release or click on the header */
  LIST_NOTIFY_HEADER_RDBLCLK = 166
};

/* The list's held-button ticks: wParam 1 while the left button is held, 0 once after release. */
enum { LIST_TICK_SELECT = 0x83EB, LIST_TICK_RESIZE = 0x83EC, LIST_TICK_MOVE = 0x83ED };

KESTO_EXPORT HGUI KESTO_API _List(int x, int y, int width, int height, HGUI parent, int id);
/* Appends a column (width in pixels, no minimum); 0 on a null title. */
KESTO_EXPORT int KESTO_API _AddColumnToList(HGUI list, const KCHAR *title, int width);
/* Appends a row whose first cell (of column 0) holds text; `unused` is not read, `value` is
 * kept with the row. The number of rows after adding, or 0 on a null text. */
KESTO_EXPORT int KESTO_API _AddItemToList(HGUI list, const KCHAR *text, int unused, int value);
/* Sets the text of one cell, making the cell when the row has none for that column. */
KESTO_EXPORT int KESTO_API _SetItemText(HGUI list, int row, int column, const KCHAR *text);
/* Copies at most `maximum` characters of a cell's text and no terminator; 1 when a cell was
 * copied, 0 when the row has no such cell or maximum < 1. */
KESTO_EXPORT int KESTO_API _GetListItemText(HGUI list, int row, int column, KCHAR *buffer,
                                            int maximum);
/* Removes every row (the columns stay) and resets the vertical scroll. */
KESTO_EXPORT int KESTO_API _ClearList(HGUI list);
KESTO_EXPORT int KESTO_API _DeleteListItem(HGUI list, int row);
/* Removes every selected row. */
KESTO_EXPORT int KESTO_API _DeleteListSel(HGUI list);
/* 1: the first display column stays pinned at the left edge. */
KESTO_EXPORT int KESTO_API _LockFirstHeader(HGUI list, int flag);
KESTO_EXPORT int KESTO_API _LockFirstHeadered(HGUI list);
/* The number of selected rows, of rows, of columns. */
KESTO_EXPORT int KESTO_API _GetSelCount(HGUI list);
KESTO_EXPORT int KESTO_API _GetListItemCount(HGUI list);
KESTO_EXPORT int KESTO_API _GetListSubItemCount(HGUI list);
/* Writes the indices of the selected rows in order, at most `capacity`; their number. */
KESTO_EXPORT int KESTO_API _GetListAllSelect(HGUI list, int *indices, int capacity);
/* Sets a row's selection value (nonzero = selected); a row outside the list is ignored (1). */
KESTO_EXPORT int KESTO_API _SelListItem(HGUI list, int row, int value);
/* Deselects every row and redraws the list. */
KESTO_EXPORT int KESTO_API _CancelListSelect(HGUI list);
/* The selection value of the row under an element point (x low, y high 16 bits); 0 outside the
 * rows. */
KESTO_EXPORT int KESTO_API _TestMouseMoveSelect(HGUI list, unsigned int point);
/* The creation index of the column under an element point (x low 16 bits); -1 on none, on a
 * column boundary, or when the handle is no list. */
KESTO_EXPORT int KESTO_API _TestMosemoveSubItem(HGUI list, unsigned int point);
/* The pager's numbers: they are shown, never changed by the list; no redraw. */
KESTO_EXPORT int KESTO_API _GetListPageCount(HGUI list);
KESTO_EXPORT int KESTO_API _SetLsitPageCount(HGUI list, int count);
KESTO_EXPORT int KESTO_API _GetCurrentPage(HGUI list);
KESTO_EXPORT int KESTO_API _SetCurrentPage(HGUI list, int page);
/* 1: the pager strip is shown and active. */
KESTO_EXPORT int KESTO_API _EnableListPage(HGUI list, int flag);

/* ---- Controls: Menu ------------------------------------------------------------------------ */

/* _Menu's flags: the rows have a picture column at their left, as wide as a row is high; with
 * MENU_IMAGE_BAND as well the column is filled with the theme colour. */
enum { MENU_IMAGES = 0x1, MENU_IMAGE_BAND = 0x2 };

/* A menu: rows itemHeight pixels high (at least 1) in a face of at most 18 characters, at a font
 * size and colour. The menu is as wide as its widest row measures: size + 4 pixels, and per
 * character size / 3 + size from U+0100 on or (size >> 1) + (size >> 1) / 3 below, and the
 * picture column with its 1-pixel gap. */
KESTO_EXPORT HGUI KESTO_API _Menu(int itemHeight, int flags, const KCHAR *face, int fontSize,
                                  KCOLOR color);
/* Appends a row: its picture (an image, held by the row, or 0), its text, the id that WM_COMMAND
 * reports when the row is clicked, and a word kept with it. A row with an empty text and no
 * picture is a separator: a line, never highlighted. */
KESTO_EXPORT int KESTO_API _AddMenuItem(HGUI menu, HGUI image, const KCHAR *text, int id,
                                        int itemData);
/* Destroys the menu and its rows, and the pop-up showing it. */
KESTO_EXPORT int KESTO_API _DestroyMenu(HGUI menu);
/* Pops the menu up at a screen point, below and right of it, or above and left of it where the
 * work area has no room; a menu taller or wider than the work area is cut to it. A click on a
 * row sends the owner (a window or element) WM_COMMAND (the row's id, lParam 0) and closes the
 * pop-up; Esc, Alt or F10, a click elsewhere, another pop-up and the owner's end close it
 * without one. The menu is destroyed when its pop-up closes: pop up a fresh one each time. 0
 * when the menu has no rows or the pop-up cannot be made. */
KESTO_EXPORT int KESTO_API _PopupMenu(HGUI menu, HGUI owner, int x, int y);
/* The toolkit's system menu at a screen point: "最小化(N)", "最大化(X)" and "关闭(C)   ALT+F4",
 * reporting ids -1, -2 and -3 (a window or dialog closes on -3). A window opens it on the task
 * bar's system-menu request unless its callback answers WM_INITMENUPOPUP nonzero. */
KESTO_EXPORT int KESTO_API _PopupSysMenu(HGUI owner, int x, int y);

/* ---- Controls: MessageBox ------------------------------------------------------------------ */

/* _MessageBox's flags, the system's: the buttons (MB_TYPEMASK), the icon (MB_ICONMASK; here
 * MB_USERICON shows the system's application icon) and the default button (MB_DEFMASK). */
#ifndef MB_OK
#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_ABORTRETRYIGNORE 0x00000002
#define MB_YESNOCANCEL 0x00000003
#define MB_YESNO 0x00000004
#define MB_RETRYCANCEL 0x00000005
#define MB_CANCELTRYCONTINUE 0x00000006
#define MB_ICONHAND 0x00000010
#define MB_ICONQUESTION 0x00000020
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONASTERISK 0x00000040
#define MB_USERICON 0x00000080
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONSTOP MB_ICONHAND
#define MB_DEFBUTTON1 0x00000000
#define MB_DEFBUTTON2 0x00000100
#define MB_DEFBUTTON3 0x00000200
#define MB_TYPEMASK 0x0000000F
#define MB_ICONMASK 0x000000F0
#define MB_DEFMASK 0x00000F00
#endif

/* The codes _MessageBox answers: the button that ended the box. */
#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDTRYAGAIN 10
#define IDCONTINUE 11
#endif

/* The system's message box, drawn by the toolkit: a modal dialog centred on `owner` (a window, a
 * platform window or 0 for the screen), which is disabled while it is open. flags: one of the
 * button types MB_OK to MB_CANCELTRYCONTINUE, an icon MB_ICONHAND, MB_ICONQUESTION,
 * MB_ICONEXCLAMATION, MB_ICONASTERISK or MB_USERICON (the application icon), and MB_DEFBUTTON2
 * or MB_DEFBUTTON3. Left and Right move the focus, Enter and Space press the focused button.
 * Returns the pressed button's code (IDOK ... IDCONTINUE), or 0 when the box was closed
 * otherwise (the close button of an MB_OK box) or could not be shown. A null caption shows
 * "Kesto". */
KESTO_EXPORT int KESTO_API _MessageBox(HGUI owner, const KCHAR *text, const KCHAR *caption,
                                       unsigned int flags);

/* ---- Controls: Slider, the scroll bar ------------------------------------------------------ */

/* A scroll bar that scrolls `owner` (a window or element) by writing the owner's scrollY
 * (vertical) or scrollX (horizontal): arrow buttons, a track and a thumb. With owner == parent it
 * is the parent's own scroll bar and stays in place while the content moves. 0 when the owner is
 * neither a window nor an element. Call _SetSliderMaxPos next. WM_APP_SCROLL (wParam step,
 * lParam thumb position) moves it; it posts WM_APP_SCROLL_END_V / _H to its parent each time the
 * thumb arrives at the bottom or right end. */
KESTO_EXPORT HGUI KESTO_API _Slider(int x, int y, int width, int height, HGUI parent, HGUI owner,
                                    int id, int vertical);
/* The scroll range: by how many pixels the owner's content exceeds its view (0 or more). Resizes
 * the thumb; the owner's offset is not changed. */
KESTO_EXPORT int KESTO_API _SetSliderMaxPos(HGUI slider, int maxPos);

/* ---- Controls: SliderBar, the value slider ------------------------------------------------- */

/* A thin track with an 8-pixel knob; bars 16 pixels or more across become 15. It reports
 * WM_APP_SLIDERBAR_POS (wParam value, lParam its id) to its parent when pressed or dragged. The
 * range starts as the bar's length; the knob starts at value 0 (left, or bottom). */
KESTO_EXPORT HGUI KESTO_API _SliderBar(int x, int y, int width, int height, HGUI parent, int id,
                                       int vertical);
/* The value at the far end (the knob does not move). */
KESTO_EXPORT int KESTO_API _SetSliderRange(HGUI bar, int range);
/* Moves the knob to a value, kept between 0 and the range; no notification, no redraw. */
KESTO_EXPORT int KESTO_API _SetSliderBarPos(HGUI bar, int value);

/* ---- Controls: Static ---------------------------------------------------------------------- */

/* A line of text in a face of 1 to 19 characters, `size` points and an ARGB colour; it is
 * (length + 1) * (size + size / 3) pixels wide and size + size / 3 high, and its text is fixed. */
KESTO_EXPORT HGUI KESTO_API _Static(int x, int y, const KCHAR *text, HGUI parent, int id,
                                    const KCHAR *face, int size, KCOLOR color);

/* ---- Controls: Pallet, the tray icon ------------------------------------------------------- */

/* An icon in the task bar's notification area that belongs to a window (a window, dialog or
 * pop-up of the toolkit): its picture is made from the image's current frame (the pallet holds
 * the image; 0 or no image: no picture), its tooltip is at most 63 characters (a longer one is
 * cut; NULL: none). Mouse activity on the icon reaches the window's callbacks as `message`, with
 * wParam = id and lParam = the mouse message (WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONUP, ...).
 * An image of several frames animates the icon once round, resting on its first frame. The icon
 * goes with _RemovePallet, _DestroyHGUI of the returned handle, the window's destruction or
 * _UnKesto. 0 when the window is none or the shell refused the icon. */
KESTO_EXPORT HGUI KESTO_API _Pallet(HGUI window, unsigned int message, HGUI image,
                                    const KCHAR *tooltip, int id);
/* The picture (image or 0) and, unless NULL, the tooltip of the window's first pallet with that
 * id. 1 when there is one, also when the shell refused the change (nothing changes then). */
KESTO_EXPORT int KESTO_API _ModifyPallet(HGUI window, int id, HGUI image, const KCHAR *tooltip);
/* Removes the window's first pallet with that id; 1 when there was one. */
KESTO_EXPORT int KESTO_API _RemovePallet(HGUI window, int id);

#ifdef __cplusplus
}
#endif

#endif /* KESTO_KESTO_H */
