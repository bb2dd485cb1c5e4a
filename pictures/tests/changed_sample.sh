#!/usr/bin/env bash
# The pictures come from the samples: for each program of the table, one value of its
# sample is changed in a copy of samples/, and draw_structures run on both copies must
# draw a different picture, the changed value in it.
#
#   changed_sample.sh SAMPLES COMMAND...
set -u
samples=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

#        program        file           text in the sample  changed to   the picture then shows
cases=$(cat <<'TABLE'
thread_matrix	thredmat.dat	4.0 2 3	9.5 2 3	>9.5<
sparse_scan	sparsmat.dat	13.5	99.5	>99.5<
hash_sweep	TRIANG.DAT	3 1 2 5	3 1 7 5	317
letter_heap	CHARACTS.DAT	Heap	Leap	>L<
TABLE
)
while IFS=$'\t' read -r program file from to shows; do
  for copy in original changed; do
    mkdir -p "$work/$program/$copy/samples" "$work/$program/$copy/pictures"
    cp "$samples"/* "$work/$program/$copy/samples/"
  done
  sample=$work/$program/changed/samples/$file
  grep -qF "$from" "$sample" || { echo "$program: '$from' is not in $file" >&2; failures=$((failures + 1)); continue; }
  sed -i "s/$from/$to/" "$sample"
  for copy in original changed; do
    (cd "$work/$program/$copy/samples" && "$@" "$program" "$work/$program/$copy/pictures" > /dev/null) ||
      { echo "$program: draw_structures failed on the $copy sample" >&2; failures=$((failures + 1)); }
  done
  if diff -rq "$work/$program/original/pictures" "$work/$program/changed/pictures" > /dev/null; then
    echo "$program: changing '$from' to '$to' in $file changed no picture" >&2
    failures=$((failures + 1))
  elif ! cat "$work/$program/changed/pictures"/*.dot | grep -qF "$shows" ||
       cat "$work/$program/original/pictures"/*.dot | grep -qF "$shows"; then
    echo "$program: the pictures of the changed $file do not show $shows" >&2
    failures=$((failures + 1))
  else
    echo "$program: changing '$from' to '$to' in $file changes the picture"
  fi
done <<<"$cases"
exit $((failures > 0))
