#!/usr/bin/env bash
# Shows that check_readme_groups.sh fails a README whose group bullets have drifted
# from the program list, either way round, and passes one that only words or cases
# them differently. Runs on a small list and README of its own, so that a real drift
# fails readme.groups alone. Needs GNU sed: two edits use \n in a replacement.
#
#   readme_check_catches_drift.sh SOURCE_FOLDER
set -uo pipefail
root=$(cd "$1" && pwd)
check=$root/tests/check_readme_groups.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

list="alpha  fa  report       -  small_tables  -     a table
beta   fa  report       -  small_tables  -     another table
gamma  fb  interactive  -  lists         keys  a list"
readme="# Title

## The programs

- **Small tables**: arrays of a few cells.
- **Lists**: lists driven by keys.

## Set-up

- **Not a group**: bullets of other sections are not read."

failures=0
count=0
# case_ NAME EXPECTED(pass|fail) README_SED_SCRIPT [LIST_SED_SCRIPT]
case_() {
  local name=$1 expected=$2 result=pass
  mkdir -p "$work/$name"
  printf '%s\n' "$readme" | sed "$3" > "$work/$name/README.md"
  printf '%s\n' "$list" | sed "${4:-}" > "$work/$name/programs.list"
  PROGRAM_LIST=$work/$name/programs.list bash "$check" "$root" "$work/$name/README.md" \
    > "$work/$name/stdout" 2> "$work/$name/stderr" || result=fail
  if [ "$result" = fail ] && ! grep -q "mend $work/$name/README.md" "$work/$name/stderr"; then
    result="fail without naming the README"
  fi
  count=$((count + 1))
  if [ "$result" != "$expected" ]; then
    echo "case $name: the check should give $expected, it gave $result:" >&2
    cat "$work/$name/stderr" >&2
    failures=$((failures + 1))
  fi
}

case_ unchanged            pass ''
case_ reworded_and_cased   pass 's/^- \*\*Small tables\*\*: arrays/- **SMALL TABLES**: tables/'
case_ group_left_out       fail '/^- \*\*Lists\*\*/d'
case_ group_not_in_list    fail 's/^## Set-up$/- **Trees**: a group the list lacks.\n&/'
case_ groups_swapped       fail 's/^- \*\*Small tables\*\*/- **Lists**/;t;s/^- \*\*Lists\*\*/- **Small tables**/'
case_ section_renamed      fail 's/^## The programs$/## Programs/'
case_ group_added_to_list  fail '' '$a\
delta  fc  report  -  trees  -  a tree'
case_ group_renamed_in_list fail '' 's/small_tables/tables/'
case_ program_added_to_list pass '' '1a\
omega  fa  report  -  small_tables  -  one more table'

if [ "$failures" -ne 0 ]; then
  echo "$failures of $count cases went the wrong way" >&2
  exit 1
fi
echo "$count cases as expected"
