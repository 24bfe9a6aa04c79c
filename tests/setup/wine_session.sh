# shellcheck shell=bash
# What the Wine runners of make-setup's tests share: their arguments, a Wine prefix of the tests'
# own, a private display, and an install with setup.exe's wizard as it opens, by real X input.
# Sourcing it also gives checks.sh's checks and payload_kit.sh's payloads.
#
#   wine_session SOURCE_DIR BUILD_DIR --program EXE --wine-run HARNESS --work DIR
#       sets source_dir, build_dir (make-setup's, kept between runs), program (a Windows program
#       for the payloads' main program), wine_run, tmp (removed at the end) and drive_d (drive D:
#       of the prefix in WORK, shared with the end-to-end tests), and ends what it started on exit
#   wine_display   starts the display and makes the prefix on its first use
#   wizard_install SETUP
#       the default folder D:\Program Files\ and the default shortcuts, Install (安装), page 2,
#       Finish (完成); true when page 2 followed Install and setup.exe ended with 0 (on a failure
#       the program is ended)

here_wine=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/setup/checks.sh
source "$here_wine/checks.sh"
# shellcheck source=tests/setup/payload_kit.sh
source "$here_wine/payload_kit.sh"
# shellcheck source=tools/wizard-x.sh
source "$here_wine/../../tools/wizard-x.sh"

wine_session() {
  source_dir=$1
  build_dir=$2
  shift 2
  while [ "$#" -gt 0 ]; do
    case "$1" in
      --program) program=$2; shift 2 ;;
      --wine-run) wine_run=$2; shift 2 ;;
      --work) work=$2; shift 2 ;;
      *) echo "wine_session: unknown argument $1" >&2; exit 2 ;;
    esac
  done
  mkdir -p "$work" "$build_dir"
  work=$(realpath "$work")
  tmp=$(mktemp -d)
  export KESTO_WINE_ROOT="$work/wine"
  export WINEPREFIX="$KESTO_WINE_ROOT/prefix"
  drive_d="$KESTO_WINE_ROOT/drive_d"
  trap _wine_session_end EXIT
}

_wine_session_end() {
  if wx_alive; then wineserver -k 2>/dev/null || true; fi
  wx_stop
  rm -rf "$tmp"
}

wine_display() {
  wx_start_display || return 1
  "$wine_run" cmd /c exit >/dev/null 2>&1 || true
}

wizard_install() {
  local setup=$1 page1
  WX_CLASS=$(basename "$setup")
  page1="$(wx_tmp)/page1.png"
  wx_start "$wine_run" "$setup"
  # The dialog is 500 x 410; 安装 and 完成 lie at (375, 377) and (400, 377) in it.
  if wx_wait_window 500 410 180 && wx_wait_painted 60 && wx_capture "$page1" &&
     wx_click 375 377 && wx_wait_changed "$page1" 120 && wx_click 400 377 && wx_wait_exit 60; then
    [ "$WX_STATUS" -eq 0 ] && return 0
    echo "wizard_install: setup.exe ended with $WX_STATUS" >&2
    return 1
  fi
  if wx_alive; then
    kill "$WX_PID" 2>/dev/null
    wait "$WX_PID" 2>/dev/null
    WX_PID=""
  fi
  wineserver -k 2>/dev/null || true
  return 1
}
