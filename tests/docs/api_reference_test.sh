#!/usr/bin/env bash
# Every function declared in the public headers has a row in the reference whose first cell is
# its name in backticks (| `_Name` | ...), and every such row names a declared function. The
# contents list (everything above the first "## " heading) links every "## " section, and each
# of its links leads to a heading of the page.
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
# A heading's anchor as the usual Markdown renderers make it: lower case, spaces to hyphens,
# other punctuation left out.
anchor() { tr '[:upper:]' '[:lower:]' | sed -E 's/[^a-z0-9 _-]//g; s/ /-/g'; }
contents=$(sed -n '/^## /q;p' "$reference")
linked=$(grep -oE '\(#[a-z0-9_-]+\)' <<<"$contents" | sed -E 's/^\(#(.*)\)$/\1/' | sort -u)
sections=$(sed -n 's/^## //p' "$reference" | anchor | sort -u)
headings=$(sed -n -E 's/^###? //p' "$reference" | anchor | sort -u)
unlisted=$(comm -23 <(echo "$sections") <(echo "$linked"))
stale=$(comm -13 <(echo "$headings") <(echo "$linked"))

status=0
[ -z "$unlisted" ] || { echo "sections the contents list leaves out:"; echo "$unlisted" | sed 's/^/  /'; status=1; }
[ -z "$stale" ] || { echo "contents links that lead to no heading:"; echo "$stale" | sed 's/^/  /'; status=1; }
[ -z "$missing" ] || { echo "not documented in $reference:"; echo "$missing" | sed 's/^/  /'; status=1; }
[ -z "$unknown" ] || { echo "documented but declared nowhere:"; echo "$unknown" | sed 's/^/  /'; status=1; }
[ -z "$twice" ] || { echo "documented twice:"; echo "$twice" | sed 's/^/  /'; status=1; }
echo "$(echo "$declared" | wc -l) functions declared, $(echo "$documented" | wc -l) rows," \
     "$(echo "$sections" | wc -l) sections"
exit "$status"
