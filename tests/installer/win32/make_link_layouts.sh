#!/usr/bin/env bash
# Makes the link layouts of the installer's link tests for the Windows suite under Wine, which
# cannot make links itself (see tests/installer/support/link_layout.h).
# Usage: make_link_layouts.sh FOLDER COUNT
set -euo pipefail
folder=$1
count=$2
rm -rf "$folder"
for ((i = 0; i < count; i++)); do
  mkdir -p "$folder/$i/inst/sub" "$folder/$i/outside"
  printf 'sentinel' >"$folder/$i/outside/sentinel.txt"
  ln -s ../outside "$folder/$i/inst/link"
  ln -s ../outside/sentinel.txt "$folder/$i/inst/evil.txt"
  ln -s ../../outside "$folder/$i/inst/sub/link"
  ln -s ../../outside/sentinel.txt "$folder/$i/inst/sub/evil.txt"
  ln -s ../outside/made.txt "$folder/$i/inst/gone.txt"
  ln -s ../../outside/made.txt "$folder/$i/inst/sub/gone.txt"
  ln -s inst "$folder/$i/chosen"
done
