#!/usr/bin/env bash
# setup.exe end to end under Wine, driven as a person drives it: on a private Xvfb display the
# mouse and the keys go through the X server (xdotool), by screen coordinates of the dialog's
# controls. What the installer wrote is then read back with independent readers: the files and
# their bytes (cmp), the INI entry (the file in code page 936, through iconv), the resource
# written into the main program (wrestool), the shortcuts (lnkinfo), the log (through iconv).
#
# Scenarios:
#   install     the window's title; the field cleared and a folder typed; a double click on Install
#               (安装), a click on 立即运行 and Enter, all queued before setup.exe takes any: page 2
#               stays; then Finish (完成): the payload, the INI entry, the resource, both
#               shortcuts, no tmppack.wkp; exit code 0
#   error       the field cleared, Install: the error box, modal over the wizard (clicks on the
#               wizard leave it on top, no second box); Enter closes it and page 1 is as it was;
#               then a box and nothing written for a drive that is not there, invalid characters,
#               a relative path (nothing in setup's current folder), a read-only drive, a full
#               drive, and a drive that fills up during the install (no cut file); then the folder
#               chooser opened at the field's folder (D:\, taken with Enter) and Install: page 2
#   close       a second setup.exe shows nothing and ends with 1; one started while a usage box
#               covers the wizard brings the wizard to the front; an unattended one while the
#               wizard runs ends with 2; the close button on page 1 ends with 1, nothing written
#   unattended  setup.exe /S with its switches (quoted, and unquoted through cmd): no window, the
#               files, the shortcuts asked for, the log beside setup.exe (UTF-16) and the console
#               output (UTF-8 through a pipe),
#               exit code 0; a drive that is not there, a full drive and a file in use (the
#               installed program running): exit code 2 and the cause in the log; the log in
#               %TEMP% when setup.exe's folder is read-only; /? and an unknown switch: the usage
#               box, exit codes 1 and 2; /S with an unknown switch: no window, exit code 2
# Usage: e2e_test.sh SCENARIO --setup EXE --payload DIR --wine-run HARNESS --work DIR
#                    --ini FILE SECTION KEY VALUE --resource TARGET TYPE ID DATAFILE
#                    [--shots NAME]
# Screenshots of each step: WORK/SCENARIO/NN-step.png (WORK/NAME/ with --shots). The read-only
# and full drives are mounts (tmpfs, a read-only bind), made and removed by the script as root.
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
for tool in Xvfb xdotool xwininfo xprop import convert compare wrestool lnkinfo iconv winepath; do
  command -v "$tool" >/dev/null || { echo "e2e_test.sh: $tool is missing: run tools/setup-deps" >&2; exit 1; }
done

# The dialog: 500 x 410, centred; the controls in its own coordinates.
W=500
H=410
EDIT_END=(420 269)     # inside the directory field, right of any text: the caret goes to its end
BROWSE=(438 269)       # ...
INSTALL=(375 377)      # 安装; on page 2 the same point is on 完成
RUN=(330 377)          # 立即运行
CLIENT=(1020 560)      # the installed client's main window (KORVANTA.exe)
FINISH=(400 377)       # 完成
QUICK_LAUNCH=(60 324)  # the box of 快速启动栏
CLOSE=(480 10)         # the caption's close button
BACKGROUND=(20 200)    # the page's free area
INSTALL_BUTTON="150x25+300+365"
FIELD="296x19+130+260"         # the directory field (its caret blinks)
CARET_AT_START="4x18+130+260"  # the caret of the empty, focused field
TITLE="Talvo物流软件 V3.1 安装程序"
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
setup_dir=$(dirname "$setup")
# setup.exe's own folder and the current folder it runs in, and the drives of the failure cases.
cwd="$work/cwd-$shots_name"
mounts="$work/mounts-$shots_name"
mounted=()
drive_links=()

cleanup() {
  wx_thaw
  # Only this prefix's Wine processes, and the display started here.
  if wx_alive || [ -n "${program_started:-}" ]; then
    WINEPREFIX="$root/prefix" wineserver -k 2>/dev/null || true
  fi
  wx_stop
  local m
  if [ "${#mounted[@]}" -gt 0 ]; then
    # The Wine server lingers after its last program and may still hold folders on the mounts.
    WINEPREFIX="$root/prefix" wineserver -k 2>/dev/null || true
    for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || umount -l "$m"; done
  fi
  for m in "${drive_links[@]}"; do rm -f "$m"; done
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
rm -rf "$drive_d" "$cwd"
mkdir -p "$drive_d" "$cwd"
rm -f "$desktop_link" "$quick_link" "$setup_dir/setup.log"

step=0
shot() {  # shot NAME: the dialog as it is now
  step=$((step + 1))
  wx_capture "$shots/$(printf '%02d' "$step")-$1.png"
}
last_shot() { find "$shots" -name '*.png' | sort | tail -n 1; }
shot_other() {  # shot_other NAME: the second window found last (a box)
  step=$((step + 1))
  wx_capture "$shots/$(printf '%02d' "$step")-$1.png" "$WX_OTHER_X" "$WX_OTHER_Y" "$WX_OTHER_W" \
    "$WX_OTHER_H"
}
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
same_picture() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
other_picture() { ! same_picture "$@"; }

start_setup() {
  # From a folder of its own, so that what it makes there shows.
  pushd "$cwd" >/dev/null || fatal "no folder $cwd"
  wx_start "$wine_run" "$setup"
  popd >/dev/null || true
  # The first run of a new prefix takes longer.
  wx_wait_window "$W" "$H" 180 || fatal "setup.exe showed no $W x $H dialog"
  wx_wait_painted 60 || fatal "the dialog was not painted"
  check "the dialog is centred on the 1920 x 1080 screen ($WX_X, $WX_Y)" \
    test "$WX_X,$WX_Y" = "710,335"
  local name
  name=$(wx_name)
  check "the window's title is $TITLE (got \"$name\")" test "$name" = "$TITLE"
}
clear_field() {
  wx_click "${EDIT_END[@]}"
  # The default text has 17 characters; Backspace on an empty field does nothing.
  # shellcheck disable=SC2046
  wx_key $(printf 'BackSpace %.0s' $(seq 24))
}
type_folder() {  # type_folder TEXT: the field holds TEXT, painted
  clear_field
  wx_type "$1"
  wx_wait_painted 10
}
wait_page2() {  # wait_page2 BEFORE.png: Install led to another page (page 2)
  wx_wait_changed "$1" 120 || fatal "Install did not lead to another page"
  # Page 2's buttons take no press within the double-click time of the click on Install.
  sleep 0.6
  shot page2
}
install_into_folder() {  # types FOLDER, presses Install, waits for page 2
  type_folder "$FOLDER"
  shot folder-typed
  local typed
  typed=$(last_shot)
  wx_click "${INSTALL[@]}"
  wait_page2 "$typed"
}
finish_setup() {
  wx_click "${FINISH[@]}"
  wx_wait_exit 60 || fatal "setup.exe did not end after 完成"
  check "setup.exe ends with 0 after 完成 (got $WX_STATUS)" test "$WX_STATUS" -eq 0
}
# run_setup OUT ARGS...: setup.exe with ARGS to the end, its standard output in OUT; sets
# RUN_STATUS.
run_setup() {
  local out=$1
  shift
  "$wine_run" "$setup" "$@" >"$out" 2>/dev/null
  RUN_STATUS=$?
}
# The package's size: the drive that fills up during the install is made from it.
package_size() {
  wrestool -l "$setup" 2>/dev/null | sed -n "s/^--type='PACK' --name=101 .*size=\([0-9]*\)\].*/\1/p"
}
# mount_drive LETTER KIND [BYTES]: drive LETTER: of the prefix on a mount of its own: "ro" a
# read-only bind mount, "tmpfs" a tmpfs of BYTES.
mount_drive() {
  local letter=$1 kind=$2 dir="$mounts/$1"
  mkdir -p "$dir"
  case "$kind" in
    ro) mount --bind "$dir" "$dir" && mounted+=("$dir") && mount -o remount,bind,ro "$dir" ;;
    tmpfs) mount -t tmpfs -o "size=$3" tmpfs "$dir" && mounted+=("$dir") ;;
  esac || fatal "cannot mount $dir ($kind): the test runs as root"
  ln -sfn "$dir" "$WINEPREFIX/dosdevices/${letter,,}:"
  drive_links+=("$WINEPREFIX/dosdevices/${letter,,}:")
}

# --- what the install wrote ----------------------------------------------------------------------
# check_installed TARGET_DIR WINDOWS_FOLDER DESKTOP(yes/no) QUICK_LAUNCH(yes/no)
check_installed() {
  local target=$1 folder=$2 desktop=$3 quick=$4
  local program="$target/${res_target//\\//}"  # the executable the package's resource goes into
  check "the folder was made: $folder" test -d "$target"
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
  local link info links=()
  if [ "$desktop" = yes ]; then links+=("$desktop_link"); else
    check "no desktop shortcut (its box was not checked)" test ! -e "$desktop_link"
  fi
  if [ "$quick" = yes ]; then links+=("$quick_link"); else
    check "no Quick Launch shortcut (its box was not checked)" test ! -e "$quick_link"
  fi
  for link in "${links[@]}"; do
    local name=${link#"$user/"}
    check "$name exists" test -f "$link"
    info=$(lnkinfo "$link" 2>/dev/null)
    echo "$info" | grep -E 'Local path|Description|Working directory' | sed "s|^\s*|  $name: |"
    check "$name: the target is $folder\\Orvik\\KORVANTA\\KORVANTA.exe" \
      grep -qF "Local path			: $folder\\Orvik\\KORVANTA\\KORVANTA.exe" <<<"$info"
    check "$name: the description is Talvo物流软件" grep -qF "Description			: Talvo物流软件" <<<"$info"
  done
}
# Every payload file below DIR is whole: nothing is left cut. (The INI file is the package's own;
# the main program has the package's resource added.)
no_cut_file() {
  local dir=$1 cut=""
  while IFS= read -r -d '' f; do
    local rel=${f#"$dir/"}
    [ -e "$payload/$rel" ] || continue
    [ "$rel" = "Orvik/KORVANTA/KORVANTA.exe" ] && [ "$(stat -c %s "$f")" -ge "$(stat -c %s "$payload/$rel")" ] && continue
    cmp -s "$payload/$rel" "$f" || cut+=" $rel"
  done < <(find "$dir" -type f -print0 2>/dev/null)
  test -z "$cut" || { echo "  cut:$cut" >&2; return 1; }
}

# refused TEXT WHAT: TEXT typed and Install: the error box comes up, Enter closes it.
refused() {
  local text=$1 what=$2
  type_folder "$text"
  wx_click "${INSTALL[@]}"
  if ! wx_wait_other 60; then check "$what: the error box" false; return; fi
  check "$what: the error box" true
  shot_other "box-${what// /-}"
  local box=$WX_OTHER
  wx_key Return
  wx_wait_gone "$box" 30 || fatal "Enter did not close the box ($what)"
  wx_wait_painted 10
}

case "$scenario" in
  install)
    start_setup
    shot page1
    page1=$(last_shot)
    wx_click "${QUICK_LAUNCH[@]}"
    wx_wait_changed "$page1" 10 || fatal "the Quick Launch box did not change"
    shot quick-launch-checked
    type_folder "$FOLDER"
    shot folder-typed
    typed=$(last_shot)
    # The second click of a double click on Install lands on 完成 of page 2; a click on 立即运行
    # and Enter follow. All of it waits while setup.exe is stopped, and is there to be taken when
    # it goes on, before and while it installs.
    wx_freeze || fatal "the window's process is not known"
    x=$((WX_X + INSTALL[0]))
    y=$((WX_Y + INSTALL[1]))
    xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
    xdotool mousemove $((WX_X + RUN[0])) $((WX_Y + RUN[1])) click 1
    xdotool key Return
    wx_thaw
    wait_page2 "$typed"
    sleep 1
    check "setup.exe is still on page 2 after the input that came with the install" wx_alive
    check "立即运行 started nothing (no window of KORVANTA.exe)" \
      test -z "$(WX_CLASS=korvanta.exe wx_windows)"
    check "the files are there when page 2 shows" test -f "$drive_d/$FOLDER_UNIX/Orvik/KORVANTA/KORVANTA.exe"
    finish_setup
    check_installed "$drive_d/$FOLDER_UNIX" "$FOLDER" yes yes
    ;;
  error)
    size=$(package_size)
    [ -n "$size" ] || fatal "no PACK 101 in $setup"
    mount_drive R ro
    mount_drive F tmpfs 256k
    # Room for the checks before the install (twice the package) and no more: the disk fills up
    # while the files are written.
    mount_drive G tmpfs $(((2 * size + 4095) / 4096 * 4096))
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
    sleep 0.3
    shot_other message-box
    box_picture=$(last_shot)
    nothing_written "with the message box shown"
    # The box is owned by the wizard: a click on the wizard beside it, on its close button and on
    # Install leaves the box on top, stacks no second one, and ends nothing.
    wx_click "${BACKGROUND[@]}"
    wx_click "${CLOSE[@]}"
    wx_click "${INSTALL[@]}"
    sleep 0.5
    shot_other message-box-after-clicks
    check "the box stays on top of the wizard after clicks on the wizard" \
      same_picture "$box_picture" "$(last_shot)"
    check "one box, and the wizard (got $(wx_count) windows)" test "$(wx_count)" -eq 2
    check "setup.exe still runs with the box up" wx_alive
    wx_key Return
    wx_wait_gone "$box" 30 || fatal "Enter did not close the message box"
    wx_wait_painted 10
    shot after-message-box
    # The focus went back to the field: the button's look and the caret are all that may differ.
    check "page 1 is as it was before Install (the field empty, the boxes as they were)" \
      same_outside "$before" "$(last_shot)" "$INSTALL_BUTTON" "$CARET_AT_START"
    nothing_written "after the message box"

    refused 'Q:\Talvo' "no drive Q"
    refused 'D:\bad|name' "invalid characters"
    refused 'Talvo' "a relative path"
    check "a relative path made nothing in setup's current folder" \
      test -z "$(find "$cwd" -mindepth 1 | head -n 1)"
    refused 'R:\Talvo' "a read-only drive"
    refused 'F:\Talvo' "a full drive"
    check "the full drive holds nothing" test -z "$(find "$mounts/F" -mindepth 1 | head -n 1)"
    refused 'G:\Talvo' "a drive that fills up"
    check "the drive that filled up holds no cut file" no_cut_file "$mounts/G/Talvo"
    check "the drive that filled up holds no tmppack.wkp" test ! -e "$mounts/G/Talvo/tmppack.wkp"
    nothing_written "after the refused folders"
    check "setup.exe still runs" wx_alive

    # The folder chooser opens at the folder in the field: Enter takes it as it is.
    type_folder 'D:\'
    wx_click "${BROWSE[@]}"
    wx_wait_other 60 || fatal "no folder chooser"
    chooser=$WX_OTHER
    sleep 1
    shot_other chooser
    wx_key Return
    wx_wait_gone "$chooser" 30 || fatal "Enter did not close the chooser"
    wx_wait_painted 10
    shot chosen
    chosen=$(last_shot)
    wx_click "${INSTALL[@]}"
    wait_page2 "$chosen"
    finish_setup
    check "the chooser gave D:\\: the program is at D:\\Orvik\\KORVANTA\\KORVANTA.exe" \
      test -f "$drive_d/Orvik/KORVANTA/KORVANTA.exe"
    check "no cut file on D:" no_cut_file "$drive_d"
    ;;
  close)
    start_setup
    shot page1
    page1=$(last_shot)
    # A second setup.exe: no window of its own, and it ends with 1.
    run_setup "$work/second.txt"
    check "a second setup.exe ends with 1 (got $RUN_STATUS)" test "$RUN_STATUS" -eq 1
    check "a second setup.exe showed no window (got $(wx_count))" test "$(wx_count)" -eq 1
    # A usage box of another setup.exe covers the wizard; one more setup.exe brings the wizard to
    # the front.
    "$wine_run" "$setup" '/?' >/dev/null 2>&1 &
    usage_pid=$!
    wx_wait_other 60 || fatal "no usage box"
    usage=$WX_OTHER
    usage_box=("$WX_OTHER_X" "$WX_OTHER_Y" "$WX_OTHER_W" "$WX_OTHER_H")
    sleep 0.5
    shot usage-over-the-wizard
    check "the usage box covers the wizard" other_picture "$page1" "$(last_shot)"
    run_setup "$work/third.txt"
    check "a third setup.exe ends with 1 (got $RUN_STATUS)" test "$RUN_STATUS" -eq 1
    sleep 0.5
    shot wizard-in-front
    check "the wizard is in front again" same_outside "$page1" "$(last_shot)" "$FIELD"
    # An unattended setup while the wizard runs installs nothing.
    run_setup "$work/unattended.txt" /S '/D=D:\e2e\second'
    check "an unattended setup.exe while the wizard runs ends with 2 (got $RUN_STATUS)" \
      test "$RUN_STATUS" -eq 2
    check "its output says another setup runs" grep -q "另一个安装程序正在运行" "$work/unattended.txt"
    xdotool mousemove $((WX_X + CLOSE[0])) $((WX_Y + CLOSE[1]))
    wx_wait_painted 10
    shot close-hovered
    wx_click "${CLOSE[@]}"
    wx_wait_exit 60 || fatal "setup.exe did not end after its close button"
    check "setup.exe ends with 1 after its close button (got $WX_STATUS)" test "$WX_STATUS" -eq 1
    nothing_written "after closing on page 1"
    # The usage box's OK button (80 x 25, 20 pixels from the right and 10 from the bottom).
    xdotool mousemove $((usage_box[0] + usage_box[2] - 60)) $((usage_box[1] + usage_box[3] - 22))
    sleep 0.15
    xdotool click 1
    wx_wait_gone "$usage" 30 || fatal "the usage box did not close"
    wait "$usage_pid"
    status=$?
    check "setup.exe /? ends with 1 (got $status)" test "$status" -eq 1
    ;;
  unattended)
    log="$setup_dir/setup.log"
    silent='D:\e2e\silent dir'
    run_setup "$work/silent.txt" /S /DESKTOP=0 /QUICKLAUNCH=1 "/D=$silent"
    check "setup.exe /S ends with 0 (got $RUN_STATUS)" test "$RUN_STATUS" -eq 0
    check "setup.exe /S showed no window" test "$(wx_count)" -eq 0
    check_installed "$drive_d/e2e/silent dir" "$silent" no yes
    want="Talvo物流软件 V3.1 安装程序: 无界面安装 (/S)
安装目录: $silent
桌面快捷方式: 否
快速启动栏: 是
结果: 安装成功
主程序: $silent\\Orvik\\KORVANTA\\KORVANTA.exe
退出代码: 0"
    check "the log is UTF-16 with a byte-order mark" test "$(head -c 2 "$log" | od -An -tx1 | tr -d ' ')" = fffe
    check "the log says what was done" test "$(iconv -f UTF-16 -t UTF-8 "$log" | tr -d '\r')" = "$want"
    check "the console says the same and where the log is" \
      test "$(tr -d '\r' <"$work/silent.txt")" = "$want
日志: $(winepath -w "$log" 2>/dev/null)"
    rm -f "$desktop_link" "$quick_link"

    # As a rollout script types it in cmd: /D= takes the rest of the line, spaces included.
    "$wine_run" cmd /c "$(winepath -w "$setup" 2>/dev/null) /S /DESKTOP=0 /D=D:\\e2e\\cmd dir" \
      >"$work/cmd.txt" 2>/dev/null
    check "from cmd, /D= takes the rest of the line" \
      test -f "$drive_d/e2e/cmd dir/Orvik/KORVANTA/KORVANTA.exe"
    check "from cmd, the output reaches the console" grep -q "结果: 安装成功" "$work/cmd.txt"

    # Failures: exit code 2, the cause in the log.
    mount_drive F tmpfs 256k
    for c in 'Q:\Talvo|找不到安装目录所在的磁盘' 'F:\Talvo|磁盘空间不足'; do
      run_setup "$work/fail.txt" /S "/D=${c%%|*}"
      check "setup.exe /S /D=${c%%|*} ends with 2 (got $RUN_STATUS)" test "$RUN_STATUS" -eq 2
      check "its log says why: ${c#*|}" grep -q "结果: 安装失败: ${c#*|}" <(iconv -f UTF-16 -t UTF-8 "$log")
    done
    # The installed program runs: its file is in use.
    program="$drive_d/e2e/silent dir/Orvik/KORVANTA/KORVANTA.exe"
    "$wine_run" "$program" >/dev/null 2>&1 &
    program_pid=$!
    WX_CLASS=korvanta.exe wx_wait_window "${CLIENT[@]}" 60 || fatal "the installed program showed no window"
    run_setup "$work/in-use.txt" /S "/D=$silent"
    check "setup.exe /S over the running program ends with 2 (got $RUN_STATUS)" test "$RUN_STATUS" -eq 2
    check "its log names the file in use" \
      grep -q "结果: 安装失败: 文件 Orvik\\\\KORVANTA\\\\KORVANTA.exe 正在使用中" <(iconv -f UTF-16 -t UTF-8 "$log")
    korvanta=$(xprop -id "$WX_WINDOW" _NET_WM_PID | awk '{ print $3 }')
    [ -n "$korvanta" ] && kill "$korvanta"
    wait "$program_pid"
    WX_CLASS=$(basename "$setup")

    # setup.exe in a folder it cannot write: the log goes to %TEMP%.
    ro_setup="$mounts/ro-setup"
    mkdir -p "$ro_setup"
    cp "$setup" "$ro_setup/setup.exe"
    { mount --bind "$ro_setup" "$ro_setup" && mounted+=("$ro_setup") &&
        mount -o remount,bind,ro "$ro_setup"; } || fatal "cannot make $ro_setup read-only"
    "$wine_run" "$ro_setup/setup.exe" /S '/D=D:\e2e\temp log' >"$work/temp.txt" 2>/dev/null
    status=$?
    check "setup.exe /S from a read-only folder ends with 0 (got $status)" test "$status" -eq 0
    temp_log=$(sed -n 's/^日志: //p' "$work/temp.txt" | tr -d '\r')
    check "its log is in %TEMP% ($temp_log)" grep -qi '\\Temp\\setup.log$' <<<"$temp_log"
    check "the log in %TEMP% says the install went through" \
      grep -q "结果: 安装成功" <(iconv -f UTF-16 -t UTF-8 "$(winepath -u "$temp_log" 2>/dev/null)")
    rm -f "$desktop_link" "$quick_link"

    # /? and an unknown switch: the usage box; /S with an unknown switch: no window.
    for c in '/?|1' '/X|2'; do
      pushd "$cwd" >/dev/null || fatal "no folder $cwd"
      wx_start "$wine_run" "$setup" "${c%|*}"
      popd >/dev/null || true
      WX_WINDOW=none
      wx_wait_other 60 || fatal "no usage box for ${c%|*}"
      WX_WINDOW=$WX_OTHER WX_X=$WX_OTHER_X WX_Y=$WX_OTHER_Y WX_W=$WX_OTHER_W WX_H=$WX_OTHER_H
      wx_wait_painted 10
      shot "usage-${c%|*}"
      wx_key Return
      wx_wait_exit 30 || fatal "the usage box did not end setup.exe"
      check "setup.exe ${c%|*} ends with ${c#*|} after its usage box (got $WX_STATUS)" \
        test "$WX_STATUS" -eq "${c#*|}"
    done
    run_setup "$work/unknown.txt" /S /X
    check "setup.exe /S /X ends with 2 (got $RUN_STATUS)" test "$RUN_STATUS" -eq 2
    check "its output names /X" grep -q "无法识别的参数: /X" "$work/unknown.txt"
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
    wx_wait_window "${CLIENT[@]}" 120 || fatal "KORVANTA.exe showed no window after 立即运行"
    wx_wait_painted 60 || fatal "KORVANTA's window was not painted"
    echo "  KORVANTA's window was painted $(( ($(date +%s%N) - started) / 1000000 )) ms after 立即运行"
    check "立即运行 started the installed client, which shows its window" true
    shot korvanta
    check "the client's icon is in Wine's notification area" tray_shown
    client=$WX_WINDOW
    wx_click $((CLIENT[0] - 20)) 10  # its close button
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
