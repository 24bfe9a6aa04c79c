#!/usr/bin/env bash
# The rows of make-setup's table of awkward payloads (make_setup_cases.sh) that install, installed
# under Wine with the setup.exe tools/make-setup makes of each, through the wizard into its
# default folder D:\Program Files\ (wine_session.sh). Every file of the payload must arrive with
# its bytes (cmp), found as Windows finds it, nothing else but the INI files of the options, whose
# entries are read in code page 936, and the resources of the options (wrestool).
# Usage: make_setup_wine_test.sh SOURCE_DIR BUILD_DIR --program EXE --wine-run HARNESS --work DIR
#   (wine_session.sh says what they are)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/setup/wine_session.sh
source "$here/wine_session.sh"
wine_session "$@"
data="$tmp/data.txt"
printf 'build 42\n' >"$data"

wine_display || { check "a display" false; finish; exit 1; }

rows=0
row() {
  local name=$1 expect=$2 entries=()
  shift 3
  [ "$expect" = install ] || return 0
  while [ "$#" -gt 0 ] && [ "$1" != -- ]; do entries+=("$1"); shift; done
  [ "$#" -eq 0 ] || shift
  local options=("${@//@DATA@/$data}")
  rows=$((rows + 1))
  local dir="$tmp/rows/$rows" log
  log="$build_dir/row-$rows.log"
  make_payload "$dir/payload" "$program" "${entries[@]}" || { check "$name: its payload" false; return; }
  if ! "$source_dir/tools/make-setup" "$dir/payload" -o "$dir/setup.exe" --build-dir "$build_dir/make" \
         --jobs "${KESTO_TEST_JOBS:-4}" "${options[@]}" >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    check "$name: make-setup makes setup.exe" false
    return
  fi
  rm -rf "$drive_d"
  mkdir -p "$drive_d"
  check "$name: setup.exe installs into D:\\Program Files\\" wizard_install "$dir/setup.exe"
  check "$name: installed exactly" installed_with_resources "$dir/payload" "$drive_d/Program Files" \
    "${options[@]}"
}
# Under Wine the resources of the options are written into the installed programs.
installed_with_resources() { RESOURCES=written installed_exactly "$@"; }
# shellcheck source=tests/setup/make_setup_cases.sh
source "$here/make_setup_cases.sh"
echo "$rows rows installed under Wine"

finish
