#!/usr/bin/env bash
# wkpack from the outside: create/list/verify/extract round trips, the errors of create, bad
# usage, and each problem verify names with its byte offset.
# Usage: wkpack_cli_test.sh [EMULATOR] WKPACK
set -uo pipefail

wkpack=("$@")
tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
cd "$tmp" || exit 1

# Through an emulator (Wine), one display for every run keeps Wine from starting anew each time.
if [ "$#" -gt 1 ] && [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  mkfifo "$tmp/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  if read -r -t 30 number <"$tmp/display"; then export DISPLAY=":$number"; fi
  rm -f "$tmp/display"
  # The first run starts Wine's server with no output of ours: later runs, which use it while
  # it lives, then close their output as soon as they end.
  "${wkpack[@]}" --help >/dev/null 2>&1
fi

passed=0
failed=0
check() {  # check NAME CONDITION...
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $name" >&2
  fi
}

# run EXPECTED_EXIT ARGS...: runs the tool; its output is in $out.
run() {
  local expected=$1
  shift
  out=$("${wkpack[@]}" "$@" 2>&1)
  local status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "  wkpack $* exited $status, not $expected:" >&2
    echo "$out" | sed 's/^/    /' >&2
    return 1
  fi
}

has() { grep -qF -- "$1" <<<"$out"; }

le32() {
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) \
    $((($1 >> 16) & 255)) $((($1 >> 24) & 255)))"
}
le16() { printf "$(printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)))"; }
header() { printf 'WKP\x00'; le32 "$1"; }
file_record() {  # file_record NAME DATA [SIZE]
  le32 0; le32 1; le16 ${#1}; printf '%s' "$1"; le32 "${3:-${#2}}"; printf '%s' "$2"
}

# pe_program FILE: the headers of a Windows program (MZ, PE, i386, executable) and no code, 88
# bytes.
pe_program() {
  { printf 'MZ%058d\x40\0\0\0PE\0\0\x4c\x01' 0 | tr 0 '\0'; printf '%014d' 0 | tr 0 '\0'
    printf '\xe0\0\x02\x01'; } >"$1"
}

# --- a round trip ---
mkdir -p src/Orvik/KORVANTA src/Orvik/数据 src/docs
pe_program src/Orvik/KORVANTA/KORVANTA.exe
printf 'read me' >src/Orvik/KORVANTA/readme.txt
: >src/Orvik/KORVANTA/empty.log
printf '物流' >src/Orvik/数据/物流说明.txt
printf 'a' >src/docs/a.txt
printf 'resource bytes' >res.bin

check "create succeeds" run 0 create pkg.wkp --root src --main 'Orvik/KORVANTA/KORVANTA.exe' \
  --ini 'Orvik\KORVANTA\cfg.ini' Main Server 10.0.0.1 \
  --resource 'Orvik\KORVANTA\KORVANTA.exe' TALVODATA 7 res.bin src
check "list succeeds" run 0 list pkg.wkp
first=$(head -n 1 <<<"$out")
check "the main program comes first, as kind 5 making its folders" \
  grep -qE '^8	5/0	Orvik\\KORVANTA\\KORVANTA\.exe	88	\(dirs\)' <<<"$first"
check "a file of a folder already made is kind 1" has $'1/0\tOrvik\\KORVANTA\\readme.txt\t7'
check "an empty file is kind 5" has $'5/0\tOrvik\\KORVANTA\\empty.log\t0\t(empty)'
check "the first file of a new folder is kind 5 with dirs" has $'5/0\tdocs\\a.txt\t1\t(dirs)'
check "a Chinese name is listed as itself" has 'Orvik\数据\物流说明.txt'
check "the resource entry is listed" has 'resource TALVODATA 7, 14 bytes'
check "the INI entry is listed" has '[Main] Server=10.0.0.1'
check "verify accepts it" run 0 verify pkg.wkp
check "extract succeeds" run 0 extract pkg.wkp out
check "extract gives the same files" diff -r src out/ -x cfg.ini
check "extract writes the INI entry" cmp -s out/Orvik/KORVANTA/cfg.ini <(printf '[Main]\r\nServer=10.0.0.1\r\n')
check "create is stable" run 0 create pkg2.wkp --root src --main 'Orvik/KORVANTA/KORVANTA.exe' \
  --ini 'Orvik\KORVANTA\cfg.ini' Main Server 10.0.0.1 \
  --resource 'Orvik\KORVANTA\KORVANTA.exe' TALVODATA 7 res.bin src/docs src/Orvik
check "the same inputs make the same bytes" cmp -s pkg.wkp pkg2.wkp

# --- create refuses what it cannot pack ---
check "a main program that is not packed" run 1 create bad.wkp --root src --main nothere.exe src
check "  is named" has 'the main program "nothere.exe" is not among the files'
mkdir -p thai && printf 'x' >thai/กข.txt
check "a name outside the code page" run 1 create bad.wkp --root thai thai
check "  is named" has 'cannot be written in code page 936'
check "  and leaves no output" test ! -e bad.wkp
check "a file outside the root" run 1 create bad.wkp --root src res.bin
check "an unsafe INI file" run 1 create bad.wkp --root src --ini '..\x.ini' S K V src
check "an empty resource" run 1 create bad.wkp --root src --resource t.exe T 1 src/Orvik/KORVANTA/empty.log src
# Every problem is named, not only the first, and nothing is written.
mkdir -p odd/sub && printf x >odd/CON.txt && printf x >odd/sub/aux.log && printf x >odd/ok.txt
check "two refused names" run 1 create bad.wkp --root odd odd
check "  are both named" has 'CON.txt: "CON.txt" names a device on Windows'
check "  both" has 'sub/aux.log: "aux.log" names a device on Windows'
check "  and counted" has 'nothing written: the installer would not install exactly this (2 problems above)'
check "  and nothing is written" test ! -e bad.wkp

# --- what create checks beyond names (make-setup's table has each case) ---
check "create prints the longest installed path" run 0 create ok.wkp --root src src
check "  in the installer's default folder" \
  has 'longest installed path in D:\Program Files\: D:\Program Files\Orvik\KORVANTA\KORVANTA.exe (44 characters; Windows takes 259)'
check "  or the one given" run 0 create ok.wkp --install-folder 'C:\Talvo' --root src src
check "  with its separator" has 'longest installed path in C:\Talvo: C:\Talvo\Orvik\KORVANTA\KORVANTA.exe (36 characters'
printf 'not a program' >notpe.exe
check "a main program that is not a Windows program" run 1 create bad.wkp --root . --main notpe.exe notpe.exe
check "  is named" has 'notpe.exe: the main program is not a Windows program (it does not start with "MZ")'
check "  and taken with --allow-non-pe" run 0 create ok.wkp --root . --main notpe.exe --allow-non-pe notpe.exe
# (Natively only: under Wine a Unix link shows as what it points at.)
if [ "${#wkpack[@]}" -eq 1 ]; then
  mkdir -p linked && printf 'target' >linked/file.txt && ln -s file.txt linked/link.txt
  check "a link inside the payload" run 1 create bad.wkp --root linked linked
  check "  is refused without --follow-links" has 'link.txt: is a symbolic link (to file.txt in the payload)'
  check "  and packed as its target with it" run 0 create linked.wkp --follow-links --root linked linked
  check "  under its own name" run 0 extract linked.wkp linked-out
  check "  with the target's bytes" cmp -s linked-out/link.txt linked/file.txt
  # A file the packager may not read, as a user other than root (without the capabilities that
  # let root read any file), is refused by its name before anything is written.
  mkdir -p locked && printf 'a' >locked/a.txt && printf 's' >locked/secret.txt &&
    chmod 000 locked/secret.txt
  out=$(setpriv --inh-caps=-all --bounding-set=-dac_override,-dac_read_search \
          "${wkpack[@]}" create bad.wkp --root locked locked 2>&1)
  check "a file that cannot be read" has 'secret.txt: cannot be read (Permission denied)'
  check "  and nothing is written" test ! -e bad.wkp
  # A control character in a name (an escape sequence, say) is shown, never sent to the terminal.
  mkdir -p escape && printf 'x' >escape/$'\e[2J'.txt
  check "a name with an escape character" run 1 create bad.wkp --root escape escape
  check "  is shown as \\x1B" has '\x1B[2J.txt: the name holds a control character'
  check "  and sent as it is nowhere" test -z "$(grep -F $'\e' <<<"$out")"
fi
mkdir -p empty-payload/nothing
check "a payload of no file" run 1 create bad.wkp --root empty-payload empty-payload
check "  is refused by its name" has 'empty-payload: holds no file, and the installer takes no package without a record'

# --- usage ---
check "no command" run 2
check "an unknown command" run 2 pack x
check "an unknown option" run 2 create out.wkp --frobnicate src
check "create without inputs" run 2 create out.wkp
check "verify without a package" run 2 verify
check "extract without a folder" run 2 extract pkg.wkp
for command in create list verify extract; do
  check "$command --help" run 0 "$command" --help
  check "  describes it" has "usage: wkpack $command"
done

# --- verify names each problem and its offset ---
verify_error() {  # verify_error NAME BYTES_FILE OFFSET TEXT
  run 1 verify "$2" && has "offset $3: $4"
}
{ printf 'WKQ\x00'; le32 1; file_record a.txt xyz; } >bad-magic.wkp
check "bad magic" verify_error bad-magic bad-magic.wkp 0 'bad magic'
{ printf 'WKP\x00\x01'; } >short.wkp
check "short package header" verify_error short short.wkp 0 'short header'
{ header 1; le32 0; le32 1; printf 'x'; } >seventeen.wkp
check "seventeen bytes" verify_error seventeen seventeen.wkp 0 'short header'
{ header 2; file_record a.txt xyz; } >missing-record.wkp
check "a record counted but missing" verify_error missing missing-record.wkp 30 'short header'
{ header 1; file_record a.txt abc 10; } >truncated.wkp
check "truncated body" verify_error truncated truncated.wkp 27 'truncated body'
{ header 1; le32 0; le32 1; le16 300; printf '%0300d' 0; le32 1; printf 'x'; } >long-name.wkp
check "name length out of range" verify_error long-name long-name.wkp 16 'name length out of range'
{ header 1; le32 0; le32 5; le16 65535; printf 'xxxxxxxxxxxx'; } >negative-name.wkp
check "negative name length" verify_error negative negative-name.wkp 16 'name length out of range'
{ header 1; file_record '..\x.txt' abc; } >unsafe.wkp
check "unsafe name" verify_error unsafe unsafe.wkp 16 'unsafe name'
{ header 1; file_record 'C:\x.txt' abc; } >absolute.wkp
check "absolute name" verify_error absolute absolute.wkp 16 'unsafe name'
{ header 2; file_record a.txt ''; file_record b.txt b; } >zero.wkp
check "zero-size kind 1" verify_error zero zero.wkp 23 'zero-size kind-1 record'
{ header 1; file_record a.txt xyz; printf 'zz'; } >trailing.wkp
check "trailing bytes" verify_error trailing trailing.wkp 30 'trailing bytes'
{ header 1; le32 1; le32 2; le16 5; printf 't.exe'; le32 1; le32 1; le16 1; printf 'T'; le32 4294967295; printf 'abc'; } >all-ones.wkp
check "a data length of all ones" verify_error all-ones all-ones.wkp 38 'truncated body'
check "list shows the problem on its record" run 1 list unsafe.wkp
check "  with its offset" has 'PROBLEM at offset 16: unsafe name'

# --- extract applies what the installer applies, and no more ---
mkdir -p ex
check "extract of an unsafe package fails" run 1 extract unsafe.wkp ex/inside
check "  and writes nothing outside its folder" test ! -e ex/x.txt -a ! -e x.txt
check "extract of a malformed package fails" run 1 extract missing-record.wkp ex/m
check "  after writing the records before the problem" cmp -s ex/m/a.txt <(printf xyz)

# --- hostile packages: verify and extract judge every name alike ---
hex() { printf "$(sed 's/../\\x&/g' <<<"$1")"; }
# "../x" in code page 500 (EBCDIC): a code page in which ASCII is not ASCII is refused.
hex 574b500001000000000000000100000004004b4b61a703000000455343 >cp500.wkp
mkdir -p cp/dir
check "verify refuses code page 500" run 2 verify cp500.wkp --codepage 500
check "  and says why" has 'ASCII stays ASCII'
check "extract refuses code page 500" run 2 extract cp500.wkp cp/dir --codepage 500
check "  and writes nothing beside its folder" test ! -e cp/x
check "create refuses code page 500" run 2 create bad.wkp --codepage 500 --root src src
# A zero byte inside a name: malformed for both, and the message is not cut at it.
hex 574b500001000000000000000100000006002e2e0061626303000000455343 >zero.wkp
check "verify refuses a name with a zero byte" verify_error zero zero.wkp 16 'name holds a zero byte'
check "  and shows the whole name" has '"..\x00abc"'
check "extract stops at it" run 1 extract zero.wkp zero-dir
{ header 1; le32 0; le32 1; le16 14; printf 'ok.txt\x00..\\..\\x'; le32 3; printf 'ESC'; } >cut.wkp
check "verify refuses a name cut by a zero byte" verify_error cut cut.wkp 16 'name holds a zero byte'
check "  and shows all of it" has 'ok.txt\x00..\..\x'
check "extract does not write its first part" run 1 extract cut.wkp cut-dir
check "  as ok.txt" test ! -e cut-dir/ok.txt
# Characters Windows file names cannot hold, and a final dot, which Windows drops.
{ header 1; file_record 'a|b.txt' abc; } >bad-character.wkp
check "verify refuses a character Windows cannot hold" verify_error bad bad-character.wkp 16 'unsafe name'
check "  saying so" has 'holds a character no Windows file name holds'
{ header 1; file_record 'notes.' abc; } >final-dot.wkp
check "verify refuses a name ending in a dot" verify_error dot final-dot.wkp 16 'unsafe name'
check "  saying so" has 'ends in a dot or a space, which Windows drops'
check "extract stops at it" run 1 extract final-dot.wkp dot-dir
check "  making nothing" test ! -e dot-dir/notes -a ! -e dot-dir/notes.
# A device name as a component.
{ header 1; file_record 'logs\CON.txt' abc; } >device.wkp
check "verify refuses a device name" verify_error device device.wkp 16 'unsafe name'
check "  saying so" has 'it names a device'
check "extract stops at it" run 1 extract device.wkp device-dir
check "  making nothing" test ! -e device-dir/logs
# Links planted inside DIR are not followed.
mkdir -p links/dir links/outside
printf 'sentinel' >links/outside/sentinel.txt
ln -s ../outside links/dir/link
ln -s ../outside/sentinel.txt links/dir/evil.txt
{ header 1; file_record 'link\pwned.txt' abc; } >through-link.wkp
check "extract through a folder link fails" run 1 extract through-link.wkp links/dir
check "  writing nothing outside" test ! -e links/outside/pwned.txt
{ header 1; le32 0; le32 5; le16 18; printf 'link\\new\\pwned.txt'; le32 1; le32 3; printf 'abc'; } >through-link-dirs.wkp
check "extract with folders through a folder link fails" run 1 extract through-link-dirs.wkp links/dir
check "  making nothing outside" test ! -e links/outside/new
hex 574b500001000000000000000500000008006576696c2e747874000000000300000050574e >evil.wkp
check "extract onto a file link fails" run 1 extract evil.wkp links/dir
check "  leaving its target as it was" cmp -s links/outside/sentinel.txt <(printf sentinel)
check "extract --help says where bare INI names go" run 0 extract --help
check "  the Windows directory, outside DIR" has 'the Windows directory, outside DIR'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
