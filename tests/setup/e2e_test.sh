#!/usr/bin/env bash
# setup.exe end to end under Wine, driven as a person drives it: on a private Xvfb display the
# mouse and the keys go through the X server (xdotool), by screen coordinates of the dialog's
# controls. What the installer wrote is then read back with independent readers: the files and
# their bytes (cmp), the INI entry (the file in code page 936, through iconv), the resource
# written into the main program (wrestool), the shortcuts (lnkinfo).
#
# Scenarios:
#   install  the field cleared and a folder typed, Install (安装), page 2, Finish (完成): the
#            payload, the INI entry, the resource, both shortcuts, no tmppack.wkp; exit code 0
#   error    the field cleared, Install: the error box; Enter closes it and page 1 is as it was
#            with nothing written; then a folder typed and Install: page 2
#   close    the close button on page 1: the program ends with 0 and writes nothing
# Usage: e2e_test.sh SCENARIO --setup EXE --payload DIR --wine-run HARNESS --work DIR
#                    --ini FILE SECTION KEY VALUE --resource TARGET TYPE ID DATAFILE
#                    [--shots NAME]
# Screenshots of each step: WORK/SCENARIO/NN-step.png (WORK/NAME/ with --shots).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/setup/checks.sh
source "$here/checks.sh"
# shellcheck source=tools/wizard-x.sh
source "$here/../../tools/wizard-x.sh"

scenario=$1
shift
shots_name=$scenario
while [ "$#" -gt 0 ]; do
  case "$1" in
    --setup) setup=$2; shift 2 ;;
    --payload) payload=$2; shift 2 ;;
    --wine-run) wine_run=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --shots) shots_name=$2; shift 2 ;;
    --ini) ini_file=$2; ini_section=$3; ini_key=$4; ini_value=$5; shift 5 ;;
    --resource) res_target=$2; res_type=$3; res_id=$4; res_data=$5; shift 5 ;;
    *) echo "e2e_test.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
mkdir -p "$work"
work=$(realpath "$work")
for tool in Xvfb xdotool xwininfo import convert compare wrestool lnkinfo iconv; do
  command -v "$tool" >/dev/null || { echo "e2e_test.sh: $tool is missing: run tools/setup-deps" >&2; exit 1; }
done

# The dialog: 500 x 410, centred; the controls in its own coordinates.
W=500
H=410
EDIT_END=(420 269)     # inside the directory field, right of any text: the caret goes to its end
INSTALL=(375 377)      # 安装
FINISH=(400 377)       # 完成
RUN=(330 377)          # 立即运行
QUICK_LAUNCH=(60 324)  # the box of 快速启动栏
CLOSE=(480 10)         # the caption's close button
INSTALL_BUTTON="150x25+300+365"
CARET_AT_START="4x18+130+260"  # the caret of the empty, focused field
FOLDER='D:\e2e\Talvo 3.1'
FOLDER_UNIX="e2e/Talvo 3.1"

# A Wine prefix of the tests' own (drive D: is $root/drive_d), kept between runs.
root="$work/wine"
export KESTO_WINE_ROOT=$root
export WINEPREFIX="$root/prefix"
shots="$work/$shots_name"
rm -rf "$shots"
mkdir -p "$shots"
WX_CLASS=$(basename "$setup")

cleanup() {
  # Only this prefix's Wine processes, and the display started here.
  if wx_alive || [ -n "${program_started:-}" ]; then
    WINEPREFIX="$root/prefix" wineserver -k 2>/dev/null || true
  fi
  wx_stop
}
trap cleanup EXIT
fatal() { check "$*" false; finish; exit 1; }

wx_start_display || fatal "no display"
# Makes the prefix on the first run (wine-run does that under a lock, its user's folders inside
# it).
"$wine_run" cmd /c exit >/dev/null 2>&1 || true
user=$(wx_wine_user_dir "$WINEPREFIX")
[ -n "$user" ] || fatal "the Wine prefix has no user folder"
# Shortcuts "on the desktop" stay in the prefix: none of the user's folders links out of it.
check "the Wine user's folders are the prefix's own" \
  test -z "$(find "$user" -mindepth 1 -maxdepth 1 -type l | head -n 1)"
desktop_link="$user/Desktop/Talvo物流软件.lnk"
quick_link="$user/AppData/Roaming/Microsoft/Internet Explorer/Quick Launch/Talvo物流软件.lnk"
drive_d="$root/drive_d"
rm -rf "$drive_d"
mkdir -p "$drive_d"
rm -f "$desktop_link" "$quick_link"

step=0
shot() {  # shot NAME: the dialog as it is now
  step=$((step + 1))
  wx_capture "$shots/$(printf '%02d' "$step")-$1.png"
}
last_shot() { find "$shots" -name '*.png' | sort | tail -n 1; }
# Wine's notification area: a window of explorer.exe named "Wine System Tray" (with no tray
# manager on the display it is a window of its own), there while some program has an icon in it.
tray_shown() {
  local id
  id=$(xwininfo -root -children 2>/dev/null | awk '/"Wine System Tray"/ { print $1; exit }')
  [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
}
nothing_written() {
  check "$1: nothing on drive D:" test -z "$(find "$drive_d" -mindepth 1 | head -n 1)"
  check "$1: no desktop shortcut" test ! -e "$desktop_link"
  check "$1: no Quick Launch shortcut" test ! -e "$quick_link"
}
# same_outside A.png B.png GEOMETRY...: the two pictures are the same outside those rectangles.
same_outside() {
  local a=$1 b=$2 masks=() g
  shift 2
  for g in "$@"; do masks+=(-draw "rectangle $(geometry_box "$g")"); done
  convert "$a" -fill black "${masks[@]}" "$shots/.a.png"
  convert "$b" -fill black "${masks[@]}" "$shots/.b.png"
  [ "$(compare -metric AE "$shots/.a.png" "$shots/.b.png" null: 2>&1)" = 0 ]
}
geometry_box() {  # WxH+X+Y as "X0,Y0 X1,Y1"
  local w h x y
  IFS='x+' read -r w h x y <<<"$1"
  echo "$x,$y $((x + w - 1)),$((y + h - 1))"
}

start_setup() {
  wx_start "$wine_run" "$setup"
  # The first run of a new prefix takes longer.
  wx_wait_window "$W" "$H" 180 || fatal "setup.exe showed no $W x $H dialog"
  wx_wait_painted 60 || fatal "the dialog was not painted"
  check "the dialog is centred on the 1920 x 1080 screen ($WX_X, $WX_Y)" \
    test "$WX_X,$WX_Y" = "710,335"
}
clear_field() {
  wx_click "${EDIT_END[@]}"
  # The default text has 17 characters; Backspace on an empty field does nothing.
  # shellcheck disable=SC2046
  wx_key $(printf 'BackSpace %.0s' $(seq 24))
}
install_into_folder() {  # types FOLDER, presses Install, waits for page 2
  clear_field
  wx_type "$FOLDER"
  wx_wait_painted 10
  shot folder-typed
  local typed
  typed=$(last_shot)
  wx_click "${INSTALL[@]}"
  wx_wait_changed "$typed" 120 || fatal "Install did not lead to another page"
  shot page2
}
finish_setup() {
  wx_click "${FINISH[@]}"
  wx_wait_exit 60 || fatal "setup.exe did not end after 完成"
  check "setup.exe ends with 0 after 完成 (got $WX_STATUS)" test "$WX_STATUS" -eq 0
}

# --- what the install wrote ----------------------------------------------------------------------
check_installed() {  # check_installed QUICK_LAUNCH(yes/no)
  local quick=$1
  local target="$drive_d/$FOLDER_UNIX"
  local program="$target/${res_target//\\//}"  # the executable the package's resource goes into
  check "the folder was made: $FOLDER" test -d "$target"
  # The tree: the payload's files and folders, and the INI file the package writes.
  local want got
  want=$( (cd "$payload" && find . -mindepth 1; echo "./${ini_file//\\//}") | LC_ALL=C sort -u)
  got=$(cd "$target" && find . -mindepth 1 | LC_ALL=C sort)
  if [ "$want" = "$got" ]; then check "the installed tree is the payload's" true; else
    diff <(echo "$want") <(echo "$got") | sed 's/^/  /' >&2
    check "the installed tree is the payload's" false
  fi
  # Every file's bytes, except the main program, which the package's resource changed.
  local differ=""
  while IFS= read -r -d '' f; do
    [ "$f" = "./Orvik/KORVANTA/KORVANTA.exe" ] && continue
    cmp -s "$payload/$f" "$target/$f" || differ+=" $f"
  done < <(cd "$payload" && find . -type f -print0)
  check "every file has the payload's bytes${differ:+ (not:$differ)}" test -z "$differ"
  check "tmppack.wkp is gone" test ! -e "$target/tmppack.wkp"

  # The INI entry, in code page 936 as the installer writes it.
  local ini="$target/${ini_file//\\//}" text
  text=$(iconv -f CP936 -t UTF-8 "$ini" 2>/dev/null | tr -d '\r')
  check "the INI file is code page 936 text" iconv -f CP936 -t UTF-8 "$ini" -o /dev/null
  check "the INI file holds [$ini_section] $ini_key=$ini_value" \
    awk -v s="[$ini_section]" -v e="$ini_key=$ini_value" '$0 == s { in_s = 1; next } /^\[/ { in_s = 0 }
        in_s && $0 == e { found = 1 } END { exit !found }' <<<"$text"

  # The resource written into the main program, and what it had before.
  local resources
  resources=$(wrestool -l "$program" 2>/dev/null)
  echo "$resources" | sed 's/^/  wrestool: /'
  check "wrestool finds $res_type $res_id in $(basename "$program")" \
    grep -q -- "^--type='$res_type' --name=$res_id --language=2052 " <<<"$resources"
  # The installer writes the data with a terminating zero byte.
  check "the resource holds $(basename "$res_data")'s bytes and a zero" \
    cmp -s <(wrestool -x --raw "--type=$res_type" "--name=$res_id" "$program") <(cat "$res_data"; printf '\0')
  check "the program is otherwise the payload's (its own resources are all there)" \
    test -z "$(comm -23 <(wrestool -l "$payload/Orvik/KORVANTA/KORVANTA.exe" 2>/dev/null | sed 's/ \[.*//' | sort) \
                        <(sed 's/ \[.*//' <<<"$resources" | sort))"

  # The shortcuts, read back by lnkinfo.
  local link info links=("$desktop_link")
  if [ "$quick" = yes ]; then links+=("$quick_link"); else
    check "no Quick Launch shortcut (its box was not checked)" test ! -e "$quick_link"
  fi
  for link in "${links[@]}"; do
    local name=${link#"$user/"}
    check "$name exists" test -f "$link"
    info=$(lnkinfo "$link" 2>/dev/null)
    echo "$info" | grep -E 'Local path|Description|Working directory' | sed "s|^\s*|  $name: |"
    check "$name: the target is $FOLDER\\Orvik\\KORVANTA\\KORVANTA.exe" \
      grep -qF "Local path			: $FOLDER\\Orvik\\KORVANTA\\KORVANTA.exe" <<<"$info"
    check "$name: the description is Talvo物流软件" grep -qF "Description			: Talvo物流软件" <<<"$info"
  done
}

case "$scenario" in
  install)
    start_setup
    shot page1
    page1=$(last_shot)
    wx_click "${QUICK_LAUNCH[@]}"
    wx_wait_changed "$page1" 10 || fatal "the Quick Launch box did not change"
    shot quick-launch-checked
    install_into_folder
    check "the files are there when page 2 shows" test -f "$drive_d/$FOLDER_UNIX/Orvik/KORVANTA/KORVANTA.exe"
    finish_setup
    check_installed yes
    ;;
  error)
    start_setup
    shot page1
    clear_field
    # The pointer rests on Install, so the picture before and after differs only in that button.
    xdotool mousemove $((WX_X + INSTALL[0])) $((WX_Y + INSTALL[1]))
    wx_wait_painted 10
    shot field-empty
    before=$(last_shot)
    wx_click "${INSTALL[@]}"
    wx_wait_other 60 || fatal "no message box after Install with an empty field"
    box="$WX_OTHER"
    wx_capture "$shots/$(printf '%02d' $((step + 1)))-message-box.png" \
      "$WX_OTHER_X" "$WX_OTHER_Y" "$WX_OTHER_W" "$WX_OTHER_H"
    step=$((step + 1))
    nothing_written "with the message box shown"
    wx_key Return
    wx_wait_gone "$box" 30 || fatal "Enter did not close the message box"
    wx_wait_painted 10
    shot after-message-box
    # The focus went to the button: its frame and the field's caret are all that may differ.
    check "page 1 is as it was before Install (the field empty, the boxes as they were)" \
      same_outside "$before" "$(last_shot)" "$INSTALL_BUTTON" "$CARET_AT_START"
    nothing_written "after the message box"
    check "setup.exe still runs" wx_alive
    install_into_folder
    finish_setup
    check_installed no
    ;;
  close)
    start_setup
    shot page1
    xdotool mousemove $((WX_X + CLOSE[0])) $((WX_Y + CLOSE[1]))
    wx_wait_painted 10
    shot close-hovered
    wx_click "${CLOSE[@]}"
    wx_wait_exit 60 || fatal "setup.exe did not end after its close button"
    check "setup.exe ends with 0 after its close button (got $WX_STATUS)" test "$WX_STATUS" -eq 0
    nothing_written "after closing on page 1"
    ;;
  run)
    # 立即运行 starts the installed client; its window shows and is painted, its icon is in Wine's
    # notification area, and closing it asks first and leaves no icon. How long the start took
    # is printed (a figure, not a check).
    start_setup
    install_into_folder
    started=$(date +%s%N)
    wx_click "${RUN[@]}"
    program_started=1
    wx_wait_exit 60 || fatal "setup.exe did not end after 立即运行"
    check "setup.exe ends with 0 after 立即运行 (got $WX_STATUS)" test "$WX_STATUS" -eq 0
    WX_CLASS=korvanta.exe  # Wine names the X class after the program, in lower case
    wx_wait_window 1020 560 120 || fatal "KORVANTA.exe showed no 1020 x 560 window after 立即运行"
    wx_wait_painted 60 || fatal "KORVANTA's window was not painted"
    echo "  KORVANTA's window was painted $(( ($(date +%s%N) - started) / 1000000 )) ms after 立即运行"
    check "立即运行 started the installed client, which shows its window" true
    shot korvanta
    check "the client's icon is in Wine's notification area" tray_shown
    client=$WX_WINDOW
    wx_click $((1020 - 20)) 10  # its close button
    wx_wait_other 30 || fatal "closing the client asked nothing"
    shot quit-question
    wx_key Return  # 是, the focused button
    wx_wait_gone "$client" 30 || fatal "the client did not close after 是"
    check "the client closes after its question is answered" true
    gone() { ! tray_shown; }
    wait_for() { local i; for i in $(seq 50); do "$@" && return 0; sleep 0.2; done; return 1; }
    check "no icon is left in Wine's notification area" wait_for gone
    ;;
  *) echo "e2e_test.sh: unknown scenario $scenario" >&2; exit 2 ;;
esac

echo "  screenshots: $shots"
finish
