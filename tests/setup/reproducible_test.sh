#!/usr/bin/env bash
# Reproducible Windows executables: the win32 preset, from two copies of the sources in different
# places into two fresh build folders, links the same bytes. It builds install-demo.exe (code of
# the installer, and a "PACK" resource made by wkpack.exe under Wine at build time) and the stub
# with setup.exe's resources (windres), and checks that the PE header carries no link time.
# Usage: reproducible_test.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shellcheck source=tests/setup/checks.sh
source "$(dirname "$0")/checks.sh"

# The copy: the tracked sources as they are in the tree, without build folders.
copy="$tmp/elsewhere/kesto-copy"
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -

targets=(install-demo setup_resources_stub)
products=(installer/demo/install-demo.exe tests/setup/setup_resources_stub.exe)
build() {  # build SOURCE BUILD_DIR
  (cd "$1" && cmake --preset win32 -B "$2" >"$2.log" 2>&1 &&
    cmake --build "$2" -j "$(nproc)" --target "${targets[@]}" >>"$2.log" 2>&1) ||
    { echo "the build in $2 failed:" >&2; tail -n 20 "$2.log" >&2; return 1; }
}
first="$tmp/a"
second="$tmp/b/other-name"
mkdir -p "$tmp/b"
build "$source_dir" "$first" || exit 1
build "$copy" "$second" || exit 1

# pe_time FILE: the TimeDateStamp of the COFF header (at e_lfanew + 8).
pe_time() {
  local header
  header=$(od -An -tu4 -j 60 -N4 "$1" | tr -d ' ')
  od -An -tu4 -j $((header + 8)) -N4 "$1" | tr -d ' '
}

for product in "${products[@]}"; do
  a="$first/$product"
  b="$second/$product"
  if cmp -s "$a" "$b"; then
    check "$product: the same bytes from both builds" true
  else
    echo "  $product: $(cmp -l "$a" "$b" | wc -l) bytes differ; the first (offset, octal values):" >&2
    cmp -l "$a" "$b" | head -n 5 | sed 's/^/    /' >&2
    check "$product: the same bytes from both builds" false
  fi
  check "$product: no link time in the PE header" test "$(pe_time "$a")" -eq 0
done
check "the demo package is the same in both builds" \
  cmp -s "$first/installer/demo/demo.wkp" "$second/installer/demo/demo.wkp"

finish
