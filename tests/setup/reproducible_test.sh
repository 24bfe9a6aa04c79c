#!/usr/bin/env bash
# Reproducible Windows executables: the win32 preset, from two copies of the sources in different
# places into two fresh build folders, links the same bytes. It builds install-demo.exe (code of
# the installer, and a "PACK" resource made by wkpack.exe under Wine at build time), the stub
# with setup.exe's resources (windres) and the demo's setup.exe, and checks that the PE header
# carries no link time. Then tools/make-setup, from each copy of the sources with a copy of the
# same payload in another place, into fresh build folders, makes the same setup.exe.
# Usage: reproducible_test.sh SOURCE_DIR
set -uo pipefail

source_dir=$1
jobs=${KESTO_TEST_JOBS:-$(nproc)}  # parallel build jobs (a shared machine sets fewer)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shellcheck source=tests/setup/checks.sh
source "$(dirname "$0")/checks.sh"

# The copy: the tracked sources as they are in the tree, without build folders.
copy="$tmp/elsewhere/kesto-copy"
mkdir -p "$copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -

targets=(install-demo setup_resources_stub setup)
products=(installer/demo/install-demo.exe tests/setup/setup_resources_stub.exe installer/wizard/setup.exe)
build() {  # build SOURCE BUILD_DIR
  (cd "$1" && cmake --preset win32 -B "$2" >"$2.log" 2>&1 &&
    cmake --build "$2" -j "$jobs" --target "${targets[@]}" >>"$2.log" 2>&1) ||
    { echo "the build in $2 failed:" >&2; tail -n 20 "$2.log" >&2; return 1; }
}
first="$tmp/a"
second="$tmp/b/other-name"
mkdir -p "$tmp/b"
build "$source_dir" "$first" || exit 1
build "$copy" "$second" || exit 1

wkpack_list() { "$tmp/make-a/native/tools/wkpack/wkpack" list "$1"; }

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

# make-setup: a payload (the demo's tree and main program, the files' times made different in
# the second copy), an INI entry and a resource, as a packager gives them.
payload_a="$tmp/payload-a"
payload_b="$tmp/somewhere/else/payload-b"
mkdir -p "$payload_a/Orvik/KORVANTA" "$(dirname "$payload_b")"
cp -r "$source_dir/resources/demo-package/tree/." "$payload_a/"
cp "$first/examples/korvanta/KORVANTA.exe" "$payload_a/Orvik/KORVANTA/KORVANTA.exe"
cp -r "$payload_a" "$payload_b"
find "$payload_b" -exec touch -d '2001-02-03 04:05:06' {} +
make_setup() {  # make_setup SOURCE PAYLOAD BUILD_DIR OUT
  "$1/tools/make-setup" "$2" -o "$4" --build-dir "$3" --jobs "$jobs" \
    --ini 'Orvik\KORVANTA\korvanta.ini' 服务器 地址 10.0.0.1 \
    --resource 'Orvik\KORVANTA\KORVANTA.exe' TALVOINFO 1 "$source_dir/resources/demo-package/build-info.txt" \
    >"$3.log" 2>&1 || { echo "make-setup in $3 failed:" >&2; tail -n 20 "$3.log" >&2; return 1; }
}
make_setup "$source_dir" "$payload_a" "$tmp/make-a" "$tmp/setup-a.exe" || exit 1
make_setup "$copy" "$payload_b" "$tmp/b/make-b" "$tmp/setup-b.exe" || exit 1
if cmp -s "$tmp/setup-a.exe" "$tmp/setup-b.exe"; then
  check "make-setup: the same setup.exe from both" true
else
  echo "  make-setup: $(cmp -l "$tmp/setup-a.exe" "$tmp/setup-b.exe" | wc -l) bytes differ" >&2
  check "make-setup: the same setup.exe from both" false
fi
check "make-setup: no link time in the PE header" test "$(pe_time "$tmp/setup-a.exe")" -eq 0
check "make-setup: the same package from both" cmp -s "$tmp/make-a/package.wkp" "$tmp/b/make-b/package.wkp"
check "make-setup: the package is setup.exe's \"PACK\" 101" \
  cmp -s <(wrestool -x --raw --type=PACK --name=101 "$tmp/setup-a.exe") "$tmp/make-a/package.wkp"
check "make-setup: the main program's record comes first" \
  test "$(wkpack_list "$tmp/make-a/package.wkp" | head -n 1 | cut -f3)" = 'Orvik\KORVANTA\KORVANTA.exe'

finish
