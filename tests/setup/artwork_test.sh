#!/usr/bin/env bash
# The installer's artwork: tools/artwork draws byte for byte what resources/setup holds (so the
# committed files cannot drift from their generator), and independent readers accept the files:
# icotool lists the eight 32-bit icon images, ImageMagick reads a 450 x 263 RGBA PNG.
# Usage: artwork_test.sh GENERATOR RESOURCES_DIR
set -uo pipefail

generator=$1
resources=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shellcheck source=tests/setup/checks.sh
source "$(dirname "$0")/checks.sh"

"$generator" "$tmp/a" >/dev/null || { echo "FAIL: the generator failed" >&2; exit 1; }
"$generator" "$tmp/b" >/dev/null || { echo "FAIL: the generator failed" >&2; exit 1; }
for f in background.png talvo.ico; do
  check "two runs give the same $f" cmp -s "$tmp/a/$f" "$tmp/b/$f"
  if ! cmp -s "$tmp/a/$f" "$resources/$f"; then
    echo "  $resources/$f is not what the generator draws: run talvo-artwork $resources" >&2
    echo "  and commit the result (or undo the change to the files or to tools/artwork)" >&2
    check "$f is the generator's output" false
  else
    check "$f is the generator's output" true
  fi
done

ico="$resources/talvo.ico"
listing=$(icotool -l "$ico" 2>&1)
check "icotool reads the icon" test "$?" -eq 0
sizes=$(sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\) --bit-depth=32 .*/\1x\2/p' <<<"$listing" | tr '\n' ' ')
check "eight 32-bit images, 16 to 256 pixels (icotool: $sizes)" \
  test "$sizes" = "16x16 20x20 24x24 32x32 40x40 48x48 64x64 256x256 "
check "icotool finds nothing else" test "$(wc -l <<<"$listing")" -eq 8

# How each image is stored: from 32 pixels up as PNG, the smaller ones as DIBs (a 40-byte header
# whose height counts the colour rows and the AND mask) with exactly the bytes their size needs.
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
hex() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
index=0
for size in 16 20 24 32 40 48 64 256; do
  entry=$((6 + 16 * index))
  bytes=$(u32 "$ico" $((entry + 8)))
  offset=$(u32 "$ico" $((entry + 12)))
  if [ "$size" -ge 32 ]; then
    check "the $size-pixel image is a PNG" test "$(hex "$ico" "$offset" 8)" = 89504e470d0a1a0a
    check "the $size-pixel PNG is $size x $size RGBA" \
      test "$(dd if="$ico" bs=1 skip="$offset" count="$bytes" status=none |
              identify -format '%w %h %[channels]' png:- 2>/dev/null)" = "$size $size srgba"
  else
    mask_row=$((((size + 31) / 32) * 4))
    check "$size: a DIB header" test "$(u32 "$ico" "$offset")" -eq 40
    check "$size: its height counts the mask" test "$(u32 "$ico" $((offset + 8)))" -eq $((2 * size))
    check "$size: 32 bits a pixel" test "$(u16 "$ico" $((offset + 14)))" -eq 32
    check "$size: colours and AND mask" test "$bytes" -eq $((40 + size * size * 4 + mask_row * size))
  fi
  index=$((index + 1))
done

png="$resources/background.png"
check "the background picture is a 450 x 263 RGBA PNG" \
  test "$(identify -format '%m %w %h %[channels] %z' "$png" 2>/dev/null)" = "PNG 450 263 srgba 8"
# Partly transparent, so the page colour shows through; and not empty.
alpha=$(identify -format '%[fx:minima.a] %[fx:maxima.a]' "$png" 2>/dev/null)
check "the picture has transparent and opaque parts (alpha $alpha)" test "$alpha" = "0 1"

finish
