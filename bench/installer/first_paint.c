/* first-paint: starts a program and reports how long it took until its first top-level window
 * was on the screen with something painted in it, as an X client that any program can be measured
 * with (it needs no help from the program).
 *
 *   first-paint [--min-size WxH] [--timeout SECONDS] -- COMMAND [ARGS...]
 *
 * The clock starts just before COMMAND is started. A window counts when it is a child of the root
 * window, mapped, at least WxH pixels (default 200x150), and holds at least two colours: a window
 * that shows only its background colour, or nothing yet, is not painted. Painting is watched with
 * the DAMAGE extension: the window's pixels are read when it is mapped and after each change.
 * Prints one line, "painted SECONDS mapped SECONDS WIDTHxHEIGHT", then kills COMMAND's process
 * (wine runs the Windows program in the process it was started as; the Wine system processes it
 * may have started stay, as they do for a warm prefix). Exit 1 when COMMAND ends or the timeout
 * (default 30 s) passes first, 2 for bad usage. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define MAX_WINDOWS 64

typedef struct {
  Window window;
  Damage damage;
  double mappedAt;
} Candidate;

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int IgnoreErrors(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;  /* a window may go away between an event and the request about it */
}

/* 1 when the window holds at least two colours. */
static int Painted(Display* display, Window window, int* width, int* height) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return 0;
  *width = attributes.width;
  *height = attributes.height;
  XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height,
                            AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long first = XGetPixel(image, 0, 0);
  int painted = 0;
  for (int y = 0; y < attributes.height && !painted; y += 2) {
    for (int x = 0; x < attributes.width; x += 2) {
      if (XGetPixel(image, x, y) != first) {
        painted = 1;
        break;
      }
    }
  }
  XDestroyImage(image);
  return painted;
}

static int LargeEnough(Display* display, Window window, int minWidth, int minHeight) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.width >= minWidth &&
         attributes.height >= minHeight;
}

static void Usage(void) {
  fprintf(stderr, "usage: first-paint [--min-size WxH] [--timeout SECONDS] -- COMMAND [ARGS...]\n");
  exit(2);
}

int main(int argc, char** argv) {
  int minWidth = 200, minHeight = 150;
  double timeout = 30;
  int i = 1;
  for (; i < argc; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      ++i;
      break;
    } else if (strcmp(argv[i], "--min-size") == 0 && i + 1 < argc) {
      if (sscanf(argv[++i], "%dx%d", &minWidth, &minHeight) != 2) Usage();
    } else if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
      timeout = atof(argv[++i]);
    } else {
      Usage();
    }
  }
  if (i >= argc) Usage();

  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "first-paint: cannot open the display\n");
    return 1;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    fprintf(stderr, "first-paint: the X server has no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = Now();
  const pid_t child = fork();
  if (child < 0) {
    perror("first-paint: fork");
    return 1;
  }
  if (child == 0) {
    execvp(argv[i], argv + i);
    fprintf(stderr, "first-paint: cannot start %s: %s\n", argv[i], strerror(errno));
    _exit(127);
  }

  Candidate candidates[MAX_WINDOWS];
  int count = 0;
  int result = 1;
  const int fd = ConnectionNumber(display);
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      Window window = 0;
      if (event.type == MapNotify && event.xmap.event == root) {
        if (count < MAX_WINDOWS) {
          candidates[count].window = event.xmap.window;
          candidates[count].damage = XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty);
          candidates[count].mappedAt = Now();
          ++count;
        }
        window = event.xmap.window;
      } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
        window = event.xconfigure.window;
      } else if (event.type == damageEvent + XDamageNotify) {
        const XDamageNotifyEvent* notify = (const XDamageNotifyEvent*)&event;
        XDamageSubtract(display, notify->damage, None, None);
        window = notify->drawable;
      }
      for (int c = 0; window && c < count; ++c) {
        int width = 0, height = 0;
        if (candidates[c].window != window || !LargeEnough(display, window, minWidth, minHeight)) continue;
        if (Painted(display, window, &width, &height)) {
          printf("painted %.3f mapped %.3f %dx%d\n", Now() - start, candidates[c].mappedAt - start, width, height);
          fflush(stdout);
          result = 0;
          goto done;
        }
      }
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      fprintf(stderr, "first-paint: %s ended before it showed a painted window\n", argv[i]);
      XCloseDisplay(display);
      return 1;
    }
    const double left = timeout - (Now() - start);
    if (left <= 0) {
      fprintf(stderr, "first-paint: no painted window after %.0f s\n", timeout);
      goto done;
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    struct timeval wait = {0, 20000};  /* look at the child again at least every 20 ms */
    if (left < 0.02) wait.tv_usec = (suseconds_t)(left * 1e6);
    select(fd + 1, &readable, NULL, NULL, &wait);
  }

done:
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
  XCloseDisplay(display);
  return result;
}
