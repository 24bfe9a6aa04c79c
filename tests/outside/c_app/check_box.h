/* The C application's window: a check box that a click ticks, and a counter of the commands
 * it sent. Written in C11 against the toolkit's public header. */
#ifndef C_APP_CHECK_BOX_H
#define C_APP_CHECK_BOX_H

#include "kesto/kesto.h"

enum { CHECK_ID = 4 };

/* The window, shown at (x, y); 0 when the toolkit is not started. */
HGUI OpenCheckWindow(int x, int y);
/* The WM_COMMAND messages the window received from its check box. */
int CheckCommands(void);

#endif
