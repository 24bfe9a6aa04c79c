#!/usr/bin/env bash
# Every function the public header declares is exported by an executable that links the toolkit:
# stdcall functions under their decorated names, name@argument-bytes, where every argument takes
# 4 bytes (the interface passes nothing wider), and cdecl ones plainly.
# Usage: exports_test.sh OBJDUMP HEADER EXECUTABLE
set -euo pipefail
objdump=$1 header=$2 exe=$3

exports=$("$objdump" -p "$exe" | sed -n '/Ordinal\/Name Pointer/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')
# One line per declaration: convention, name, argument bytes.
declared=$(perl -0777 -ne '
  s{/\*.*?\*/}{}gs;
  while (/KESTO_EXPORT[^;(#]*?KESTO_(API|CDECL)\W+(\w+)\s*\(([^)]*)\)/g) {
    my ($conv, $name, $params) = ($1, $2, $3);
    $params =~ s/^\s+|\s+$//g;
    my $count = ($params eq "" || $params eq "void") ? 0 : scalar(split /,/, $params);
    print(($conv eq "CDECL" ? "cdecl" : "stdcall"), " $name ", 4 * $count, "\n");
  }' "$header")

missing=0
count=0
while read -r convention name bytes; do
  count=$((count + 1))
  if [ "$convention" = cdecl ]; then
    grep -qx "$name" <<<"$exports" || { echo "not exported: $name"; missing=$((missing + 1)); }
  else
    if ! grep -qx "$name@$bytes" <<<"$exports"; then
      echo "not exported as $name@$bytes: $(grep -E "^$name(@|$)" <<<"$exports" || echo none)"
      missing=$((missing + 1))
    fi
  fi
done <<<"$declared"

echo "$count functions declared, $missing missing"
[ "$count" -gt 0 ] && [ "$missing" -eq 0 ]
