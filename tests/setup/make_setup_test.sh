#!/usr/bin/env bash
# tools/make-setup refuses what it cannot make a working installer of, before it builds anything,
# with a message that says what is wrong: a payload without Orvik/KORVANTA/KORVANTA.exe (the
# installer's program path and its shortcuts name it), a bad resource ID, a missing data file,
# no output; and text from the options goes into no shell command.
# Usage: make_setup_test.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
make_setup="$source_dir/tools/make-setup"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shellcheck source=tests/setup/checks.sh
source "$(dirname "$0")/checks.sh"

good="$tmp/payload"
mkdir -p "$good/Orvik/KORVANTA" "$tmp/no-main/Orvik/KORVANTA" "$tmp/lower/orvik/korvanta"
echo program >"$good/Orvik/KORVANTA/KORVANTA.exe"
echo data >"$tmp/no-main/Orvik/KORVANTA/readme.txt"
echo program >"$tmp/lower/orvik/korvanta/korvanta.exe"
echo info >"$tmp/info.txt"

# refuses STATUS MESSAGE ARGS...: make-setup exits with STATUS, says MESSAGE, and built nothing.
refuses() {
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

refuses 1 "the payload has no Orvik/KORVANTA/KORVANTA.exe" "$tmp/no-main" -o "$tmp/setup.exe"
refuses 1 "the payload has no Orvik/KORVANTA/KORVANTA.exe" "$tmp/lower" -o "$tmp/setup.exe"
refuses 1 "the payload folder does not exist" "$tmp/nowhere" -o "$tmp/setup.exe"
refuses 2 "give the output file" "$good"
refuses 2 "give the payload folder" -o "$tmp/setup.exe"
refuses 2 "one payload folder only" "$good" "$good" -o "$tmp/setup.exe"
for id in 0 65536 abc 1x ""; do
  refuses 2 "the ID must be a number from 1 to 65535" "$good" -o "$tmp/setup.exe" \
    --resource 'Orvik\KORVANTA\KORVANTA.exe' INFO "$id" "$tmp/info.txt"
done
refuses 2 "--resource: no such file" "$good" -o "$tmp/setup.exe" \
  --resource 'Orvik\KORVANTA\KORVANTA.exe' INFO 1 "$tmp/missing.txt"
refuses 2 "--ini needs FILE SECTION KEY VALUE" "$good" -o "$tmp/setup.exe" --ini a.ini S K
refuses 2 "unknown option --frobnicate" "$good" -o "$tmp/setup.exe" --frobnicate
# A build folder whose path would change what the resource script or a CMake list says.
refuses 1 "cannot be used" "$good" -o "$tmp/setup.exe" --build-dir "$tmp/a;b"
refuses 1 "cannot be used" "$good" -o "$tmp/setup.exe" --build-dir "$tmp/a\"b"

# Text that a shell would run stays text: nothing of it is executed on the way to the refusal.
refuses 1 "the payload has no" "$tmp/no-main" -o "$tmp/\$(touch $tmp/ran)x.exe" \
  --ini "\$(touch $tmp/ran)" "\`touch $tmp/ran\`" "; touch $tmp/ran" "| touch $tmp/ran"
check "no option text was run as a command" test ! -e "$tmp/ran"

check "--help describes the options" bash -c "'$make_setup' --help | grep -q -- '--resource TARGET TYPE ID DATAFILE'"

finish
