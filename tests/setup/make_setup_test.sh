#!/usr/bin/env bash
# tools/make-setup natively: its usage errors, refused before it builds anything (and text from
# the options goes into no shell command), then every row of the table of awkward payloads
# (make_setup_cases.sh) on make-setup with the given wkpack: the refusals and warnings it must
# say, and for the payloads it takes, the package applied by the installer's own unpacker
# (wkpack extract) holds exactly the payload, every file compared with cmp.
# Usage: make_setup_test.sh SOURCE_DIR WKPACK
set -uo pipefail

source_dir=$1
wkpack=$2
make_setup="$source_dir/tools/make-setup"
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shellcheck source=tests/setup/checks.sh
source "$here/checks.sh"
# shellcheck source=tests/setup/payload_kit.sh
source "$here/payload_kit.sh"

# The main program: the headers of a Windows program (MZ, PE, i386, executable) and no code.
program="$tmp/program.exe"
{ printf 'MZ%058d\x40\0\0\0PE\0\0\x4c\x01' 0 | tr 0 '\0'; printf '%014d' 0 | tr 0 '\0'
  printf '\xe0\0\x02\x01'; } >"$program"
data="$tmp/data.txt"
printf 'build 42\n' >"$data"
good="$tmp/payload"
make_payload "$good" "$program" main

# --- usage: refused before anything is built ---------------------------------------------------
usage() {  # usage STATUS MESSAGE ARGS...
  local status=$1 message=$2 out code
  shift 2
  out=$("$make_setup" --build-dir "$tmp/build" "$@" 2>&1)
  code=$?
  if [ "$code" -eq "$status" ] && grep -qF -- "$message" <<<"$out" && [ ! -e "$tmp/build/native" ]; then
    check "refused ($message)" true
  else
    echo "  make-setup $* -> exit $code:" >&2
    sed 's/^/    /' <<<"$out" >&2
    check "refused ($message)" false
  fi
}
usage 1 "the payload folder does not exist" "$tmp/nowhere" -o "$tmp/setup.exe"
usage 2 "give the output file" "$good"
usage 2 "give the payload folder" -o "$tmp/setup.exe"
usage 2 "one payload folder only" "$good" "$good" -o "$tmp/setup.exe"
usage 2 "--ini needs FILE SECTION KEY VALUE" "$good" -o "$tmp/setup.exe" --ini a.ini S K
usage 2 "unknown option --frobnicate" "$good" -o "$tmp/setup.exe" --frobnicate
usage 2 "--sign needs KEY CERT" "$good" -o "$tmp/setup.exe" --sign key.pem
usage 2 "go with --sign KEY CERT" "$good" -o "$tmp/setup.exe" --sign-time 1700000000
usage 2 "--sign-time needs the signing time in seconds" "$good" -o "$tmp/setup.exe" \
  --sign "$data" "$data" --sign-time yesterday
usage 1 "--sign: cannot read $tmp/missing.key" "$good" -o "$tmp/setup.exe" --sign "$tmp/missing.key" "$data"
SOURCE_DATE_EPOCH=soon usage 1 "SOURCE_DATE_EPOCH is not a number" "$good" -o "$tmp/setup.exe" \
  --sign "$data" "$data"
# A build folder whose path would change what the resource script or a CMake list says.
usage 1 "cannot be used" "$good" -o "$tmp/setup.exe" --build-dir "$tmp/a;b"
usage 1 "cannot be used" "$good" -o "$tmp/setup.exe" --build-dir "$tmp/a\"b"
# Text that a shell would run stays text: nothing of it is executed on the way to the refusal.
mkdir -p "$tmp/no-main"
usage 1 "the payload has no" "$tmp/no-main" -o "$tmp/\$(touch $tmp/ran)x.exe" \
  --ini "\$(touch $tmp/ran)" "\`touch $tmp/ran\`" "; touch $tmp/ran" "| touch $tmp/ran"
check "no option text was run as a command" test ! -e "$tmp/ran"
check "--help describes the options" bash -c "'$make_setup' --help | grep -q -- '--resource TARGET TYPE ID DATAFILE'"
check "--help describes signing" bash -c "'$make_setup' --help | grep -q -- '--sign KEY CERT'"

# --- the table ---------------------------------------------------------------------------------
rows=0
row() {
  local name=$1 expect=$2 text=$3 entries=() out code want=0
  shift 3
  while [ "$#" -gt 0 ] && [ "$1" != -- ]; do entries+=("$1"); shift; done
  [ "$#" -eq 0 ] || shift
  local options=("${@//@DATA@/$data}")
  rows=$((rows + 1))
  local dir="$tmp/rows/$rows"
  if ! make_payload "$dir/payload" "$program" "${entries[@]}"; then
    echo "  skipped: $name (this machine cannot make its payload)"
    return
  fi
  out=$("$make_setup" "$dir/payload" -o "$dir/out.wkp" --package-only --wkpack "$wkpack" \
          --build-dir "$dir/build" "${options[@]}" 2>&1)
  code=$?
  case "$expect" in refuse) want=1 ;; usage) want=2 ;; esac
  local ok=yes
  [ "$code" -eq "$want" ] || ok=""
  [ -z "$text" ] || grep -qF -- "$text" <<<"$out" || ok=""
  if [ "$expect" = install ]; then
    [ -n "$ok" ] && "$wkpack" extract "$dir/out.wkp" "$dir/D/Program Files" >/dev/null 2>&1 &&
      installed_exactly "$dir/payload" "$dir/D/Program Files" "${options[@]}" || ok=""
  else
    [ ! -e "$dir/out.wkp" ] || ok=""
  fi
  if [ -z "$ok" ]; then
    echo "  $name: make-setup exited $code (want $want${text:+, saying: $text}):" >&2
    sed 's/^/    /' <<<"$out" >&2
  fi
  check "$name ($expect)" test -n "$ok"
}
# shellcheck source=tests/setup/make_setup_cases.sh
source "$here/make_setup_cases.sh"

finish
