#!/usr/bin/env bash
# A reader's own data past the pictures a page draws: draw_structures --own-data draws
# the first, the last and the costliest steps in full, lists every other one, says so
# in one line under the name it is run under, and still prints the program's own report.
#
#   check_own_data_bounds.sh DRAW_STRUCTURES THREAD_MATRIX LETTER_HEAP
set -u
engine=$1
declare -A program_of=([thread_matrix]=$2 [letter_heap]=$3)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The cases: a name, the program, its Data file, what makes the data, the steps of the
# run, and the pictures that must be drawn in full ("-" for a run drawn whole).
# thread_matrix, 100 records: rows falling, so each record goes in front of both lists
# and its walks pass no node, but record 30, at row 200, passes the 29 before it on
# both: the costliest step. letter_heap, 150 letters z to a and round again: 300 steps.
cases=(
  "matrix_costliest|thread_matrix|thredmat.dat|for k in \$(seq 1 100); do if [ \$k = 30 ]; then echo '9.0 200 2 0 0'; else echo \"1.0 \$((300 - k)) 1 0 0\"; fi; done|100|1 30"
  "heap_first_and_last|letter_heap|CHARACTS.DAT|for k in \$(seq 0 149); do printf \"\\\\x\$(printf %x \$((122 - k % 26)))\"; done; echo|300|1 300"
  "matrix_small_whole|thread_matrix|thredmat.dat|printf '4.0 2 3 0 0\\n1.5 1 2 0 0\\n'|2|-"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name program data make steps wanted <<< "$row"
  folder=$work/$name
  mkdir -p "$folder/out"
  (cd "$folder" && eval "$make" > "$data")
  (cd "$folder" && "${program_of[$program]}" > expected 2> /dev/null)
  (cd "$folder" && exec -a structure_pictures "$engine" --own-data "$program" out > report 2> errors) ||
    { fail "$name: status $? ($(head -n 1 "$folder/errors"))"; continue; }
  cmp -s "$folder/expected" "$folder/report" || fail "$name: the report is not the program's own"
  drawn=$(wc -l < "$folder/out/$program.pictures")
  listed=$(wc -l < "$folder/out/$program.listed")
  [ $((drawn + listed)) -eq "$steps" ] ||
    fail "$name: $drawn drawn and $listed listed, not the $steps steps of the run"
  if [ "$wanted" = - ]; then
    [ "$listed" -eq 0 ] || fail "$name: a small run lists $listed steps"
    [ ! -s "$folder/errors" ] || fail "$name: a small run says: $(cat "$folder/errors")"
    continue
  fi
  [ "$drawn" -le 60 ] || fail "$name: $drawn pictures drawn, past 60"
  for k in $wanted; do
    cut -f1 "$folder/out/$program.pictures" | grep -qx "$(printf '%s-%02d' "$program" "$k")" ||
      fail "$name: step $k is not drawn in full"
  done
  # Every step is either drawn or listed, once.
  { cut -f1 "$folder/out/$program.pictures" | sed "s/^$program-0*//"; cut -f1 "$folder/out/$program.listed"; } |
    sort -n | uniq | wc -l | grep -qx "$steps" || fail "$name: a step is both drawn and listed, or neither"
  line="structure_pictures: drew $drawn of the $steps steps in full and listed the other $listed"
  [ "$(cat "$folder/errors")" = "$line" ] || fail "$name: said \"$(cat "$folder/errors")\", not \"$line\""
  # The report beside the pictures marks only the pictures drawn, and lists the rest as "-".
  awk -F'\t' -v most="$drawn" '$1 != "-" && ($1 < 0 || $1 > most) { bad = 1 } END { exit bad }' \
    "$folder/out/$program.report" || fail "$name: the report marks a step that is not drawn"
  [ "$(wc -l < "$folder/out/$program.report")" -eq "$(wc -l < "$folder/expected")" ] ||
    fail "$name: the report beside the pictures has not every line of the run"
done
[ "$failures" -eq 0 ] || exit 1
echo "every own-data run bounded as it should be"
