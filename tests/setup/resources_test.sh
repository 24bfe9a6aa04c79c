#!/usr/bin/env bash
# setup.exe's resources, linked into a stub executable from resources/setup/setup.rc, read back
# by independent readers: wrestool and icotool (icoutils), peres (pev), iconv for the version
# strings; then the stub itself under Wine, which loads them with the system's calls.
# Usage: resources_test.sh STUB.exe RESOURCES_DIR [EMULATOR]
set -uo pipefail

stub=$1
resources=$2
emulator=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# shellcheck source=tests/setup/checks.sh
source "$(dirname "$0")/checks.sh"
has() { grep -qxF -- "$2" <<<"$1"; }

list=$(wrestool -l "$stub")
echo "$list" | sed 's/^/  wrestool: /'
icons=$(grep -c -- "^--type=3 " <<<"$list")
check "wrestool: icon group 102" grep -q -- "^--type=14 --name=102 .*type=group_icon" <<<"$list"
check "wrestool: eight icon images ($icons)" test "$icons" -eq 8
check "wrestool: the manifest, RT_MANIFEST 1" grep -q -- "^--type=24 --name=1 " <<<"$list"
check "wrestool: the version resource" grep -q -- "^--type=16 --name=1 .*type=version" <<<"$list"
png_size=$(stat -c %s "$resources/background.png")
check "wrestool: \"PNG\" 103 with the picture's size" \
  grep -q -- "^--type='PNG' --name=103 .*size=$png_size\]" <<<"$list"

# The icon group rebuilt as an icon file has the file's images, and the picture and the manifest
# are the files' bytes.
wrestool -x --type=14 --name=102 "$stub" >"$tmp/group.ico"
ico_size=$(stat -c %s "$resources/talvo.ico")
check "the icon group holds talvo.ico's images" cmp -s -n "$ico_size" "$tmp/group.ico" "$resources/talvo.ico"
check "icotool: eight images, 16 to 256 pixels" test "$(icotool -l "$tmp/group.ico" |
  sed -n 's/.*--width=\([0-9]*\) .*--bit-depth=32 .*/\1/p' | tr '\n' ' ')" = "16 20 24 32 40 48 64 256 "
check "\"PNG\" 103 is background.png" \
  cmp -s <(wrestool -x --raw --type=PNG --name=103 "$stub") "$resources/background.png"
check "the manifest is setup.manifest" \
  cmp -s <(wrestool -x --raw --type=24 --name=1 "$stub") "$resources/setup.manifest"
manifest=$(wrestool -x --raw --type=24 --name=1 "$stub")
check "the manifest asks for the invoker's rights" grep -q 'level="asInvoker"' <<<"$manifest"
check "the manifest names Common Controls 6" grep -q \
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$manifest"

if command -v peres >/dev/null; then
  peres_list=$(peres -l "$stub" 2>/dev/null | grep -v '^DEBUG')
  check "peres: icon group 102" grep -q '^RT_GROUP_ICON 0066 ' <<<"$peres_list"
  check "peres: eight icon images" test "$(grep -c '^RT_ICON ' <<<"$peres_list")" -eq 8
  check "peres: the manifest" grep -q '^RT_MANIFEST 0001 ' <<<"$peres_list"
  check "peres: the version" grep -q '^RT_VERSION 0001 ' <<<"$peres_list"
  check "peres: \"PNG\" 103" grep -q '^PNG 0067 ' <<<"$peres_list"
else
  echo "  (peres is not installed: tools/setup-deps installs pev)"
fi

# The version block decoded as UTF-16: each key is followed by its value.
strings=$(wrestool -x --raw --type=16 --name=1 "$stub" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' |
          grep -v '^$')
value() { awk -v key="$1" 'found { print; exit } $0 ~ (key "$") { found = 1 }' <<<"$strings"; }
check "version: ProductName" test "$(value ProductName)" = "Talvo物流软件"
check "version: ProductVersion" test "$(value ProductVersion)" = "3.1"
check "version: FileVersion" test "$(value FileVersion)" = "3.1.0.0"
check "version: FileDescription" test "$(value FileDescription)" = "Talvo物流软件 V3.1 安装程序"
check "version: CompanyName" test "$(value CompanyName)" = "Orvik"
check "version: the translation block is Chinese (PRC), UTF-16" grep -q '080404b0' <<<"$strings"

if [ -n "$emulator" ]; then
  out=$("$emulator" "$stub" 2>/dev/null | tr -d '\r')
  echo "$out" | sed 's/^/  stub: /'
  check "Windows loads icon group 102 at 16 and 256 pixels" has "$out" "icon 16 256"
  check "Windows finds \"PNG\" 103" has "$out" "png $png_size"
  check "Windows reads ProductName" has "$out" "ProductName Talvo物流软件"
  check "Windows reads FileDescription" has "$out" "FileDescription Talvo物流软件 V3.1 安装程序"
  check "Windows reads ProductVersion" has "$out" "ProductVersion 3.1"
  check "the manifest binds Common Controls 6" has "$out" "comctl32 6"
fi

finish
