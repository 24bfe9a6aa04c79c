# shellcheck shell=bash
# The checks of the setup tests, sourced by each script: `check NAME CONDITION...` counts the
# condition as passed or failed and names a failed one on stderr; `finish` prints the closing
# line and returns the script's status.
passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name" >&2; fi
}
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
