#!/usr/bin/env bash
# PNG files the toolkit saved, read by another library's decoder (ImageMagick's), hold exactly the
# straight RGBA pixels the toolkit kept beside each of them (FILE.png.rgba).
# Usage: check-saved-png.sh FILE.png...
set -euo pipefail
for png in "$@"; do
  if [ ! -f "$png" ] || [ ! -f "$png.rgba" ]; then
    echo "$png or $png.rgba is missing: the export test writes them" >&2
    exit 1
  fi
  if ! convert "$png" -depth 8 rgba:- | cmp -s - "$png.rgba"; then
    echo "$png: ImageMagick reads other pixels than the toolkit saved" >&2
    exit 1
  fi
  echo "$png: $(identify -format '%wx%h %[channels]' "$png"), the same pixels"
done
