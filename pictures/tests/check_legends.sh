#!/usr/bin/env bash
# Every colour that a program's pictures use besides plain black on white stands in the
# legend of its page: each fill (of a box or a cell) among the legend's fills, each
# edge colour among the legend's lines. PICTURES is the folder draw_program.sh drew
# into; each PROGRAM has PROGRAM.legend (its first line steps or views, then one line a
# mark: fill or line, line colour, fill colour, cue, meaning) and PROGRAM-NN.dot.
#
#   check_legends.sh PICTURES PROGRAM...
set -u
folder=$1
shift
faults=0
for program in "$@"; do
  legend=$folder/$program.legend
  [ -f "$legend" ] || { echo "$program: no legend ($legend)" >&2; faults=$((faults + 1)); continue; }
  fills=$(tail -n +2 "$legend" | awk -F'\t' '$1 == "fill" { print $3 }' | sort -u)
  lines=$(tail -n +2 "$legend" | awk -F'\t' '$1 == "line" { print $2 }' | sort -u)
  used_fills=$(cat "$folder/$program"-*.dot | grep -oE '(fillcolor|BGCOLOR)="#[0-9a-f]{6}"' |
    sed 's/.*"\(#[0-9a-f]*\)"/\1/' | grep -vx '#ffffff' | sort -u)
  used_lines=$(cat "$folder/$program"-*.dot | grep -E ' -> ' | grep -oE '[ [,]color="#[0-9a-f]{6}"' |
    sed 's/.*"\(#[0-9a-f]*\)"/\1/' | grep -vx '#222222' | sort -u)
  for colour in $used_fills; do
    printf '%s\n' "$fills" | grep -qx "$colour" ||
      { echo "$program: its pictures fill with $colour, which its legend does not explain" >&2; faults=$((faults + 1)); }
  done
  for colour in $used_lines; do
    printf '%s\n' "$lines" | grep -qx "$colour" ||
      { echo "$program: its pictures draw lines in $colour, which its legend does not explain" >&2; faults=$((faults + 1)); }
  done
done
[ "$faults" -eq 0 ] || exit 1
echo "every colour of the pictures of $# programs is in their legends"
