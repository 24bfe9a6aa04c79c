# shellcheck shell=bash
# Installs with setup.exe's wizard as it opens, by real X input: the default folder
# D:\Program Files\ and the default shortcuts, Install (安装), page 2, Finish (完成). Sourced
# after tools/wizard-x.sh, with a display started (wx_start_display) and WINEPREFIX set.
#
#   wizard_install SETUP WINE_RUN   true when page 2 followed Install and setup.exe ended with 0;
#                                   on a failure the program is ended
wizard_install() {
  local setup=$1 wine_run=$2 page1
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
