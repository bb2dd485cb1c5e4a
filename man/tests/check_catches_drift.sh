#!/usr/bin/env bash
# Shows that check_examples.sh fails a page whose example has drifted from the
# program, and passes the ways an example may legitimately shorten a report.
# Needs GNU sed: the edits use its one-line c text and \n in a replacement.
#
#   check_catches_drift.sh CHECK_EXAMPLES PAGE_FOLDER BIN_FOLDER SAMPLES_FOLDER
#
# Each case edits a copy of one real page (horner.1: eleven lines shown in full;
# hash_sweep.1: 38 lines shown with a gap) with a sed script and states whether the
# check must pass or fail.
set -uo pipefail
check=$1 pages=$2 bin=$3 samples=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# case NAME PAGE EXPECTED(pass|fail) SED_SCRIPT
case_() {
  local name=$1 page=$2 expected=$3 script=$4 result=pass
  mkdir -p "$work/$name"
  sed "$script" "$pages/$page" > "$work/$name/$page"
  bash "$check" "$work/$name/$page" "$bin" "$samples" > /dev/null 2>&1 || result=fail
  if [ "$result" != "$expected" ]; then
    echo "case $name: the check should $expected, it did $result" >&2
    failures=$((failures + 1))
  fi
}

case_ unchanged                horner.1     pass ''
case_ one_digit_changed        horner.1     fail 's/^   0.50000  -0.50000$/   0.50000  -0.50001/'
case_ blank_added_to_a_line    horner.1     fail 's/^   0.50000  -0.50000$/   0.50000  -0.50000 /'
case_ last_line_left_out       horner.1     fail '/^   1.00000   1.00000$/d'
case_ middle_line_left_out     horner.1     fail '/^   0.30000   0.34480$/d'
case_ first_line_left_out      horner.1     fail '/^   0.00000   1.00000$/d'
case_ line_added_at_the_end    horner.1     fail 's/^   1.00000   1.00000$/&\n   1.10000   2.00000/'
case_ two_lines_swapped        horner.1     fail '/^   0.10000   0.92080$/{h;d};/^   0.20000   0.69280$/G'
case_ gap_for_middle_lines     horner.1     pass '/^   0.30000   0.34480$/,/^   0.80000  -0.84320$/c\\\\&...'
case_ gap_at_the_end           horner.1     pass '/^   0.60000  -0.84320$/,/^   1.00000   1.00000$/c\\\\&...'
case_ no_examples_section      horner.1     fail 's/^\.Sh EXAMPLES$/.Sh EXAMPLE/'
case_ wrong_program            horner.1     fail 's/^\$ horner$/$ sparse_dot/'
case_ unchanged_with_gap       hash_sweep.1 pass ''
case_ gap_hides_a_wrong_order  hash_sweep.1 fail '/^Total tries \/ array size =   5 49   0.38$/{h;d};/^Total tries \/ array size =   5 48   0.38$/G'
case_ wrong_line_after_gap     hash_sweep.1 fail 's/^Total tries \/ array size =   5 15   0.38$/Total tries \/ array size =   5 15   0.39/'
case_ end_moved_before_gap     hash_sweep.1 fail '/^Total tries \/ array size =   5 13   0.38$/d'

if [ "$failures" -ne 0 ]; then
  echo "$failures cases went the wrong way" >&2
  exit 1
fi
echo "16 cases as expected"
