#!/usr/bin/env bash
# Every function the public header declares is exported by an executable that links the toolkit:
# stdcall functions under their decorated names (name@argument-bytes, every argument 32 bits
# wide), cdecl ones plainly and only so.
# Usage: exports_test.sh OBJDUMP HEADER EXECUTABLE
set -euo pipefail
objdump=$1 header=$2 exe=$3

exports=$("$objdump" -p "$exe" | sed -n '/Ordinal\/Name Pointer/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p')
# "convention name argument-bytes" for each declaration, comments taken out first.
declared=$(perl -e '
  local $/; my $h = <STDIN>;
  $h =~ s{/\*.*?\*/}{}gs; $h =~ s{//[^\n]*}{}g; $h =~ s/\s+/ /g;
  while ($h =~ /KESTO_EXPORT\s[^;(#]*?KESTO_(API|CDECL)\s*\**\s*(\w+)\s*\(([^)]*)\)/g) {
    my ($convention, $name, $params) = ($1, $2, $3);
    $params =~ s/^\s+|\s+$//g;
    my $count = ($params eq "" || $params eq "void") ? 0 : scalar(split /,/, $params);
    print(($convention eq "CDECL" ? "cdecl" : "stdcall"), " $name ", 4 * $count, "\n");
  }' <"$header")

missing=0
count=0
while read -r convention name bytes; do
  count=$((count + 1))
  if [ "$convention" = cdecl ]; then
    grep -qx "$name" <<<"$exports" || { echo "not exported: $name"; missing=$((missing + 1)); }
    if grep -qE "^$name@[0-9]+$" <<<"$exports"; then
      echo "exported with a decoration although cdecl: $name"; missing=$((missing + 1))
    fi
  else
    grep -qx "$name@$bytes" <<<"$exports" ||
      { echo "not exported as $name@$bytes"; missing=$((missing + 1)); }
  fi
done <<<"$declared"

echo "$count functions declared, $missing missing"
[ "$count" -gt 0 ] && [ "$missing" -eq 0 ]
