/*
 * Kesto's testing kit: drives an application's windows from its tests, deterministically, on
 * either backend. Link Kesto::testing (CMake) or kesto-testing (pkg-config); any test framework,
 * or none, will do.
 *
 *  - Natively the toolkit runs on the headless display, a window system inside the process.
 *  - On Windows (and under Wine) the real window system is put inside a test session: windows,
 *    messages and painting stay real, while time and input become the kit's.
 *
 * Time is virtual on both: timers fire and the tick count moves only when the test moves the
 * clock, so nothing waits on the wall clock. Input is scripted at client points of a window and
 * reaches it as a person's would (the cursor moves there first; keys and characters go to the
 * keyboard focus). Pixels are read back from what the window shows and held to reference PNG
 * files. A window the test did not make (a message box, a dialog) is found by what is in front:
 *
 *     static void AnswerTheBox(void *data) {       // runs inside the box's own loop
 *       HGUI box = KestoTestActiveWindow();
 *       KestoTestQueueKey(box, 0x0D, 1);           // Enter, taken by the box's loop
 *       KestoTestQueueKey(box, 0x0D, 0);
 *     }
 *     KestoTestAt(KestoTestNow() + 50, AnswerTheBox, NULL);
 *     int result = _MessageBox(w, KTEXT("Saved."), NULL, 0);  // MB_OK: IDOK (1) after Enter
 *
 * A test calls KestoTestReset() before _Kesto() and again after _UnKesto():
 *
 *     KestoTestReset();
 *     _Kesto(NULL);
 *     HGUI w = MakeMyWindow();
 *     KestoTestClick(w, 40, 30, KTEST_LEFT);   // queued, then everything it causes happens
 *     KestoTestAdvance(20);                     // 20 ms of virtual time: timers, the paint tick
 *     KCOLOR c = KestoTestPixel(w, 40, 30);
 *     _UnKesto();
 *     KestoTestReset();
 *
 * A message loop (_RunWindow, _DialogBox) run by the test is fed by the same script: schedule
 * what should happen with KestoTestAt() before starting it. A loop that would wait for nothing
 * (no scripted action, no input, no posted message, only timers for 60 s of virtual time) is a
 * failure: the kit reports it (KestoTestSetFailureHandler) and destroys the toolkit's windows so
 * that the loop ends instead of hanging.
 *
 * Windows are named by a toolkit window or element handle (an element stands for its window) or
 * by a platform window handle (_GetHWND). Points are client coordinates of that window.
 * Paths are UTF-8. Functions returning int answer 1 for success and 0 for failure.
 */
#ifndef KESTO_TESTING_H
#define KESTO_TESTING_H

#include "kesto/kesto.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Session ----------------------------------------------------------------------------- */

/* Reports a failure of the session: text says what happened. */
typedef void (*KTESTFAILURE)(const char *text, void *data);
/* A scripted action. */
typedef void (*KTESTACTION)(void *data);

/* Installs the test session on first use, then brings it back to a clean state: no window left,
 * no pending input or action, the clock at 0, the cursor parked in a far corner, an empty
 * clipboard. */
void KestoTestReset(void);
/* "headless" or "win32". */
const char *KestoTestBackend(void);
/* Who is told about failures; NULL restores the default, which writes them to stderr. Every
 * failure is counted either way. */
void KestoTestSetFailureHandler(KTESTFAILURE handler, void *data);
/* The failures reported since the process started. */
int KestoTestFailureCount(void);

/* ---- Time -------------------------------------------------------------------------------- */

/* The virtual clock in milliseconds. The local date and time the toolkit reads (the calendar's
 * "today") follow it: 09:00 on Wednesday 20 May 2026 at 0, and as much later as it has moved. */
uint32_t KestoTestNow(void);
/* Moves the clock forward by ms, firing due timers and scripted actions in time order and
 * dispatching every message they cause. */
void KestoTestAdvance(uint32_t ms);
/* Dispatches what is queued (posted messages, input, paints, actions due now); the clock stays. */
void KestoTestRunUntilIdle(void);
/* Runs action(data) when the clock reaches timeMs, inside whatever message loop runs then (or
 * inside KestoTestAdvance). KestoTestReset drops the actions that have not run. */
void KestoTestAt(uint32_t timeMs, KTESTACTION action, void *data);

/* ---- Input as a person gives it ---------------------------------------------------------- */
/* Each call queues its input and then dispatches everything it causes. */

enum { KTEST_LEFT = 0, KTEST_RIGHT = 1, KTEST_MIDDLE = 2 };

void KestoTestMove(HGUI window, int x, int y);
void KestoTestPress(HGUI window, int x, int y, int button);
void KestoTestRelease(HGUI window, int x, int y, int button);
/* A press and a release in place. */
void KestoTestClick(HGUI window, int x, int y, int button);
/* A move to (fromX, fromY), a press, `steps` moves on the straight way to (toX, toY) and the
 * release there; all queued before anything is dispatched, so that a loop started by the press
 * (a window moved by its caption) takes the rest. steps below 1 count as 1. */
void KestoTestDrag(HGUI window, int fromX, int fromY, int toX, int toY, int steps, int button);
/* delta in WHEEL_DELTA units of 120 per notch; positive turns away from the user. */
void KestoTestWheel(HGUI window, int x, int y, int delta);
/* Virtual-key codes (VK_RETURN 0x0D, 'A' ...) to the keyboard focus. */
void KestoTestKeyDown(HGUI window, int virtualKey);
void KestoTestKeyUp(HGUI window, int virtualKey);
/* A key stroke: down, then up. */
void KestoTestKey(HGUI window, int virtualKey);
/* Each UTF-16 unit of the text as WM_CHAR to the keyboard focus, as typed characters arrive;
 * length -1: up to the terminating zero. */
void KestoTestText(HGUI window, const KCHAR *text, int length);

/* ---- Queued input ------------------------------------------------------------------------ */
/* Only queued: nothing is dispatched until time moves or KestoTestRunUntilIdle. A button or
 * wheel event away from the cursor is preceded by a move there. */

enum { KTEST_MOUSE_MOVE = 0, KTEST_MOUSE_DOWN = 1, KTEST_MOUSE_UP = 2 };

void KestoTestQueueMouse(HGUI window, int action, int x, int y, int button);
void KestoTestQueueWheel(HGUI window, int x, int y, int delta);
void KestoTestQueueKey(HGUI window, int virtualKey, int down);
void KestoTestQueueChar(HGUI window, KCHAR character);

/* ---- Windows the test did not make ------------------------------------------------------ */
/* A message box, a dialog the application opens, a pop-up: found as the person at the screen
 * finds them, by what is in front. Both answer toolkit window handles (never an element or a
 * window of another kind) and work once _Kesto has run. */

/* The toolkit window that is active (the one keys go to: a message box or a dialog as soon as
 * it is up); when none of the toolkit's windows is active, the top-most shown one; 0 when no
 * toolkit window is shown. */
HGUI KestoTestActiveWindow(void);
/* The toolkit's windows in z-order, top first, hidden ones too: the first `count` go to
 * `windows`; the answer is how many there are. */
int KestoTestWindows(HGUI *windows, int count);

/* ---- The notification area -------------------------------------------------------------- */
/* The icons of the task bar's notification area, as the shell shows them: natively the headless
 * display's own, on Windows those the real shell accepted during the test (the kit removes what
 * a test leaves there at the next reset). A person uses an icon by the mouse; the shell then
 * posts the icon's callback message to its window, with the icon's id and the mouse message. */

/* One icon. A toolkit tray icon (_Pallet) has its pallet's handle as id and WM_APP_TRAY as
 * message; `icon` is a number for what its picture shows (KestoTestImageIcon gives the number of
 * an image's current frame) and 0 without a picture. */
typedef struct KTESTTRAYICON {
  HGUI window;     /* the toolkit window it belongs to (0 for another window) */
  KHWND hwnd;      /* that window's platform handle */
  uint32_t id;
  uint32_t message;
  KCHAR tip[64];   /* its tooltip, at most 63 characters and a terminator */
  uint32_t icon;
  int32_t iconChanges; /* how often a picture was given to it, the first time included */
} KTESTTRAYICON;
/* The icons in the order they were added: the first `count` go to `icons`; the answer is how
 * many there are. */
int KestoTestTrayIcons(KTESTTRAYICON *icons, int count);
/* The shell's notification for the icon `id` of `window` (an element stands for its window):
 * mouseMessage is WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP, ...; posted,
 * then everything it causes happens. 0 when the window has no such icon. */
int KestoTestTrayMouse(HGUI window, uint32_t id, unsigned int mouseMessage);
/* A left click on the icon: WM_LBUTTONDOWN and then WM_LBUTTONUP. */
int KestoTestTrayClick(HGUI window, uint32_t id);
/* The number KTESTTRAYICON.icon holds for an icon made from the image's current frame; 0 when
 * it is no image. */
uint32_t KestoTestImageIcon(HGUI image);

/* ---- What is on screen ------------------------------------------------------------------- */

/* Width x height pixels 0xFFRRGGBB, rows top-down. Pictures the kit fills are released with
 * KestoTestFreePicture. */
typedef struct KTESTPICTURE {
  int32_t width, height;
  uint32_t *pixels;
} KTESTPICTURE;

/* The standard cursor shown now, as its Win32 IDC_* number (32512 arrow, 32649 hand, 32513
 * I-beam ...); 0 for any other. */
int KestoTestCursor(void);
/* The MessageBeep types asked for since the last reset, oldest first (no sound is made): the
 * first `count` go to `types`; the answer is how many there are. */
int KestoTestBeeps(unsigned int *types, int count);
/* One client pixel, 0xFFRRGGBB; 0 when the window or the point is not there. */
KCOLOR KestoTestPixel(HGUI window, int x, int y);
/* The whole client area in one read. */
int KestoTestCapture(HGUI window, KTESTPICTURE *picture);
void KestoTestFreePicture(KTESTPICTURE *picture);
int KestoTestSavePng(const KTESTPICTURE *picture, const char *path);
/* The window's client area as a PNG file. */
int KestoTestSaveWindowPng(HGUI window, const char *path);
/* Reads a PNG file (any PNG the backend reads); the pixels come out opaque. */
int KestoTestLoadPng(const char *path, KTESTPICTURE *picture);

/* A new width x height picture in one colour (0xFFRRGGBB), for a test that puts pictures
 * together; released with KestoTestFreePicture. */
int KestoTestNewPicture(int width, int height, uint32_t fill, KTESTPICTURE *picture);

/* How two pictures of one size agree. */
typedef struct KTESTMATCH {
  uint32_t total; /* pixels compared; 0 when the sizes differ */
  uint32_t exact; /* equal in red, green and blue */
  uint32_t close; /* within the tolerance in each of them */
} KTESTMATCH;
/* 1 when the sizes agree (match filled in either way). */
int KestoTestCompare(const KTESTPICTURE *got, const KTESTPICTURE *want, int tolerance,
                     KTESTMATCH *match);

/* ---- Reference pictures ------------------------------------------------------------------ */
/* A reference is a PNG file of what a window or picture should look like. A match passes when
 * the sizes agree and at least `share` (0 to 1) of the pixels are within `tolerance` in each
 * channel. When it fails, what was drawn is saved beside the reference as NAME_got.png and,
 * when the sizes agree, NAME_err.png shows where it differs: red beyond the tolerance, yellow
 * within it but not exact, the reference faded where exact. Each failure is also said on
 * stderr. The backends' anti-aliasing differs a little: 0 and 1.0 hold natively for a reference
 * made there; 8 and 0.98 suit a reference of the other backend. */

/* What the matches do with their reference. */
enum {
  KTEST_RECORD_NONE = 0,    /* compare; a reference that cannot be read fails */
  KTEST_RECORD_MISSING = 1, /* a reference that cannot be read is written from what was drawn */
  KTEST_RECORD_ALL = 2      /* every reference is written anew from what was drawn */
};
/* The record mode. At start it comes from the environment: KESTO_RECORD_SCREENSHOTS=missing or
 * =all; none otherwise. A match that writes its reference passes. */
void KestoTestSetRecordMode(int mode);
int KestoTestRecordMode(void);
/* Matches a picture with the reference PNG at `reference`; match (may be NULL) gets the counts,
 * total 0 when the sizes differ or nothing was compared. 1 when it passes, else 0. */
int KestoTestMatchPicture(const KTESTPICTURE *got, const char *reference, int tolerance,
                          double share, KTESTMATCH *match);
/* The same for what the window's client area shows. */
int KestoTestMatchPng(HGUI window, const char *reference, int tolerance, double share);

#ifdef __cplusplus
}
#endif

#endif /* KESTO_TESTING_H */
