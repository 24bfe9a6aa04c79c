#!/usr/bin/env bash
# The installer's end-to-end tests under Wine, run again and again from one script, as a check
# that none of their steps passes only sometimes (such a step is a fault to find, not one to
# retry). A round runs every scenario of e2e_test.sh once, with the command lines the suite's
# tests have (setup_e2e_*, read from ctest). Lanes run rounds side by side, each in a work folder
# of its own (its Wine prefix, drive D:, displays and mounts) with its own copy of setup.exe; a
# lane's rounds run one after another in it, as the suite's do. Every second round runs under
# another user name ($USER=talvo-e2e), as a prefix used by two users is: Wine then keeps a user
# folder for each, and the scenarios must find the one it really uses.
#
#   tests/setup/e2e_repeat.sh [--times N] [--lanes L] [--build DIR] [--work DIR]
#
# Defaults: 20 rounds, 1 lane, the build build/win32, the work folder build/win32/e2e-repeat.
# Prints every round's result as it ends and then "N of N rounds passed" with the time taken;
# a round that failed keeps its log (WORK/lane-L/round-R.log). Exits 1 when one failed. Runs as
# root (the scenarios mount their drives).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)

times=20 lanes=1 build=$source_dir/build/win32 work=""
while [ "$#" -gt 0 ]; do
  case "$1" in
    --times) times=$2; shift 2 ;;
    --lanes) lanes=$2; shift 2 ;;
    --build) build=$(realpath "$2"); shift 2 ;;
    --work) work=$2; shift 2 ;;
    -h | --help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "e2e_repeat.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ "$times" =~ ^[1-9][0-9]*$ && "$lanes" =~ ^[1-9][0-9]*$ ]] ||
  { echo "e2e_repeat.sh: --times and --lanes take a number" >&2; exit 2; }
work=${work:-$build/e2e-repeat}
mkdir -p "$work"
work=$(realpath "$work")

# The scenarios' command lines, as ctest runs them: one line a scenario, its arguments separated
# by tabs.
commands=$(ctest --test-dir "$build" -R '^setup_e2e_[a-z]+$' --show-only=json-v1 2>/dev/null |
  python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    command = test.get("command") or []
    if len(command) > 2 and command[1].endswith("e2e_test.sh"):
        print("\t".join(command[1:]))')
if [ -z "$commands" ]; then
  echo "e2e_repeat.sh: $build has no setup_e2e_* tests (cmake --preset win32 && cmake --build --preset win32)" >&2
  exit 1
fi
scenarios=$(cut -f2 <<<"$commands" | tr '\n' ' ')

# round LANE ROUND: every scenario once in the lane's folder; true when all passed.
round() {
  local lane=$1 number=$2 dir="$work/lane-$1" line log
  log="$dir/round-$number.log"
  mkdir -p "$dir/setup"
  : >"$log"
  while IFS=$'\t' read -r -a args; do
    local out=() i
    for ((i = 0; i < ${#args[@]}; i++)); do
      case "${args[$i]}" in
        --work) out+=(--work "$dir/e2e"); i=$((i + 1)) ;;
        --setup)
          # A copy of its own: the unattended scenario's log lies beside setup.exe.
          cp "${args[$((i + 1))]}" "$dir/setup/setup.exe"
          out+=(--setup "$dir/setup/setup.exe"); i=$((i + 1)) ;;
        *) out+=("${args[$i]}") ;;
      esac
    done
    # The caller's environment as it is on odd rounds (an unset $USER stays unset: Wine takes an
    # empty one for a user name, and the profile is then drive C:'s users folder itself).
    local as=()
    if ((number % 2 == 0)); then as=(env USER=talvo-e2e); fi
    echo "== ${out[1]} (lane $lane, round $number${as:+, USER=talvo-e2e})" >>"$log"
    if ! "${as[@]}" bash "${out[@]}" >>"$log" 2>&1; then
      echo "FAILED: ${out[1]}" >>"$log"
      return 1
    fi
  done <<<"$commands"
  rm -f "$log"
}

lane() {
  local lane=$1 r
  for ((r = lane; r <= times; r += lanes)); do
    local begun=$SECONDS
    if round "$lane" "$r"; then
      echo "round $r (lane $lane): passed in $((SECONDS - begun)) s"
    else
      echo "round $r (lane $lane): FAILED in $((SECONDS - begun)) s:" \
           "$(grep '^FAILED' "$work/lane-$lane/round-$r.log" | head -n 1) (see $work/lane-$lane/round-$r.log)"
    fi
  done
}

rm -f "$work"/lane-*.results
echo "e2e_repeat: $times rounds of: $scenarios; $lanes lane(s) side by side"
start=$SECONDS
pids=()
for ((l = 1; l <= lanes; l++)); do
  lane "$l" | tee "$work/lane-$l.results" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done
passed=$(cat "$work"/lane-*.results | grep -c ': passed')
elapsed=$((SECONDS - start))
echo "$passed of $times rounds passed in $((elapsed / 60)) min $((elapsed % 60)) s"
[ "$passed" -eq "$times" ]
