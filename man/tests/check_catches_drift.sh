#!/usr/bin/env bash
# Shows that check_examples.sh fails a page whose example or diagnostic form has
# drifted from the program, and passes the ways an example may legitimately shorten
# a report.
# Needs GNU sed: the edits use its one-line c text and \n in a replacement.
#
#   check_catches_drift.sh CHECK_EXAMPLES PAGE_FOLDER BIN_FOLDER SAMPLES_FOLDER CAUSES
#
# Each case edits a copy of one real page (horner.1: eleven lines shown in full;
# hash_sweep.1: 38 lines shown with a gap; thread_matrix.1 and list_sorted.1 for the
# forms of DIAGNOSTICS) with a sed script, a diagnostics case perhaps also a copy of
# the table CAUSES, and states whether the check must pass or fail.
set -uo pipefail
check=$1 pages=$2 bin=$3 samples=$4 causes=$5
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

# diagnostics_case NAME PAGE DATA_FILE EXPECTED(pass|fail) SED_SCRIPT [CAUSES_SED_SCRIPT]
diagnostics_case() {
  local name=$1 page=$2 data_file=$3 expected=$4 script=$5 causes_script=${6:-} result=pass
  mkdir -p "$work/$name"
  sed "$script" "$pages/$page" > "$work/$name/$page"
  sed "$causes_script" "$causes" > "$work/$name/causes"
  bash "$check" --diagnostics "$work/$name/causes" "$data_file" "$work/$name/$page" \
    "$bin" "$samples" > /dev/null 2>&1 || result=fail
  if [ "$result" != "$expected" ]; then
    echo "diagnostics case $name: the check should $expected, it did $result" >&2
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

tm=thread_matrix.1
diagnostics_case unchanged                  $tm thredmat.dat pass ''
diagnostics_case unchanged_interactive      list_sorted.1 - pass ''
diagnostics_case blank_after_line_colon     $tm thredmat.dat fail 's/^thread_matrix: thredmat.dat:LINE: CAUSE$/thread_matrix: thredmat.dat: LINE: CAUSE/'
diagnostics_case open_form_reworded         $tm thredmat.dat fail 's/: cannot open: REASON$/: cannot be opened: REASON/'
diagnostics_case read_form_left_out         $tm thredmat.dat fail '/: cannot read: REASON$/d'
diagnostics_case output_form_reworded       list_sorted.1 - fail 's/^list_sorted: standard output: REASON$/list_sorted: output: REASON/'
diagnostics_case memory_form_reworded       $tm thredmat.dat fail 's/^thread_matrix: out of memory$/thread_matrix: no memory/'
diagnostics_case form_no_run_gives          $tm thredmat.dat fail 's/^thread_matrix: out of memory$/&\nthread_matrix: thredmat.dat: too many records/'
diagnostics_case cause_reworded             $tm thredmat.dat fail 's/^\.It Sy \\%file\\ ends\\ inside/.It Sy \\%file\\ ended\\ inside/'
diagnostics_case cause_left_out             $tm thredmat.dat fail '/^\.It Sy \\%file\\ ends\\ where/d'
diagnostics_case quoted_field_changed       $tm thredmat.dat fail 's/Qq 12345678$/Qq 1234567/'
diagnostics_case cause_without_data_file    $tm thredmat.dat fail '' '/file ends where a field was expected$/d'
diagnostics_case data_file_of_wrong_line    $tm thredmat.dat fail '' "/ 1 2 0 0' /s/^thredmat.dat    2 /thredmat.dat    1 /"
diagnostics_case wrong_data_file_named      $tm sparsmat.dat fail ''

if [ "$failures" -ne 0 ]; then
  echo "$failures cases went the wrong way" >&2
  exit 1
fi
echo "30 cases as expected"
