#!/usr/bin/env bash
# Every function the public header declares is exported by an executable that links the toolkit:
# stdcall functions under their decorated names (name@argument-bytes), cdecl ones plainly.
# Usage: exports_test.sh OBJDUMP HEADER EXECUTABLE
set -euo pipefail
objdump=$1 header=$2 exe=$3

exports=$("$objdump" -p "$exe" | sed -n '/Ordinal\/Name Pointer/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')
declared=$(tr '\n' ' ' <"$header" | grep -oE 'KESTO_EXPORT[^;(#]*KESTO_(API|CDECL)[^;(]*\(' |
           sed -E 's/.*[ *](\w+)\s*\($/\1 &/' | awk '{ print ($0 ~ /KESTO_CDECL/ ? "cdecl" : "stdcall"), $1 }')

missing=0
count=0
while read -r convention name; do
  count=$((count + 1))
  if [ "$convention" = cdecl ]; then
    grep -qx "$name" <<<"$exports" || { echo "not exported: $name"; missing=$((missing + 1)); }
  else
    grep -qE "^$name@[0-9]+$" <<<"$exports" || { echo "not exported with its decoration: $name"; missing=$((missing + 1)); }
  fi
done <<<"$declared"

# Decorations the interface fixes (argument bytes as 32-bit Windows passes them): programs built
# against the toolkit elsewhere link these names.
for decorated in _Edit@28 _GetCaretPos@4; do
  grep -qx "$decorated" <<<"$exports" || { echo "not exported as $decorated"; missing=$((missing + 1)); }
done

echo "$count functions declared, $missing missing"
[ "$count" -gt 0 ] && [ "$missing" -eq 0 ]
