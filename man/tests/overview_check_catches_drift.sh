#!/usr/bin/env bash
# Shows that check_overview_programs.sh fails an overview page whose list of
# programs has drifted from the program list, either way round, and passes a page
# that only words its descriptions differently. Needs GNU sed: the edits use \n in a
# replacement.
#
#   overview_check_catches_drift.sh SOURCE_FOLDER
#
# Each case edits a copy of the page with one sed script and, where it has a second,
# a copy of the program list (as tools/programs.sh gives it: one line a program,
# columns apart by a tab) with that one, which the check then reads through
# PROGRAM_LIST. A case states the outcome: pass, differs (the check fails with its
# diff and names the page to mend) or fails (the check fails for another reason,
# such as a list the reader refuses).
set -uo pipefail
unset PROGRAM_LIST
root=$(cd "$1" && pwd)
check=$root/man/check_overview_programs.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$root/tools/programs.sh" all name folder kind data description > "$work/listed" ||
  { echo "the program list is refused" >&2; exit 1; }

failures=0
count=0
# case_ NAME EXPECTED(pass|differs|fails) PAGE_SED_SCRIPT [LIST_SED_SCRIPT]
case_() {
  local name=$1 expected=$2 page_script=$3 result=pass
  local folder=$work/$name
  mkdir -p "$folder"
  sed "$page_script" "$root/man/structure_demos.7" > "$folder/structure_demos.7"
  local list=
  if [ $# -gt 3 ]; then
    list=$folder/list
    sed "$4" "$work/listed" > "$list"
  fi
  if ! ( [ -z "$list" ] || export PROGRAM_LIST="$list"
         bash "$check" "$root" "$folder/structure_demos.7" ) > "$folder/stdout" 2> "$folder/stderr"; then
    result=fails
    grep -q "mend $folder/structure_demos.7" "$folder/stderr" && result=differs
  fi
  count=$((count + 1))
  if [ "$result" != "$expected" ]; then
    echo "case $name: the check should have given $expected, it gave $result:" >&2
    cat "$folder/stderr" >&2
    failures=$((failures + 1))
  fi
}

# The page's side.
case_ unchanged                 pass    ''
case_ descriptions_reworded     pass    's/^four insertions into a five-slot/four keys put into a five-slot/'
case_ item_deleted              differs '/^\.It Xr gate_net 1$/,/^a set-reset latch/d'
case_ two_items_swapped         differs 's/^\.It Xr hash_probe 1$/.It Xr matrix_list 1/;t;s/^\.It Xr matrix_list 1$/.It Xr hash_probe 1/'
case_ item_added                differs 's/^\.El$/.It Xr extra_program 1\na program the list does not have\n&/'
case_ item_not_a_reference      differs 's/^\.It Xr horner 1$/.It Sy horner/'
case_ item_in_section_7         differs 's/^\.It Xr horner 1$/.It Xr horner 7/'
case_ description_missing       differs '/^four insertions into a five-slot/d'
case_ data_file_dropped         differs '/^\.Pq Pa TRIANG\.DAT$/d'
case_ data_file_misnamed        differs 's/^\.Pq Pa TRIANG\.DAT$/.Pq Pa triang.dat/'
case_ data_file_added           differs 's/^four insertions into a five-slot.*$/&\n.Pq Pa TRIANG.DAT/'
case_ interactive_dropped       differs 's/^a linked list of numbers kept largest first (interactive)$/a linked list of numbers kept largest first/'
case_ interactive_added         differs 's/^the inner product of two sparse.*$/& (interactive)/'
case_ list_left_out             differs '/^\.Ss The programs$/d'
# The list's side: the page must follow it.
case_ list_unchanged            pass    '' ''
case_ program_added_to_list     differs '' $'$a\\\nextra_program\ttables\treport\t-\ta program the page does not have'
case_ data_file_given_in_list   differs '' $'s/^\\(hash_probe\thash_tables\treport\t\\)-/\\1PROBE.DAT/'
case_ kind_changed_in_list      differs '' $'s/^\\(array_add\ttables\t\\)report/\\1interactive/'
case_ list_line_refused         fails   '' $'s/^\\(array_add\ttables\t\\)report/\\1reporting/'

if [ "$failures" -ne 0 ]; then
  echo "$failures of $count cases went the wrong way" >&2
  exit 1
fi
echo "$count cases as expected"
