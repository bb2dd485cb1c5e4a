#!/usr/bin/env bash
# What draw_structures --own-data writes for a reader's session is text: every file the
# page is made from is valid UTF-8 with no control byte but the tab and the line end,
# whatever keys and lines the script sends (Ctrl-C, Escape, 0xFF, a line of bytes that
# are no UTF-8), and a script line it refuses is said with its escape sequence as \xHH.
#
#   check_own_data_text.sh DRAW_STRUCTURES
set -u
engine=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The cases: a name, the program, its script (printf's escapes), and whether a byte of
# it is shown in the lines (a number line that is not a number is not echoed).
cases=(
  "refused_keys|list_sorted|key \\\\x03\nkey \\\\e\nkey \\\\xFF\nkey s\nkey q\n|yes"
  "bytes_in_a_number_line|list_sorted|key a\nline \\\\xFF\\\\xC3(\\\\e[2J\nkey a\nline 5\nkey s\n|no"
  "stack_refused_keys|array_stack|key \\\\x1B\nkey \\\\xC3\nkey p\nline 7\nkey q\n|yes"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name program script shown <<< "$row"
  folder=$work/$name
  mkdir -p "$folder/out"
  printf "$script" > "$folder/script"
  "$engine" --own-data "$program" "$folder/out" "$folder/script" > /dev/null 2> "$folder/errors" ||
    { fail "$name: status $? ($(head -n 1 "$folder/errors"))"; continue; }
  for file in "$folder"/out/*; do
    case $file in *.dot) continue ;; esac
    iconv -f UTF-8 -t UTF-8 "$file" > /dev/null 2>&1 || fail "$name: ${file##*/} is not UTF-8"
    ! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$file" || fail "$name: ${file##*/} holds a control byte"
  done
  [ "$shown" = no ] ||
    grep -rqF '\x' "$folder/out" --include='*.printed' --include='*.pictures' --include='*.report' ||
    fail "$name: no byte of the keys is shown as \\xHH"
done

# A script line that cannot be drawn is named with its bytes as \xHH.
printf 'key a\nsignal \033[31mRED\n' > "$work/escape"
"$engine" --own-data list_sorted "$work/out" "$work/escape" > /dev/null 2> "$work/errors" &&
  fail "a script with a signal line is drawn"
! LC_ALL=C grep -q $'\x1b' "$work/errors" || fail "the escape sequence reached standard error raw"
grep -qF 'signal \x1B[31mRED' "$work/errors" || fail "the refused line is not named: $(cat "$work/errors")"
[ "$failures" -eq 0 ] || exit 1
echo "every file of the page is text"
