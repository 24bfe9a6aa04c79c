#!/usr/bin/env bash
# The packager's path end to end: tools/make-setup makes setup.exe for the end-to-end test's
# payload with its INI entry and resource (in a build folder of the test's own, kept between runs),
# and that setup.exe is driven through the install scenario of e2e_test.sh under Wine.
# Usage: make_setup_e2e.sh SOURCE_DIR BUILD_DIR E2E_ARGS...   (the arguments of e2e_test.sh after
# its scenario, without --setup)
set -uo pipefail

source_dir=$1
build_dir=$2
shift 2
ini=()
resource=()
payload=""
args=("$@")
while [ "$#" -gt 0 ]; do
  case "$1" in
    --payload) payload=$2; shift 2 ;;
    --ini) ini=(--ini "$2" "$3" "$4" "$5"); shift 5 ;;
    --resource) resource=(--resource "$2" "$3" "$4" "$5"); shift 5 ;;
    *) shift ;;
  esac
done
mkdir -p "$build_dir"
if ! "$source_dir/tools/make-setup" "$payload" -o "$build_dir/setup.exe" --build-dir "$build_dir/make" \
       --jobs "${KESTO_TEST_JOBS:-$(nproc)}" "${ini[@]}" "${resource[@]}" >"$build_dir/make-setup.log" 2>&1; then
  tail -n 30 "$build_dir/make-setup.log" >&2
  echo "FAIL: make-setup did not make setup.exe"
  exit 1
fi
exec bash "$(dirname "$0")/e2e_test.sh" install --setup "$build_dir/setup.exe" --shots make-setup-install \
  "${args[@]}"
