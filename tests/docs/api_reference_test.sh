#!/usr/bin/env bash
# Every function declared in the public headers has a row in the reference whose first cell is
# its name in backticks (| `_Name` | ...), and every such row names a declared function.
# Usage: api_reference_test.sh REFERENCE HEADER...
set -euo pipefail
reference=$1
shift

# A declaration: a line that ends its return type with the name and opens the argument list
# (`KESTO_EXPORT int KESTO_API _Kesto(KMODULE module);`, `void KestoTestReset(void);`).
declared=$(cat "$@" | grep -oE '^(KESTO_EXPORT )?[A-Za-z_][A-Za-z0-9_ *]* \*?[A-Za-z_][A-Za-z0-9_]*\(' |
           grep -vE '^(typedef|return|if|while|for) ' | sed -E 's/.*[ *]([A-Za-z_][A-Za-z0-9_]*)\($/\1/' |
           sort -u)
documented=$(grep -oE '^\| `[A-Za-z_][A-Za-z0-9_]*` \|' "$reference" | sed -E 's/^\| `([^`]*)` \|$/\1/' | sort)

missing=$(comm -23 <(echo "$declared") <(echo "$documented" | sort -u))
unknown=$(comm -13 <(echo "$declared") <(echo "$documented" | sort -u))
twice=$(echo "$documented" | uniq -d)
status=0
[ -z "$missing" ] || { echo "not documented in $reference:"; echo "$missing" | sed 's/^/  /'; status=1; }
[ -z "$unknown" ] || { echo "documented but declared nowhere:"; echo "$unknown" | sed 's/^/  /'; status=1; }
[ -z "$twice" ] || { echo "documented twice:"; echo "$twice" | sed 's/^/  /'; status=1; }
echo "$(echo "$declared" | wc -l) functions declared, $(echo "$documented" | wc -l) rows"
exit "$status"
