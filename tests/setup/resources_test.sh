#!/usr/bin/env bash
# setup.exe's resources (resources/setup/setup.rc, and the package), read back by independent
# readers: wrestool and icotool (icoutils), peres and readpe (pev), iconv for the version strings.
# With --run, the stub executable that carries them runs under Wine and loads them with the
# system's calls; with --package, "PACK" 101 must be that file's bytes; with --system-dlls, the
# executable may import from system DLLs only.
# Usage: resources_test.sh EXE RESOURCES_DIR [--run EMULATOR] [--package FILE.wkp] [--system-dlls]
set -uo pipefail

stub=$1
resources=$2
shift 2
emulator=""
package=""
system_dlls=""
while [ "$#" -gt 0 ]; do
  case "$1" in
    --run) emulator=$2; shift 2 ;;
    --package) package=$2; shift 2 ;;
    --system-dlls) system_dlls=1; shift ;;
    *) echo "resources_test.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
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

if [ -n "$package" ]; then
  check "wrestool: \"PACK\" 101 with the package's size" \
    grep -q -- "^--type='PACK' --name=101 .*size=$(stat -c %s "$package")\]" <<<"$list"
  check "\"PACK\" 101 is the package" cmp -s <(wrestool -x --raw --type=PACK --name=101 "$stub") "$package"
  # The resource section, the package's, starts on a page boundary of the file, so that the
  # loader maps it rather than reading it all; and the header checksum is the file's as it is
  # (the 16-bit words with the checksum field as zero, folded with end-around carries, plus the
  # length).
  rsrc=$(readpe -S "$stub" | awk '/Name:/ { name = $2 } /Pointer To Raw Data:/ && name == ".rsrc" { print $5 }')
  check "readpe: the resource section starts on a page boundary of the file ($rsrc)" \
    test -n "$rsrc" -a "$((rsrc % 4096))" -eq 0
  stored=$(readpe -h optional "$stub" | awk '/Checksum:/ { print $2 }')
  field=$(($(od -An -tu4 -j 60 -N4 "$stub" | tr -d ' ') + 24 + 64))
  computed=$(od -An -v -tu2 "$stub" | awk -v field=$((field / 2)) -v size="$(stat -c %s "$stub")" '
    { for (i = 1; i <= NF; i++) { if (n != field && n != field + 1) { s += $i; s = s % 65536 + int(s / 65536) } n++ } }
    END { s = s % 65536 + int(s / 65536); printf "%d\n", s + size }')
  check "the header checksum is the file's ($stored)" test "$computed" = "$((stored))"
fi
check "the manifest names Windows 7, 8, 8.1 and 10/11" test "$(grep -o 'supportedOS Id="{[^}]*}"' <<<"$manifest" |
  tr '\n' ' ')" = 'supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}" supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}" supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}" supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" '

if [ -n "$system_dlls" ]; then
  # What Windows itself carries (and Wine gives); a MinGW runtime DLL (libstdc++-6, libgcc_s,
  # libwinpthread-1) or anything else would have to be shipped beside the executable.
  system='^(kernel32|ntdll|user32|gdi32|gdiplus|shell32|ole32|oleaut32|comctl32|comdlg32|advapi32|msvcrt|version|shlwapi|msimg32|winspool\.drv|uxtheme|imm32)(\.dll)?$'
  dlls=$(readpe -i "$stub" | awk '$1 == "Library" { getline; if ($1 == "Name:") print tolower($2) }')
  echo "$dlls" | sed 's/^/  readpe imports: /'
  check "readpe: imports from system DLLs only ($(tr '\n' ' ' <<<"$dlls"))" \
    test -z "$(grep -Evi "$system" <<<"$dlls")"
  check "readpe: it imports from kernel32 and user32" \
    test "$(grep -cxE 'kernel32.dll|user32.dll' <<<"$dlls")" -eq 2
  # A 32-bit GUI program: machine i386, subsystem Windows GUI (2).
  header=$(readpe -h coff -h optional "$stub")
  check "readpe: a 32-bit (i386) executable" grep -q 'Machine:.*IMAGE_FILE_MACHINE_I386' <<<"$header"
  check "readpe: the Windows GUI subsystem" grep -q 'Subsystem required:.*IMAGE_SUBSYSTEM_WINDOWS_GUI' <<<"$header"
fi

if command -v peres >/dev/null; then
  peres_list=$(peres -l "$stub" 2>/dev/null | grep -v '^DEBUG')
  check "peres: icon group 102" grep -q '^RT_GROUP_ICON 0066 ' <<<"$peres_list"
  check "peres: eight icon images" test "$(grep -c '^RT_ICON ' <<<"$peres_list")" -eq 8
  check "peres: the manifest" grep -q '^RT_MANIFEST 0001 ' <<<"$peres_list"
  check "peres: the version" grep -q '^RT_VERSION 0001 ' <<<"$peres_list"
  check "peres: \"PNG\" 103" grep -q '^PNG 0067 ' <<<"$peres_list"
  if [ -n "$package" ]; then check "peres: \"PACK\" 101" grep -q '^PACK 0065 ' <<<"$peres_list"; fi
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
  check "Windows reads every image of the group, PNG and DIB" has "$out" "images 16 20 24 32 40 48 64 256"
  check "Windows finds \"PNG\" 103" has "$out" "png $png_size"
  check "Windows reads ProductName" has "$out" "ProductName Talvo物流软件"
  check "Windows reads FileDescription" has "$out" "FileDescription Talvo物流软件 V3.1 安装程序"
  check "Windows reads ProductVersion" has "$out" "ProductVersion 3.1"
  check "the manifest binds Common Controls 6" has "$out" "comctl32 6"
fi

finish
