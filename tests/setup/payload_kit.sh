# shellcheck shell=bash
# Payloads for make-setup's table of cases, and the check that an install wrote exactly one.
# Sourced by the runners of the table (make_setup_test.sh natively, make_setup_wine_test.sh under
# Wine).
#
#   make_payload DIR PROGRAM ENTRY...   makes the payload DIR from entries:
#       main               Orvik/KORVANTA/KORVANTA.exe, a copy of PROGRAM (a Windows program)
#       nonpe              Orvik/KORVANTA/KORVANTA.exe, text that is no Windows program
#       file:PATH          a file whose bytes name it;  empty:PATH  an empty file
#       dir:PATH           an empty folder;             fifo:PATH   a FIFO
#       link:PATH=>TARGET  a symbolic link;             socket:PATH, chardev:PATH  (0 when the
#                                                       machine cannot make one: the row is skipped)
#   installed_exactly PAYLOAD FOLDER OPTION...
#       true when FOLDER holds exactly PAYLOAD's files (links followed), byte for byte, each
#       found by its name as Windows finds it (case aside), and the files and entries of the
#       --ini and --resource options among OPTION: INI entries read in code page 936, resources
#       (with RESOURCES=written) read back with wrestool as the data and a zero byte. Says what
#       differs on stderr.
#   rep N TEXT                          TEXT N times (for long names)

rep() { local out="" i; for ((i = 0; i < $1; i++)); do out+=$2; done; printf '%s' "$out"; }

make_payload() {
  local dir=$1 program=$2 entry kind path target
  shift 2
  mkdir -p "$dir"
  for entry in "$@"; do
    kind=${entry%%:*}
    path=${entry#*:}
    case "$kind" in
      main | nonpe)
        mkdir -p "$dir/Orvik/KORVANTA"
        if [ "$kind" = main ]; then cp "$program" "$dir/Orvik/KORVANTA/KORVANTA.exe"; else
          printf 'not a Windows program\n' >"$dir/Orvik/KORVANTA/KORVANTA.exe"
        fi ;;
      file) mkdir -p "$(dirname -- "$dir/$path")"; printf 'the bytes of %s\n' "$path" >"$dir/$path" ;;
      empty) mkdir -p "$(dirname -- "$dir/$path")"; : >"$dir/$path" ;;
      dir) mkdir -p "$dir/$path" ;;
      fifo) mkdir -p "$(dirname -- "$dir/$path")"; mkfifo "$dir/$path" ;;
      link)
        target=${path#*=>}
        path=${path%%=>*}
        mkdir -p "$(dirname -- "$dir/$path")"
        ln -s "$target" "$dir/$path" ;;
      socket)
        command -v python3 >/dev/null || return 1
        python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$dir/$path" ||
          return 1 ;;
      chardev) mknod "$dir/$path" c 1 3 2>/dev/null || return 1 ;;
      *) echo "payload_kit: unknown entry $entry" >&2; return 1 ;;
    esac
  done
}

# The path of a Windows-form name ("Orvik\x.ini", ".\x.ini") below a folder, as found there.
_found() {  # _found INDEX_NAME NAME
  local -n _index=$1
  local name=${2//\\//}
  name=${name#./}
  local key
  key=$(LC_ALL=C tr 'A-Z' 'a-z' <<<"./$name")
  printf '%s' "${_index[$key]:-}"
}

installed_exactly() {
  local payload=$1 folder=$2 ok=0 f key
  shift 2
  local -A index=() expected=()
  # What the installer wrote, by name as Windows finds it.
  while IFS= read -r -d '' f; do
    key=$(LC_ALL=C tr 'A-Z' 'a-z' <<<"$f")
    index[$key]=$f
  done < <(cd "$folder" 2>/dev/null && find . -type f -print0)

  local changed=()  # the files the --resource options change
  local args=("$@") i
  for ((i = 0; i < ${#args[@]}; i++)); do
    if [ "${args[i]}" = --resource ] && [ "${RESOURCES:-}" = written ]; then
      changed+=("$(_found index "${args[i + 1]}")")
    fi
  done
  while IFS= read -r -d '' f; do
    key=$(LC_ALL=C tr 'A-Z' 'a-z' <<<"$f")
    expected[$key]=1
    local got=${index[$key]:-}
    if [ -z "$got" ]; then echo "  not installed: $f" >&2; ok=1; continue; fi
    local skip=""
    for c in "${changed[@]}"; do [ "$c" = "$got" ] && skip=yes; done
    if [ -z "$skip" ] && ! cmp -s "$payload/$f" "$folder/$got"; then
      echo "  other bytes: $f" >&2
      ok=1
    fi
  done < <(cd "$payload" && find -L . -type f -print0)

  for ((i = 0; i < ${#args[@]}; i++)); do
    case "${args[i]}" in
      --ini)
        local ini section=${args[i + 2]} entry="${args[i + 3]}=${args[i + 4]}"
        ini=$(_found index "${args[i + 1]}")
        [ -z "$ini" ] || expected[$(LC_ALL=C tr 'A-Z' 'a-z' <<<"$ini")]=1
        if [ -z "$ini" ] || ! iconv -f CP936 -t UTF-8 "$folder/$ini" 2>/dev/null | tr -d '\r' |
             awk -v s="[$section]" -v e="$entry" '$0 == s { in_s = 1; next } /^\[/ { in_s = 0 }
                 in_s && $0 == e { found = 1 } END { exit !found }'; then
          echo "  no [$section] $entry in ${args[i + 1]}" >&2
          ok=1
        fi ;;
      --resource)
        if [ "${RESOURCES:-}" = written ]; then
          local target
          target=$(_found index "${args[i + 1]}")
          if ! cmp -s <(wrestool -x --raw "--type=${args[i + 2]}" "--name=${args[i + 3]}" \
                          "$folder/$target" 2>/dev/null) <(cat "${args[i + 4]}"; printf '\0'); then
            echo "  no resource ${args[i + 2]}/${args[i + 3]} of ${args[i + 4]} in ${args[i + 1]}" >&2
            ok=1
          fi
        fi ;;
    esac
  done
  for key in "${!index[@]}"; do
    [ -n "${expected[$key]:-}" ] || { echo "  not in the payload: ${index[$key]}" >&2; ok=1; }
  done
  return "$ok"
}
