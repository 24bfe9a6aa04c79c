# shellcheck shell=bash
# shellcheck disable=SC2034  # the WX_ variables are for the scripts that source this one
# Drives the installer's wizard through an X server with real input, as a person at the keyboard
# does: the mouse and the keys go through the X server (xdotool, XTEST), never as window messages
# posted to the program. Sourced by tools/run-demo and the end-to-end tests (tests/setup/).
#
#   wx_start_display                  a private Xvfb (1920x1080x24); exports DISPLAY
#   wx_start PROGRAM [ARGS...]        starts PROGRAM in the background; its pid is WX_PID
#   wx_wait_window W H [SECONDS]      waits for a shown W x H window of the program (X class
#                                     WX_CLASS, default setup.exe); sets WX_WINDOW, WX_X, WX_Y
#   wx_wait_painted [SECONDS]         waits until the window's picture is drawn and stays still
#   wx_wait_changed FILE [SECONDS]    waits until the window no longer looks as in FILE, and is still
#   wx_wait_other [SECONDS]           waits for a second window of the program (a message box)
#   wx_wait_gone ID [SECONDS]         waits until that window is gone
#   wx_click X Y                      moves to (X, Y) of the window and clicks the left button
#   wx_key KEY...                     presses keys (xdotool names: Return, BackSpace, ...)
#   wx_type TEXT                      types TEXT (ASCII)
#   wx_capture FILE [X Y W H]         the window (or a part of the screen) as a PNG
#   wx_wait_exit [SECONDS]            waits for WX_PID to end; its status is WX_STATUS
#   wx_count                          how many windows of the program are shown
#   wx_name [ID]                      a window's title (default WX_WINDOW), as the taskbar shows it
#   wx_freeze, wx_thaw                stop and go on with the process of the window found last
#                                     (its _NET_WM_PID): input sent meanwhile waits for it
#   wx_stop                           ends what was started here (its own processes only)
#   wx_wine_user_dir PREFIX [HARNESS] the folder of the Wine user the programs run as, as Wine
#                                     says it (%USERPROFILE%, through HARNESS, default wine;
#                                     wine-run keeps its Desktop and other folders inside the
#                                     prefix)
# Every wait is bounded: a wait that runs out prints what it waited for and returns 1.

WX_XVFB_PID=""
WX_PID=""
WX_STATUS=""
WX_WINDOW=""
WX_X=0
WX_Y=0
WX_W=0
WX_H=0
WX_TMP=""
WX_CLASS=${WX_CLASS:-setup.exe}

wx_tmp() {
  if [ -z "$WX_TMP" ]; then WX_TMP=$(mktemp -d); fi
  printf '%s' "$WX_TMP"
}

wx_start_display() {
  local fifo number
  fifo="$(wx_tmp)/displayfd"
  rm -f "$fifo"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp +extension XTEST 3>"$fifo" \
    >/dev/null 2>&1 &
  WX_XVFB_PID=$!
  if ! read -r -t 30 number <"$fifo"; then
    echo "wizard-x: Xvfb did not start" >&2
    rm -f "$fifo"
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}

wx_start() {
  "$@" &
  WX_PID=$!
}

wx_alive() { [ -n "$WX_PID" ] && kill -0 "$WX_PID" 2>/dev/null; }

# The viewable top-level windows of the program's X class (WX_CLASS, e.g. setup.exe: Wine names
# each window's class after its program), one "ID WIDTH HEIGHT X Y" a line. The toolkit's
# windows are borderless and, without a window manager, children of the root.
wx_windows() {
  xwininfo -root -children 2>/dev/null |
    awk -v class="(\"$WX_CLASS\" " '$1 ~ /^0x/ && index($0, class) { print $1 }' |
    while read -r id; do
      xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } /Map State: IsViewable/ { shown = 1 }
        END { if (shown) print id, w, h, x, y }'
    done
}

# wx_wait_window W H [SECONDS]: the first viewable window of that size becomes the current one.
wx_wait_window() {
  local w=$1 h=$2 seconds=${3:-60} deadline line
  deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    line=$(wx_windows | awk -v w="$w" -v h="$h" '$2 == w && $3 == h' | head -n 1)
    if [ -n "$line" ]; then
      read -r WX_WINDOW WX_W WX_H WX_X WX_Y <<<"$line"
      return 0
    fi
    if [ -n "$WX_PID" ] && ! wx_alive; then
      echo "wizard-x: the program ended before its $w x $h window was shown" >&2
      return 1
    fi
    sleep 0.2
  done
  echo "wizard-x: no $w x $h window of $WX_CLASS within $seconds s" >&2
  return 1
}

# wx_wait_other [SECONDS]: waits for a second viewable window of the program (a message box);
# sets WX_OTHER, WX_OTHER_W, WX_OTHER_H, WX_OTHER_X, WX_OTHER_Y.
wx_wait_other() {
  local seconds=${1:-60} deadline line
  deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    line=$(wx_windows | awk -v id="$WX_WINDOW" '$1 != id' | head -n 1)
    if [ -n "$line" ]; then
      read -r WX_OTHER WX_OTHER_W WX_OTHER_H WX_OTHER_X WX_OTHER_Y <<<"$line"
      return 0
    fi
    sleep 0.2
  done
  echo "wizard-x: no second window of $WX_CLASS within $seconds s" >&2
  return 1
}

# wx_wait_gone ID [SECONDS]: waits until the window is no longer viewable.
wx_wait_gone() {
  local id=$1 seconds=${2:-60} deadline
  deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if ! wx_windows | awk '{ print $1 }' | grep -qx -- "$id"; then return 0; fi
    sleep 0.2
  done
  echo "wizard-x: window $id still shown after $seconds s" >&2
  return 1
}

# wx_capture FILE [X Y W H]: a screen area as PNG (default: the window found last).
wx_capture() {
  local file=$1 x=${2:-$WX_X} y=${3:-$WX_Y} w=${4:-$WX_W} h=${5:-$WX_H}
  # ImageMagick's import reads the screen through the X server, as a screenshot tool does.
  import -silent -window root -crop "${w}x${h}+${x}+${y}" +repage "png:$file" 2>/dev/null
}

# The picture's pixels alone (PNG files of the same pixels may differ in their headers).
wx_pixels() { convert "$1" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# Waits until two captures a fifth of a second apart are the same and show more than a few
# colours: the window has been painted and nothing is still being drawn.
wx_wait_painted() {
  local seconds=${1:-60} deadline a b previous="" colours
  deadline=$((SECONDS + seconds))
  a="$(wx_tmp)/painted.png"
  while [ "$SECONDS" -lt "$deadline" ]; do
    if wx_capture "$a"; then
      b=$(wx_pixels "$a")
      colours=$(identify -format '%k' "$a" 2>/dev/null || echo 0)
      if [ "$b" = "$previous" ] && [ "$colours" -gt 8 ]; then return 0; fi
      previous=$b
    fi
    sleep 0.2
  done
  echo "wizard-x: the window was not painted within $seconds s" >&2
  return 1
}

# wx_wait_changed FILE [SECONDS]: waits until the window differs from the picture in FILE and
# then is painted and still.
wx_wait_changed() {
  local before=$1 seconds=${2:-60} deadline a old
  deadline=$((SECONDS + seconds))
  old=$(wx_pixels "$before")
  a="$(wx_tmp)/changed.png"
  while [ "$SECONDS" -lt "$deadline" ]; do
    if wx_capture "$a" && [ "$(wx_pixels "$a")" != "$old" ]; then
      wx_wait_painted $((deadline - SECONDS + 1))
      return
    fi
    sleep 0.2
  done
  echo "wizard-x: the window did not change within $seconds s" >&2
  return 1
}

wx_click() {
  local x=$(($1 + WX_X)) y=$(($2 + WX_Y))
  # The pointer arrives first (the control sees it enter), then the press and the release.
  # (No --sync: xdotool waits for a motion that never comes when the pointer is already there.)
  xdotool mousemove "$x" "$y"
  sleep 0.15
  xdotool click 1
  sleep 0.1
}

wx_key() {
  xdotool key --delay 30 "$@"
  sleep 0.1
}

wx_type() {
  xdotool type --delay 30 -- "$1"
  sleep 0.1
}

wx_wait_exit() {
  local seconds=${1:-60} deadline
  deadline=$((SECONDS + seconds))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if ! wx_alive; then
      wait "$WX_PID"
      WX_STATUS=$?
      WX_PID=""
      return 0
    fi
    sleep 0.2
  done
  echo "wizard-x: the program did not end within $seconds s" >&2
  return 1
}

wx_count() { wx_windows | wc -l; }

wx_name() {
  xprop -id "${1:-$WX_WINDOW}" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME([^)]*) = "\(.*\)"$/\1/p'
}

WX_FROZEN=""
wx_freeze() {
  WX_FROZEN=$(xprop -id "$WX_WINDOW" _NET_WM_PID 2>/dev/null | awk '{ print $3 }')
  [ -n "$WX_FROZEN" ] && kill -STOP "$WX_FROZEN"
}
wx_thaw() {
  if [ -n "$WX_FROZEN" ]; then kill -CONT "$WX_FROZEN"; fi
  WX_FROZEN=""
}

wx_stop() {
  wx_thaw
  # The program's Wine processes end before the display does (they would complain otherwise).
  if [ -n "${WINEPREFIX:-}" ] && [ -n "$WX_XVFB_PID" ]; then timeout 30 wineserver -w 2>/dev/null || true; fi
  if wx_alive; then
    kill "$WX_PID" 2>/dev/null || true
    wait "$WX_PID" 2>/dev/null || true
  fi
  WX_PID=""
  if [ -n "$WX_XVFB_PID" ]; then
    kill "$WX_XVFB_PID" 2>/dev/null || true
    wait "$WX_XVFB_PID" 2>/dev/null || true
    WX_XVFB_PID=""
  fi
  if [ -n "$WX_TMP" ]; then rm -rf "$WX_TMP"; WX_TMP=""; fi
}

# wx_wine_user_dir PREFIX [HARNESS]: the user folder Wine gives the programs it runs in PREFIX
# now. Wine names it after $USER, so a prefix used under two user names holds two (users/root
# and users/wine, say): the one a program's shortcuts go to is the one Wine answers for
# %USERPROFILE% with the same environment. The Wine server fixes that name when it starts, and
# it outlives its last program a moment: one still running from a caller with another $USER
# would answer with that caller's folder, while the programs started after it ended get this
# caller's. So the question waits for such a server to end first.
wx_wine_user_dir() {
  local prefix=$1 harness=${2:-wine} profile="" dir=""
  WINEPREFIX="$prefix" timeout 30 wineserver -w 2>/dev/null || true
  profile=$(WINEPREFIX="$prefix" "$harness" cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r' |
    tail -n 1)
  if [ -n "$profile" ] && [ "$profile" != "%USERPROFILE%" ]; then
    dir=$(WINEPREFIX="$prefix" winepath -u "$profile" 2>/dev/null)
  fi
  dir=${dir%/}
  if [ -z "${dir:-}" ] || [ ! -d "$dir" ]; then
    echo "wizard-x: Wine named no user folder in $prefix (%USERPROFILE%: \"$profile\")" >&2
    return 1
  fi
  printf '%s\n' "$dir"
}
