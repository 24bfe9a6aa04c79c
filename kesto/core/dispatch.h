// The window procedure's handlers for input, painting, timers, sizing and the system menu. The
// window procedure finds the window record and hands the message here; a nonzero result means the
// message was handled (the procedure returns 1), zero lets default processing follow.
#pragma once

#include "kesto/core/records.h"

namespace kesto {

int OnMouseMove(WindowRecord* window, HGUI self, KWPARAM wParam, KLPARAM lParam);
int OnMouseLeave(WindowRecord* window, HGUI self);
int OnMouseWheel(WindowRecord* window, HGUI self, KWPARAM wParam, KLPARAM lParam);
// WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN.
int OnButtonDown(WindowRecord* window, HGUI self, unsigned message, KWPARAM wParam,
                 KLPARAM lParam);
// WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP.
int OnButtonUp(WindowRecord* window, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);
// WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK (posted by the press handler).
int OnDoubleClick(WindowRecord* window, HGUI self, unsigned message, KWPARAM wParam,
                  KLPARAM lParam);
// WM_KEYDOWN, WM_KEYUP, WM_CHAR.
int OnKey(WindowRecord* window, HGUI self, unsigned message, KWPARAM wParam, KLPARAM lParam);
// WM_TIMER: the window's own timers, element and window animation timers, tray icon frames.
int OnTimer(WindowRecord* window, HGUI self, KWPARAM timerId);
int OnSize(WindowRecord* window, HGUI self, KWPARAM wParam, KLPARAM lParam);
int OnGetMinMaxInfo(WindowRecord* window, KLPARAM lParam);
// 0x313, the task bar's system-menu request.
int OnSysMenuRequest(WindowRecord* window, HGUI self);
// WM_PAINT: validate, then ask for a repaint of the whole window.
int OnPaint(WindowRecord* window, HGUI self);
// WM_APP_PAINT: paint the collected elements now.
int PaintWindowNow(WindowRecord* window, HGUI self);

}  // namespace kesto
