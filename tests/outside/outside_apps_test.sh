#!/usr/bin/env bash
# Applications outside the toolkit's tree, built from fresh folders:
#  1. the toolkit alone (Release, no tests, no installer), installed into a prefix;
#  2. the greeter (examples/greeter) against that prefix with find_package (Release), against
#     the source tree with add_subdirectory (Debug) and with FetchContent (MinSizeRel, the
#     source given by FETCHCONTENT_SOURCE_DIR_KESTO: nothing is downloaded); each runs its test;
#  3. the C application (tests/outside/c_app, C11 only) against the prefix (RelWithDebInfo): its
#     test, and on Windows a program that uses kesto.dll; natively also built by pkg-config.
# On Windows the applications are configured with the toolchain file the package installed
# (and no other option to find it), and their tests run under Wine through the package's runner
# (kesto_add_wine_test), all in one folder of prefixes: the greeter's with the Song face, the C
# application's without it (its text falls back). The greeter carries every function of the
# header as an export, and so does kesto.dll. Natively the greeter program, which has no display
# there, says so and ends with 69. No build may have GoogleTest on its include path.
# Usage: outside_apps_test.sh SOURCE_DIR WORK_DIR [--toolchain FILE --objdump OBJDUMP]
#   (--toolchain: the toolkit's Windows build, with the tree's toolchain file)
set -uo pipefail

source_dir=$1 work=$2
shift 2
toolchain="" objdump=""
while [ "$#" -gt 0 ]; do
  case $1 in
    --toolchain) toolchain=$2 ;;
    --objdump) objdump=$2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
  shift 2
done

rm -rf "$work"
mkdir -p "$work"
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
prefix="$work/prefix"
configure=(cmake -G Ninja -Wno-dev)
# The applications: the package's own toolchain file, and one folder of Wine prefixes for all.
app_configure=("${configure[@]}")
if [ -n "$toolchain" ]; then
  configure+=(--toolchain "$toolchain")
  app_configure+=(--toolchain "$prefix/share/kesto/mingw-i686.cmake"
                  -DKESTO_WINE_ROOT="$work/wine")
fi

passed=0 failed=0
# step NAME COMMAND...: runs the command with its output in a log, shown when it fails.
step() {
  local name=$1
  shift
  local log
  log="$work/$(tr -c 'a-zA-Z0-9\n' '_' <<<"$name" | head -c 80).log"
  if "$@" >"$log" 2>&1; then
    echo "ok:   $name"
    passed=$((passed + 1))
  else
    echo "FAIL: $name (log: $log)"
    tail -n 40 "$log" | sed 's/^/      /'
    failed=$((failed + 1))
    return 1
  fi
}
no_googletest() {  # no_googletest BUILD_DIR: no compile line of the build names GoogleTest
  ! grep -qiE 'googletest|gtest|gmock' "$1/build.ninja"
}
installed() {  # installed FILE...: each exists under the prefix
  local f
  for f in "$@"; do [ -e "$prefix/$f" ] || { echo "missing: $f"; return 1; }; done
}

# 1. The toolkit alone, installed.
kesto_build="$work/kesto"
step "toolkit: configure alone (Release, no tests, no installer)" \
  "${configure[@]}" -S "$source_dir" -B "$kesto_build" -DCMAKE_BUILD_TYPE=Release \
  -DKESTO_BUILD_TESTS=OFF -DKESTO_BUILD_INSTALLER=OFF -DCMAKE_INSTALL_PREFIX="$prefix" &&
  step "toolkit: build" cmake --build "$kesto_build" -j "$jobs" &&
  step "toolkit: no GoogleTest in its build" no_googletest "$kesto_build" &&
  step "toolkit: install" cmake --install "$kesto_build"
files=(include/kesto/kesto.h include/kesto/testing.h lib/libkesto.a lib/libkesto_testing.a
       lib/cmake/Kesto/KestoConfig.cmake lib/cmake/Kesto/KestoConfigVersion.cmake
       lib/cmake/Kesto/KestoResources.cmake lib/cmake/Kesto/KestoWine.cmake)
if [ -n "$toolchain" ]; then
  files+=(bin/kesto.dll lib/libkesto.dll.a bin/kesto-wine-run share/kesto/mingw-i686.cmake)
else
  files+=(lib/pkgconfig/kesto.pc lib/pkgconfig/kesto-testing.pc)
fi
step "toolkit: the prefix holds the headers, libraries and package files" installed "${files[@]}"
# The two public headers and, natively, the module-resource table that kesto_add_resources
# generates code for.
headers=2
[ -z "$toolchain" ] && headers=3
step "toolkit: no header but the public ones is installed" \
  test "$(find "$prefix/include" -type f | wc -l)" -eq "$headers"

# 2. The greeter, three ways.
greeter() {  # greeter MODE BUILD_TYPE CMAKE_ARGS...
  local mode=$1 type=$2
  shift 2
  local build="$work/greeter-$mode"
  step "greeter by $mode ($type): configure" \
    "${app_configure[@]}" -S "$source_dir/examples/greeter" -B "$build" -DCMAKE_BUILD_TYPE="$type" \
    -DGREETER_KESTO="$mode" "$@" &&
    step "greeter by $mode: build" cmake --build "$build" -j "$jobs" &&
    step "greeter by $mode: no GoogleTest on the include path" no_googletest "$build" &&
    step "greeter by $mode: its test" ctest --test-dir "$build" --output-on-failure
}
# A cross build searches packages under its find roots only: the package's toolchain file puts
# the package's prefix among them.
find_prefix=()
[ -z "$toolchain" ] && find_prefix=(-DCMAKE_PREFIX_PATH="$prefix")
greeter package Release "${find_prefix[@]}"
greeter subdirectory Debug -DKESTO_SOURCE_DIR="$source_dir"
greeter fetchcontent MinSizeRel -DKESTO_REPOSITORY=kesto.invalid \
  -DFETCHCONTENT_SOURCE_DIR_KESTO="$source_dir" -DFETCHCONTENT_FULLY_DISCONNECTED=ON

# 3. The C application.
c_build="$work/c_app"
step "C application (RelWithDebInfo): configure" \
  "${app_configure[@]}" -S "$source_dir/tests/outside/c_app" -B "$c_build" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${find_prefix[@]}" &&
  step "C application: build" cmake --build "$c_build" -j "$jobs" &&
  step "C application: no GoogleTest on the include path" no_googletest "$c_build" &&
  step "C application: its tests" ctest --test-dir "$c_build" --output-on-failure

if [ -n "$toolchain" ]; then
  step "the C application's tests ran in a prefix without the Song face's replacement" bash -c \
    "[ -f '$work/wine/prefix-no-font-replacement/user.reg' ] &&
     ! grep -q 'Fonts\\\\\\\\Replacements' '$work/wine/prefix-no-font-replacement/user.reg' &&
     grep -q 'Fonts\\\\\\\\Replacements' '$work/wine/prefix/user.reg'"
  # (The path the README used to give, from the toolkit's tree, which is not there.)
  step "a toolchain file that does not exist is named as the cause" bash -c \
    "out=\$(cmake -G Ninja --toolchain cmake/mingw-i686.cmake -S '$source_dir/examples/greeter' \
             -B '$work/greeter-no-toolchain' 2>&1); code=\$?; echo \"\$out\"
     [ \$code -ne 0 ] && grep -q 'The toolchain file cmake/mingw-i686.cmake does not exist' <<<\"\$out\""
  exports="$source_dir/tests/platform/wine/exports_test.sh"
  header="$source_dir/kesto/kesto.h"
  step "the greeter from the prefix exports every function of the header" \
    bash "$exports" "$objdump" "$header" "$work/greeter-package/greeter.exe" _Button
  step "kesto.dll exports every function of the header" \
    bash "$exports" "$objdump" "$header" "$prefix/bin/kesto.dll" _Button
  step "the library applications link holds no test session" \
    bash -c "! '$objdump' -t '$prefix/lib/libkesto.a' | grep -q VirtualSession"
  step "kesto.dll needs nothing but system DLLs" \
    bash -c "! '$objdump' -p '$prefix/bin/kesto.dll' | grep -iE 'DLL Name: (lib|.*stdc|.*gcc|.*pthread)'"
else
  step "the greeter program, which has no display here, says so and ends with 69" bash -c \
    "'$work/greeter-package/greeter' 2>'$work/greeter-no-display.txt'; [ \$? -eq 69 ] &&
     grep -q 'headless backend for tests and CI' '$work/greeter-no-display.txt' &&
     grep -q 'Run the Windows build' '$work/greeter-no-display.txt'"
  pc_test="$work/c_app_pkg_config_test"
  c_sources=("$source_dir/tests/outside/c_app/c_app_test.c" "$source_dir/tests/outside/c_app/check_box.c")
  step "C application by pkg-config: build" bash -c \
    "cc -std=c11 -Wall -Wextra -Wpedantic -Werror ${c_sources[*]} -o '$pc_test' \
       \$(PKG_CONFIG_PATH='$prefix/lib/pkgconfig' pkg-config --cflags --libs kesto-testing)" &&
    step "C application by pkg-config: its test" "$pc_test"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
