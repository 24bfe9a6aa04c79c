#!/usr/bin/env bash
# Every function the public header declares is exported by an executable that links the toolkit:
# stdcall functions under their decorated names, name@bytes, where bytes is 4 for each argument
# (every argument is 32 bits wide on 32-bit Windows); cdecl ones under their plain names only.
# Names given after the executable must be among the exports exactly as written (_Button,
# _Check@32), so that a function missing from the header is noticed too.
# Usage: exports_test.sh OBJDUMP HEADER EXECUTABLE [EXPORT...]
set -euo pipefail
objdump=$1 header=$2 exe=$3
shift 3

exports=$("$objdump" -p "$exe" | sed -n '/Ordinal\/Name Pointer/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')
# One line per declaration: convention, name, number of arguments.
declared=$(tr '\n' ' ' <"$header" | grep -oE 'KESTO_EXPORT[^;#]*KESTO_(API|CDECL)[^;(]*\([^)]*\)' |
           sed -E 's/\s+/ /g' |
           awk '{
             convention = ($0 ~ /KESTO_CDECL/) ? "cdecl" : "stdcall"
             head = $0; sub(/\(.*/, "", head); n = split(head, words, /[ *]+/); name = words[n]
             args = $0; sub(/^[^(]*\(/, "", args); sub(/\)$/, "", args)
             count = (args ~ /^ *(void)? *$/) ? 0 : split(args, parts, ",")
             print convention, name, count
           }')

missing=0
count=0
while read -r convention name arguments; do
  count=$((count + 1))
  if [ "$convention" = cdecl ]; then
    grep -qx "$name" <<<"$exports" || { echo "not exported: $name"; missing=$((missing + 1)); }
    if grep -qE "^$name@[0-9]+$" <<<"$exports"; then
      echo "cdecl function exported with a stdcall decoration: $name"; missing=$((missing + 1))
    fi
  else
    grep -qx "$name@$((arguments * 4))" <<<"$exports" ||
      { echo "not exported as $name@$((arguments * 4)):" $(grep -E "^$name(@|$)" <<<"$exports" || echo none)
        missing=$((missing + 1)); }
  fi
done <<<"$declared"

for name in "$@"; do
  grep -qx "$name" <<<"$exports" || { echo "not exported: $name"; missing=$((missing + 1)); }
done

echo "$count functions declared, $# named, $missing missing"
[ "$count" -gt 0 ] && [ "$missing" -eq 0 ]
